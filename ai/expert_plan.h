// The Expert's look past its samples: over a few of the deals it solved, it plays its next
// cards as it really must, one card for every deal it cannot yet tell apart, while the
// opponent answers as the cards of each deal allow. What a card loses that way, beside the
// same deals solved open-handed, is what the open-handed solve promised it by guessing right.
#pragma once

#include "ai/cardmask.h"
#include "ai/solver.h"

#include <cstdint>
#include <vector>

namespace orvane {

// One position of the card play, seen from side 0 (the planner's side): its own hand, the
// deals of the opponent's hand it plans over, and each deal's weight.
struct PlanPosition {
    CardMask mine = 0;
    std::vector<CardMask> opponents; // at most kMaxPlanDeals
    std::vector<double> weights;     // one for each deal
    int leader = 0;                  // 0: side 0 leads or has led
    int led = 0;                     // the card led to this trick, 0 when none yet
    int trump = 0;
};

constexpr int kMaxPlanDeals = 64;

// The tricks side 0 takes from here on in each deal, for each of `moves` (side 0 to play),
// when side 0 chooses its next `ownMoves` cards (the first of them being the move) knowing
// only the cards shown, the opponent answers knowing every card, and the rest is played
// open-handed. With ownMoves 1 it is the open-handed solve of each deal. Empty when the
// solver's limits came due first.
// Values are [move][deal].
std::vector<std::vector<int>> planMoves(Solver& solver, const PlanPosition& position, const std::vector<int>& moves,
                                        int ownMoves);

} // namespace orvane
