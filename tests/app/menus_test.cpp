// The table window's menus: captions, shortcuts, enabled states, and the commands that answer
// without starting a hand (rules check, Exit, About, Minimize).
#include "app/aboutbox.h"
#include "app/cardpicture.h"
#include "app/help.h"
#include "app/mainwindow.h"
#include "app/tableview.h"
#include "ui/chooser.h"
#include "modal.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

namespace orvane {
namespace {

using testing::clickChild;
using testing::ModalWatch;

QAction* action(Form1& form, const char* name)
{
    if (auto* menu = form.findChild<QMenu*>(QString::fromLatin1(name)))
        return menu->menuAction();
    return form.findChild<QAction*>(QString::fromLatin1(name));
}

TEST(Menus, CaptionsShortcutsAndPlaces)
{
    Form1 form;
    struct Item {
        const char* name;
        const char* caption;
        const char* shortcut;
        const char* parent;
    };
    const Item items[] = {
        {"mnu1", "Game", "", ""},
        {"mnuStart2", "New game", "", "mnu1"},
        {"mnualone", "Play against the computer", "F2", "mnuStart2"},
        {"mnuinter", "Play in network over Internet", "F3", "mnuStart2"},
        {"mnuregles", "Verify if the player follow the rules", "", "mnu1"},
        {"mnudecks", "Cards decks", "", "mnu1"},
        {"mnuQuit", "Exit", "", "mnu1"},
        {"mnu2", "?", "", ""},
        {"mnuhelp", "Help", "F1", "mnu2"},
        {"mnuCredits", "About...", "", "mnu2"},
        {"mnu3", "Minimize", "", ""},
    };
    for (const Item& item : items) {
        QAction* a = action(form, item.name);
        ASSERT_NE(a, nullptr) << item.name;
        EXPECT_EQ(a->text(), item.caption) << item.name;
        EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(item.shortcut))) << item.name;
        const QList<QAction*> siblings = *item.parent ? form.findChild<QMenu*>(item.parent)->actions()
                                                      : form.menuBar()->actions();
        EXPECT_TRUE(siblings.contains(a)) << item.name << " belongs in " << item.parent;
    }
    EXPECT_EQ(form.menuBar()->actions().size(), 3);
    EXPECT_TRUE(action(form, "mnuregles")->isCheckable());
    EXPECT_FALSE(action(form, "mnuregles")->isChecked());
    // Exit and About... each follow a separator.
    const QList<QAction*> game = form.findChild<QMenu*>("mnu1")->actions();
    EXPECT_TRUE(game.at(game.indexOf(action(form, "mnuQuit")) - 1)->isSeparator());
    const QList<QAction*> help = form.findChild<QMenu*>("mnu2")->actions();
    EXPECT_TRUE(help.at(help.indexOf(action(form, "mnuCredits")) - 1)->isSeparator());
}

// The three menus follow the model; while they are off, F2 starts nothing.
TEST(Menus, EnabledStatesFollowTheModel)
{
    Form1 form;
    form.showTable();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    TableState& s = form.table().state();
    for (bool enabled : {false, true, false}) {
        s.menusEnabled = enabled;
        form.sync();
        for (const char* name : {"mnu1", "mnu2", "mnu3"})
            EXPECT_EQ(action(form, name)->isEnabled(), enabled) << name;
    }
    {
        ModalWatch none("Form2", [](QWidget* w) { clickChild(w, "Command4"); });
        none.forbidden();
        QTest::keyClick(&form, Qt::Key_F2);
        testing::pump(100);
    }
    s.menusEnabled = true;
    form.sync();
    ModalWatch options("Form2", [](QWidget* w) { clickChild(w, "Command4"); });
    QTest::keyClick(&form, Qt::Key_F2);
    EXPECT_TRUE(options.done());
    EXPECT_FALSE(form.busy());
    EXPECT_TRUE(action(form, "mnu1")->isEnabled());
}

void expectRulesWarning(QWidget* w)
{
    auto* box = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), "Orvane");
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    EXPECT_TRUE(box->text().startsWith("This option does not work perfectly. Some bugs can occur."));
    EXPECT_TRUE(box->text().contains("If you try to play a card and the message 'You can't !' appears, disable this option."));
    EXPECT_TRUE(box->text().endsWith("Sorry."));
    box->button(QMessageBox::Ok)->click();
}

