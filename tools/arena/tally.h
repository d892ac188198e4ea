// What the arena counts over its matches, and the summary it prints.
#pragma once

#include "ai/match.h"
#include "tools/arena/seats.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace orvane::arena {

// Mean of (expected - taken) tricks over the decisions that carried an estimate.
struct Calibration {
    std::array<double, 3> sum{}; // by DecisionKind
    std::array<int, 3> count{};
    void add(DecisionKind kind, double error);
    int total() const { return count[0] + count[1] + count[2]; }
    double mean() const;
    double mean(DecisionKind kind) const;
};

// Counts by side: index 0 is the --a seat, 1 the --b seat, whichever seat each sat in.
struct Tally {
    int matches = 0;
    std::array<int, 2> wins{};
    int hands = 0;
    std::array<long, 2> points{};
    std::array<int, 2> held{};
    std::array<int, 2> made{};
    // Contracts a side opened and the opponent let stand with its pass, and how many it made.
    std::array<int, 2> openedHeld{};
    std::array<int, 2> openedMade{};
    std::array<Calibration, 2> openedCalibration; // of the opening bids' estimates among them
    std::array<std::vector<double>, 2> times; // ms, every decision of the searching seats
    std::array<Calibration, 2> calibration;
    std::array<bool, 2> estimates{};          // the side's seat gives estimates
    // Duplicate pairs: the same deals played both ways round.
    int pairs = 0;
    std::array<int, 2> pairsWonBoth{};

    // Adds a match in which side 0 sat in seat `seatOfA`, with each side's decisions.
    void add(const MatchRecord& match, int seatOfA, const std::array<const std::vector<DecisionRecord>*, 2>& decisions);
    // Adds the outcome of a pair of matches on the same deals: who won each.
    void addPair(int winnerFirst, int winnerSecond);
};

// The 95% Wilson interval of a share of wins, as fractions.
std::pair<double, double> wilson(int wins, int n);

// "<a> won X of N matches (95% CI ...); ..." and the lines after it, as the arena prints them.
std::string summary(const Tally& t, const std::string& a, const std::string& b);

} // namespace orvane::arena
