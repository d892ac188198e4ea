// The numbers of the game, defined once: the tricks of a hand, the kitty, the levels a contract
// may take and the targets a match may be played to.
#pragma once

namespace orvane {

constexpr int kTricks = 10;       // tricks in a hand
constexpr int kHandSize = 10;     // cards dealt to each seat
constexpr int kKittySize = 6;     // cards in the kitty, and in a discard
constexpr int kLowestLevel = 6;   // the levels of a contract
constexpr int kHighestLevel = 10;
constexpr int kLowestTarget = 100; // the targets of a match, in steps of ten
constexpr int kHighestTarget = 1000;
constexpr int kTargetStep = 10;

constexpr bool validTarget(int target)
{
    return target >= kLowestTarget && target <= kHighestTarget && target % kTargetStep == 0;
}

} // namespace orvane
