// The seats the arena can field, each wrapped so the time of its decisions and the tricks
// it expected (for the seats that say) are kept, hand by hand.
#pragma once

#include "ai/seat.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orvane::arena {

enum class DecisionKind { Bid, Discard, Card };

// One decision: which hand of the match (counted by the seat's bids), how long it took,
// and the tricks its side expected then, when the seat gives an estimate.
struct DecisionRecord {
    int hand = 0;
    DecisionKind kind = DecisionKind::Card;
    double ms = 0;
    std::optional<double> expectedTricks;
    Bid bid; // what it bid, for a bid
};

// What makes a seat: its kind, the deals for the sampling seats, and a time budget.
struct SeatSettings {
    int samples = 0;  // 0: the seat's own counts
    int budgetMs = -1; // -1: the seat's own budget; 0: none
    int planMoves = -1; // the Expert's planned cards; -1: its own setting
    std::vector<std::pair<std::string, double>> expert; // Expert settings by name, after the above
};

bool knownSeat(const std::string& kind);
// Whether NAME is an Expert setting the arena can set.
bool knownExpertSetting(const std::string& name);

// Passes every decision to the seat made by name, keeping a record of each.
class MeasuredSeat : public Policy {
public:
    MeasuredSeat(const std::string& kind, std::uint64_t seed, const SeatSettings& settings);
    ~MeasuredSeat() override;
    Bid bid(const SeatView& view) override;
    std::vector<int> discard(const SeatView& view) override;
    int card(const SeatView& view) override;
    bool takesKitty() const override;
    bool followsRules() const override;
    void handOver(const SeatView& view) override;
    void watch(const Match& match, Seat seat) override;
    std::string_view name() const override;

    // Whether its decisions carry the tricks expected.
    bool estimates() const;
    const std::vector<DecisionRecord>& decisions() const { return m_decisions; }

private:
    struct Inner;
    template <typename F>
    auto timed(DecisionKind kind, F&& f);

    std::unique_ptr<Inner> m_inner;
    std::vector<DecisionRecord> m_decisions;
    int m_hand = -1;
};

} // namespace orvane::arena
