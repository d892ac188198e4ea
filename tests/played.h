// Whole matches played headless for the tests of what is built beside the match (the save
// file, the hand records, the statistics, the review): the random seat against the Classic
// computer, which leaves the kitty, so that both kinds of hand come up.
#pragma once

#include "ai/match.h"
#include "ai/policies.h"
#include "rules/match.h"

#include <random>

namespace orvane::testing {

inline Match playedMatch(std::uint64_t seed, BiddingOrder order = BiddingOrder::InTurn, int target = 1000, int table = 1)
{
    RandomPolicy local(seed);
    ClassicPolicy classic(seed + 1);
    RandomPolicy random(seed + 2);
    // In the classic order the computer sits across; in turn, either seat may be random.
    Policy* opponent = order == BiddingOrder::Classic || seed % 2 ? static_cast<Policy*>(&classic) : &random;
    const std::array<Policy*, 2> seats{&local, opponent};
    Match match({table, target, order, seed % 3 ? Seat::Local : Seat::Opponent});
    std::mt19937_64 deals(seed);
    while (!match.over())
        playHand(seats, match, dealCards(deals()));
    return match;
}

} // namespace orvane::testing
