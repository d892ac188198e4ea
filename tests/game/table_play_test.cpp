// Bidding against the computer, the discard, card play, tricks, scoring and whole matches.
#include "game/rigged.h"
#include "game/scripted.h"
#include "table_access.h"

#include <gtest/gtest.h>

#include <set>

namespace orvane {
namespace {

using testing::ScriptedDialogs;
using testing::ScriptedScreen;

struct PlayFixture : ::testing::Test {
    ScriptedScreen screen;
    ScriptedDialogs dialogs;
    SeededRandom random{2024};
    Table table{screen, dialogs, random};
    TableState& s = TableTestAccess::state(table);

    // Every dealt card is somewhere it should be: in a hand, on the trick, played or discarded.
    void expectCardsAccountedFor(int playedTricks)
    {
        EXPECT_EQ(s.localHand.count(), 10 - playedTricks);
        EXPECT_EQ(numberOf(s.localTricks.caption) + numberOf(s.opponentTricks.caption), playedTricks);
        EXPECT_EQ(table.match().tricksLeft(), playedTricks == 10 ? 0 : 10 - playedTricks);
    }
};

TEST_F(PlayFixture, LocalBidTakesTheKittyAndTheDiscardMarksUnmarksAndCompletes)
{
    dialogs.onBid = testing::bidOf(7, kHeart);
    table.playAgainstComputer();
    EXPECT_EQ(s.localName.caption, "You - 7 heart");
    EXPECT_TRUE(s.localName.visible && s.opponentName.visible);
    const HandRecord& h = table.match().hand();
    EXPECT_EQ(h.holder, Seat::Local);
    EXPECT_EQ(h.tricksNeeded(Seat::Local), 7);
    EXPECT_EQ(h.contract.suit, kHeart);
    for (int k = 11; k <= 16; ++k)
        EXPECT_EQ(s.back(k).at, kittyTakenBy(Seat::Local, k - 11));
    ASSERT_EQ(s.localHand.count(), 16);
    for (int k = 0; k < 16; ++k) {
        EXPECT_EQ(s.card(s.localHand.value(k)).at, inHand(k));
        EXPECT_TRUE(s.card(s.localHand.value(k)).visible);
    }
    EXPECT_EQ(table.cardsToDiscard(), 6);
    EXPECT_EQ(s.status.caption, "Choose 6 cards to discard.");
    EXPECT_FALSE(s.menusEnabled);

    const std::vector<int> hand = s.localHand.values();
    table.cardClick(hand[3]);
    EXPECT_EQ(s.card(hand[3]).at, markedAt(3));
    EXPECT_EQ(s.status.caption, "Choose 5 cards to discard");
    table.cardClick(hand[3]); // unmark
    EXPECT_EQ(s.card(hand[3]).at, inHand(3));
    EXPECT_EQ(s.discardMarks.count(), 0);
    EXPECT_EQ(table.cardsToDiscard(), 6);
    EXPECT_EQ(s.status.caption, "Choose 6 cards to discard");

    // Discard exactly the six highest: the last mark completes without confirmation.
    for (int i = 10; i < 15; ++i)
        table.cardClick(hand[static_cast<std::size_t>(i)]);
    EXPECT_EQ(s.status.caption, "Choose 1 cards to discard");
    EXPECT_EQ(s.discardMarks.count(), 5);
    table.cardClick(hand[15]);
    EXPECT_EQ(table.phase(), HandPhase::Playing);
    EXPECT_EQ(s.discardMarks.count(), 0);
    ASSERT_EQ(s.localHand.count(), 10);
    for (int k = 0; k < 10; ++k) {
        const Picture& p = s.card(hand[static_cast<std::size_t>(k)]);
        EXPECT_EQ(s.localHand.value(k), hand[static_cast<std::size_t>(k)]);
        EXPECT_EQ(p.at, inHand(k + 3));
    }
    for (int i = 10; i < 16; ++i)
        EXPECT_FALSE(s.card(hand[static_cast<std::size_t>(i)]).visible);
    EXPECT_TRUE(s.localToPlay);
    EXPECT_TRUE(s.menusEnabled);
    EXPECT_TRUE(s.status.caption.empty());
}

TEST_F(PlayFixture, PassGivesTheComputerANoTrumpsContractAndItLeadsAtOnce)
{
    std::set<int> levels;
    for (int hand = 0; hand < 60; ++hand) {
        table.playAgainstComputer(); // the scripted dialog passes
        const HandRecord& h = table.match().hand();
        const int level = h.contract.level;
        EXPECT_EQ(h.holder, Seat::Opponent);
        EXPECT_EQ(h.contract.suit, kNoTrumps);
        EXPECT_GE(level, 6);
        EXPECT_LE(level, 9);
        EXPECT_EQ(h.tricksNeeded(Seat::Local), 11 - level);
        EXPECT_EQ(s.opponentName.caption, "Computer -" + numberText(level) + " no trumps");
        for (int k = 11; k <= 16; ++k)
            EXPECT_EQ(s.back(k).at, kittyTakenBy(Seat::Opponent, k - 11));
        EXPECT_EQ(s.localHand.count(), 10);
        // The computer's lead is on the trick, out of its first back.
        ASSERT_EQ(s.trick.count(), 1);
        EXPECT_FALSE(s.back(1).visible);
        EXPECT_EQ(s.nextOpponentBack, 2);
        EXPECT_EQ(s.opponentHand.count(), 9);
        EXPECT_EQ(s.card(s.trick.value(0)).at, onTrick(Seat::Opponent));
        EXPECT_TRUE(s.localToPlay);
        EXPECT_FALSE(s.opponentToPlay);
        EXPECT_TRUE(s.menusEnabled);
        EXPECT_EQ(s.computerGaps.count(), 0);
        EXPECT_TRUE(s.status.caption.empty());
        levels.insert(level);
    }
    EXPECT_EQ(levels, (std::set<int>{6, 7, 8, 9}));
}

TEST_F(PlayFixture, RefusedClickSaysYouCantAndALegalClickThenPlays)
{
    table.toggleRules();
    // Find a deal where the computer leads a card of a block the local hand holds, and the
    // hand also holds a card of another block.
    for (int attempt = 0; attempt < 200; ++attempt) {
        table.playAgainstComputer();
        const int led = s.trick.value(0);
        const std::vector<int> hand = s.localHand.values();
        int legal = 0;
        int illegal = 0;
        for (int c : hand) {
            if (isJoker(led))
                break;
            if (blockOf(c) == blockOf(led))
                legal = c;
            else
                illegal = c;
        }
        if (!legal || !illegal)
            continue;
        const int timers = screen.timerStarts;
        table.cardClick(illegal);
        EXPECT_EQ(s.status.caption, "You can't !");
        EXPECT_EQ(screen.timerStarts, timers + 1);
        EXPECT_EQ(s.localHand.values(), hand);
        EXPECT_EQ(s.trick.count(), 1);
        EXPECT_TRUE(s.localToPlay);
        table.timerFired();
        EXPECT_TRUE(s.status.caption.empty());
        table.cardClick(legal);
        EXPECT_EQ(s.localHand.count(), 9);
        EXPECT_EQ(numberOf(s.localTricks.caption) + numberOf(s.opponentTricks.caption), 1);
        return;
    }
    FAIL() << "no deal gave a refusable card";
}

TEST_F(PlayFixture, ClicksOutOfTurnOrOffTheHandRowDoNothing)
{
    dialogs.onBid = testing::bidOf(6, kSpade);
    table.playAgainstComputer();
    for (int i = 0; i < 6; ++i)
        testing::playOneStep(table);
    ASSERT_TRUE(s.localToPlay);
    const int c = s.localHand.value(0);
    s.localToPlay = false;
    table.cardClick(c);
    EXPECT_EQ(s.localHand.count(), 10);
    s.localToPlay = true;
    s.card(c).at = markedAt(s.card(c).at.slot);
    table.cardClick(c);
    EXPECT_EQ(s.localHand.count(), 10);
    s.card(c).at = inHand(s.card(c).at.slot);
    table.cardClick(c);
    EXPECT_EQ(s.localHand.count(), 9);
}

TEST_F(PlayFixture, TricksCountAndTheTakerLeads)
{
    dialogs.onBid = testing::bidOf(6, kSpade);
    table.playAgainstComputer();
    for (int i = 0; i < 6; ++i)
        testing::playOneStep(table);
    EXPECT_EQ(s.localTricks.caption, "0");
    for (int trick = 1; trick <= 9; ++trick) {
        ASSERT_TRUE(s.localToPlay);
        const int before2 = numberOf(s.opponentTricks.caption);
        ASSERT_TRUE(testing::playOneStep(table));
        if (numberOf(s.opponentTricks.caption) > before2) {
            // The computer took it and led again at once.
            EXPECT_EQ(s.trick.count(), 1);
            EXPECT_EQ(s.opponentTricks.caption, numberText(before2 + 1));
        } else {
            EXPECT_EQ(s.trick.count(), 0);
            EXPECT_EQ(s.localTricks.caption, numberText(trick - before2));
        }
        EXPECT_TRUE(s.menusEnabled);
        expectCardsAccountedFor(trick);
        EXPECT_EQ(s.nextOpponentBack, trick + 1 + (s.trick.count() == 1 ? 1 : 0));
    }
}

// A match against the Classic computer put on the table one card before the end of its last
// hand (the hands before it scored as planned); the last card then ends the hand.
struct LastCard : PlayFixture {
    void finish(int scoringTable, int target, const std::vector<testing::HandPlan>& before, const testing::HandPlan& last)
    {
        Match m({scoringTable, target, BiddingOrder::Classic, Seat::Local});
        for (const testing::HandPlan& plan : before)
            testing::playRiggedHand(m, plan);
        testing::playRiggedHand(m, last, true);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        ASSERT_TRUE(m.toPlay());
        const bool localLast = m.toPlay() == Seat::Local;
        const int lastCard = m.holding(*m.toPlay()).front();
        table.resume(m, {"You", "Computer", Opponent::Classic, 0});
        if (localLast)
            table.cardClick(lastCard);
    }
};

// A match put back on another table where the player was marking the discard, and where the
// player was to lead after it: the second table waits as the first did, menus and all.
TEST_F(PlayFixture, AResumedMatchWaitsForThePlayerAsTheTableItCameFromDid)
{
    dialogs.onBid = testing::bidOf(7, kHeart);
    table.playAgainstComputer();
    ASSERT_EQ(table.phase(), HandPhase::Discarding);
    for (int step = 0; step < 2; ++step) {
        SCOPED_TRACE(step);
        ScriptedScreen screen2;
        ScriptedDialogs dialogs2;
        SeededRandom random2{7};
        Table resumed{screen2, dialogs2, random2};
        resumed.resume(table.match(), {"You", "Computer", Opponent::Classic, 0});
        const TableState& r = resumed.state();
        EXPECT_EQ(resumed.phase(), table.phase());
        EXPECT_EQ(r.menusEnabled, s.menusEnabled);
        EXPECT_EQ(r.status.caption, s.status.caption);
        EXPECT_EQ(r.localToPlay, s.localToPlay);
        EXPECT_EQ(r.localHand.count(), s.localHand.count());
        EXPECT_EQ(r.localName.caption, s.localName.caption);
        EXPECT_FALSE(resumed.busy());
        // The six discards, and the player leads.
        const std::vector<int> hand = s.localHand.values();
        for (int k = 0; k < 6 && step == 0; ++k)
            table.cardClick(hand[static_cast<std::size_t>(k)]);
    }
    EXPECT_EQ(table.phase(), HandPhase::Playing);
}

// The price of a hand and the status line.
struct ScoreCase {
    int table;
    bool opponentHolds;
    int level;
    int suit;
    int taken;
    const char* status;
    const char* localScore;
    const char* opponentScore;
};

struct Scoring : LastCard, ::testing::WithParamInterface<ScoreCase> {};

TEST_P(Scoring, PricesTheContractForTheSideThatSucceeded)
{
    const ScoreCase& c = GetParam();
    int nextHands = 0;
    std::string reported;
    dialogs.onBid = [&](BidDialogState& b) {
        ++nextHands;
        b.answer = BidAnswer::Bid;
    };
    screen.onChanged = [&] {
        if (reported.empty() && s.status.caption.find("points") != std::string::npos)
            reported = s.status.caption;
    };
    finish(c.table, 1000, {}, {c.opponentHolds ? Seat::Opponent : Seat::Local, {c.level, c.suit}, c.taken});
    EXPECT_EQ(reported, c.status);
    EXPECT_EQ(s.localScore.caption, c.localScore);
    EXPECT_EQ(s.opponentScore.caption, c.opponentScore);
    EXPECT_EQ(nextHands, 1) << "the next hand starts at once";
}

INSTANTIATE_TEST_SUITE_P(Hands, Scoring,
    ::testing::Values(ScoreCase{2, false, 8, kSpade, 8, "You won 120 points.", " 120", " 0"},
        ScoreCase{2, false, 8, kSpade, 7, "I won 120 points.", " 0", " 120"},
        ScoreCase{1, true, 7, kNoTrumps, 4, "You won 220 points.", " 220", " 0"},
        ScoreCase{1, true, 7, kNoTrumps, 3, "I won 220 points.", " 0", " 220"},
        ScoreCase{3, false, 6, kHeart, 10, "You won 80 points.", " 80", " 0"},
        ScoreCase{3, false, 6, kDiamond, 6, "You won 100 points.", " 100", " 0"},
        ScoreCase{1, false, 10, kNoTrumps, 10, "You won 520 points.", " 520", " 0"},
        ScoreCase{2, false, 10, kNoTrumps, 0, "I won 600 points.", " 0", " 600"}));

// Scores move by twenty at least, so "ten short" needs a target of 510.
struct MatchEnd : LastCard {
    const testing::HandPlan kNineDiamondMade{Seat::Local, {9, kDiamond}, 9}; // 380 in the first table
    const testing::HandPlan kNineHeartFailed{Seat::Local, {9, kHeart}, 8};   // 400 to the computer
};

TEST_F(MatchEnd, ExactlyTheTargetEndsTheMatch)
{
    finish(1, 500, {kNineDiamondMade}, {Seat::Local, {6, kNoTrumps}, 6}); // 380 + 120 = 500
    // The end box, then the offer of another match, which the script declines.
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[1], "Play another match ?");
    EXPECT_EQ(dialogs.messages[0], "Bravo ! You won !");
    EXPECT_EQ(dialogs.titles[0], "Orvane");
    // The final table stays to be read; only the turn markers go.
    EXPECT_TRUE(s.localScore.visible && s.localName.visible && s.localTricks.visible && s.opponentTricksBox);
    EXPECT_FALSE(s.localToPlay || s.opponentToPlay);
    EXPECT_EQ(s.localScore.caption, " 500");
}

TEST_F(MatchEnd, TenShortOfTheTargetGoesOn)
{
    int hands = 0;
    dialogs.onBid = [&](BidDialogState& b) {
        ++hands;
        b.answer = BidAnswer::Bid;
    };
    finish(1, 510, {kNineDiamondMade}, {Seat::Local, {6, kNoTrumps}, 6}); // 500
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(hands, 1);
    EXPECT_EQ(s.localScore.caption, " 500");
}

TEST_F(MatchEnd, TheOpponentReachingTheTargetSaysYeah)
{
    finish(1, 500, {kNineHeartFailed}, {Seat::Local, {6, kNoTrumps}, 0}); // 400 + 120
    // The end box, then the offer of another match, which the script declines.
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[1], "Play another match ?");
    EXPECT_EQ(dialogs.messages[0], "Yeah ! I won !");
}

