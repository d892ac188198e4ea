// The reader's own copy of the Expert's clock and sums, frozen with it.
#pragma once

#include <memory>

#include "ai/reader.h"
#include "ai/solver.h"

#include <atomic>
#include <random>
#include <vector>

namespace orvane::reader {

// The running values of each option, one per deal solved so far.
class OptionSums {
public:
    explicit OptionSums(std::size_t options) : m_values(options) {}
    void add(std::size_t option, double v) { m_values[option].push_back(v); }
    int deals() const { return m_values.empty() ? 0 : static_cast<int>(m_values.front().size()); }
    double mean(std::size_t option) const;
    std::size_t best() const; // ties go to the first option
    // Whether the best option leads every other by more than chance explains (paired over
    // the same deals), or by less than `indifference` for sure.
    bool settled(double indifference) const;

private:
    std::vector<std::vector<double>> m_values;
};

// When to stop drawing deals for one decision. Its stop flag and deadline are those of the
// thinking that asked for the decision; without them it gets its own from the budget.
class DecisionClock {
public:
    // `least`: deals to solve before the choice may be called settled (and, without a
    // budget, exactly the deals to solve).
    DecisionClock(const ReaderSettings& s, int least, const ThinkLimits* limits, Solver& solver);
    ~DecisionClock();
    DecisionClock(const DecisionClock&) = delete;
    DecisionClock& operator=(const DecisionClock&) = delete;
    // Whether to solve one more deal.
    bool more(const OptionSums& sums, double indifference) const;
    bool stopped() const { return m_limits->stopped(); }

private:
    const ReaderSettings& m_settings;
    int m_least;
    std::unique_ptr<ThinkLimits> m_own; // when the caller gave none
    const ThinkLimits* m_limits;
    Solver& m_solver;
};

// Deals drawn by their weights, so that every deal drawn counts the same.
class DealDraw {
public:
    explicit DealDraw(std::vector<ReaderPolicy::WeightedDeal> deals);
    const ReaderPolicy::WeightedDeal& next(std::mt19937_64& rng) const;

private:
    std::vector<ReaderPolicy::WeightedDeal> m_deals;
    std::vector<double> m_cumulative;
};

} // namespace orvane::reader
