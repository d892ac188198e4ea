// The review of a hand: a fixture where one lead plainly throws three tricks away, counted by
// hand; the laws every review keeps over played matches; and the kitty's worth by the solver's
// discard against every discard there is.
#include "ai/cardmask.h"
#include "ai/review.h"
#include "ai/solver.h"
#include "played.h"
#include "rules/cards.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace orvane {
namespace {

// A match in which the local player bids 7 no trumps on `deal` and the opponent passes.
Match sevenNoTrumps(const Deal& deal)
{
    Match m({1, 500, BiddingOrder::InTurn, Seat::Local});
    for (const Action& a : {Action::dealOf(deal), Action::bidOf(Seat::Local, {7, kNoTrumps}), Action::passOf(Seat::Opponent)}) {
        const Refusal r = m.apply(a);
        EXPECT_FALSE(r) << *r;
    }
    return m;
}

// No trumps, held by the local player, who leads. Local: eight hearts from the 7 up, the ace
// and the 4 of spades. Opponent: the king of spades and nine diamonds. Led in any other order,
// the spades take both spade tricks; the 4 led while the king is out gives the king its trick
// and the lead, and the diamonds then take the last two.
HandRecord throwAwayHand()
{
    Deal deal;
    for (int i = 3; i <= kAceOffset; ++i)
        deal.hands[0].push_back(kHearts + i);
    deal.hands[0].push_back(kSpades + kAceOffset);
    deal.hands[0].push_back(kSpades);
    deal.hands[1].push_back(kSpades + 9); // king
    for (int i = 0; i < 9; ++i)
        deal.hands[1].push_back(kDiamonds + i);
    for (int i = 0; i < 6; ++i)
        deal.kitty.push_back(kClubs + i);
    Match m = sevenNoTrumps(deal);
    const auto apply = [&m](const Action& a) {
        const Refusal r = m.apply(a);
        EXPECT_FALSE(r) << *r;
    };
    apply(Action::leaveKitty(Seat::Local));
    for (int i = 0; i < 7; ++i) {
        apply(Action::play(Seat::Local, kHearts + 3 + i));
        apply(Action::play(Seat::Opponent, kDiamonds + i));
    }
    apply(Action::play(Seat::Local, kSpades));            // trick 8: the 4 of spades
    apply(Action::play(Seat::Opponent, kSpades + 9));     // the king takes it
    apply(Action::play(Seat::Opponent, kDiamonds + 7));   // trick 9
    apply(Action::play(Seat::Local, kHearts + kAceOffset));
    apply(Action::play(Seat::Opponent, kDiamonds + 8));   // trick 10
    apply(Action::play(Seat::Local, kSpades + kAceOffset));
    EXPECT_EQ(m.phase(), Phase::HandOver);
    return m.hand();
}

TEST(Review, TheLeadThatThrowsTricksAwayIsFound)
{
    const HandRecord hand = throwAwayHand();
    ASSERT_EQ(hand.tricksWon[0], 7);
    const HandReview review = reviewHand(hand);
    ASSERT_EQ(review.cards.size(), 20u);
    ASSERT_EQ(review.lines.size(), 10u);
    // Counted by hand: before trick 8 the local player has 7 and would take the last three
    // with the ace of spades first; after the 4 it takes none of them.
    const CardReview& four = review.cards[14];
    EXPECT_EQ(four.card, kSpades);
    EXPECT_EQ(four.best, 10);
    EXPECT_EQ(four.kept, 7);
    EXPECT_EQ(four.cost(), 3);
    EXPECT_EQ(review.lines[7], "Trick 8: 4 of spades cost 3 tricks; the king of spades kept 3.");
    EXPECT_EQ(review.lines[0], "Trick 1: 7 of hearts kept 10; 4 of diamonds kept 0.");
    // Every other card was as good as any other: the hearts win, the rest is forced.
    for (std::size_t i = 0; i < review.cards.size(); ++i) {
        if (i != 14) {
            EXPECT_EQ(review.cards[i].cost(), 0) << i;
        }
    }
}

// No trumps, held by the local player after taking the kitty. Local: eight hearts from the 7
// up and the 4 and 5 of spades; the kitty brings the king and ace of spades and four clubs;
// the opponent holds nine diamonds and the queen of spades. Keeping the king and ace makes all
// ten; putting them away leaves the queen a trick and the diamonds the last.
HandRecord discardHand(const std::vector<int>& discards)
{
    Deal deal;
    for (int i = 3; i <= kAceOffset; ++i)
        deal.hands[0].push_back(kHearts + i);
    deal.hands[0].push_back(kSpades);
    deal.hands[0].push_back(kSpades + 1);
    for (int i = 0; i < 9; ++i)
        deal.hands[1].push_back(kDiamonds + i);
    deal.hands[1].push_back(kSpades + 8); // queen
    deal.kitty = {kSpades + 9, kSpades + kAceOffset, kClubs, kClubs + 1, kClubs + 2, kClubs + 3};
    Match m = sevenNoTrumps(deal);
    const auto apply = [&m](const Action& a) {
        const Refusal r = m.apply(a);
        EXPECT_FALSE(r) << *r;
    };
    apply(Action::takeKitty(Seat::Local));
    apply(Action::discardOf(Seat::Local, discards));
    // Hearts first, the opponent throwing diamonds, then whatever is left, the opponent's
    // best card answering and leading.
    while (const std::optional<Seat> s = m.toPlay()) {
        const SeatView v = m.view(*s);
        std::vector<int> cards = playableCards(v);
        std::sort(cards.begin(), cards.end());
        apply(Action::play(*s, *s == Seat::Local ? cards.back() : (v.trick.empty() ? cards.front() : cards.back())));
    }
    EXPECT_EQ(m.phase(), Phase::HandOver);
    return m.hand();
}

TEST(Review, TheDiscardIsWeighedAgainstTheBestOne)
{
    struct Case {
        const char* name;
        std::vector<int> discards;
        std::string line;
    };
    const Case cases[] = {
        {"the spade honours put away",
         {kSpades + 9, kSpades + kAceOffset, kClubs, kClubs + 1, kClubs + 2, kClubs + 3},
         "The discard cost 2 tricks: keeping the king of spades and the ace of spades instead of 4 of spades and "
         "5 of spades, the ten would have made 10; the ten kept made 8."},
        {"the small spades put away",
         {kSpades, kSpades + 1, kClubs, kClubs + 1, kClubs + 2, kClubs + 3},
         "The discard kept 10 tricks, as many as the best discard with every card known."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HandRecord hand = discardHand(c.discards);
        EXPECT_EQ(reviewHand(hand).discardLine, c.line);
        // A network opponent's discard, or one the reviewer did not see, is not weighed.
        EXPECT_EQ(reviewHand(hand, ReviewSight{false, true}).discardLine, "");
    }
}

TEST(Review, PlayedMatchesKeepTheLawsOfAReview)
{
    for (const std::uint64_t seed : {41u, 42u}) {
        const Match match = testing::playedMatch(seed, BiddingOrder::InTurn, 150);
        for (const HandRecord& hand : match.hands()) {
            SCOPED_TRACE(::testing::Message() << "seed " << seed << ", hand " << hand.number);
            const HandReview review = reviewHand(hand, sightOf(hand, true));
            ASSERT_EQ(review.cards.size(), 20u);
            std::array<int, 2> last{};
            for (const CardReview& r : review.cards) {
                EXPECT_GE(r.cost(), 0);
                EXPECT_LE(r.best, 10);
                last[at(r.seat)] = r.kept;
            }
            // The last card of each side is its count of the hand.
            EXPECT_EQ(last, hand.tricksWon);
            // The network player knows the kitty's worth only when it took the kitty itself.
            EXPECT_EQ(review.makings.empty(), !(hand.holder == Seat::Local && hand.kittyTaken));
        }
    }
}

// The swaps from a strong start against all 8008 ways of putting six away.
TEST(Review, TheKittysWorthMatchesEveryDiscardThereIs)
{
    Solver solver;
    // Each exhaustive count is 8008 solves: two deals, one suit each, keep it quick everywhere.
    for (const auto& [seed, suit] : {std::pair{51u, kNoTrumps}, std::pair{52u, kSpade}}) {
        const Deal deal = dealCards(seed);
        std::vector<int> sixteen = deal.hands[0];
        sixteen.insert(sixteen.end(), deal.kitty.begin(), deal.kitty.end());
        const CardMask theirs = maskOf(deal.hands[1]);
        {
            SCOPED_TRACE(::testing::Message() << "seed " << seed << ", suit " << suit);
            const SuitMaking found = bestMaking(sixteen, deal.hands[1], suit);
            ASSERT_EQ(found.discards.size(), 6u);
            CardMask kept = maskOf(sixteen);
            for (int c : found.discards)
                kept &= ~bitOf(c);
            EXPECT_EQ(solver.solve(kept, theirs, 0, 0, suit), found.tricks);
            int best = 0;
            std::vector<bool> away(16, false);
            std::fill(away.end() - 6, away.end(), true);
            do {
                CardMask k = 0;
                for (std::size_t i = 0; i < 16; ++i)
                    if (!away[i])
                        k |= bitOf(sixteen[i]);
                best = std::max(best, solver.solve(k, theirs, 0, 0, suit));
            } while (std::next_permutation(away.begin(), away.end()));
            EXPECT_EQ(found.tricks, best);
        }
    }
}

TEST(Review, CardsInASentence)
{
    EXPECT_EQ(cardInSentence(kDiamonds + 4), "8 of diamonds");
    EXPECT_EQ(cardInSentence(kSpades + kAceOffset), "the ace of spades");
    EXPECT_EQ(cardInSentence(kRedJoker), "the red joker");
}

} // namespace
} // namespace orvane
