// What a hand leaves to read: the terms it is scored by whatever a cancelled dialog left
// behind, its result on the status line, the score sheet and the last trick.
#include "game/pipe_side.h"
#include "table_access.h"

#include <gtest/gtest.h>

#include <thread>

namespace orvane {
namespace {

using testing::ScriptedDialogs;
using testing::ScriptedScreen;

// A peer that is never open: enough for the network dialog to be offered and cancelled.
struct IdlePeer : Peer {
    void setReceiveLength(int) override {}
    void setSendLength(int) override {}
    void send(const std::string&) override { throw PeerError("not connected"); }
    Task<std::string> receive() override
    {
        throw PeerError("not connected");
        co_return std::string();
    }
    bool isOpen() const override { return false; }
    void close() override {}
};

struct ResultsFixture : ::testing::Test {
    ScriptedScreen screen;
    ScriptedDialogs dialogs;
    SeededRandom random{2024};
    IdlePeer peer;
    Table table{screen, dialogs, random, &peer};
    const TableState& s = table.state();

    // Plays the local player's moves until the hand under way is scored.
    void finishHand()
    {
        const std::size_t scored = table.scoreSheet().hands().size();
        while (table.scoreSheet().hands().size() == scored && testing::playOneStep(table)) {
        }
        ASSERT_EQ(table.scoreSheet().hands().size(), scored + 1);
    }
};

TEST_F(ResultsFixture, CancelledOptionsDoNotReachTheHandUnderWay)
{
    dialogs.onBid = testing::bidOf(6, kSpade); // 40 points: nobody reaches 500
    table.playAgainstComputer();
    TableTestAccess::state(table).localScore.caption = " 300";
    TableTestAccess::state(table).opponentScore.caption = " 200";
    dialogs.onOptions = [](MatchSettings& m) {
        m.target = "100";
        m.localName = "Edited";
        m.opponentName = "Other";
        m.tableOption = 2;
        return false;
    };
    table.playAgainstComputer();
    finishHand();

    EXPECT_TRUE(dialogs.messages.empty()) << "the match goes on to 500";
    const ScoreSheet sheet = table.scoreSheet();
    const ScoreRow& hand = sheet.hands().back();
    EXPECT_EQ(hand.points, 40);
    EXPECT_EQ(hand.holderName, "You");
    // The next hand is dealt under the same names.
    EXPECT_EQ(s.opponentName.caption, "Computer");
    EXPECT_EQ(s.localName.caption.rfind("You", 0), 0u) << s.localName.caption;
    // The dialog keeps its edits for the next OK.
    EXPECT_EQ(s.settings.target, "100");
}

TEST_F(ResultsFixture, CancelledNetworkDialogLeavesTheComputerGameAsItWas)
{
    dialogs.onOptions = [](MatchSettings& m) {
        m.tableOption = 2; // Original
        return true;
    };
    dialogs.onBid = testing::bidOf(7, kNoTrumps);
    table.playAgainstComputer();
    dialogs.onNetwork = [](MatchSettings& m) {
        m.scoreTable = "1"; // Host was pressed, then Cancel
        m.localName = "Typed";
        return GameMode::Cancelled;
    };
    table.playInNetwork();
    EXPECT_EQ(s.mode, GameMode::Computer);
    finishHand();

    EXPECT_EQ(table.scoreSheet().hands().back().points, 240);
    EXPECT_EQ(s.settings.scoreTable, "2");
    EXPECT_EQ(s.localName.caption.rfind("You", 0), 0u) << s.localName.caption;
}

TEST_F(ResultsFixture, TheResultStaysUntilTheNextDealAndTheTimerSparesLaterTexts)
{
    dialogs.onBid = testing::bidOf(6, kSpade);
    std::string shownBeforePause;
    table.playAgainstComputer();
    screen.onChanged = [&] {
        if (s.status.caption.find("points.") != std::string::npos && screen.pauses == 0)
            shownBeforePause = s.status.caption;
    };
    finishHand();
    EXPECT_EQ(screen.pauses, 1);
    EXPECT_EQ(screen.lastPauseMs, kResultPauseMs);
    EXPECT_EQ(shownBeforePause.rfind(table.scoreSheet().hands().back().localScored ? "You won" : "I won", 0), 0u) << shownBeforePause;

    // The timer started for the result fires during the next hand: its text stays.
    const std::string later = s.status.caption;
    ASSERT_NE(later, shownBeforePause);
    ASSERT_FALSE(later.empty());
    table.timerFired();
    EXPECT_EQ(s.status.caption, later);
}

TEST_F(ResultsFixture, TheMatchEndKeepsItsResultUntilTheTimer)
{
    dialogs.onOptions = [](MatchSettings& m) {
        m.target = "100";
        return true;
    };
    dialogs.onBid = testing::bidOf(10, kNoTrumps); // 520: whoever scores ends the match
    table.playAgainstComputer();
    finishHand();
    // The end box, then the offer of another match, which the script declines.
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[1], "Play another match ?");
    EXPECT_EQ(screen.pauses, 0) << "the end-of-match box follows the result at once";
    EXPECT_NE(s.status.caption.find("520 points."), std::string::npos);
    table.timerFired();
    EXPECT_TRUE(s.status.caption.empty());
}

// Every row of the sheet is a consistent hand, and the totals follow the score labels.
void expectSheetMatches(const Table& table)
{
    const ScoreSheet sheet = table.scoreSheet();
    const TableState& st = table.state();
    const auto& hands = sheet.hands();
    int local = 0;
    int opponent = 0;
    for (std::size_t i = 0; i < hands.size(); ++i) {
        const ScoreRow& h = hands[i];
        SCOPED_TRACE("hand " + std::to_string(i + 1));
        EXPECT_EQ(h.number, static_cast<int>(i) + 1);
        EXPECT_EQ(h.localTricks + h.opponentTricks, 10);
        const int needed = h.localHolds ? h.level : 11 - h.level;
        EXPECT_EQ(h.localScored, h.localTricks >= needed);
        EXPECT_EQ(h.points, price(numberOf(st.terms.scoreTable), h.level, h.suit));
        EXPECT_EQ(h.holderName, h.localHolds ? st.terms.localName : st.terms.opponentName);
        EXPECT_EQ(h.scorerName, h.localScored ? st.terms.localName : st.terms.opponentName);
        (h.localScored ? local : opponent) += h.points;
        EXPECT_EQ(h.localTotal, local);
        EXPECT_EQ(h.opponentTotal, opponent);
    }
    EXPECT_EQ(sheet.localTotal(), numberOf(st.localScore.caption));
    EXPECT_EQ(sheet.opponentTotal(), numberOf(st.opponentScore.caption));
}

TEST_F(ResultsFixture, TheScoreSheetFollowsAWholeMatchAndKeepsItUntilTheNext)
{
    int hands = 0;
    dialogs.onBid = [&](BidDialogState& b) {
        ++hands;
        if (hands % 2)
            testing::bidOf(6 + hands % 4, hands % 5)(b);
        else
            b.answer = BidAnswer::Pass;
    };
    int mismatches = 0;
    screen.onChanged = [&] {
        if (table.scoreSheet().localTotal() != numberOf(s.localScore.caption) || table.scoreSheet().opponentTotal() != numberOf(s.opponentScore.caption))
            ++mismatches;
    };
    table.playAgainstComputer();
    while (testing::playOneStep(table)) {
    }
    // The end box, then the offer of another match, which the script declines.
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[1], "Play another match ?");
    EXPECT_EQ(static_cast<int>(table.scoreSheet().hands().size()), hands);
    EXPECT_GT(hands, 1);
    EXPECT_EQ(mismatches, 0) << "the totals equal the score labels whenever the table is shown";
    expectSheetMatches(table);
    EXPECT_EQ(table.scoreSheet().localName, "You");
    EXPECT_EQ(table.scoreSheet().opponentName, "Computer");

