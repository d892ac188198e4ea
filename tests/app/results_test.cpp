// The score sheet window and the last-trick overlay draw what the table recorded.
#include "app/lasttrickoverlay.h"
#include "app/mainwindow.h"
#include "app/scoresheetwindow.h"
#include "app/tableview.h"
#include "rules/cards.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QLabel>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace orvane {
namespace {

ScoreRow hand(int level, int suit, bool localHolds, int localTricks, bool localScored, int points)
{
    ScoreRow h;
    h.level = level;
    h.suit = suit;
    h.localHolds = localHolds;
    h.holderName = localHolds ? "Ann" : "Computer";
    h.localTricks = localTricks;
    h.opponentTricks = 10 - localTricks;
    h.localScored = localScored;
    h.scorerName = localScored ? "Ann" : "Computer";
    h.points = points;
    h.localWord = localHolds ? Bid{level, suit} : Bid{};
    h.opponentWord = localHolds ? std::optional<Bid>() : Bid{level, suit};
    return h;
}

TEST(Results, TheScoreSheetOpensBesideTheTableAndFollowsTheMatch)
{
    TableWindow form;
    form.showTable();
    TableState& s = form.table().state();
    s.sheet.localName = "Ann";
    s.sheet.opponentName = "Computer";
    s.sheet.add(hand(7, kNoTrumps, true, 8, true, 220));
    s.sheet.add(hand(6, kNoTrumps, false, 4, false, 120));

    form.findChild<QAction*>("scoreSheetAction")->trigger();
    ScoreSheetWindow& sheet = form.scoreSheet();
    ASSERT_TRUE(sheet.isVisible());
    EXPECT_FALSE(sheet.isModal());
    EXPECT_TRUE(sheet.isWindow()) << "a window of its own beside the table";
    QTableWidget& rows = sheet.rows();
    ASSERT_EQ(rows.rowCount(), 2);
    const auto text = [&](int r, int c) { return rows.item(r, c)->text(); };
    EXPECT_EQ(text(0, 0), "1");
    EXPECT_EQ(text(0, 1), "7 no trumps, Ann");
    // Both words of the bidding: a side that did not speak has an empty cell.
    EXPECT_EQ(text(0, 2), "7 no trumps");
    EXPECT_EQ(text(0, 3), "");
    EXPECT_EQ(text(1, 2), "pass");
    EXPECT_EQ(text(1, 3), "6 no trumps");
    EXPECT_EQ(rows.horizontalHeaderItem(2)->text(), "Bid (Ann)");
    EXPECT_EQ(rows.horizontalHeaderItem(3)->text(), "Bid (Computer)");
    EXPECT_EQ(text(0, 4), "8");
    EXPECT_EQ(text(0, 5), "2");
    EXPECT_EQ(text(0, 6), "Ann +220");
    EXPECT_EQ(text(1, 6), "Computer +120");
    EXPECT_EQ(text(1, 7), "220");
    EXPECT_EQ(text(1, 8), "120");
    EXPECT_EQ(rows.horizontalHeaderItem(7)->text(), "Total (Ann)");

    // It stays open and follows the next hand.
    s.sheet.add(hand(8, kHeart, true, 8, true, 300));
    form.sync();
    EXPECT_EQ(rows.rowCount(), 3);
    EXPECT_EQ(text(2, 7), "520");

    // A new match starts a blank sheet.
    s.sheet.clear();
    form.sync();
    EXPECT_EQ(rows.rowCount(), 0);
    EXPECT_TRUE(sheet.findChild<QLabel*>("scoreSheetEmpty")->isVisible());
}

// Its Close button, Escape and Ctrl+W each put it away, with the focus in its rows; Ctrl+S
// brings it back.
TEST(Results, TheScoreSheetClosesByButtonEscapeOrCtrlW)
{
    TableWindow form;
    form.showTable();
    form.table().state().sheet.add(hand(7, kNoTrumps, true, 8, true, 220));
    ScoreSheetWindow& sheet = form.scoreSheet();
    const std::pair<const char*, std::function<void()>> closings[] = {
        {"Close", [&] { sheet.findChild<QPushButton*>("closeButton")->click(); }},
        {"Escape", [&] { QTest::keyClick(&sheet.rows(), Qt::Key_Escape); }},
        {"Ctrl+W", [&] { QTest::keyClick(&sheet.rows(), Qt::Key_W, Qt::ControlModifier); }},
    };
    for (const auto& [how, close] : closings) {
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &form; })) << how;
        QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier);
        ASSERT_TRUE(sheet.isVisible()) << how;
        // The sheet counts as active as soon as the table is: wait until the keys go to it.
        sheet.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &sheet; })) << how;
        sheet.rows().setFocus();
        close();
        EXPECT_FALSE(sheet.isVisible()) << how;
    }
}

TEST(Results, TheLastTrickShowsOverTheTableUntilAClickAKeyOrTimeEnds)
{
    TableWindow form;
    form.showTable();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    TableState& s = form.table().state();
    LastTrickOverlay& overlay = form.lastTrickOverlay();

    // Before any trick: a word that there is none.
    form.findChild<QAction*>("lastTrickAction")->trigger();
    ASSERT_TRUE(overlay.isVisible());
    EXPECT_EQ(overlay.caption(), "No trick has been taken yet.");
    EXPECT_EQ(overlay.localCard(), 0);
    QTest::keyClick(&overlay, Qt::Key_Space);
    EXPECT_FALSE(overlay.isVisible());

    // A click on a trick count shows the last trick; a click anywhere puts it away.
    s.sheet.localName = "Ann";
    s.sheet.opponentName = "Computer";
    s.lastTrick = {112, 145, false, true, 2, 10}; // the opponent led the 4 of spades, Ann's red joker took it
    s.localTricks.visible = true;
    form.sync();
    auto* count = form.view().findChild<QLabel*>("localTricks");
    ASSERT_TRUE(count->isVisible());
    QTest::mouseClick(count, Qt::LeftButton);
    ASSERT_TRUE(overlay.isVisible());
    EXPECT_EQ(overlay.geometry(), form.view().rect());
    EXPECT_EQ(overlay.localCard(), 145);
    EXPECT_EQ(overlay.opponentCard(), 112);
    EXPECT_EQ(overlay.caption(), "Last trick (hand 2, trick 10): taken by Ann");
    EXPECT_TRUE(overlay.accessibleName().contains(QString::fromStdString(cardName(145))));
    QTest::mouseClick(&overlay, Qt::LeftButton);
    EXPECT_FALSE(overlay.isVisible());

    // Left alone it goes by itself.
    QTest::keyClick(&form, Qt::Key_L);
    ASSERT_TRUE(overlay.isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !overlay.isVisible(); }, kLastTrickShownMs + 2000));
}

} // namespace
} // namespace orvane
