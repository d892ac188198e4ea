// Claims of the rest: judged by the solver on the real cards, kept by the match as an action
// of its log, and reviewed.
#include "ai/claim.h"
#include "ai/review.h"
#include "claims.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

using testing::card;
using testing::matchAtFirstLead;

// The holder about to lead, and after the first trick; the top ten hold, the ten with the 4 of
// clubs lose one trick to the queen.
TEST(Claim, JudgedOnTheRealCards)
{
    struct Case {
        const char* name;
        bool shortOne;
        int tricksPlayed;
        int holderTakes;
        int tricksLeft;
    };
    const Case cases[] = {
        {"every trick", false, 0, 10, 10},
        {"every trick after one", false, 1, 9, 9},
        {"short by one", true, 0, 9, 10},
        {"short by one after one", true, 1, 8, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Match m = matchAtFirstLead(Seat::Local, c.shortOne, BiddingOrder::InTurn);
        if (c.tricksPlayed == 1) {
            ASSERT_FALSE(m.apply(Action::play(Seat::Local, card(kDiamonds, 10))));
            ASSERT_FALSE(m.apply(Action::play(Seat::Opponent, card(kDiamonds, 0))));
        }
        EXPECT_EQ(m.tricksLeft(), c.tricksLeft);
        EXPECT_EQ(tricksWithBestPlay(m, Seat::Local), c.holderTakes);
        EXPECT_EQ(tricksWithBestPlay(m, Seat::Opponent), c.tricksLeft - c.holderTakes);
        EXPECT_EQ(claimHolds(m, Seat::Local), c.holderTakes == c.tricksLeft);
        // Only the seat about to lead may claim.
        EXPECT_FALSE(claimHolds(m, Seat::Opponent));
    }
}

TEST(Claim, TheMatchTakesItOnlyBeforeALeadAndScoresTheHand)
{
    Match m = matchAtFirstLead(Seat::Local, false, BiddingOrder::InTurn);
    EXPECT_EQ(m.check(Action::claim(Seat::Opponent)), "it is not the opponent's turn");
    ASSERT_FALSE(m.apply(Action::play(Seat::Local, card(kClubs, 10))));
    EXPECT_EQ(m.check(Action::claim(Seat::Opponent)), "a claim is made before leading to a trick");
    ASSERT_FALSE(m.apply(Action::play(Seat::Opponent, card(kSpades, 0))));
    ASSERT_FALSE(m.apply(Action::claim(Seat::Local)));
    const HandRecord& h = m.hand();
    EXPECT_EQ(m.phase(), Phase::HandOver);
    EXPECT_EQ(h.claimant, Seat::Local);
    EXPECT_EQ(h.claimedTricks, 9);
    EXPECT_EQ(h.tricksWon, (std::array<int, 2>{10, 0}));
    EXPECT_EQ(h.tricks.size(), 1u); // the trick nobody led to is gone
    EXPECT_EQ(h.holding[0].size(), 9u);
    EXPECT_EQ(h.scorer, Seat::Local);
    EXPECT_EQ(m.score(Seat::Local), price(1, 6, kNoTrumps));
    EXPECT_TRUE(m.check(Action::claim(Seat::Local)).has_value());
    // The log replays to the same hand.
    const Match again = Match::replay(m.terms(), m.log());
    EXPECT_EQ(again.hand().tricksWon, h.tricksWon);
    EXPECT_EQ(again.hand().claimant, h.claimant);
    EXPECT_EQ(again.scores(), m.scores());
}

// The review steps through the tricks played, then says what the claim was worth.
TEST(Claim, ReviewedWithTheTricksPlayed)
{
    struct Case {
        bool shortOne;
        const char* line;
    };
    const Case cases[] = {
        {false, "The claim of the 9 tricks left holds against any defence."},
        // A claim that does not hold can only come from a file of hand records.
        {true, "The claim of the 9 tricks left does not hold: with best play by both the claimant takes 8 of them."},
    };
    for (const Case& c : cases) {
        Match m = matchAtFirstLead(Seat::Local, c.shortOne, BiddingOrder::InTurn);
        ASSERT_FALSE(m.apply(Action::play(Seat::Local, card(kDiamonds, 10))));
        ASSERT_FALSE(m.apply(Action::play(Seat::Opponent, card(kDiamonds, 0))));
        ASSERT_FALSE(m.apply(Action::claim(Seat::Local)));
        const HandReview review = reviewHand(m.hand());
        ASSERT_EQ(review.cards.size(), 2u);
        EXPECT_EQ(review.cards[0].cost(), 0);
        ASSERT_EQ(review.lines.size(), 2u);
        EXPECT_EQ(review.lines.back(), c.line);
        EXPECT_EQ(review.makings.size(), 5u);
    }
}

} // namespace
} // namespace orvane
