// The reader seat: the Expert as it stood when it first read its opponent, kept frozen in a
// namespace of its own so the arena can measure every later Expert against it in duplicate.
// Change nothing here: a better idea goes into the Expert, and the arena shows the gain.
#pragma once

#include "ai/cardmask.h"
#include "ai/expert_decisions.h"
#include "ai/reader_reading.h"
#include "ai/seat.h"
#include "ai/solver.h"
#include "ai/thinking.h"

#include <cstdint>
#include <random>
#include <vector>

namespace orvane::reader {

struct ReaderSettings {
    int playSamples = 24;    // deals solved for a card: the least under a budget, exactly these without
    int bidSamples = 160;    // the same for a bid (each deal solved in every suit)
    int discardSamples = 48; // the same for a discard
    int budgetMs = 120;      // time for one decision; 0: the counts above exactly, however long it takes
    int maxSamples = 2000;   // never more deals than this for one decision
    bool reads = true;       // weigh the deals by the opponent's words and cards
};

class ReaderPolicy : public Policy {
public:
    explicit ReaderPolicy(std::uint64_t seed, ReaderSettings settings = {});

    Bid bid(const SeatView& view) override { return chooseBid(view).bid; }
    std::vector<int> discard(const SeatView& view) override { return chooseDiscard(view).discards; }
    int card(const SeatView& view) override { return chooseCard(view).card; }
    std::string_view name() const override { return "reader"; }
    void handOver(const SeatView& view) override { m_habits.learn(view); }

    // What it has learnt of its opponent's words; a new match against the same player may
    // start from it.
    const OpponentHabits& habits() const { return m_habits; }
    void setHabits(const OpponentHabits& habits) { m_habits = habits; }

    // The decisions with the estimates a hint shows ("about 6.4 tricks"). When the limits
    // are due the decision ends at once with what it has, or a legal fallback.
    BidDecision chooseBid(const SeatView& view, const ThinkLimits* limits = nullptr);
    DiscardDecision chooseDiscard(const SeatView& view, const ThinkLimits* limits = nullptr);
    CardDecision chooseCard(const SeatView& view, const ThinkLimits* limits = nullptr);

    const ReaderSettings& settings() const { return m_settings; }

    // Deals drawn uniformly from what the view allows, each with the weight the reading of
    // the opponent gives it: its hand now (play), or its hand as dealt and the kitty (bidding).
    struct WeightedDeal {
        CardMask opponent = 0;
        CardMask kitty = 0;
        double weight = 1;
    };
    std::vector<WeightedDeal> weighDeals(const SeatView& view, int count);

private:
    ReaderSettings m_settings;
    std::mt19937_64 m_rng;
    Solver m_solver;
    OpponentHabits m_habits;
};

} // namespace orvane::reader
