// The Expert seat: it deals the cards it cannot see in many ways consistent with what it
// has seen, solves each deal exactly, and takes the choice that does best over them all.
#pragma once

#include "ai/seat.h"
#include "ai/solver.h"

#include <array>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace orvane {

struct ExpertSettings {
    int playSamples = 32;    // deals solved for each card played
    int bidSamples = 16;     // deals solved for each suit while bidding
    int discardSamples = 16; // deals solved for each discard tried
};

// How a contract looks to the Expert while it bids.
struct ContractEstimate {
    Bid bid;
    double expectedTricks = 0; // tricks the bidder takes holding it
    double makeChance = 0;     // share of deals in which it makes the level
    double worth = 0;          // expected points won minus points given away, near the target counted more
};

struct BidDecision {
    Bid bid;                                // level 0: pass
    double expectedTricks = 0;              // for its side under the contract it bids or defends
                                            // (0 when it passes first: no contract yet)
    std::vector<ContractEstimate> contracts; // every contract it may bid, best first
};

struct DiscardDecision {
    std::vector<int> discards;
    double expectedTricks = 0;
};

struct CardDecision {
    int card = 0;
    double expectedTricks = 0; // over the whole hand for its side, the tricks already taken included
};

class ExpertPolicy : public Policy {
public:
    explicit ExpertPolicy(std::uint64_t seed, ExpertSettings settings = {});

    Bid bid(const SeatView& view) override { return chooseBid(view).bid; }
    std::vector<int> discard(const SeatView& view) override { return chooseDiscard(view).discards; }
    int card(const SeatView& view) override { return chooseCard(view).card; }
    std::string_view name() const override { return "expert"; }

    // The decisions with the estimates a hint shows ("about 6.4 tricks").
    BidDecision chooseBid(const SeatView& view);
    DiscardDecision chooseDiscard(const SeatView& view);
    CardDecision chooseCard(const SeatView& view);

    const ExpertSettings& settings() const { return m_settings; }

private:
    // Tricks taken by the holder of each of the five suits in each sampled deal, the holder
    // taking the kitty and leading.
    std::array<std::vector<int>, 5> holderTricks(CardMask hand, CardMask unseen);
    // Defending `contract` held by the opponent: the share of sampled deals in which it
    // falls short, and the tricks this seat takes on average.
    std::pair<double, double> defence(CardMask hand, CardMask unseen, Bid contract);

    ExpertSettings m_settings;
    std::mt19937_64 m_rng;
    Solver m_solver;
};

} // namespace orvane
