// Hands played straight into the match machine with an outcome chosen in advance: the
// contract, its holder and how many tricks the local side takes. Tests use them to put a
// table at a known point of a match.
#pragma once

#include "rules/cards.h"
#include "rules/match.h"
#include "rules/rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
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

// The play of a hand without the match's records, for the search below: the two holdings,
// the card led to the trick under way (0 between tricks), who leads it and who is to play.
struct PlayPosition {
    std::array<std::vector<int>, 2> holding;
    int led = 0;
    Seat leader = Seat::Local;
    Seat toPlay = Seat::Local;
    int localTricks = 0;
    int played = 0;
};

// `p` after `card` from the seat to play, as the match would have it.
inline PlayPosition after(const PlayPosition& p, int card, int trump)
{
    PlayPosition next = p;
    const Seat s = p.toPlay;
    std::erase(next.holding[static_cast<std::size_t>(s)], card);
    ++next.played;
    if (p.led == 0) {
        next.led = card;
        next.leader = s;
        next.toPlay = other(s);
        return next;
    }
    const Seat winner = trickWinner(p.led, card, trump) == Winner::Led ? p.leader : s;
    next.localTricks += winner == Seat::Local ? 1 : 0;
    next.led = 0;
    next.toPlay = winner;
    return next;
}

// The cards, in order, that give the local side exactly `want` tricks from `p`, appended to
// `line`. With `leaveLast` the twentieth card (which then decides the last trick) is not played.
inline bool findTricks(const PlayPosition& p, int want, bool leaveLast, int trump, const std::array<bool, 2>& follow,
                       std::vector<int>& line, std::set<std::tuple<std::uint64_t, std::uint64_t, int, int>>& dead)
{
    if (p.played == 20)
        return p.localTricks == want;
    if (p.localTricks > want || p.localTricks + (20 - p.played + 1) / 2 < want)
        return false;
    const auto& cards = p.holding[static_cast<std::size_t>(p.toPlay)];
    if (leaveLast && p.played == 19)
        return after(p, cards.front(), trump).localTricks == want;
    const auto mask = [](const std::vector<int>& held) {
        std::uint64_t bits = 0;
        for (int c : held)
            bits |= std::uint64_t{1} << (c - kFirstCode);
        return bits;
    };
    const std::tuple<std::uint64_t, std::uint64_t, int, int> here{mask(p.holding[0]), mask(p.holding[1]), p.localTricks, p.led};
    if (dead.count(here))
        return false;
    // Try first what heads for the count: high cards from the side that still needs tricks,
    // low ones from the side that should lose them.
    std::vector<int> tries = cards;
    if ((p.toPlay == Seat::Local) == (p.localTricks < want))
        std::reverse(tries.begin(), tries.end());
    const bool checked = p.led != 0 && follow[static_cast<std::size_t>(p.toPlay)];
    const std::vector<int> legal = checked ? legalSet(cards, p.led, trump, true) : std::vector<int>{};
    for (int c : tries) {
        if (checked && !mayPlay(c, legal))
            continue;
        line.push_back(c);
        if (findTricks(after(p, c, trump), want, leaveLast, trump, follow, line, dead))
            return true;
        line.pop_back();
    }
    dead.insert(here);
    return false;
}

// Plays the cards that give the local side exactly `want` tricks in the hand, if there are
// any. The search works on the bare play; the match then takes the cards one by one.
inline bool playTricks(Match& m, int want, bool leaveLast,
                       std::set<std::tuple<std::uint64_t, std::uint64_t, int, int>>& dead)
{
    const HandRecord& h = m.hand();
    const std::optional<Seat> s = m.toPlay();
    if (!s)
        return h.tricksWon[0] == want;
    PlayPosition p;
    p.holding = {m.holding(Seat::Local), m.holding(Seat::Opponent)};
    const Trick* t = h.currentTrick();
    if (t && t->led != 0 && !t->complete()) {
        p.led = t->led;
        p.leader = t->leader;
    }
    p.toPlay = *s;
    p.localTricks = h.tricksWon[0];
    p.played = h.cardsPlayed();
    std::vector<int> line;
    if (!findTricks(p, want, leaveLast, h.contract.suit, m.terms().followRule, line, dead))
        return false;
    for (int c : line)
        if (m.apply(Action::play(*m.toPlay(), c)))
            return false;
    return true;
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
