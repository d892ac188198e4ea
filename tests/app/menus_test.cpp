// The table window's menus: captions, shortcuts, enabled states, and the commands that answer
// without starting a hand (rules check, Exit, About, Minimize).
#include "app/aboutbox.h"
#include "app/cardpicture.h"
#include "app/help.h"
#include "app/mainwindow.h"
#include "app/tableview.h"
#include "ui/chooser.h"
#include "modal.h"
#include "table_access.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace orvane {
namespace {

using testing::clickChild;
using testing::ModalWatch;

// Looks up a menu entry by object name, trying menus first and plain actions second. A menu is
// returned as its menuAction(), so the tests can read the caption, shortcut, position and enabled
// state of "gameMenu" the same way as those of "exitAction". When neither kind carries the name
// the result is null; the table-driven test asserts on that, while the other tests use the result
// directly.
QAction* action(TableWindow& form, const char* name)
{
    // The menu's own action is what sits in the parent menu or menu bar, so this is the pointer
    // that the search among siblings has to compare with.
    if (auto* menu = form.findChild<QMenu*>(QString::fromLatin1(name)))
        return menu->menuAction();
    return form.findChild<QAction*>(QString::fromLatin1(name));
}

TEST(Menus, CaptionsShortcutsAndPlaces)
{
    TableWindow form;
    // One expected entry. The caption is UTF-8 without its mnemonic mark, an empty shortcut means
    // the entry must have none, and an empty parent means it sits directly on the menu bar.
    struct Item {
        const char* name;
        const char* caption;
        const char* shortcut;
        const char* parent;
    };
    // Each parent menu is listed before its children, so a name that nothing carries stops the
    // test at its own row, before a child row looks the parent up and dereferences it.
    const Item items[] = {
        {"gameMenu", "Game", "", ""},
        {"newGameMenu", "New game", "", "gameMenu"},
        {"playComputerAction", "Play against the computer", "F2", "newGameMenu"},
        {"playNetworkAction", "Play in network over Internet", "F3", "newGameMenu"},
        {"undoAction", "Undo", "Ctrl+Z", "gameMenu"},
        {"claimAction", "Claim the rest", "Ctrl+K", "gameMenu"},
        {"rulesCheckAction", "Verify if the player follow the rules", "", "gameMenu"},
        {"cardBacksAction", "Cards decks", "F10", "gameMenu"},
        {"scoreSheetAction", "Score sheet", "Ctrl+S", "gameMenu"},
        {"lastTrickAction", "Last trick", "L", "gameMenu"},
        {"reviewAction", "Review last hand", "", "gameMenu"},
        {"saveRecordsAction", "Save hand records...", "", "gameMenu"},
        {"statisticsAction", "Statistics", "", "gameMenu"},
        {"opponentMenu", "Opponent", "", "gameMenu"},
        {"classicAction", "Classic", "", "opponentMenu"},
        {"expertAction", "Expert", "", "opponentMenu"},
        {"languageMenu", "Language", "", "gameMenu"},
        {"systemLanguageAction", "System", "", "languageMenu"},
        {"englishAction", "English", "", "languageMenu"},
        {"frenchAction", "Fran\u00e7ais", "", "languageMenu"},
        {"germanAction", "Deutsch", "", "languageMenu"},
        {"leaveMatchAction", "Leave the match", "Esc", "gameMenu"},
        {"exitAction", "Exit", "Ctrl+Q", "gameMenu"},
        {"viewMenu", "View", "", ""},
        {"fullScreenAction", "Full screen", "F11", "viewMenu"},
        {"helpMenu", "?", "", ""},
        {"helpAction", "Help", "F1", "helpMenu"},
        {"hintAction", "Hint", "H", "helpMenu"},
        {"aboutAction", "About...", "", "helpMenu"},
        {"minimizeAction", "Minimize", "", ""},
    };
    for (const Item& item : items) {
        QAction* a = action(form, item.name);
        ASSERT_NE(a, nullptr) << item.name;
        // The caption as shown (before the shortcuts an action with two lists after a tab),
        // and a mnemonic in it for the keyboard.
        EXPECT_EQ(a->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')), QString::fromUtf8(item.caption))
            << item.name;
        // Exactly one mark: a caption without a mnemonic fails, and so does one with a doubled
        // "&&", which Qt shows as a literal ampersand.
        EXPECT_EQ(a->text().count(QLatin1Char('&')), 1) << item.name;
        // An empty string gives an empty key sequence, which equals the shortcut of an action that
        // has none. For an action with several shortcuts, shortcut() gives the first one, so F2 is
        // compared here and Ctrl+N further down.
        EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(item.shortcut))) << item.name;
        // *item.parent reads the first character, which is the terminating zero for "", and so
        // selects the menu bar.
        const QList<QAction*> siblings = *item.parent ? form.findChild<QMenu*>(item.parent)->actions()
                                                      : form.menuBar()->actions();
        EXPECT_TRUE(siblings.contains(a)) << item.name << " belongs in " << item.parent;
    }
    // Game, View, ? and Minimize. The loop above would not notice an extra entry on the bar; this
    // count does.
    EXPECT_EQ(form.menuBar()->actions().size(), 4);
    // The desktop's Ctrl+N beside F2, both shown in the menu.
    QAction* computer = action(form, "playComputerAction");
    EXPECT_EQ(computer->shortcuts(), (QList<QKeySequence>{QKeySequence(Qt::Key_F2), QKeySequence(Qt::CTRL | Qt::Key_N)}));
    // Everything after the first tab is the shortcut list. Both sides use NativeText because key
    // names are spelled differently from one platform to another.
    EXPECT_EQ(computer->text().section(QLatin1Char('\t'), 1), QKeySequence(Qt::Key_F2).toString(QKeySequence::NativeText) +
                                                                  QStringLiteral(", ") +
                                                                  QKeySequence(Qt::CTRL | Qt::Key_N).toString(QKeySequence::NativeText));
    EXPECT_TRUE(action(form, "rulesCheckAction")->isCheckable());
    EXPECT_FALSE(action(form, "rulesCheckAction")->isChecked());
    // Exit and About... each follow a separator.
    const QList<QAction*> game = form.findChild<QMenu*>("gameMenu")->actions();
    // Separators are actions too and take a place in the list: with Exit at index n, the separator
    // is at n - 1 and the leave entry at n - 2.
    EXPECT_TRUE(game.at(game.indexOf(action(form, "exitAction")) - 1)->isSeparator());
    // Leaving comes last before that separator, and only a network match can be left.
    EXPECT_EQ(game.indexOf(action(form, "leaveMatchAction")), game.indexOf(action(form, "exitAction")) - 2);
    EXPECT_FALSE(action(form, "leaveMatchAction")->isEnabled());
    const QList<QAction*> help = form.findChild<QMenu*>("helpMenu")->actions();
    EXPECT_TRUE(help.at(help.indexOf(action(form, "aboutAction")) - 1)->isSeparator());
}

