// The score sheet window and the last-trick overlay draw what the table recorded.
#include "app/lasttrickoverlay.h"
#include "app/mainwindow.h"
#include "app/scoresheetwindow.h"
#include "app/tableview.h"
#include "rules/cards.h"
#include "played.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QLabel>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>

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

// A match of Ann against the Classic computer put on the table just before her last card of
// hand `n`, the card she is to play, and the match as it will stand once she has.
struct LastCard {
    int card = 0;
    Match after;
};

LastCard resumeBeforeLastCard(TableWindow& form, std::size_t n)
{
    for (std::uint64_t seed = 1;; ++seed) {
        const Match whole = testing::playedMatch(seed, BiddingOrder::Classic);
        const std::vector<Action>& log = whole.log();
        std::size_t deals = 0;
        std::size_t last = log.size();
        for (std::size_t i = 0; i < log.size() && deals <= n; ++i) {
            deals += log[i].kind == ActionKind::Deal;
            if (deals == n && log[i].kind == ActionKind::Play)
                last = i;
        }
        if (last == log.size() || log[last].seat != Seat::Local)
            continue;
        const std::vector<Action> before(log.begin(), log.begin() + static_cast<std::ptrdiff_t>(last));
        const std::vector<Action> after(log.begin(), log.begin() + static_cast<std::ptrdiff_t>(last) + 1);
        form.table().resume(Match::replay(whole.terms(), before), {"Ann", "Computer", Opponent::Classic, 0});
        return {log[last].card, Match::replay(whole.terms(), after)};
    }
}

TEST(Results, TheScoreSheetDrawsItsRows)
{
    TableWindow form;
    form.showTable();
    ScoreSheet s;
    s.localName = "Ann";
    s.opponentName = "Computer";
    s.add(hand(7, kNoTrumps, true, 8, true, 220));
    s.add(hand(6, kNoTrumps, false, 4, false, 120));

    ScoreSheetWindow& sheet = form.scoreSheet();
    sheet.open(s);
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

    // A blank sheet says so.
    sheet.sync(ScoreSheet{});
    EXPECT_EQ(rows.rowCount(), 0);
    EXPECT_TRUE(sheet.findChild<QLabel*>("scoreSheetEmpty")->isVisible());
}

TEST(Results, TheScoreSheetOpensBesideTheTableAndFollowsTheMatch)
{
    TableWindow form;
    form.showTable();
    const LastCard last = resumeBeforeLastCard(form, 3);

    form.findChild<QAction*>("scoreSheetAction")->trigger();
    ScoreSheetWindow& sheet = form.scoreSheet();
    ASSERT_TRUE(sheet.isVisible());
    EXPECT_FALSE(sheet.isModal());
    EXPECT_TRUE(sheet.isWindow()) << "a window of its own beside the table";
    QTableWidget& rows = sheet.rows();
    EXPECT_EQ(rows.rowCount(), 2);
    EXPECT_EQ(rows.horizontalHeaderItem(2)->text(), "Bid (Ann)");

    // It stays open and follows the hand being scored, once its result is on the table.
    form.table().playCard(last.card);
    ASSERT_TRUE(QTest::qWaitFor([&] { return rows.rowCount() == 3; }, 20000));
    int local = 0;
    int opponent = 0;
    for (std::size_t i = 0; i < 3; ++i)
        (last.after.hands()[i].scorer == Seat::Local ? local : opponent) += last.after.hands()[i].points;
    EXPECT_EQ(rows.item(2, 7)->text(), QString::number(local));
    EXPECT_EQ(rows.item(2, 8)->text(), QString::number(opponent));
}

// Its Close button, Escape and Ctrl+W each put it away, with the focus in its rows; Ctrl+S
// brings it back.
TEST(Results, TheScoreSheetClosesByButtonEscapeOrCtrlW)
{
    TableWindow form;
    form.showTable();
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
    LastTrickOverlay& overlay = form.lastTrickOverlay();

    // Before any trick: a word that there is none.
    form.findChild<QAction*>("lastTrickAction")->trigger();
    ASSERT_TRUE(overlay.isVisible());
    EXPECT_EQ(overlay.caption(), "No trick has been taken yet.");
    EXPECT_EQ(overlay.localCard(), 0);
    QTest::keyClick(&overlay, Qt::Key_Space);
    EXPECT_FALSE(overlay.isVisible());

    // A click on a trick count shows the last trick; a click anywhere puts it away.
    const LastCard last = resumeBeforeLastCard(form, 2);
    const HandRecord& hand = last.after.hands()[1];
    const Trick& taken = hand.tricks[8]; // the ninth trick of the second hand
    form.sync();
    auto* count = form.view().findChild<QLabel*>("localTricks");
    ASSERT_TRUE(count->isVisible());
    QTest::mouseClick(count, Qt::LeftButton);
    ASSERT_TRUE(overlay.isVisible());
    EXPECT_EQ(overlay.geometry(), form.view().rect());
    const bool annLed = taken.leader == Seat::Local;
    EXPECT_EQ(overlay.localCard(), annLed ? taken.led : taken.second);
    EXPECT_EQ(overlay.opponentCard(), annLed ? taken.second : taken.led);
    const std::string taker = taken.winner == Seat::Local ? "Ann" : "Computer";
    EXPECT_EQ(overlay.caption().toStdString(), "Last trick (hand 2, trick 9): taken by " + taker);
    EXPECT_TRUE(overlay.accessibleName().contains(QString::fromStdString(cardName(taken.led))));
    QTest::mouseClick(&overlay, Qt::LeftButton);
    EXPECT_FALSE(overlay.isVisible());

    // Left alone it goes by itself.
    QTest::keyClick(&form, Qt::Key_L);
    ASSERT_TRUE(overlay.isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !overlay.isVisible(); }, kLastTrickShownMs + 2000));
}

} // namespace
} // namespace orvane
