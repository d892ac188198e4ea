// The options dialog: the target spinner's steps and bounds, OK and Cancel, and the name boxes.
#include "app/optionsdialog.h"
#include "game/table.h"
#include "modal.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <gtest/gtest.h>

namespace orvane {
namespace {

using testing::clickChild;
using testing::ModalWatch;

// A click on one of the bar's arrows, where the style draws it.
void clickArrow(QScrollBar* bar, bool up)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.subControls = QStyle::SC_All;
    const QRect arrow = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                      up ? QStyle::SC_ScrollBarSubLine : QStyle::SC_ScrollBarAddLine, bar);
    QTest::mouseClick(bar, Qt::LeftButton, {}, arrow.center());
}

struct Controls {
    QLineEdit* text1;
    QLineEdit* text2;
    QLineEdit* text3;
    QScrollBar* spinner;
};

Controls controlsOf(QWidget* dialog)
{
    return {dialog->findChild<QLineEdit*>("localNameEdit"), dialog->findChild<QLineEdit*>("opponentNameEdit"),
            dialog->findChild<QLineEdit*>("targetEdit"), dialog->findChild<QScrollBar*>("targetSpinner")};
}

TEST(OptionsDialog, LaidOutAsTheWindowNamesIt)
{
    OptionsDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), "Orvane : Play against the computer");
    EXPECT_EQ(dialog.size(), QSize(190, 222));
    const char* names[] = {"namesFrame", "scoreTableFrame", "localNameEdit", "opponentNameEdit", "targetEdit", "targetSpinner", "traditionalTable",
                           "originalTable", "reversedTable", "targetLabel", "okButton", "cancelButton"};
    for (const char* name : names)
        EXPECT_NE(dialog.findChild<QWidget*>(name), nullptr) << name;
    const Controls c = controlsOf(&dialog);
    // Each name box has its label; OK and Cancel stand side by side at one height.
    EXPECT_EQ(dialog.findChild<QLabel*>("localNameLabel")->buddy(), c.text1);
    EXPECT_EQ(dialog.findChild<QLabel*>("opponentNameLabel")->buddy(), c.text2);
    const QRect ok = dialog.findChild<QWidget*>("okButton")->geometry();
    const QRect cancel = dialog.findChild<QWidget*>("cancelButton")->geometry();
    EXPECT_EQ(ok.top(), cancel.top());
    EXPECT_EQ(ok.size(), cancel.size());
    EXPECT_LT(ok.right(), cancel.left());
    EXPECT_TRUE(dialog.rect().contains(cancel));
    EXPECT_TRUE(c.text3->isReadOnly());
    EXPECT_EQ(c.text3->maxLength(), 4);
    EXPECT_EQ(c.spinner->minimum(), 1);
    EXPECT_EQ(c.spinner->maximum(), 3);
    EXPECT_EQ(c.spinner->value(), 2);
}

// Each press of an arrow is one step of 10, the upper arrow up; the bar stays in the middle.
TEST(OptionsDialog, SpinnerStepsByTenWithinItsBounds)
{
    OptionsDialog dialog;
    dialog.show();
    const Controls c = controlsOf(&dialog);
    EXPECT_EQ(c.text3->text(), "500");
    struct Run {
        bool up;
        int presses;
        const char* reached;
    };
    const Run runs[] = {{true, 50, "1000"}, {true, 1, "1000"}, {false, 90, "100"}, {false, 1, "100"}, {true, 1, "110"}};
    for (const Run& run : runs) {
        for (int i = 0; i < run.presses; ++i)
            clickArrow(c.spinner, run.up);
        EXPECT_EQ(c.text3->text(), run.reached);
        EXPECT_EQ(c.spinner->value(), 2);
    }
    // From 500, 40 presses of the lower arrow reach 100 and stay there.
    c.text3->setText("500");
    for (int i = 0; i < 41; ++i)
        QTest::keyClick(c.spinner, Qt::Key_Down);
    EXPECT_EQ(c.text3->text(), "100");
    QTest::keyClick(c.spinner, Qt::Key_Up);
    EXPECT_EQ(c.text3->text(), "110");
}

