// The seats the arena can field, each wrapped so the time of its decisions is kept.
#pragma once

#include "ai/seat.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orvane::arena {

std::unique_ptr<Policy> makeSeat(const std::string& kind, std::uint64_t seed, int samples);

// Passes every decision through, keeping how long each took in milliseconds.
class TimedPolicy : public Policy {
public:
    explicit TimedPolicy(std::unique_ptr<Policy> inner) : m_inner(std::move(inner)) {}
    Bid bid(const SeatView& view) override;
    std::vector<int> discard(const SeatView& view) override;
    int card(const SeatView& view) override;
    bool takesKitty() const override { return m_inner->takesKitty(); }
    bool followsRules() const override { return m_inner->followsRules(); }
    std::string_view name() const override { return m_inner->name(); }
    const std::vector<double>& times() const { return m_times; }

private:
    template <typename F>
    auto timed(F&& f)
    {
        const auto start = std::chrono::steady_clock::now();
        auto result = f();
        m_times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        return result;
    }

    std::unique_ptr<Policy> m_inner;
    std::vector<double> m_times;
};

} // namespace orvane::arena
