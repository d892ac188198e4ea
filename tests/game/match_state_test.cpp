// The match machine: which actions it refuses (and that a refusal changes nothing), the
// bidding in both orders, the score of a hand, and the replay of a log.
#include "rules/cards.h"
#include "rules/match.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

namespace orvane {
namespace {

// Hearts to the local player, spades to the opponent, the kitty of diamonds.
Deal fixedDeal()
{
    // Two calls give equal deals, so a test can name any card by constant and offset instead of
    // reading it from the match. A constant such as kHearts is the first card code of its suit,
    // while kHeart is the suit used in bids.
    Deal d;
    for (int i = 0; i < 10; ++i) {
        d.hands[0].push_back(kHearts + i);
        d.hands[1].push_back(kSpades + i);
    }
    for (int i = 0; i < 6; ++i)
        d.kitty.push_back(kDiamonds + i);
    return d;
}

// The generator comes in by reference and moves on, so consecutive hands of one match differ while
// the seed still fixes the whole run. A seed's deals may differ between standard libraries, since
// std::shuffle's use of the generator is not standardised.
Deal shuffledDeal(std::mt19937& rng)
{
    std::vector<int> pack;
    for (int c = kFirstCode; c <= kLastCode; ++c)
        pack.push_back(c);
    std::shuffle(pack.begin(), pack.end(), rng);
    Deal d;
    // Positions 0-9, 10-19 and 20-25 do not overlap, so no card can be dealt twice. The pack must
    // hold at least 26 codes for these iterators to be valid.
    d.hands[0].assign(pack.begin(), pack.begin() + 10);
    d.hands[1].assign(pack.begin() + 10, pack.begin() + 20);
    d.kitty.assign(pack.begin() + 20, pack.begin() + 26);
    return d;
}

TEST(MatchState, RefusesWhatTheRulesForbidAndChangesNothing)
{
    struct Case {
        const char* name;
        BiddingOrder order;
        std::function<void(Match&)> before; // brings the match to the moment of the action
        Action action;
    };
    // apply returns an empty Refusal when it accepts an action, so ASSERT_FALSE here means
    // "accepted". A fatal assertion inside a lambda leaves only that lambda: a broken setup is
    // reported, but the test body carries on.
    const auto dealt = [](Match& m) { ASSERT_FALSE(m.apply(Action::dealOf(fixedDeal()))); };
    const auto localPassed = [&](Match& m) {
        dealt(m);
        ASSERT_FALSE(m.apply(Action::passOf(Seat::Local)));
    };
    // Ends the bidding with Local holding 7 hearts, the point at which only the holder may act on
    // the kitty.
    const auto localHolds = [&](Match& m) {
        dealt(m);
        ASSERT_FALSE(m.apply(Action::bidOf(Seat::Local, {7, kHeart})));
        ASSERT_FALSE(m.apply(Action::passOf(Seat::Opponent)));
    };
    // Local now holds sixteen cards, ten hearts and the six diamonds, and owes a discard.
    const auto discarding = [&](Match& m) {
        localHolds(m);
        ASSERT_FALSE(m.apply(Action::takeKitty(Seat::Local)));
    };
    // Each bad deal breaks one rule and keeps the others. This one is a card short; the next two
    // still have 26 cards, one with a heart in both a hand and the kitty, the other with a code
    // beyond the pack.
    Deal shortDeal = fixedDeal();
    shortDeal.kitty.pop_back();
    Deal twice = fixedDeal();
    twice.kitty[0] = twice.hands[0][0];
    Deal stray = fixedDeal();
    stray.kitty[0] = 147;
    // Each row should be refused for the reason in its name alone, so the rest of its action is
    // kept valid. In the last two rows the holder discards the kitty itself, which leaves Local
    // the ten hearts: spades are the wrong seat's lead, and kDiamonds is no longer held.
    const Case cases[] = {
        {"a short deal", BiddingOrder::InTurn, [](Match&) {}, Action::dealOf(shortDeal)},
        {"a card dealt twice", BiddingOrder::InTurn, [](Match&) {}, Action::dealOf(twice)},
        {"a code out of the pack", BiddingOrder::InTurn, [](Match&) {}, Action::dealOf(stray)},
        {"a deal in the middle of a hand", BiddingOrder::InTurn, dealt, Action::dealOf(fixedDeal())},
        {"a word before the deal", BiddingOrder::InTurn, [](Match&) {}, Action::passOf(Seat::Local)},
        {"the second bidder first", BiddingOrder::InTurn, dealt, Action::passOf(Seat::Opponent)},
        {"a level of 5", BiddingOrder::InTurn, dealt, Action::bidOf(Seat::Local, {5, kHeart})},
        {"a suit of 5", BiddingOrder::InTurn, dealt, Action::bidOf(Seat::Local, {7, 5})},
        {"a pass after a pass", BiddingOrder::InTurn, localPassed, Action::passOf(Seat::Opponent)},
        {"a bid no higher", BiddingOrder::InTurn, [&](Match& m) { dealt(m); ASSERT_FALSE(m.apply(Action::bidOf(Seat::Local, {7, kHeart}))); },
         Action::bidOf(Seat::Opponent, {7, kDiamond})},
        {"the classic computer in a suit", BiddingOrder::Classic, localPassed, Action::bidOf(Seat::Opponent, {7, kHeart})},
        {"the classic computer after a bid", BiddingOrder::Classic, [&](Match& m) { dealt(m); ASSERT_FALSE(m.apply(Action::bidOf(Seat::Local, {6, kSpade}))); },
         Action::bidOf(Seat::Opponent, {7, kNoTrumps})},
        {"the defender takes the kitty", BiddingOrder::InTurn, localHolds, Action::takeKitty(Seat::Opponent)},
        {"a card before the kitty", BiddingOrder::InTurn, localHolds, Action::play(Seat::Local, kHearts)},
        {"five discards", BiddingOrder::InTurn, discarding, Action::discardOf(Seat::Local, {kHearts, kHearts + 1, kHearts + 2, kHearts + 3, kHearts + 4})},
        {"a discard twice", BiddingOrder::InTurn, discarding, Action::discardOf(Seat::Local, {kHearts, kHearts, kHearts + 2, kHearts + 3, kHearts + 4, kHearts + 5})},
        {"a discard not held", BiddingOrder::InTurn, discarding, Action::discardOf(Seat::Local, {kSpades, kHearts + 1, kHearts + 2, kHearts + 3, kHearts + 4, kHearts + 5})},
        {"the defender leads", BiddingOrder::InTurn, [&](Match& m) { discarding(m); ASSERT_FALSE(m.apply(Action::discardOf(Seat::Local, fixedDeal().kitty))); },
         Action::play(Seat::Opponent, kSpades)},
        {"a card not held", BiddingOrder::InTurn, [&](Match& m) { discarding(m); ASSERT_FALSE(m.apply(Action::discardOf(Seat::Local, fixedDeal().kitty))); },
         Action::play(Seat::Local, kDiamonds)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Match m({1, 500, c.order, Seat::Local});
        c.before(m);
        // The log is copied, not bound to a reference, because it has to be compared with the
        // state after apply.
        const std::vector<Action> log = m.log();
        const Phase phase = m.phase();
        const std::size_t hands = m.hands().size();
        const Refusal r = m.apply(c.action);
        // Must be fatal, since the next line dereferences the refusal. A refusal also has to carry
        // a non-empty message.
        ASSERT_TRUE(r.has_value());
        EXPECT_FALSE(r->empty());
        EXPECT_EQ(m.log(), log);
        EXPECT_EQ(m.phase(), phase);
        EXPECT_EQ(m.hands().size(), hands);
    }
}

TEST(MatchState, SettlesTheContractInEitherOrder)
{
    struct Case {
        const char* name;
        BiddingOrder order;
        // The words in speaking order. One is enough when a Classic local bid closes the bidding;
        // the other rows need two.
        std::vector<Action> words;
        Seat holder;
        Bid contract;
    };
    const Case cases[] = {
        {"classic: the local bid stands", BiddingOrder::Classic, {Action::bidOf(Seat::Local, {6, kClub})}, Seat::Local, {6, kClub}},
        {"classic: after a pass the computer takes no trumps", BiddingOrder::Classic,
         {Action::passOf(Seat::Local), Action::bidOf(Seat::Opponent, {8, kNoTrumps})}, Seat::Opponent, {8, kNoTrumps}},
        {"in turn: the second's bid stands", BiddingOrder::InTurn,
         {Action::bidOf(Seat::Local, {6, kSpade}), Action::bidOf(Seat::Opponent, {6, kNoTrumps})}, Seat::Opponent, {6, kNoTrumps}},
        {"in turn: a pass leaves the first's bid", BiddingOrder::InTurn,
         {Action::bidOf(Seat::Local, {9, kHeart}), Action::passOf(Seat::Opponent)}, Seat::Local, {9, kHeart}},
        {"in turn: after a pass the second must bid", BiddingOrder::InTurn,
         {Action::passOf(Seat::Local), Action::bidOf(Seat::Opponent, {6, kSpade})}, Seat::Opponent, {6, kSpade}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Match m({1, 500, c.order, Seat::Local});
        ASSERT_FALSE(m.apply(Action::dealOf(fixedDeal())));
        for (const Action& a : c.words) {
            // Checked before each word, so a wrong turn order shows up even if the final contract
            // comes out right.
            EXPECT_EQ(m.toBid(), a.seat);
            ASSERT_FALSE(m.apply(a));
        }
        EXPECT_FALSE(m.toBid());
        EXPECT_EQ(m.phase(), Phase::Kitty);
        EXPECT_EQ(m.hand().holder, c.holder);
        // Bids are compared through their option numbers, which cover level and suit together.
        EXPECT_EQ(optionOf(m.hand().contract), optionOf(c.contract));
    }
    // After 10 no trumps nothing is open; after a pass the second may not pass.
    Match m;
    ASSERT_FALSE(m.apply(Action::dealOf(fixedDeal())));
    ASSERT_FALSE(m.apply(Action::bidOf(Seat::Local, {10, kNoTrumps})));
    // Option 0 stands for "nothing open", so it can't be the number of a real bid. Having no
    // higher bid doesn't oblige the second bidder to speak: a pass leaves the contract with Local.
    EXPECT_EQ(lowestOpenOption(m.openBids()), 0);
    EXPECT_FALSE(m.mustBid(Seat::Opponent));
    Match p;
    ASSERT_FALSE(p.apply(Action::dealOf(fixedDeal())));
    ASSERT_FALSE(p.apply(Action::passOf(Seat::Local)));
    EXPECT_TRUE(p.mustBid(Seat::Opponent));
    // A pass raises no floor, so the scale is open from its lowest bid, 6 spades.
    EXPECT_EQ(lowestOpenOption(p.openBids()), optionOf({6, kSpade}));
}

// Random but legal play, to the end of the match: the scores follow the rule of the hand and
// the log replays to the same state, hand by hand.
TEST(MatchState, WholeMatchesScoreAndReplay)
{
    for (const BiddingOrder order : {BiddingOrder::Classic, BiddingOrder::InTurn}) {
        std::mt19937 rng(order == BiddingOrder::Classic ? 7 : 8);
        Match m({2, 300, order, Seat::Opponent});
        int hands = 0;
        while (!m.over()) {
            ASSERT_FALSE(m.apply(Action::dealOf(shuffledDeal(rng))));
            while (const auto s = m.toBid()) {
                const std::array<bool, kBidOptions> open = m.openBids();
                const int lowest = lowestOpenOption(open);
                // The condition groups as (must bid, or a one in three draw). A default Bid has
                // level 0 and counts as a pass, which is legal only when mustBid is false. The
                // short circuit skips the draw for a forced bid, so reordering the operands
                // changes every later random choice.
                Bid b = m.mustBid(*s) || rng() % 3 == 0 ? bidOption(lowest) : Bid{};
                // Replaces the choice above, because in Classic order the opponent may bid only no
                // trumps. The remainder 0 to 3 gives levels 6 to 9.
                if (order == BiddingOrder::Classic && *s == Seat::Opponent)
                    b = {6 + static_cast<int>(rng() % 4), kNoTrumps};
                ASSERT_FALSE(m.apply(Action::bidOf(*s, b)));
            }
            // Kept by value, as the checks after the play still need it.
            const Seat holder = *m.hand().holder;
            if (rng() % 2) {
                ASSERT_FALSE(m.apply(Action::leaveKitty(holder)));
            } else {
                ASSERT_FALSE(m.apply(Action::takeKitty(holder)));
                // The last six of the sixteen held. An empty list is accepted as well, unlike the
                // list of five in the refusal test.
                std::vector<int> six(m.holding(holder).end() - 6, m.holding(holder).end());
                ASSERT_FALSE(m.apply(Action::discardOf(holder, rng() % 2 ? six : std::vector<int>{})));
            }
            while (const auto s = m.toPlay()) {
                const std::vector<int>& cards = m.holding(*s);
                // Any held card is played without regard to the suit led, so these terms must not
                // switch on the follow rule.
                ASSERT_FALSE(m.apply(Action::play(*s, cards[rng() % cards.size()])));
            }
            ++hands;
            const HandRecord& h = m.hand();
            // Level 7 is made with 7 tricks or more; with 6 the same price goes to the other side.
            const bool made = h.tricksWon[at(holder)] >= h.contract.level;
            EXPECT_EQ(h.scorer, made ? holder : other(holder));
            EXPECT_EQ(h.points, price(2, h.contract.level, h.contract.suit));
            // Twenty cards, two to a trick.
            EXPECT_EQ(h.tricksWon[0] + h.tricksWon[1], 10);
            EXPECT_EQ(m.scores(), h.scoresAfter);
        }
        EXPECT_EQ(static_cast<int>(m.hands().size()), hands);
        ASSERT_TRUE(m.winner());
        EXPECT_GE(m.score(*m.winner()), 300);
        // A hand scores for one side only, so both can't reach 300 together.
        EXPECT_LT(m.score(other(*m.winner())), 300);
        // The deal itself is valid, so only the finished match can cause the refusal.
        EXPECT_TRUE(m.apply(Action::dealOf(fixedDeal()))); // over: nothing more is dealt

        Refusal refusal;
        // The replay gets nothing but the terms and the log; an action it could not accept would
        // be reported through refusal.
        const Match again = Match::replay(m.terms(), m.log(), &refusal);
        EXPECT_FALSE(refusal);
        EXPECT_EQ(again.log(), m.log());
        EXPECT_EQ(again.scores(), m.scores());
        EXPECT_EQ(again.winner(), m.winner());
        // Totals could agree while single hands differ, hence the comparison hand by hand.
        for (std::size_t i = 0; i < m.hands().size(); ++i) {
            EXPECT_EQ(again.hands()[i].holding, m.hands()[i].holding);
            EXPECT_EQ(again.hands()[i].tricksWon, m.hands()[i].tricksWon);
            EXPECT_EQ(again.hands()[i].firstBidder, m.hands()[i].firstBidder);
        }
    }
}

TEST(MatchState, SeatViewShowsOnlyWhatTheSeatSaw)
{
    Match m({1, 500, BiddingOrder::InTurn, Seat::Local});
    const Deal d = fixedDeal();
    ASSERT_FALSE(m.apply(Action::dealOf(d)));
    ASSERT_FALSE(m.apply(Action::passOf(Seat::Local)));
    SeatView before = m.view(Seat::Opponent);
    EXPECT_EQ(before.level, 0);
    ASSERT_TRUE(before.opponentBid);
    // Level 0 in a bid that is present means the other seat passed.
    EXPECT_EQ(before.opponentBid->level, 0);
    ASSERT_FALSE(m.apply(Action::bidOf(Seat::Opponent, {6, kSpade})));
    ASSERT_FALSE(m.apply(Action::takeKitty(Seat::Opponent)));
    EXPECT_EQ(m.view(Seat::Opponent).hand.size(), 16u);
    EXPECT_EQ(m.view(Seat::Opponent).kitty, d.kitty);
    EXPECT_TRUE(m.view(Seat::Local).kitty.empty());
    // Six spades go, leaving four spades and all six diamonds, so the kitty card played below is
    // still held.
    std::vector<int> out(d.hands[1].begin(), d.hands[1].begin() + 6);
    ASSERT_FALSE(m.apply(Action::discardOf(Seat::Opponent, out)));
    EXPECT_EQ(m.view(Seat::Opponent).discards, out);
    EXPECT_TRUE(m.view(Seat::Local).discards.empty());
    ASSERT_FALSE(m.apply(Action::play(Seat::Opponent, d.kitty[0])));
    const SeatView local = m.view(Seat::Local);
    EXPECT_EQ(local.hand, d.hands[0]);
    EXPECT_EQ(local.trick, std::vector<int>{d.kitty[0]});
    // Of ten tricks the holder needs 6, so the defender beats the contract with 10 - 6 + 1 = 5.
    EXPECT_EQ(local.tricksNeeded, 5);
    EXPECT_EQ(m.view(Seat::Opponent).tricksNeeded, 6);
    ASSERT_EQ(local.played.size(), 1u);
    // Ownership is relative to the viewer: Opponent played this card.
    EXPECT_FALSE(local.played[0].mine);
}

} // namespace
} // namespace orvane
