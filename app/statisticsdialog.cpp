// The statistics table: one row per figure, one column per opponent.
#include "app/statisticsdialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace orvane {

namespace {

// The column order of the table. The heading labels are written out separately in the constructor,
// so both lists must change together or a record shows under the wrong opponent. An entry left out
// here still compiles: the array fills the gap with a value-initialised Against.
constexpr std::array<Against, kAgainstKinds> kColumns{Against::Classic, Against::Expert, Against::Network, Against::WithUndo};

// With no hands played there is no average to give, so a dash stands in its place and
// pointsPerHand() is not asked. Otherwise one decimal is kept: 12.34 shows as 12.3.
QString perHand(const PlayerRecord& r, Seat s)
{
    return r.handsPlayed ? QString::number(r.pointsPerHand(s), 'f', 1) : QStringLiteral("-");
}

QString bestMatch(const PlayerRecord& r)
{
    return r.hasBestMatch() ? StatisticsDialog::tr("%1 to %2").arg(r.bestMatch[0]).arg(r.bestMatch[1]) : QStringLiteral("-");
}

// The rows: a heading and how a record gives it.
const std::vector<std::pair<QString, std::function<QString(const PlayerRecord&)>>>& rows()
{
    // Built at the first call, so tr() runs when a dialog is first made and the headings keep the
    // language of that moment. The constructor takes the headings and fill() the functions from
    // this one list, which keeps each figure beside its own heading.
    static const std::vector<std::pair<QString, std::function<QString(const PlayerRecord&)>>> all{
        {StatisticsDialog::tr("Matches played"), [](const PlayerRecord& r) { return QString::number(r.matchesPlayed); }},
        {StatisticsDialog::tr("Matches won"), [](const PlayerRecord& r) { return QString::number(r.matchesWon); }},
        {StatisticsDialog::tr("Hands played"), [](const PlayerRecord& r) { return QString::number(r.handsPlayed); }},
        {StatisticsDialog::tr("Contracts held by you"), [](const PlayerRecord& r) { return QString::number(r.contractsHeld[0]); }},
        {StatisticsDialog::tr("Contracts made by you"), [](const PlayerRecord& r) { return QString::number(r.contractsMade[0]); }},
        {StatisticsDialog::tr("Contracts held by the opponent"), [](const PlayerRecord& r) { return QString::number(r.contractsHeld[1]); }},
        {StatisticsDialog::tr("Contracts made by the opponent"), [](const PlayerRecord& r) { return QString::number(r.contractsMade[1]); }},
        {StatisticsDialog::tr("Your points per hand"), [](const PlayerRecord& r) { return perHand(r, Seat::Local); }},
        {StatisticsDialog::tr("The opponent's points per hand"), [](const PlayerRecord& r) { return perHand(r, Seat::Opponent); }},
        {StatisticsDialog::tr("Best match (widest win)"), bestMatch},
    };
    return all;
}

} // namespace

// Only a reference to the record is kept, so the record must outlive the dialog. `changed` may be
// empty.
StatisticsDialog::StatisticsDialog(Statistics& statistics, std::function<void()> changed, QWidget* parent)
    : QDialog(parent), m_statistics(statistics), m_changed(std::move(changed)),
      m_table(new QTableWidget(static_cast<int>(rows().size()), kAgainstKinds, this))
{
    setObjectName(QStringLiteral("statisticsDialog"));
    setWindowTitle(tr("Statistics"));
    // The answer used until setAsk() replaces it. Closing the box without choosing Yes counts as a
    // refusal.
    m_ask = [this](const QString& question) {
        return QMessageBox::question(this, tr("Statistics"), question) == QMessageBox::Yes;
    };
    m_table->setObjectName(QStringLiteral("statisticsTable"));
    m_table->setAccessibleName(tr("Statistics"));
    m_table->setHorizontalHeaderLabels({tr("Classic"), tr("Expert"), tr("Network"), tr("With undo")});
    QStringList headings;
    for (const auto& row : rows())
        headings << row.first;
    m_table->setVerticalHeaderLabels(headings);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // A button with the reset role neither accepts nor rejects the dialog, so its click is
    // connected by hand and the window stays open to show the emptied table.
    QPushButton* reset = buttons->addButton(tr("Reset"), QDialogButtonBox::ResetRole);
    reset->setObjectName(QStringLiteral("statisticsReset"));
    connect(reset, &QPushButton::clicked, this, &StatisticsDialog::reset);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    layout->addWidget(buttons);
    fill();
    // Wide enough for every heading whole, in a translation's longer words too: the columns
    // share the width evenly, so each is as wide as the widest heading needs.
    int widest = 0;
    for (int c = 0; c < kAgainstKinds; ++c)
        widest = std::max(widest, m_table->horizontalHeader()->sectionSizeHint(c));
    // For example, four columns and a widest heading of 150 pixels need 600.
    const int columns = widest * kAgainstKinds;
    const QMargins margins = layout->contentsMargins();
    // The row headings, the columns, the table's frame on both sides and the layout's margins
    // together make the width.
    const int wanted = m_table->verticalHeader()->sizeHint().width() + columns + 2 * m_table->frameWidth() +
                       margins.left() + margins.right();
    // A sum of 740 is used as it is, while 500 is raised to 560.
    resize(std::max(560, wanted), 380);
}

void StatisticsDialog::fill()
{
    for (int c = 0; c < kAgainstKinds; ++c) {
        const PlayerRecord& r = m_statistics.of(kColumns[static_cast<std::size_t>(c)]);
        for (int row = 0; row < static_cast<int>(rows().size()); ++row) {
            // setItem() takes ownership of the new item and deletes the one it replaces, so
            // filling the table again after a reset leaks nothing.
            auto* item = new QTableWidgetItem(rows()[static_cast<std::size_t>(row)].second(r));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_table->setItem(row, c, item);
        }
    }
}

// The record is emptied before m_changed runs, so whoever keeps it reads the empty one. A refusal
// leaves the record, its kept copy and the table as they were.
void StatisticsDialog::reset()
{
    if (!m_ask(tr("Reset the statistics ?")))
        return;
    m_statistics.reset();
    if (m_changed)
        m_changed();
    fill();
}

} // namespace orvane
