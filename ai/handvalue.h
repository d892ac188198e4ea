// Quick judgements the Expert's sampling builds on: which six of sixteen cards to put away
// by a rule of thumb, and what points are worth in a match to a target.
#pragma once

#include "ai/cardmask.h"

namespace orvane {

// The ten cards to keep of `hand` (16 cards) under `trump`. `lengthWeight` sets how much a
// long side suit is worth beside high cards: low keeps honours and makes voids, high keeps
// long suits whole.
CardMask keepByRule(CardMask hand, int trump, int lengthWeight);

// The length weights of the rule worth trying; the first is the one bidding assumes.
constexpr int kLengthWeights[] = {8, 0, 20};

// What `points` scored by a side now at `score` are worth, counting a win of the match.
double pointsWorth(int score, int points, int target);

} // namespace orvane