// Whole matches with a scripted player who always plays its first legal card.
struct WholeMatch : ::testing::TestWithParam<unsigned> {};

TEST_P(WholeMatch, PlaysToTheTargetWithEveryCardAccountedFor)
{
    ScriptedScreen screen;
    ScriptedDialogs dialogs;
    SeededRandom random{GetParam()};
    Table table{screen, dialogs, random};
    const TableState& s = table.state();
    int hand = 0;
    dialogs.onBid = [&](BidDialogState& b) {
        ++hand;
        // Alternate between bidding and passing, so both contract holders come up.
        if (hand % 2) {
            b.answer = BidAnswer::Bid;
            b.selected = testing::option(6 + hand % 3, hand % 5);
        } else {
            b.answer = BidAnswer::Pass;
        }
    };
    dialogs.onOptions = [](MatchSettings& m) {
        m.tableOption = 2;
        m.target = "1000";
        return true;
    };
    table.playAgainstComputer();
    int moves = 0;
    int previousTotal = 0;
    while (testing::playOneStep(table)) {
        ASSERT_LT(++moves, 20000);
        const int total = numberOf(s.localScore.caption) + numberOf(s.opponentScore.caption);
        EXPECT_GE(total, previousTotal);
        previousTotal = total;
        if (table.phase() == HandPhase::Playing && s.localScore.visible) {
            EXPECT_LE(s.trick.count(), 1);
            const int tricksLeft = table.match().tricksLeft();
            EXPECT_EQ(numberOf(s.localTricks.caption) + numberOf(s.opponentTricks.caption), 10 - tricksLeft);
            EXPECT_EQ(s.opponentHand.count(), tricksLeft - (s.trick.count() == 1 && s.localToPlay ? 1 : 0));
        }
    }
    // The end box, then the offer of another match, which the script declines.
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[1], "Play another match ?");
    EXPECT_TRUE(dialogs.messages[0] == "Bravo ! You won !" || dialogs.messages[0] == "Yeah ! I won !");
    EXPECT_TRUE(numberOf(s.localScore.caption) >= 1000 || numberOf(s.opponentScore.caption) >= 1000);
    EXPECT_TRUE(s.localScore.visible) << "the final scores stay on the table";
    EXPECT_GT(hand, 1);
}

INSTANTIATE_TEST_SUITE_P(Seeds, WholeMatch, ::testing::Values(1u, 7u, 99u, 2025u));

} // namespace
} // namespace orvane