// The three menus follow the model; while they are off, F2 starts nothing.
TEST(Menus, EnabledStatesFollowTheModel)
{
    TableWindow form;
    form.showTable();
    form.activateWindow();
    // Qt delivers window shortcuts only in the active window, so without this wait a dead F2 would
    // prove nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // A reference into the table's live state: writes take effect in the model at once, but the
    // menus are compared only after sync() has carried them over.
    TableState& s = TableTestAccess::state(form.table());
    // Covers switching on and switching off, and ends with the menus off, as the F2 check below
    // needs.
    for (bool enabled : {false, true, false}) {
        s.menusEnabled = enabled;
        form.sync();
        for (const char* name : {"gameMenu", "helpMenu", "minimizeAction"})
            EXPECT_EQ(action(form, name)->isEnabled(), enabled) << name;
    }
    {
        // The block limits this watch to the first key press; left alive, it would also catch the
        // dialog that is wanted later. If a dialog does come up, the watch records the failure and
        // still cancels it, so the test goes on.
        ModalWatch none("optionsDialog", [](QWidget* w) { clickChild(w, "cancelButton"); });
        none.forbidden();
        QTest::keyClick(&form, Qt::Key_F2);
        // The watch polls every 10 ms from a timer, so events must run for a while before silence
        // counts as proof.
        testing::pump(100);
    }
    s.menusEnabled = true;
    form.sync();
    // The watch has to exist before the key press: done() is checked straight after keyClick()
    // with no pumping between, so the dialog must be answered while that call is still running.
    ModalWatch options("optionsDialog", [](QWidget* w) { clickChild(w, "cancelButton"); });
    QTest::keyClick(&form, Qt::Key_F2);
    EXPECT_TRUE(options.done());
    EXPECT_FALSE(form.busy());
    EXPECT_TRUE(action(form, "gameMenu")->isEnabled());
}

