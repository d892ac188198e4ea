// Planning over a set of deals at once: at the planner's turns one card for all the deals
// still possible (the best on their weighted mean), at the opponent's the worst for the
// planner in each deal; past the planned turns each deal is solved open-handed.
#include "ai/expert_plan.h"

#include <array>
#include <bit>
#include <cstdint>

namespace orvane {

namespace {

using Deals = std::uint64_t; // a set of deals by their index
using Values = std::array<std::int8_t, kMaxPlanDeals>;

class Planner {
public:
    Planner(Solver& solver, const PlanPosition& p) : m_solver(solver), m_p(p), m_t(trumpTables(p.trump)) {}

    bool aborted() const { return m_aborted; }

    // The values after side `side` plays `card` here; `ownLeft` counts the planner's turns
    // still to choose, this one included when it is the planner's.
    Values play(CardMask mine, CardMask shown, Deals deals, int leader, int led, int side, int card, int ownLeft)
    {
        if (side == 0) {
            mine &= ~bitOf(card);
            --ownLeft;
        } else {
            shown |= bitOf(card);
        }
        if (!isCard(led))
            return node(mine, shown, deals, side, card, ownLeft);
        const int winner = secondWins(led, card, m_t) ? side : leader;
        Values v = node(mine, shown, deals, winner, 0, ownLeft);
        if (winner == 0) {
            for (Deals d = deals; d != 0; d &= d - 1)
                ++v[static_cast<std::size_t>(std::countr_zero(d))];
        }
        return v;
    }

private:
    CardMask opponent(int deal, CardMask shown) const { return m_p.opponents[static_cast<std::size_t>(deal)] & ~shown; }

    Values node(CardMask mine, CardMask shown, Deals deals, int leader, int led, int ownLeft)
    {
        Values v{};
        if (m_aborted || deals == 0 || (mine == 0 && !isCard(led)))
            return v;
        const bool leading = !isCard(led);
        const CardMask ledBit = leading ? 0 : bitOf(led);
        if (ownLeft <= 0) {
            for (Deals d = deals; d != 0; d &= d - 1) {
                const int k = std::countr_zero(d);
                v[static_cast<std::size_t>(k)] =
                    static_cast<std::int8_t>(m_solver.solve(mine, opponent(k, shown), leader, led, m_p.trump));
                if (m_solver.aborted()) {
                    m_aborted = true;
                    return v;
                }
            }
            return v;
        }
        const int mover = leading ? leader : 1 - leader;
        int list[16];
        if (mover == 0) {
            // One card for every deal: the planner cannot tell them apart.
            CardMask others = ledBit;
            for (Deals d = deals; d != 0; d &= d - 1)
                others |= opponent(std::countr_zero(d), shown);
            const int n = runLeaders(legalMask(mine, led, m_t), mine, others, m_t, list);
            double bestMean = -1;
            for (int i = 0; i < n && !m_aborted; ++i) {
                const Values child = play(mine, shown, deals, leader, led, 0, list[i], ownLeft);
                double mean = 0;
                for (Deals d = deals; d != 0; d &= d - 1) {
                    const auto k = static_cast<std::size_t>(std::countr_zero(d));
                    mean += m_p.weights[k] * child[k];
                }
                if (mean > bestMean) {
                    bestMean = mean;
                    v = child;
                }
            }
            return v;
        }
        // The opponent knows the deal: in each, its worst card for the planner. The deals in
        // which it plays a card are those the planner still holds possible after seeing it.
        std::array<Deals, kCardCount> playedIn{};
        for (Deals d = deals; d != 0; d &= d - 1) {
            const int k = std::countr_zero(d);
            const CardMask own = opponent(k, shown);
            const int n = runLeaders(legalMask(own, led, m_t), own, mine | ledBit, m_t, list);
            for (int i = 0; i < n; ++i)
                playedIn[static_cast<std::size_t>(list[i] - kFirstCode)] |= Deals{1} << k;
        }
        v.fill(127);
        for (int c = 0; c < kCardCount && !m_aborted; ++c) {
            const Deals in = playedIn[static_cast<std::size_t>(c)];
            if (in == 0)
                continue;
            const Values child = play(mine, shown, in, leader, led, 1, c + kFirstCode, ownLeft);
            for (Deals d = in; d != 0; d &= d - 1) {
                const auto k = static_cast<std::size_t>(std::countr_zero(d));
                v[k] = std::min(v[k], child[k]);
            }
        }
        return v;
    }

    Solver& m_solver;
    const PlanPosition& m_p;
    const TrumpTables& m_t;
    bool m_aborted = false;
};

} // namespace

std::vector<std::vector<int>> planMoves(Solver& solver, const PlanPosition& position, const std::vector<int>& moves,
                                        int ownMoves)
{
    const std::size_t count = std::min<std::size_t>(position.opponents.size(), kMaxPlanDeals);
    const Deals all = count == kMaxPlanDeals ? ~Deals{0} : (Deals{1} << count) - 1;
    Planner planner(solver, position);
    std::vector<std::vector<int>> values;
    values.reserve(moves.size());
    for (const int move : moves) {
        const Values v = planner.play(position.mine, 0, all, position.leader, position.led, 0, move, std::max(1, ownMoves));
        if (planner.aborted())
            return {};
        values.emplace_back(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(count));
    }
    return values;
}

} // namespace orvane
