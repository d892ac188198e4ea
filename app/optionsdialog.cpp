// The options dialog Form2: the target spinner, OK and Cancel, and the name boxes that select
// their whole text on entry so that typing replaces the name.
#include "app/optionsdialog.h"

#include "app/twips.h"
#include "game/cardlist.h"
#include "game/table.h"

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

constexpr int kMinTarget = 100;
constexpr int kMaxTarget = 1000;
constexpr int kTargetStep = 10;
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

} // namespace

OptionsDialog::OptionsDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Orvane : Play against the computer"));
    setFont(tableFont(kDialogPoints));
    setFixedSize(pixels(2850), pixels(3630));

    auto* frame1 = new QGroupBox(QStringLiteral("Players names"), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    frame1->setGeometry(twipRect(30, 60, 2775, 1005));
    m_text1 = new NameBox(frame1);
    m_text1->setObjectName(QStringLiteral("Text1"));
    m_text1->setGeometry(twipRect(120, 240, 2535, 255));
    m_text1->setAccessibleName(QStringLiteral("Your name"));
    // Text2 sits on the window itself, over the lower part of the frame.
    m_text2 = new NameBox(this);
    m_text2->setObjectName(QStringLiteral("Text2"));
    m_text2->setGeometry(twipRect(150, 660, 2535, 255));
    m_text2->setAccessibleName(QStringLiteral("Opponent's name"));

    auto* frame2 = new QGroupBox(QStringLiteral("Score table"), this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    frame2->setGeometry(twipRect(45, 1140, 2775, 1710));
    const char* captions[3] = {"Traditional table", "Original table", "Reversed table"};
    const int widths[3] = {2535, 1695, 1695};
    for (int i = 0; i < 3; ++i) {
        m_option[i] = new QRadioButton(QString::fromLatin1(captions[i]), frame2);
        m_option[i]->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        m_option[i]->setGeometry(twipRect(120, 240 + 360 * i, widths[i], 375));
    }
    m_option[0]->setChecked(true);

    auto* label1 = new QLabel(QStringLiteral("Points to reach:"), frame2);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setGeometry(twipRect(135, 1350, 1575, 255));
    m_text3 = new QLineEdit(QStringLiteral("500"), frame2);
    m_text3->setObjectName(QStringLiteral("Text3"));
    m_text3->setGeometry(twipRect(1695, 1305, 795, 300));
    m_text3->setReadOnly(true);
    m_text3->setMaxLength(4);
    m_text3->setAccessibleName(QStringLiteral("Points to reach"));
    label1->setBuddy(m_text3);
    m_vscroll1 = new QScrollBar(Qt::Vertical, frame2);
    m_vscroll1->setObjectName(QStringLiteral("VScroll1"));
    m_vscroll1->setGeometry(twipRect(2520, 1305, 150, 300));
    m_vscroll1->setRange(1, 3);
    m_vscroll1->setValue(kSpinRest);
    m_vscroll1->setAccessibleName(QStringLiteral("Points to reach up or down"));
    connect(m_vscroll1, &QScrollBar::valueChanged, this, &OptionsDialog::spin);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setGeometry(twipRect(45, 2910, 2775, 345));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("Command4"));
    cancel->setGeometry(twipRect(45, 3300, 2775, 285));
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &OptionsDialog::reject);
}

void OptionsDialog::spin(int value)
{
    if (value == kSpinRest)
        return;
    int target = numberOf(m_text3->text().toStdString());
    // The upper arrow lowers the bar's value and raises the target.
    target += value < kSpinRest ? kTargetStep : -kTargetStep;
    target = std::clamp(target, kMinTarget, kMaxTarget);
    m_text3->setText(QString::number(target));
    m_vscroll1->setValue(kSpinRest);
}

int OptionsDialog::selectedTable() const
{
    for (int i = 0; i < 3; ++i)
        if (m_option[i]->isChecked())
            return i + 1;
    return 1;
}

void OptionsDialog::load(const MatchSettings& settings)
{
    m_text1->setText(QString::fromStdString(settings.localName));
    m_text2->setText(QString::fromStdString(settings.opponentName));
    m_text3->setText(QString::fromStdString(settings.target));
    m_option[std::clamp(settings.tableOption, 1, 3) - 1]->setChecked(true);
}

void OptionsDialog::store(MatchSettings& settings) const
{
    settings.localName = m_text1->text().toStdString();
    settings.opponentName = m_text2->text().toStdString();
    settings.target = m_text3->text().toStdString();
    settings.tableOption = selectedTable();
}

bool OptionsDialog::run(MatchSettings& settings)
{
    load(settings);
    m_text1->setFocus();
    const bool accepted = exec() == QDialog::Accepted;
    store(settings);
    // The scoring table is only taken on OK; Cancel leaves the one in force.
    if (accepted)
        settings.scoreTable = std::to_string(settings.tableOption);
    return accepted;
}

} // namespace orvane