// Runs as a ModalWatch action, inside the event loop of the open box. The texts are checked with
// EXPECT rather than ASSERT so that a wrong word still reaches the click on OK, which lets the
// blocked trigger() return.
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
    TableWindow form;
    form.showTable();
    QAction* rules = action(form, "rulesCheckAction");
    for (bool checking : {true, false, true, false}) {
        {
            // An empty name matches any modal window, so unchecking is held to opening no dialog
            // at all. The watch is destroyed at the end of the block, which reports a missing
            // warning in the pass it belongs to.
            ModalWatch warning({}, expectRulesWarning);
            if (!checking)
                warning.forbidden();
            rules->trigger();
            if (!checking)
                testing::pump(50);
        }
        // The tick in the menu and the flag in the table's state must agree after each toggle.
        EXPECT_EQ(rules->isChecked(), checking);
        EXPECT_EQ(form.table().state().rulesCheck, checking);
    }
}

TEST(Menus, ExitAnsweredNoLeavesEverything)
{
    TableWindow form;
    form.showTable();
    TableState& s = TableTestAccess::state(form.table());
    // Recognisable values, so that a table cleared before the answer, or in spite of it, would
    // show up in the comparisons below.
    s.localScore.caption = " 120";
    s.localScore.visible = true;
    s.status.caption = "You won 120 points.";
    s.status.visible = true;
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
    action(form, "exitAction")->trigger();
    EXPECT_TRUE(question.done());
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(s.localScore.caption, " 120");
    EXPECT_EQ(s.status.caption, "You won 120 points.");
    EXPECT_TRUE(action(form, "gameMenu")->isEnabled());
}

TEST(Menus, AboutShowsTheSplashModallyAndMinimizeMinimizes)
{
    TableWindow form;
    form.showTable();
    ModalWatch about("aboutBox", [](QWidget* w) {
        EXPECT_EQ(w->size(), QSize(231, 135)); // 3465 x 2025 twips
        EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
        // The title's word ends well short of the box's right edge.
        auto* title = w->findChild<QLabel*>("titleLabel");
        ASSERT_NE(title, nullptr);
        // The label may be wider than its word, so the right edge is worked out from the label's
        // centre plus half the text width. In a box 231 pixels wide it may reach 223 at most.
        const int word = QFontMetrics(title->font()).horizontalAdvance(title->text());
        EXPECT_LE(title->geometry().center().x() + word / 2, w->width() - 8);
        clickChild(w, "okButton");
    });
    action(form, "aboutAction")->trigger();
    EXPECT_TRUE(about.done());
    EXPECT_FALSE(form.aboutBox().isVisible());
    EXPECT_TRUE(form.isVisible());

    action(form, "minimizeAction")->trigger();
    // windowState() is a set of flags, so the bit is tested rather than the whole value compared.
    EXPECT_TRUE(form.windowState() & Qt::WindowMinimized);
}

