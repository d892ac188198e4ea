// The plain sampling seat (pimc): it deals the cards it cannot see uniformly in many ways
// consistent with what it has seen, solves each deal exactly, and takes the choice that does
// best over them all, with fixed counts. The arena measures the Expert against it.
#pragma once

#include "ai/expert_decisions.h"
#include "ai/seat.h"
#include "ai/solver.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace orvane {

struct PimcSettings {
    int playSamples = 32;    // deals solved for each card played
    int bidSamples = 16;     // deals solved for each suit while bidding
    int discardSamples = 16; // deals solved for each discard tried
    int budgetMs = 0;        // when set, more deals until this time is spent (the counts become the least)
};

class PimcPolicy : public Policy {
public:
    explicit PimcPolicy(std::uint64_t seed, PimcSettings settings = {});

    Bid bid(const SeatView& view) override { return chooseBid(view).bid; }
    std::vector<int> discard(const SeatView& view) override { return chooseDiscard(view).discards; }
    int card(const SeatView& view) override { return chooseCard(view).card; }
    std::string_view name() const override { return "pimc"; }

    // The decisions with the estimates a hint shows ("about 6.4 tricks").
    BidDecision chooseBid(const SeatView& view);
    DiscardDecision chooseDiscard(const SeatView& view);
    CardDecision chooseCard(const SeatView& view);

    const PimcSettings& settings() const { return m_settings; }

private:
    // Tricks taken by the holder of each of the five suits in each sampled deal, the holder
    // taking the kitty and leading.
    std::array<std::vector<int>, 5> holderTricks(CardMask hand, CardMask unseen);
    // Defending `contract` held by the opponent: the share of sampled deals in which it
    // falls short, and the tricks this seat takes on average.
    std::pair<double, double> defence(CardMask hand, CardMask unseen, Bid contract);

    // Whether to solve one more deal: below `count`, or while the budget lasts until `end`.
    bool more(int done, int count, std::chrono::steady_clock::time_point end) const;
    std::chrono::steady_clock::time_point budgetEnd(double share) const;

    PimcSettings m_settings;
    std::mt19937_64 m_rng;
    Solver m_solver;
};

} // namespace orvane
