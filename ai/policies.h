// The two simple seats: the Classic computer exactly as the game plays it, and a seat that
// does anything the rules allow, at random.
#pragma once

#include "ai/seat.h"

#include <cstdint>
#include <random>

namespace orvane {

// Passes when it bids first, and after a bid; after a pass it takes a no-trumps contract of
// computerContractLevel(r), r uniform in 1..10, without looking at its cards. It leaves the
// kitty alone and plays by computerLead / computerFollow over its hand in the order dealt.
class ClassicPolicy : public Policy {
public:
    explicit ClassicPolicy(std::uint64_t seed) : m_rng(seed) {}
    Bid bid(const SeatView& view) override;
    std::vector<int> discard(const SeatView& view) override;
    int card(const SeatView& view) override;
    bool takesKitty() const override { return false; }
    bool followsRules() const override { return false; }
    std::string_view name() const override { return "classic"; }

    // The draw the bid makes, so a test can repeat it.
    static int drawLevel(std::mt19937_64& rng);

private:
    std::mt19937_64 m_rng;
};

class RandomPolicy : public Policy {
public:
    explicit RandomPolicy(std::uint64_t seed) : m_rng(seed) {}
    Bid bid(const SeatView& view) override;
    std::vector<int> discard(const SeatView& view) override;
    int card(const SeatView& view) override;
    std::string_view name() const override { return "random"; }

private:
    std::mt19937_64 m_rng;
};

} // namespace orvane
