// A game against the Expert: the bidding in turn with the dialog narrowed as in a network
// match, the Expert's kitty and discard, cards that always keep the rules check, and hints
// that change nothing but the status line and a raised card.
#include "game/scripted.h"
#include "table_access.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace orvane {
namespace {

using testing::ScriptedDialogs;
using testing::ScriptedScreen;

struct ExpertGame : ::testing::Test {
    ScriptedScreen screen;
    ScriptedDialogs dialogs;
    SeededRandom random{11};
    Table table{screen, dialogs, random};
    TableState& s = TableTestAccess::state(table);

    ExpertGame()
    {
        s.chosenOpponent = Opponent::Expert;
        dialogs.onOptions = [](MatchSettings& m) {
            m.target = "400";
            return true;
        };
    }
};

// What the dialog offered in each hand, and a bid the player makes: 6 spade when it must or
// may bid higher, a pass as first bidder in even hands.
struct Offered {
    bool passEnabled;
    int openOptions;
};

TEST_F(ExpertGame, FirstBidderAlternatesAndTheDialogIsNarrowedAsForASecondBidder)
{
    // No hand is worth 1000 points, so the match lasts two hands at least however the Expert
    // fares in the time it has (a sanitizer build gives it fewer deals).
    dialogs.onOptions = [](MatchSettings& m) {
        m.target = "1000";
        return true;
    };
    std::vector<Offered> offered;
    std::vector<bool> localFirst;
    dialogs.onBid = [&](BidDialogState& b) {
        const int open = static_cast<int>(std::count(b.enabled.begin(), b.enabled.end(), true));
        offered.push_back({b.passEnabled, open});
        localFirst.push_back(open == kBidOptions && b.passEnabled);
        if (b.passEnabled && offered.size() % 2 == 0)
            b.answer = BidAnswer::Pass;
        else
            testing::takeLowestOpenBid(b);
    };
    // The Expert's cards must keep the rules check, whether the check is on or not.
    int expertCards = 0;
    screen.onChanged = [&] {
        if (s.trick.count() != 2 || s.opponentToPlay || !s.localToPlay)
            return;
        // The Expert has just followed: its hand before the card is what is left plus the card.
        const int card = s.trick.value(1);
        std::vector<int> before = s.opponentHand.values();
        before.push_back(card);
        ++expertCards;
        EXPECT_TRUE(mayPlay(card, legalSet(before, s.trick.value(0), table.match().hand().contract.suit, true)));
    };
    table.playAgainstComputer();
    int moves = 0;
    while (testing::playOneStep(table))
        ASSERT_LT(++moves, 5000);

    ASSERT_GE(offered.size(), 2u);
    // The player bids first in the first hand, second in the next.
    EXPECT_TRUE(offered[0].passEnabled);
    EXPECT_EQ(offered[0].openOptions, kBidOptions);
    for (std::size_t hand = 1; hand < offered.size(); hand += 2) {
        // After the Expert's pass the player must bid; after its bid only higher bids stay.
        const bool expertPassed = !offered[hand].passEnabled;
        EXPECT_TRUE(expertPassed ? offered[hand].openOptions == kBidOptions : offered[hand].openOptions < kBidOptions)
            << "hand " << hand + 1;
    }
    // The end box, then the offer of another match, which the script declines.
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[1], "Play another match ?");
    EXPECT_TRUE(numberOf(s.localScore.caption) >= 1000 || numberOf(s.opponentScore.caption) >= 1000);
    EXPECT_GT(expertCards, 0);
}

TEST_F(ExpertGame, ExpertHoldingTheContractKeepsTenCardsAndLeads)
{
    // The player passes first: the Expert must bid, takes the kitty and discards six.
    dialogs.onBid = [](BidDialogState& b) {
        if (b.passEnabled)
            b.answer = BidAnswer::Pass;
        else
            testing::takeLowestOpenBid(b);
    };
    table.playAgainstComputer();
    const HandRecord& h = table.match().hand();
    EXPECT_EQ(h.holder, Seat::Opponent);
    EXPECT_GE(h.contract.level, 6);
    EXPECT_EQ(h.tricksNeeded(Seat::Local), 11 - h.contract.level);
    EXPECT_NE(s.opponentName.caption.find("Computer - "), std::string::npos);
    for (int k = 11; k <= 16; ++k)
        EXPECT_EQ(s.back(k).at, kittyTakenBy(Seat::Opponent, k - 11));
    // It led the first trick: nine cards left and one on the table.
    EXPECT_EQ(s.opponentHand.count(), 9);
    EXPECT_EQ(s.trick.count(), 1);
    EXPECT_TRUE(s.localToPlay);
}

