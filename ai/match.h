// Whole matches between two seats, headless, with the real rules: the deal, the bidding in
// turn, the kitty, ten tricks and the scoring, to the target. Every card and bid is checked.
#pragma once

#include "ai/seat.h"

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

struct TrickRecord {
    int leader = 0;
    int led = 0;
    int second = 0;
    int winner = 0;
};

// The 26 cards in play: ten to each seat in the order dealt, six to the kitty.
struct Deal {
    std::array<std::vector<int>, 2> hands;
    std::vector<int> kitty;
};

// A shuffled pack cut into a deal; the other twenty cards sit out.
Deal dealCards(std::uint64_t seed);

struct HandRecord {
    Deal deal;
    int firstBidder = 0;
    std::array<Bid, 2> bids{};      // by seat; level 0 a pass, or no word at all
    int holder = 0;
    Bid contract;
    bool kittyTaken = false;
    std::vector<TrickRecord> tricks;
    std::array<int, 2> tricksTaken{};
    int scorer = 0;
    int points = 0;
    std::array<int, 2> scoresAfter{};
};

struct MatchRecord {
    std::vector<HandRecord> hands;
    std::array<int, 2> scores{};
    int winner = 0;
};

// Plays one hand of `deal`: seat `firstBidder` bids first. Scores are those before the hand.
HandRecord playHand(const std::array<Policy*, 2>& seats, const MatchRules& rules, std::array<int, 2> scores,
                    int firstBidder, const Deal& deal);

// Plays a match: seat 0 bids first in the first hand, then the first bidder alternates.
MatchRecord playMatch(const std::array<Policy*, 2>& seats, const MatchRules& rules, std::uint64_t dealSeed);

} // namespace orvane