    // A cancelled dialog keeps the finished match; a new match starts a blank sheet.
    dialogs.onOptions = [](MatchSettings&) { return false; };
    table.playAgainstComputer();
    EXPECT_EQ(static_cast<int>(table.scoreSheet().hands().size()), hands);
    EXPECT_TRUE(table.lastTrick().present());
    dialogs.onOptions = [](MatchSettings&) { return true; };
    table.playAgainstComputer();
    EXPECT_TRUE(table.scoreSheet().hands().empty());
    EXPECT_FALSE(table.lastTrick().present());
}

TEST_F(ResultsFixture, TheLastTrickIsTheOneJustTaken)
{
    struct Seen {
        int led = 0;
        int followed = 0;
        bool ledByLocal = false;
        int localTricksBefore = 0;
    } current, seen; // the trick on the cloth, and the last one seen complete
    screen.onChanged = [&] {
        if (s.trick.count() == 1 && current.led != s.trick.value(0)) {
            current = {};
            current.led = s.trick.value(0);
            current.ledByLocal = !s.localToPlay;
            current.localTricksBefore = numberOf(s.localTricks.caption);
        }
        if (s.trick.count() == 2) {
            seen = current;
            seen.followed = s.trick.value(1);
        }
    };
    const auto expectSeen = [&](int trick) {
        SCOPED_TRACE("trick " + std::to_string(trick));
        ASSERT_TRUE(table.lastTrick().present());
        EXPECT_EQ(table.lastTrick().hand, 1);
        EXPECT_EQ(table.lastTrick().trick, trick);
        EXPECT_EQ(table.lastTrick().led, seen.led);
        EXPECT_EQ(table.lastTrick().followed, seen.followed);
        EXPECT_EQ(table.lastTrick().ledByLocal, seen.ledByLocal);
        EXPECT_EQ(table.lastTrick().localCard(), seen.ledByLocal ? seen.led : seen.followed);
    };

    dialogs.onBid = testing::bidOf(7, kHeart);
    table.playAgainstComputer();
    EXPECT_FALSE(table.lastTrick().present()) << "no trick has been taken yet";
    while (numberOf(s.localTricks.caption) + numberOf(s.opponentTricks.caption) == 0 && testing::playOneStep(table)) {
    }
    expectSeen(1);
    EXPECT_EQ(table.lastTrick().localTook, numberOf(s.localTricks.caption) == 1);

    finishHand();
    // The next hand has been dealt; the tenth trick of the first is still there to see.
    expectSeen(10);
    EXPECT_EQ(table.lastTrick().localTook, table.scoreSheet().hands()[0].localTricks > seen.localTricksBefore);
}

