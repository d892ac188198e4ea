// The Expert's clock and sums, shared by its three decisions: distinct deals come one at a
// time, the likeliest first, until the choice is settled, the budget is spent, or the
// decision is stopped.
#pragma once

#include "ai/expert.h"
#include "ai/solver.h"
#include "ai/thinking.h"

#include <memory>
#include <random>
#include <vector>

namespace orvane {

// The values of each option in every deal solved so far, and each deal's weight. A mean
// weighs each deal by max(its weight, the floor): the estimate of priority sampling, which
// stands for the whole pool of deals however few of them were solved.
class OptionSums {
public:
    explicit OptionSums(std::size_t options) : m_values(options) {}
    template <class Value>
    void addDeal(double weight, const std::vector<Value>& values)
    {
        m_weights.push_back(weight);
        for (std::size_t i = 0; i < values.size() && i < m_values.size(); ++i)
            m_values[i].push_back(static_cast<double>(values[i]));
    }
    void setFloor(double floor) { m_floor = floor; }
    std::size_t options() const { return m_values.size(); }
    int deals() const { return static_cast<int>(m_weights.size()); }
    double mean(std::size_t option) const;
    double value(std::size_t option, int deal) const { return m_values[option][static_cast<std::size_t>(deal)]; }
    std::size_t best() const; // ties go to the first option
    // Whether the best option leads every other by more than `z` standard errors (paired over
    // the same deals), or surely by less than `indifference`.
    bool settled(double indifference, double z) const;
    // What each deal solved counts for in the means, in the order solved.
    std::vector<double> weights() const;

private:
    std::vector<std::vector<double>> m_values;
    std::vector<double> m_weights;
    double m_floor = 0;
};

// What a deal's tricks from here are worth to the side choosing: the tricks, and the settings'
// weight on top when they reach the `needed` it still lacks. Once the contract is settled
// either way (nothing needed, or more than the `left` tricks), the tricks alone.
class ContractAim {
public:
    ContractAim(double weight, int needed, int left) : m_weight(needed > 0 && needed <= left ? weight : 0.0), m_needed(needed) {}
    double operator()(int tricks) const { return tricks + (tricks >= m_needed ? m_weight : 0.0); }
    bool aims() const { return m_weight != 0; }

private:
    double m_weight;
    int m_needed;
};

// When to stop drawing deals for one decision. The choice is looked at after `least` deals and
// then each time a quarter more have come; each look may stop it, so each is held to a
// stricter test, and the chance that any look stops on a choice that is not the best stays
// within the settings' stop risk. Its stop flag and deadline are those of the thinking that
// asked for the decision; a decision asked for directly (the arena, the tests) gets limits of
// its own from the Expert's budget.
class DecisionClock {
public:
    // `least`: deals to solve before the choice may be called settled (and, without a
    // deadline, exactly the deals to solve).
    DecisionClock(const ExpertSettings& s, int least, const ThinkLimits* limits, Solver& solver);
    ~DecisionClock();
    DecisionClock(const DecisionClock&) = delete;
    DecisionClock& operator=(const DecisionClock&) = delete;
    // Whether to solve one more deal.
    bool more(const OptionSums& sums, double indifference);
    bool stopped() const { return m_limits->stopped(); }
    // Whether the limits are due: the deadline passed or a stop asked.
    bool due() const { return m_limits->due(); }
    // Solving deals ends by `end` at the latest, leaving the rest of the budget to planning.
    void endSamplingAt(ThinkLimits::Clock::time_point end) { m_samplingEnd = end; }
    // The share `share` of the time left to the deadline, from now.
    ThinkLimits::Clock::time_point shareOfTimeLeft(double share) const;

private:
    const ExpertSettings& m_settings;
    int m_least;
    double m_risk;
    std::unique_ptr<ThinkLimits> m_own; // when the caller gave none
    const ThinkLimits* m_limits;
    Solver& m_solver;
    int m_looks = 0;
    int m_nextLook = 0;
    ThinkLimits::Clock::time_point m_samplingEnd = ThinkLimits::Clock::time_point::max();
};

// The z a look must pass: the `look`-th look (from 1) spends risk / (look (look + 1)) of the
// whole risk, shared among the comparisons of the best option with the `others`.
double lookThreshold(double risk, int look, std::size_t others);

// Distinct deals in the order of priority sampling: each deal of the pool once, a deal drawn
// several times into the pool counted by its draws, the likelier deals first at random.
class DealDraw {
public:
    DealDraw(const std::vector<ExpertPolicy::WeightedDeal>& pool, std::mt19937_64& rng);
    // The next deal, or nothing once every deal of the pool has come.
    const ExpertPolicy::WeightedDeal* next();
    // The priority of the first deal not yet drawn (0 when none is left): the floor of the
    // weights of those drawn.
    double floor() const { return m_next < m_priority.size() ? m_priority[m_next] : 0.0; }
    std::size_t size() const { return m_deals.size(); }

private:
    std::vector<ExpertPolicy::WeightedDeal> m_deals; // highest priority first
    std::vector<double> m_priority;
    std::size_t m_next = 0;
};

} // namespace orvane
