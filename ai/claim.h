// Judging a claim of the rest of a hand: the exact solver plays it out on the real cards.
#pragma once

#include "rules/match.h"

namespace orvane {

// The tricks `seat` takes of those left in the hand under way, with best play by both sides
// and every card known; 0 outside the play.
int tricksWithBestPlay(const Match& match, Seat seat);

// Whether `seat` may claim now (it is about to lead) and takes every trick left against every
// defence.
bool claimHolds(const Match& match, Seat seat);

} // namespace orvane
