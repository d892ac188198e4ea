// Hands played straight into the match machine with an outcome chosen in advance: the
// contract, its holder and how many tricks the local side takes. Tests use them to put a
// table at a known point of a match.
#pragma once

#include "rules/cards.h"
#include "rules/match.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <tuple>
#include <vector>

namespace orvane::testing {

struct HandPlan {
    Seat holder = Seat::Local;
    Bid contract{6, kNoTrumps};
    int localTricks = 6;
};

// Two suits that hold no trump under `trump`, not even a bower: the other colour's pair.
inline std::array<int, 2> plainBlocks(int trump)
{
    if (trump == kHeart || trump == kDiamond)
        return {kClubs, kSpades};
    return {kHearts, kDiamonds};
}

// Each side holds the low half of one suit and the high half of the other, so the leader can
// always win or lose a trick at will; the kitty comes from the remaining suits.
inline Deal riggedDeal(int trump)
{
    const auto [a, b] = plainBlocks(trump);
    const int c = a == kClubs ? kHearts : kClubs;
    Deal d;
    for (int i = 0; i < 5; ++i) {
        d.hands[0].push_back(a + i);
        d.hands[0].push_back(b + 6 + i);
        d.hands[1].push_back(a + 6 + i);
        d.hands[1].push_back(b + i);
    }
    for (int i = 0; i < 6; ++i)
        d.kitty.push_back(c + i);
    return d;
}

// A position of the hand's play, for remembering those that cannot reach the count wanted.
inline std::tuple<std::uint64_t, std::uint64_t, int, int> positionOf(const Match& m)
{
    const auto mask = [](const std::vector<int>& cards) {
        std::uint64_t bits = 0;
        for (int c : cards)
            bits |= std::uint64_t{1} << (c - kFirstCode);
        return bits;
    };
    const Trick* t = m.hand().currentTrick();
    return {mask(m.holding(Seat::Local)), mask(m.holding(Seat::Opponent)), m.hand().tricksWon[0], t ? t->led : 0};
}

// Finds the cards that give the local side exactly `want` tricks in the hand. With
// `leaveLast` the twentieth card (which then decides the last trick) is not played.
inline bool playTricks(Match& m, int want, bool leaveLast,
                       std::set<std::tuple<std::uint64_t, std::uint64_t, int, int>>& dead)
{
    const HandRecord& h = m.hand();
    const std::optional<Seat> s = m.toPlay();
    if (!s)
        return h.tricksWon[0] == want;
    const int played = h.cardsPlayed();
    if (h.tricksWon[0] > want || h.tricksWon[0] + (20 - played + 1) / 2 < want)
        return false;
    if (leaveLast && played == 19) {
        Match last = m;
        return !last.apply(Action::play(*s, m.holding(*s).front())) && last.hand().tricksWon[0] == want;
    }
    const auto here = positionOf(m);
    if (dead.count(here))
        return false;
    for (int c : std::vector<int>(m.holding(*s))) {
        Match next = m;
        if (next.apply(Action::play(*s, c)))
            continue;
        if (playTricks(next, want, leaveLast, dead)) {
            m = next;
            return true;
        }
    }
    dead.insert(here);
    return false;
}

// One hand of `m` to the plan: the words that give the contract to its holder, the kitty
// taken and put straight back (or left, by the Classic computer), then the tricks. With
// `stopBeforeLastCard` the twentieth card stays in its player's hand.
inline void playRiggedHand(Match& m, const HandPlan& plan, bool stopBeforeLastCard = false)
{
    const Deal deal = riggedDeal(plan.contract.suit);
    ASSERT_FALSE(m.apply(Action::dealOf(deal)));
    while (const std::optional<Seat> s = m.toBid())
        ASSERT_FALSE(m.apply(*s == plan.holder ? Action::bidOf(*s, plan.contract) : Action::passOf(*s)));
    ASSERT_EQ(m.hand().holder, plan.holder);
    if (m.terms().order == BiddingOrder::Classic && plan.holder == Seat::Opponent) {
        ASSERT_FALSE(m.apply(Action::leaveKitty(plan.holder)));
        std::set<std::tuple<std::uint64_t, std::uint64_t, int, int>> dead;
        ASSERT_TRUE(playTricks(m, plan.localTricks, stopBeforeLastCard, dead));
        return;
    }
    ASSERT_FALSE(m.apply(Action::takeKitty(plan.holder)));
    // The kitty's cards win when led and lose when they follow: which six go decides what
    // the holder can make. The kitty itself, or six neighbours of the sixteen.
    const std::vector<int> sixteen = m.holding(plan.holder);
    std::vector<std::vector<int>> discards{deal.kitty};
    for (std::size_t first = 0; first + 6 <= sixteen.size(); ++first)
        discards.emplace_back(sixteen.begin() + static_cast<std::ptrdiff_t>(first), sixteen.begin() + static_cast<std::ptrdiff_t>(first + 6));
    for (const std::vector<int>& out : discards) {
        Match tried = m;
        ASSERT_FALSE(tried.apply(Action::discardOf(plan.holder, out)));
        std::set<std::tuple<std::uint64_t, std::uint64_t, int, int>> dead;
        if (playTricks(tried, plan.localTricks, stopBeforeLastCard, dead)) {
            m = tried;
            return;
        }
    }
    FAIL() << "no play gives the local side " << plan.localTricks << " tricks";
}

} // namespace orvane::testing
