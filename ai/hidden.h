// The cards a seat cannot see, and deals of them consistent with what it has seen: the
// opponent holds as many as it has left, never a card it showed it lacked.
#pragma once

#include "ai/cardmask.h"
#include "ai/seat.h"

#include <random>

namespace orvane {

class HiddenCards {
public:
    explicit HiddenCards(const SeatView& view);

    CardMask unseen() const { return m_unseen; }
    // Cards the opponent cannot hold if it has followed the rules so far.
    CardMask excluded() const { return m_excluded; }
    int opponentCount() const { return m_opponentCount; }
    // Whether what was seen fits an opponent that kept the rules.
    bool consistent() const { return cardCount(m_unseen & ~m_excluded) >= m_opponentCount; }

    // One opponent hand, uniform among those consistent with the view. When none is (the
    // opponent broke the rules check), the shown voids are given up.
    CardMask sampleOpponent(std::mt19937_64& rng) const;

private:
    CardMask m_unseen = 0;
    CardMask m_excluded = 0;
    int m_opponentCount = 0;
};

// `count` cards drawn uniformly from `pool` (all of it when it holds fewer).
CardMask drawCards(CardMask pool, int count, std::mt19937_64& rng);

} // namespace orvane
