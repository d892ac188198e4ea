// The reader's own copy of the Expert's quick judgements, frozen with it.
#pragma once

#include "ai/cardmask.h"

#include <array>

namespace orvane::reader {

// The ten cards to keep of `hand` (16 cards) under `trump`. `lengthWeight` sets how much a
// long side suit is worth beside high cards: low keeps honours and makes voids, high keeps
// long suits whole.
CardMask keepByRule(CardMask hand, int trump, int lengthWeight);

// The length weights of the rule worth trying; the first is the one bidding assumes.
constexpr int kLengthWeights[] = {8, 0, 20};

// What `points` scored by a side now at `score` are worth, counting a win of the match.
double pointsWorth(int score, int points, int target);

// What the quick count looks at in a hand under a contract suit.
constexpr int kHandFeatures = 8;
std::array<double, kHandFeatures> handFeatures(CardMask hand, int trump);

// Tricks a holder of `hand` (ten cards) takes under `trump` by the quick count, the kitty
// still to come or already taken in. Fitted to solved deals; a few microseconds.
double quickTricks(CardMask hand, int trump, bool kittyToCome);

} // namespace orvane::reader