// Cancel returns false but keeps the edits in the dialog, which shows them next time; the
// scoring table in force stays until OK.
TEST(OptionsDialog, CancelKeepsTheEditsAndOkTakesThem)
{
    OptionsDialog dialog;
    MatchSettings settings;
    {
        ModalWatch edit("optionsDialog", [](QWidget* w) {
            // Keys reach the name box only once the dialog is the active window.
            w->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(w));
            const Controls c = controlsOf(w);
            EXPECT_TRUE(c.text1->hasFocus());
            EXPECT_EQ(c.text1->selectedText(), "You"); // typing replaces the whole name
            QTest::keyClicks(c.text1, "Ann");
            QTest::keyClick(w, Qt::Key_Tab);
            EXPECT_EQ(c.text2->selectedText(), "Computer");
            QTest::keyClicks(c.text2, "Bob");
            for (int i = 0; i < 3; ++i)
                clickArrow(c.spinner, true);
            w->findChild<QRadioButton*>("reversedTable")->click();
            clickChild(w, "cancelButton");
        });
        EXPECT_FALSE(dialog.run(settings));
    }
    EXPECT_EQ(settings.localName, "Ann");
    EXPECT_EQ(settings.opponentName, "Bob");
    EXPECT_EQ(settings.target, "530");
    EXPECT_EQ(settings.tableOption, 3);
    EXPECT_EQ(settings.scoreTable, "");
    {
        ModalWatch ok("optionsDialog", [](QWidget* w) {
            const Controls c = controlsOf(w);
            EXPECT_EQ(c.text1->text(), "Ann");
            EXPECT_EQ(c.text2->text(), "Bob");
            EXPECT_EQ(c.text3->text(), "530");
            EXPECT_TRUE(w->findChild<QRadioButton*>("reversedTable")->isChecked());
            w->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(w));
            QTest::keyClick(w, Qt::Key_Return); // OK is the default button
        });
        EXPECT_TRUE(dialog.run(settings));
    }
    EXPECT_EQ(settings.scoreTable, "3");
}

// What a network game wrote into the settings is what the dialog shows next.
TEST(OptionsDialog, ShowsWhatOthersWroteAndTakesEmptyNames)
{
    OptionsDialog dialog;
    MatchSettings settings;
    settings.opponentName = "Remote player";
    settings.target = "750";
    settings.tableOption = 2;
    ModalWatch ok("optionsDialog", [](QWidget* w) {
        const Controls c = controlsOf(w);
        EXPECT_EQ(c.text2->text(), "Remote player");
        EXPECT_EQ(c.text3->text(), "750");
        EXPECT_TRUE(w->findChild<QRadioButton*>("originalTable")->isChecked());
        c.text1->clear();
        c.text2->clear();
        clickChild(w, "okButton");
    });
    EXPECT_TRUE(dialog.run(settings));
    EXPECT_EQ(settings.localName, "");
    EXPECT_EQ(settings.opponentName, "");
    EXPECT_EQ(settings.scoreTable, "2");
}

// One option is always selected: OK yields "1", "2" or "3" whatever is clicked.
TEST(OptionsDialog, OkAlwaysYieldsATable)
{
    OptionsDialog dialog;
    MatchSettings settings;
    for (int option : {1, 2, 3, 3}) {
        ModalWatch ok("optionsDialog", [option](QWidget* w) {
            const char* names[] = {"traditionalTable", "originalTable", "reversedTable"};
            auto* button = w->findChild<QRadioButton*>(names[option - 1]);
            button->click();
            button->click(); // a second click does not clear it
            clickChild(w, "okButton");
        });
        EXPECT_TRUE(dialog.run(settings));
        EXPECT_EQ(settings.scoreTable, std::to_string(option));
        EXPECT_EQ(settings.tableOption, option);
    }
}

TEST(OptionsDialog, EscapeIsCancel)
{
    OptionsDialog dialog;
    MatchSettings settings;
    settings.scoreTable = "1";
    ModalWatch escape("optionsDialog", [](QWidget* w) {
        w->findChild<QRadioButton*>("originalTable")->click();
        QTest::keyClick(w, Qt::Key_Escape);
    });
    EXPECT_FALSE(dialog.run(settings));
    EXPECT_EQ(settings.scoreTable, "1");
    EXPECT_EQ(settings.tableOption, 2);
}

} // namespace
} // namespace orvane