// The bid hint never advises a contract its own estimate says fails (short of the level by more
// than half a trick) while the player may pass; where a bid is due it says so.
TEST(BidHint, NeverAdvisesAFailingContractWhileAPassIsOpen)
{
    std::array<bool, kBidOptions> all{};
    all.fill(true);
    std::array<bool, kBidOptions> noHeart = all;
    noHeart[static_cast<std::size_t>(testing::option(7, kHeart) - 1)] = false;
    const auto estimate = [](Bid b, double tricks) { return ContractEstimate{.bid = b, .expectedTricks = tricks}; };
    const BidDecision nineSpade{{9, kSpade}, 7.9, {estimate({9, kSpade}, 7.9), estimate({7, kClub}, 7.2)}};
    const BidDecision sevenHeart{{7, kHeart}, 6.6, {estimate({7, kHeart}, 6.6), estimate({6, kSpade}, 6.4)}};
    const BidDecision pass{{0, 0}, 0, {estimate({6, kSpade}, 4.1)}};
    const struct {
        const char* name;
        BidDecision decision;
        const std::array<bool, kBidOptions>& open;
        bool passOpen;
        std::string text;
    } cases[] = {
        {"short by 1.1, a pass open", nineSpade, all, true, "Hint: pass"},
        {"short by 1.1, a bid due", nineSpade, all, false, "Hint: 9 spade, about 7.9 of the 10 tricks; you must bid, and no contract is likely to make"},
        {"short by 0.4", sevenHeart, all, true, "Hint: 7 heart, about 6.6 of the 10 tricks"},
        {"its bid not open: the next it counts", sevenHeart, noHeart, true, "Hint: 6 spade, about 6.4 of the 10 tricks"},
        {"it passes", pass, all, true, "Hint: pass"},
        {"it would pass, a bid due", pass, all, false, "Hint: 6 spade, about 4.1 of the 10 tricks; you must bid, and no contract is likely to make"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BidHint hint = bidHintFrom(c.decision, c.open, c.passOpen);
        EXPECT_EQ(hint.text, c.text);
        EXPECT_EQ(hint.answer == BidAnswer::Pass, c.text == "Hint: pass");
    }
}

TEST_F(ExpertGame, HintsNameACardOrSixDiscardsAndChangeNothingElse)
{
    std::string bidHint;
    dialogs.onBid = [&](BidDialogState& b) {
        ASSERT_TRUE(b.hint);
        bidHint = b.hint(ThinkLimits(b.hintBudgetMs)).text;
        b.answer = BidAnswer::Bid;
        b.selected = testing::option(10, kNoTrumps); // nothing is higher: the player holds it
    };
    table.playAgainstComputer();
    EXPECT_EQ(bidHint.rfind("Hint: ", 0), 0u) << bidHint;

    ASSERT_EQ(table.phase(), HandPhase::Discarding);
    const std::vector<int> hand = s.localHand.values();
    table.hint();
    // Short on the status line, with its estimate; whole for a screen reader.
    EXPECT_EQ(s.status.caption.rfind("Hint: discard ", 0), 0u) << s.status.caption;
    EXPECT_EQ(s.status.caption.find(" and "), std::string::npos) << s.status.caption;
    EXPECT_NE(s.status.caption.find(" of the 10 tricks"), std::string::npos) << s.status.caption;
    EXPECT_EQ(s.status.description.rfind("Hint: discard ", 0), 0u) << s.status.description;
    EXPECT_NE(s.status.description.find(" and "), std::string::npos) << s.status.description;
    EXPECT_EQ(s.localHand.values(), hand);
    EXPECT_EQ(table.cardsToDiscard(), 6);

    while (table.phase() == HandPhase::Discarding)
        testing::playOneStep(table);
    ASSERT_TRUE(s.localToPlay);
    const std::vector<int> before = s.localHand.values();
    const Spot place = s.card(before[0]).at;
    table.hint();
    EXPECT_EQ(s.status.caption.rfind("Hint: ", 0), 0u);
    EXPECT_NE(s.status.caption.find("about "), std::string::npos);
    EXPECT_NE(s.localHand.find(s.hintCard), -1);
    EXPECT_EQ(s.localHand.values(), before);
    EXPECT_EQ(s.card(before[0]).at, place); // the model's places stay: the window raises it
    // The hinted card can be played at once, and the hint goes with it.
    table.cardClick(s.hintCard);
    EXPECT_EQ(s.hintCard, 0);
    EXPECT_EQ(s.status.caption.rfind("Hint: ", 0), std::string::npos) << s.status.caption;
    EXPECT_EQ(s.localHand.count(), 9);
}

TEST(ClassicGame, HintsWorkAgainstTheClassicComputerToo)
{
    ScriptedScreen screen;
    ScriptedDialogs dialogs;
    SeededRandom random{5};
    Table table{screen, dialogs, random};
    dialogs.onBid = [](BidDialogState& b) { b.answer = BidAnswer::Pass; };
    table.playAgainstComputer();
    ASSERT_TRUE(table.state().localToPlay);
    table.hint();
    EXPECT_EQ(table.state().status.caption.rfind("Hint: ", 0), 0u);
    EXPECT_NE(table.state().hintCard, 0);
}

} // namespace
} // namespace orvane