// "Cards decks": the design picked in the chooser goes on all sixteen backs.
TEST(Menus, CardsDecksPutsTheChosenDesignOnEveryBack)
{
    TableWindow form;
    form.showTable();
    const TableState& s = form.table().state();
    const QImage before = form.view().back(1)->grab().toImage();
    // designAt() and controlAt() get the same three arguments, so the expected design and the
    // picture clicked below belong together. The design must differ from the current one, or the
    // before and after images could not.
    const int design = ChooserPage::designAt(1, 2, 3);
    ASSERT_NE(design, s.backDesign);
    ModalWatch page("backChooserPage1", [](QWidget* w) {
        auto* picture = w->findChild<QAbstractButton*>(ChooserPage::controlAt(1, 2, 3));
        ASSERT_NE(picture, nullptr);
        // No other button is pressed: the click on the picture both chooses the design and ends
        // the chooser.
        picture->click();
    });
    action(form, "cardBacksAction")->trigger();
    EXPECT_TRUE(page.done());
    EXPECT_EQ(s.backDesign, design);
    EXPECT_TRUE(s.backFile.empty());
    // The first and last backs stand for the sixteen: each must have changed, and the two must
    // look alike.
    for (int k : {1, 16})
        EXPECT_NE(form.view().back(k)->grab().toImage(), before) << k;
    EXPECT_EQ(form.view().back(1)->grab().toImage(), form.view().back(16)->grab().toImage());
}

// F1 opens the help page, which travels in the program, in a window of Orvane; Escape and
// Ctrl+W put it away, and F1 brings it back.
TEST(Menus, HelpOpensInAWindowOfOrvane)
{
    TableWindow form;
    form.showTable();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_F1);
    // The same window object is hidden and shown again throughout the test, so this reference
    // stays good across the loop.
    HelpWindow& help = form.helpWindow();
    ASSERT_TRUE(help.isVisible());
    EXPECT_EQ(help.parentWidget(), &form);
    EXPECT_EQ(help.windowTitle(), "Orvane : Help");
    const QString text = help.browser().toPlainText();
    EXPECT_EQ(help.browser().documentTitle(), "How to play Orvane");
    // What a player needs beyond the rules: the opponents, hints, the records of the match,
    // the keys, network play and the bot seat.
    const QStringList topics{QStringLiteral("Expert"), QStringLiteral("Game \u203a Opponent"), QStringLiteral("Hint"),
                             QStringLiteral("Score sheet"), QStringLiteral("Last trick"), QStringLiteral("F11"),
                             QStringLiteral("Leave the match"), QStringLiteral("--bot expert --host")};
    for (const QString& topic : topics)
        EXPECT_TRUE(text.contains(topic)) << topic.toStdString();
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        // A window beside the table counts as active as soon as the table is: wait until the
        // keys really go to it.
        help.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &help; }));
        QTest::keySequence(&help.browser(), keys);
        EXPECT_FALSE(help.isVisible()) << keys.toString().toStdString();
        // F1 is sent to the table, so the table has to be active again first. Reopening the help
        // also sets up the next pass, which closes it with the other key.
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(&form, Qt::Key_F1);
        ASSERT_TRUE(help.isVisible());
    }
}

// Start-up: the About box alone, then its OK brings up the table.
TEST(Menus, StartUpShowsTheAboutBoxThenTheTable)
{
    TableWindow form;
    form.start();
    EXPECT_TRUE(form.aboutBox().isVisible());
    EXPECT_FALSE(form.isVisible());
    // Unlike About from the menu, this box is not modal: start() has already returned, so the test
    // clicks OK directly and needs no ModalWatch.
    EXPECT_FALSE(form.aboutBox().isModal());
    clickChild(&form.aboutBox(), "okButton");
    EXPECT_FALSE(form.aboutBox().isVisible());
    EXPECT_TRUE(form.isVisible());
}

// Escape on the first About box must not leave the program running with no window.
TEST(Menus, EscapeOnTheStartUpBoxStillBringsTheTable)
{
    TableWindow form;
    form.start();
    // Escape must lead to the same end as OK, with the table visible as soon as the key has been
    // handled.
    QTest::keyClick(&form.aboutBox(), Qt::Key_Escape);
    EXPECT_FALSE(form.aboutBox().isVisible());
    EXPECT_TRUE(form.isVisible());
}

} // namespace
} // namespace orvane