// Both sides keep the same sheet, each from its own seat.
TEST(NetworkResults, TheScoreSheetIsMirroredOnBothSides)
{
    testing::PipeMatch match(31, 32);
    const auto name = [](testing::PipeSide& side, const char* who, bool host) {
        side.dialogs.onNetwork = [who, host](MatchSettings& m) {
            m.localName = who;
            m.scoreTable = "3";
            m.networkTarget = "400";
            return host ? GameMode::Host : GameMode::Remote;
        };
    };
    name(match.host, "Ann", true);
    name(match.remote, "Bob", false);
    // The second bidder shows "Wait while Ann bids." after a scored hand; the timer started
    // for that result must leave it.
    std::string afterTimer;
    match.remote.screen.onChanged = [&] {
        testing::PipeSide& r = match.remote;
        if (afterTimer.empty() && !r.table.scoreSheet().hands().empty() && r.table.state().status.caption == "Wait while Ann bids.") {
            afterTimer = "fired";
            r.table.timerFired();
            afterTimer = r.table.state().status.caption;
        }
    };
    match.play();
    ASSERT_EQ(match.host.error, "");
    ASSERT_EQ(match.remote.error, "");
    const ScoreSheet h = match.host.table.scoreSheet();
    const ScoreSheet r = match.remote.table.scoreSheet();
    expectSheetMatches(match.host.table);
    expectSheetMatches(match.remote.table);
    ASSERT_EQ(h.hands().size(), r.hands().size());
    EXPECT_GT(h.hands().size(), 1u);
    for (std::size_t i = 0; i < h.hands().size(); ++i) {
        const ScoreRow& a = h.hands()[i];
        const ScoreRow& b = r.hands()[i];
        SCOPED_TRACE("hand " + std::to_string(i + 1));
        EXPECT_EQ(a.level, b.level);
        EXPECT_EQ(a.suit, b.suit);
        EXPECT_NE(a.localHolds, b.localHolds);
        EXPECT_EQ(a.holderName, b.holderName);
        EXPECT_EQ(a.localTricks, b.opponentTricks);
        EXPECT_NE(a.localScored, b.localScored);
        EXPECT_EQ(a.scorerName, b.scorerName);
        EXPECT_EQ(a.points, b.points);
        EXPECT_EQ(a.localTotal, b.opponentTotal);
    }
    EXPECT_EQ(h.localName, "Ann");
    EXPECT_EQ(r.localName, "Bob");
    EXPECT_EQ(static_cast<std::size_t>(match.host.screen.pauses), h.hands().size() - 1);
    EXPECT_EQ(static_cast<std::size_t>(match.remote.screen.pauses), r.hands().size() - 1);
    EXPECT_EQ(match.host.table.lastTrick().led, match.remote.table.lastTrick().led);
    EXPECT_NE(match.host.table.lastTrick().localTook, match.remote.table.lastTrick().localTook);
    EXPECT_EQ(afterTimer, "Wait while Ann bids.");
}

} // namespace
} // namespace orvane
