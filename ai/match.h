// Whole matches between two seats, headless, with the real rules: the deal, the bidding in
// turn, the kitty, ten tricks and the scoring, to the target. Every card and bid is checked.
#pragma once

#include "ai/seat.h"
#include "rules/match.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace orvane {

// A seat broke the rules of the table (an illegal card, a bid out of turn, a bad discard).
class MatchError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct MatchRules {
    int table = 1;   // scoring table 1..3
    int target = 500;
};

// A shuffled pack cut into a deal; the other twenty cards sit out.
Deal dealCards(std::uint64_t seed);

struct MatchRecord {
    std::vector<HandRecord> hands; // as the match machine kept them
    std::array<int, 2> scores{};
    int winner = 0;
};

// Plays the hand of `match` on from wherever it stands to its score: each seat asked in its
// turn and awaited, each answer put to the match through `umpire`, every accepted action told
// to both seats and then to the umpire. A decision the match refuses is a MatchError: a seat
// must only answer what the rules allow (a peer's broken answer is its own seat's to refuse).
// The seats are copied into the loop: a caller may pass an array made on the spot. The one
// hand loop of the program: the window's table, the bot seat and the arena all use it.
Task<> playOn(std::array<Player*, 2> players, Match& match, Umpire& umpire);

// Plays the first hand of a match on `deal`: seat `firstBidder` bids first. Seat 0 sits in
// the match's Local place, seat 1 in its Opponent place.
HandRecord playHand(const std::array<Policy*, 2>& seats, const MatchRules& rules, int firstBidder, const Deal& deal);

// Drives one hand of `match` from its deal to its score, each seat deciding from its own view.
void playHand(const std::array<Policy*, 2>& seats, Match& match, const Deal& deal);

// Plays a match: seat 0 bids first in the first hand, then the first bidder alternates.
MatchRecord playMatch(const std::array<Policy*, 2>& seats, const MatchRules& rules, std::uint64_t dealSeed);

// Tells `policy`, sitting at `seat`, each hand of `match` played out so far, as it would have
// been told at the end of each: a seat that takes over a match half played learns its past.
void retellHands(const Match& match, Seat seat, Policy& policy);

} // namespace orvane
