// The options dialog: the target spinner, OK and Cancel, and the name boxes that select
// their whole text on entry so that typing replaces the name.
#include "app/optionsdialog.h"

#include "app/twips.h"
#include "game/cardlist.h"
#include "game/table.h"
#include "rules/numbers.h"

#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace orvane {

namespace {

constexpr int kMinTarget = kLowestTarget;
constexpr int kMaxTarget = kHighestTarget;
constexpr int kSpinRest = 2; // the bar sits in the middle between presses

class NameBox : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        QLineEdit::focusInEvent(event);
        selectAll();
        // A mouse press places the cursor after the focus arrives; select again once it has.
        if (event->reason() == Qt::MouseFocusReason)
            QTimer::singleShot(0, this, [this] { selectAll(); });
    }
};

// A label as wide as its words need, at least its place; the box beside it gives way. A
// translation may be longer than the English the places were drawn for.
void fitBeside(QLabel* label, QWidget* box)
{
    const int needed = label->fontMetrics().horizontalAdvance(label->text()) + 2;
    const int grow = needed - label->width();
    if (grow <= 0)
        return;
    label->resize(needed, label->height());
    box->setGeometry(box->x() + grow, box->y(), box->width() - grow, box->height());
}

} // namespace

OptionsDialog::OptionsDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("optionsDialog"));
    setWindowTitle(tr("Orvane : Play against the computer"));
    setFont(tableFont(kDialogPoints));
    setFixedSize(pixels(2850), pixels(3330));

    auto* namesFrame = new QGroupBox(tr("Players names"), this);
    namesFrame->setObjectName(QStringLiteral("namesFrame"));
    namesFrame->setGeometry(twipRect(30, 60, 2775, 1005));
    // Each name box says whose name it holds.
    auto* localLabel = new QLabel(tr("Your name:"), namesFrame);
    localLabel->setObjectName(QStringLiteral("localNameLabel"));
    localLabel->setGeometry(twipRect(120, 240, 840, 255));
    m_localNameEdit = new NameBox(namesFrame);
    m_localNameEdit->setObjectName(QStringLiteral("localNameEdit"));
    m_localNameEdit->setGeometry(twipRect(990, 240, 1665, 255));
    m_localNameEdit->setAccessibleName(tr("Your name"));
    localLabel->setBuddy(m_localNameEdit);
    // The opponent's name box sits on the window itself, over the lower part of the frame.
    auto* opponentLabel = new QLabel(tr("Opponent:"), this);
    opponentLabel->setObjectName(QStringLiteral("opponentNameLabel"));
    opponentLabel->setGeometry(twipRect(150, 660, 840, 255));
    m_opponentNameEdit = new NameBox(this);
    m_opponentNameEdit->setObjectName(QStringLiteral("opponentNameEdit"));
    m_opponentNameEdit->setGeometry(twipRect(1020, 660, 1665, 255));
    m_opponentNameEdit->setAccessibleName(tr("Opponent's name"));
    opponentLabel->setBuddy(m_opponentNameEdit);
    fitBeside(localLabel, m_localNameEdit);
    fitBeside(opponentLabel, m_opponentNameEdit);

    auto* tableFrame = new QGroupBox(tr("Score table"), this);
    tableFrame->setObjectName(QStringLiteral("scoreTableFrame"));
    tableFrame->setGeometry(twipRect(45, 1140, 2775, 1710));
    const char* captions[3] = {QT_TR_NOOP("Traditional table"), QT_TR_NOOP("Original table"), QT_TR_NOOP("Reversed table")};
    const char* names[3] = {"traditionalTable", "originalTable", "reversedTable"};
    const int widths[3] = {2535, 1695, 1695};
    for (int i = 0; i < 3; ++i) {
        m_tableButtons[i] = new QRadioButton(tr(captions[i]), tableFrame);
        m_tableButtons[i]->setObjectName(QString::fromLatin1(names[i]));
        m_tableButtons[i]->setGeometry(twipRect(120, 240 + 360 * i, widths[i], 375));
        // A longer translation takes the room the first button has.
        if (m_tableButtons[i]->sizeHint().width() > m_tableButtons[i]->width())
            m_tableButtons[i]->setGeometry(twipRect(120, 240 + 360 * i, widths[0], 375));
    }
    m_tableButtons[0]->setChecked(true);

    auto* targetLabel = new QLabel(tr("Points to reach:"), tableFrame);
    targetLabel->setObjectName(QStringLiteral("targetLabel"));
    targetLabel->setGeometry(twipRect(135, 1350, 1575, 255));
    m_targetEdit = new QLineEdit(QStringLiteral("500"), tableFrame);
    m_targetEdit->setObjectName(QStringLiteral("targetEdit"));
    m_targetEdit->setGeometry(twipRect(1695, 1305, 795, 300));
    m_targetEdit->setReadOnly(true);
    m_targetEdit->setMaxLength(4);
    m_targetEdit->setAccessibleName(tr("Points to reach"));
    targetLabel->setBuddy(m_targetEdit);
    m_targetSpinner = new QScrollBar(Qt::Vertical, tableFrame);
    m_targetSpinner->setObjectName(QStringLiteral("targetSpinner"));
    m_targetSpinner->setGeometry(twipRect(2520, 1305, 150, 300));
    m_targetSpinner->setRange(1, 3);
    m_targetSpinner->setValue(kSpinRest);
    m_targetSpinner->setAccessibleName(tr("Points to reach up or down"));
    // Reached with Tab like the other controls: Up raises the target, Down lowers it.
    m_targetSpinner->setFocusPolicy(Qt::StrongFocus);
    connect(m_targetSpinner, &QScrollBar::valueChanged, this, &OptionsDialog::spin);

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("okButton"));
    // OK and Cancel side by side, the same size.
    ok->setGeometry(twipRect(45, 2910, 1365, 345));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    cancel->setGeometry(twipRect(1455, 2910, 1365, 345));
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &OptionsDialog::reject);
}

void OptionsDialog::spin(int value)
{
    if (value == kSpinRest)
        return;
    int target = numberOf(m_targetEdit->text().toStdString());
    // The upper arrow lowers the bar's value and raises the target.
    target += value < kSpinRest ? kTargetStep : -kTargetStep;
    target = std::clamp(target, kMinTarget, kMaxTarget);
    m_targetEdit->setText(QString::number(target));
    m_targetSpinner->setValue(kSpinRest);
}

int OptionsDialog::selectedTable() const
{
    for (int i = 0; i < 3; ++i)
        if (m_tableButtons[i]->isChecked())
            return i + 1;
    return 1;
}

void OptionsDialog::load(const MatchSettings& settings)
{
    m_localNameEdit->setText(QString::fromStdString(settings.localName));
    m_opponentNameEdit->setText(QString::fromStdString(settings.opponentName));
    m_targetEdit->setText(QString::fromStdString(settings.target));
    m_tableButtons[std::clamp(settings.tableOption, 1, 3) - 1]->setChecked(true);
}

void OptionsDialog::store(MatchSettings& settings) const
{
    settings.localName = m_localNameEdit->text().toStdString();
    settings.opponentName = m_opponentNameEdit->text().toStdString();
    settings.target = m_targetEdit->text().toStdString();
    settings.tableOption = selectedTable();
}

bool OptionsDialog::run(MatchSettings& settings)
{
    load(settings);
    m_localNameEdit->setFocus();
    const bool accepted = exec() == QDialog::Accepted;
    store(settings);
    // The scoring table is only taken on OK; Cancel leaves the one in force.
    if (accepted)
        settings.scoreTable = std::to_string(settings.tableOption);
    return accepted;
}

} // namespace orvane
