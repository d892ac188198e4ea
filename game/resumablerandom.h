// A random source that can be picked up again after a restart: its seed and the count of
// numbers its engine has given, which a saved match keeps so the Classic computer draws on.
#pragma once

#include "game/ports.h"

#include <cstdint>
#include <random>

namespace orvane {

class ResumableRandom : public Random {
public:
    // Everything needed to go on: the engine is seeded again and run past what it gave.
    struct State {
        std::uint32_t seed = 0;
        std::uint64_t draws = 0;
        bool operator==(const State&) const = default;
    };

    // Seeded from the system's entropy.
    ResumableRandom() : ResumableRandom(State{std::random_device{}(), 0}) {}
    explicit ResumableRandom(std::uint32_t seed) : ResumableRandom(State{seed, 0}) {}
    explicit ResumableRandom(State state) : m_counted{std::mt19937(state.seed), 0}, m_seed(state.seed)
    {
        m_counted.engine.discard(state.draws);
        m_counted.draws = state.draws;
    }

    // The same numbers as SeededRandom of the same seed: the same engine under the same
    // distribution; only the count of engine outputs is kept beside it.
    int below(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(m_counted); }

    State state() const { return {m_seed, m_counted.draws}; }

    std::uint64_t mark() const override { return m_counted.draws; }
    void rewind(std::uint64_t mark) override
    {
        if (mark == m_counted.draws)
            return;
        m_counted.engine.seed(m_seed);
        m_counted.engine.discard(mark);
        m_counted.draws = mark;
    }

private:
    struct Counted {
        using result_type = std::mt19937::result_type;
        static constexpr result_type min() { return std::mt19937::min(); }
        static constexpr result_type max() { return std::mt19937::max(); }
        result_type operator()()
        {
            ++draws;
            return engine();
        }
        std::mt19937 engine;
        std::uint64_t draws = 0;
    };

    Counted m_counted;
    std::uint32_t m_seed = 0;
};

} // namespace orvane
