// The exact solver: both hands face up, the best play for both sides over the remaining
// tricks, by alpha-beta with a transposition table and cards of a run searched once.
#pragma once

#include "ai/cardmask.h"
#include "ai/thinking.h"

#include <chrono>
#include <cstdint>
#include <vector>

namespace orvane {

class Solver {
public:
    explicit Solver(int tableBits = 16);

    // Tricks side 0 takes from here on. `leader` (0 or 1) has led `led` (0: nobody has yet,
    // the leader is to lead); `led` is no longer in either hand. Both hands hold the same
    // number of cards, the leader's one fewer when a card is led.
    int solve(CardMask hand0, CardMask hand1, int leader, int led, int trump);

    // The same for each card the player to move may play, in the order given: the tricks
    // side 0 takes from here on after that card.
    std::vector<int> solveMoves(CardMask hand0, CardMask hand1, int leader, int led, int trump,
                                const std::vector<int>& moves);

    // A search stops soon after `limits` are due (stopped, or past their deadline); a value
    // found then is worthless, and so is every later one: aborted() says so until the limits
    // are set again. The limits belong to whoever asked for the thinking.
    using Clock = ThinkLimits::Clock;
    void setLimits(const ThinkLimits* limits);
    void clearLimits() { setLimits(nullptr); }
    bool aborted() const { return m_aborted; }

    // Nodes visited since construction, for the benchmark.
    std::uint64_t nodes() const { return m_nodes; }

private:
    struct Entry {
        CardMask hand0 = 0;
        CardMask hand1 = 0;
        std::uint32_t generation = 0;
        std::int8_t lower = 0;
        std::int8_t upper = 0;
        std::uint8_t leader = 0;
    };

    void useTrump(int trump);
    int leadNode(CardMask hand0, CardMask hand1, int leader, int alpha, int beta);
    int followNode(CardMask hand0, CardMask hand1, int leader, int led, int alpha, int beta);
    Entry& slot(CardMask hand0, CardMask hand1, int leader);
    bool stopDue();

    std::vector<Entry> m_table;
    std::uint64_t m_mask = 0;
    std::uint32_t m_generation = 1;
    const TrumpTables* m_tables = nullptr;
    std::uint64_t m_nodes = 0;
    const ThinkLimits* m_limits = nullptr;
    bool m_aborted = false;
    int m_sinceCheck = 0; // nodes since the limits were last looked at
};

} // namespace orvane