// Checking warns every time; unchecking says nothing.
TEST(Menus, RulesCheckTogglesAndWarnsOnlyWhenChecking)
{
    Form1 form;
    form.showTable();
    QAction* rules = action(form, "mnuregles");
    for (bool checking : {true, false, true, false}) {
        {
            ModalWatch warning({}, expectRulesWarning);
            if (!checking)
                warning.forbidden();
            rules->trigger();
            if (!checking)
                testing::pump(50);
        }
        EXPECT_EQ(rules->isChecked(), checking);
        EXPECT_EQ(form.table().state().rulesCheck, checking);
    }
}

TEST(Menus, ExitAnsweredNoLeavesEverything)
{
    Form1 form;
    form.showTable();
    TableState& s = form.table().state();
    s.localScore = {" 120", true};
    s.status = {"You won 120 points.", true};
    form.sync();
    ModalWatch question({}, [](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), "Orvane");
        EXPECT_EQ(box->text(), "Are you sure ?");
        EXPECT_EQ(box->icon(), QMessageBox::Question);
        EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
        box->button(QMessageBox::No)->click();
    });
    action(form, "mnuQuit")->trigger();
    EXPECT_TRUE(question.done());
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(s.localScore.caption, " 120");
    EXPECT_EQ(s.status.caption, "You won 120 points.");
    EXPECT_TRUE(action(form, "mnu1")->isEnabled());
}

TEST(Menus, AboutShowsTheSplashModallyAndMinimizeMinimizes)
{
    Form1 form;
    form.showTable();
    ModalWatch about("splash", [](QWidget* w) {
        EXPECT_EQ(w->size(), QSize(231, 135)); // 3465 x 2025 twips
        EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
        clickChild(w, "Command1");
    });
    action(form, "mnuCredits")->trigger();
    EXPECT_TRUE(about.done());
    EXPECT_FALSE(form.splash().isVisible());
    EXPECT_TRUE(form.isVisible());

    action(form, "mnu3")->trigger();
    EXPECT_TRUE(form.windowState() & Qt::WindowMinimized);
}

// "Cards decks": the design picked in the chooser goes on all sixteen backs.
TEST(Menus, CardsDecksPutsTheChosenDesignOnEveryBack)
{
    Form1 form;
    form.showTable();
    const TableState& s = form.table().state();
    const QImage before = form.view().back(1)->grab().toImage();
    const int design = ChooserPage::designAt(1, 2, 3);
    ASSERT_NE(design, s.backDesign);
    ModalWatch page("Form4", [](QWidget* w) {
        auto* picture = w->findChild<QAbstractButton*>(ChooserPage::controlAt(1, 2, 3));
        ASSERT_NE(picture, nullptr);
        picture->click();
    });
    action(form, "mnudecks")->trigger();
    EXPECT_TRUE(page.done());
    EXPECT_EQ(s.backDesign, design);
    EXPECT_TRUE(s.backFile.empty());
    for (int k : {1, 16})
        EXPECT_NE(form.view().back(k)->grab().toImage(), before) << k;
    EXPECT_EQ(form.view().back(1)->grab().toImage(), form.view().back(16)->grab().toImage());
}

// The help page travels in the program and is written out for the browser.
TEST(Menus, HelpPageIsWrittenOutFromTheProgram)
{
    HelpPage help;
    const QString path = help.file();
    ASSERT_FALSE(path.isEmpty());
    QFile page(path);
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QByteArray html = page.readAll();
    EXPECT_TRUE(html.contains("<title>How to play Orvane</title>"));
    EXPECT_EQ(help.file(), path); // written once
}

// Start-up: the About box alone, then its OK brings up the table.
TEST(Menus, StartUpShowsTheAboutBoxThenTheTable)
{
    Form1 form;
    form.start();
    EXPECT_TRUE(form.splash().isVisible());
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.splash().isModal());
    clickChild(&form.splash(), "Command1");
    EXPECT_FALSE(form.splash().isVisible());
    EXPECT_TRUE(form.isVisible());
}

// Escape on the first About box must not leave the program running with no window.
TEST(Menus, EscapeOnTheStartUpBoxStillBringsTheTable)
{
    Form1 form;
    form.start();
    QTest::keyClick(&form.splash(), Qt::Key_Escape);
    EXPECT_FALSE(form.splash().isVisible());
    EXPECT_TRUE(form.isVisible());
}

} // namespace
} // namespace orvane
