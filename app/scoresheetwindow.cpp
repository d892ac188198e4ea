// Rows of the score sheet: number, contract and holder, each side's word of the bidding, tricks
// of each side, who scored what, and both running totals; a Close button, Escape and Ctrl+W put it away,
// and Review (or a double click, or Enter on a row) goes through a hand card by card.
#include "app/scoresheetwindow.h"

#include "ui/messagetext.h"
#include "game/scoresheet.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace orvane {

namespace {

enum Column { kHand, kContract, kLocalWord, kOpponentWord, kLocalTricks, kOpponentTricks, kScored, kLocalTotal, kOpponentTotal, kColumns };

QString text(const std::string& s)
{
    return QString::fromStdString(s);
}

// A word of the bidding in the player's language: "7 heart", "pass", or nothing when unsaid.
QString wordCaption(const std::optional<Bid>& word)
{
    if (!word)
        return {};
    return word->level == 0 ? QCoreApplication::translate("orvane::ScoreSheetWindow", "pass") : contractCaption(word->level, word->suit);
}

QTableWidgetItem* cell(const QString& value, Qt::Alignment align = Qt::AlignCenter)
{
    auto* item = new QTableWidgetItem(value);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(align | Qt::AlignVCenter);
    return item;
}

} // namespace

ScoreSheetWindow::ScoreSheetWindow(QWidget* table)
    : QWidget(table, Qt::Window), m_table(table), m_empty(new QLabel(this)), m_rows(new QTableWidget(0, kColumns, this))
{
    setObjectName(QStringLiteral("scoreSheetWindow"));
    setWindowTitle(tr("Orvane : Score sheet"));
    m_empty->setObjectName(QStringLiteral("scoreSheetEmpty"));
    m_empty->setText(tr("No hand has been scored in this match yet."));
    m_rows->setObjectName(QStringLiteral("scoreSheetRows"));
    m_rows->setAccessibleName(tr("Score sheet"));
    m_rows->verticalHeader()->hide();
    m_rows->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_rows->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_rows->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_rows->horizontalHeader()->setStretchLastSection(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("scoreSheetButtons"));
    QPushButton* close = buttons->button(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("closeButton"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    m_review = buttons->addButton(tr("&Review"), QDialogButtonBox::ActionRole);
    m_review->setObjectName(QStringLiteral("reviewButton"));
    m_review->setEnabled(false);
    const auto handOf = [this](int row) {
        const QTableWidgetItem* item = m_rows->item(row, kHand);
        return item ? item->text().toInt() : 0;
    };
    connect(m_review, &QPushButton::clicked, this, [this, handOf] {
        const int row = m_rows->currentRow() >= 0 ? m_rows->currentRow() : m_rows->rowCount() - 1;
        if (const int hand = handOf(row))
            emit reviewRequested(hand);
    });
    // A double click, or Enter on a row.
    connect(m_rows, &QTableWidget::cellActivated, this, [this, handOf](int row, int) {
        if (const int hand = handOf(row))
            emit reviewRequested(hand);
    });
    // The keys a reader of a side window expects to put it away.
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, &QWidget::close);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_empty);
    layout->addWidget(m_rows);
    layout->addWidget(buttons);
    resize(420, 320);
}

void ScoreSheetWindow::sync(const ScoreSheet& sheet)
{
    const QString local = sheet.localName.empty() ? tr("You") : text(sheet.localName);
    const QString opponent = sheet.opponentName.empty() ? tr("Opponent") : text(sheet.opponentName);
    m_rows->setHorizontalHeaderLabels({tr("Hand"), tr("Contract"), tr("Bid (%1)").arg(local),
        tr("Bid (%1)").arg(opponent), tr("Tricks (%1)").arg(local),
        tr("Tricks (%1)").arg(opponent), tr("Scored"), tr("Total (%1)").arg(local),
        tr("Total (%1)").arg(opponent)});
    const auto& hands = sheet.hands();
    m_empty->setVisible(hands.empty());
    m_review->setEnabled(!hands.empty());
    m_rows->setRowCount(static_cast<int>(hands.size()));
    for (int r = 0; r < static_cast<int>(hands.size()); ++r) {
        const ScoreRow& h = hands[static_cast<std::size_t>(r)];
        m_rows->setItem(r, kHand, cell(QString::number(h.number)));
        m_rows->setItem(r, kContract, cell(contractCaption(h.level, h.suit) + QStringLiteral(", ") + text(h.holderName), Qt::AlignLeft));
        m_rows->setItem(r, kLocalWord, cell(wordCaption(h.localWord)));
        m_rows->setItem(r, kOpponentWord, cell(wordCaption(h.opponentWord)));
        m_rows->setItem(r, kLocalTricks, cell(QString::number(h.localTricks)));
        m_rows->setItem(r, kOpponentTricks, cell(QString::number(h.opponentTricks)));
        m_rows->setItem(r, kScored, cell(text(h.scorerName) + QStringLiteral(" +") + QString::number(h.points), Qt::AlignLeft));
        m_rows->setItem(r, kLocalTotal, cell(QString::number(h.localTotal), Qt::AlignRight));
        m_rows->setItem(r, kOpponentTotal, cell(QString::number(h.opponentTotal), Qt::AlignRight));
    }
    if (!hands.empty())
        m_rows->scrollToBottom();
    // Wide enough for every column, so the totals show without scrolling sideways.
    m_rows->resizeColumnsToContents();
    const QMargins margins = layout()->contentsMargins();
    const int wanted = m_rows->horizontalHeader()->length() + m_rows->frameWidth() * 2 +
                       m_rows->verticalScrollBar()->sizeHint().width() + margins.left() + margins.right();
    if (wanted > width())
        resize(wanted, height());
}

void ScoreSheetWindow::open(const ScoreSheet& sheet)
{
    sync(sheet);
    if (!m_placed) {
        m_placed = true;
        placeBesideTable();
    }
    show();
    raise();
}

// To the right of the table when the screen has room there, else to its left; on a screen
// too small for either it keeps to the right edge, so the scores and names stay in view.
void ScoreSheetWindow::placeBesideTable()
{
    const QRect table = m_table->frameGeometry();
    QPoint at(table.right() + 8, table.top());
    if (const QScreen* screen = m_table->screen() ? m_table->screen() : QGuiApplication::primaryScreen()) {
        const QRect room = screen->availableGeometry();
        if (at.x() + width() > room.right()) {
            const int left = table.left() - width() - 8;
            at.setX(left >= room.left() ? left : std::max(room.left(), room.right() - width()));
        }
    }
    move(at);
}

} // namespace orvane
