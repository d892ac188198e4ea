// What the arena counts over its matches, and the summary line it prints.
#pragma once

#include "ai/match.h"

#include <string>
#include <utility>
#include <vector>

namespace orvane::arena {

// Counts by side: index 0 is the --a seat, 1 the --b seat, whichever seat each sat in.
struct Tally {
    int matches = 0;
    std::array<int, 2> wins{};
    int hands = 0;
    std::array<long, 2> points{};
    std::array<int, 2> held{};
    std::array<int, 2> made{};
    std::vector<double> expertTimes; // ms, every decision of every Expert seat

    // Adds a match in which side 0 sat in seat `seatOfA`.
    void add(const MatchRecord& match, int seatOfA);
};

// The 95% Wilson interval of a share of wins, as fractions.
std::pair<double, double> wilson(int wins, int n);

// "<a> won X of N matches (95% CI ...); ..." as the arena's last line.
std::string summary(const Tally& t, const std::string& a, const std::string& b);

} // namespace orvane::arena
