// Small deals for claims of the rest: the holder of 6 no trumps has the top cards, and either
// takes every trick or, with the 4 of clubs for its king, loses one to the queen of clubs.
#pragma once

#include "rules/cards.h"
#include "rules/match.h"

#include <gtest/gtest.h>

#include <vector>

namespace orvane::testing {

// Codes of a few cards, by block and rank offset (0 the 4, 10 the ace).
constexpr int card(int block, int rank) { return block + rank; }

inline std::vector<int> topTen()
{
    return {kRedJoker, kBlackJoker, card(kDiamonds, 10), card(kDiamonds, 9), card(kSpades, 10),
            card(kSpades, 9), card(kHearts, 10), card(kHearts, 9), card(kClubs, 10), card(kClubs, 9)};
}

// The holder's hand and the defender's, and the kitty (six low hearts) that the holder puts
// straight back. With `shortOne` the holder has the 4 of clubs for its king and the defender
// the queen and 5 of clubs: the queen takes a trick whatever the holder does.
inline Deal claimDeal(bool shortOne)
{
    std::vector<int> holder = topTen();
    std::vector<int> defender{card(kDiamonds, 0), card(kDiamonds, 1), card(kDiamonds, 2), card(kDiamonds, 3),
                              card(kSpades, 0),   card(kSpades, 1),   card(kSpades, 2),   card(kSpades, 3)};
    if (shortOne) {
        holder.back() = card(kClubs, 0);
        defender.push_back(card(kClubs, 1));
        defender.push_back(card(kClubs, 8));
    } else {
        defender.push_back(card(kSpades, 4));
        defender.push_back(card(kDiamonds, 4));
    }
    Deal d;
    d.kitty = {card(kHearts, 0), card(kHearts, 1), card(kHearts, 2), card(kHearts, 3), card(kHearts, 4), card(kHearts, 5)};
    d.hands[0] = holder;
    d.hands[1] = defender;
    return d;
}

// A match at the holder's first lead: `holder` bids 6 no trumps, takes the kitty and puts it
// back. In the classic order only the local player may hold it this way.
inline Match matchAtFirstLead(Seat holder, bool shortOne, BiddingOrder order)
{
    Match m({1, 500, order, Seat::Local});
    Deal d = claimDeal(shortOne);
    if (holder == Seat::Opponent)
        std::swap(d.hands[0], d.hands[1]);
    EXPECT_FALSE(m.apply(Action::dealOf(d)));
    while (const std::optional<Seat> s = m.toBid())
        EXPECT_FALSE(m.apply(*s == holder ? Action::bidOf(*s, {6, kNoTrumps}) : Action::passOf(*s)));
    EXPECT_FALSE(m.apply(Action::takeKitty(holder)));
    EXPECT_FALSE(m.apply(Action::discardOf(holder, d.kitty)));
    return m;
}

} // namespace orvane::testing
