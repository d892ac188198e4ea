// The seat that sees every card: both hands and the kitty, read from the match itself. It
// bids the best contract the real deal makes, discards the best six and plays double-dummy:
// the ceiling the arena measures the other seats against.
#pragma once

#include "ai/cardmask.h"
#include "ai/seat.h"
#include "ai/solver.h"

#include <string_view>
#include <vector>

namespace orvane {

class CheatPolicy : public Policy {
public:
    CheatPolicy();

    // The match it sits at, and where; the arena tells it before every hand.
    void watch(const Match& match, Seat seat) override;

    Bid bid(const SeatView& view) override;
    std::vector<int> discard(const SeatView& view) override;
    int card(const SeatView& view) override;
    std::string_view name() const override { return "cheat"; }

private:
    CardMask opponentCards() const;
    // The most tricks a holder of `sixteen` (its ten and the kitty) takes against `opponent`
    // under `suit`, leading first, with its best discard.
    static int makes(CardMask sixteen, CardMask opponent, int suit);

    const Match* m_match = nullptr;
    Seat m_seat{};
    Solver m_solver;
};

} // namespace orvane
