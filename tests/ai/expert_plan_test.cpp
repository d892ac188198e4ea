// The Expert's planning over several deals: one planned card is the open-handed solve,
// planning more never promises more than the open hands do, a single deal leaves nothing to
// guess, and over several deals some guess does cost a trick. With planning on, the Expert
// stays the same under a seed and stops at once when asked.
#include "ai/expert.h"
#include "ai/expert_plan.h"
#include "ai/hidden.h"
#include "ai/match.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace orvane {
namespace {

struct Spot {
    PlanPosition position;
    std::vector<int> moves;
};

// `cards` in my hand, `deals` hands of the opponent drawn from the rest; when `follow`, the
// opponent has led a card of the rest.
Spot randomSpot(std::mt19937_64& rng, int cards, int deals, bool follow)
{
    std::vector<int> pack(kCardCount);
    std::iota(pack.begin(), pack.end(), kFirstCode);
    std::shuffle(pack.begin(), pack.end(), rng);
    Spot s;
    s.position.mine = maskOf(std::span<const int>(pack.data(), static_cast<std::size_t>(cards)));
    s.position.trump = static_cast<int>(rng() % 5);
    CardMask rest = kAllCards & ~s.position.mine;
    if (follow) {
        s.position.led = pack[static_cast<std::size_t>(cards)];
        s.position.leader = 1;
        rest &= ~bitOf(s.position.led);
    }
    for (int k = 0; k < deals; ++k) {
        s.position.opponents.push_back(drawCards(rest, follow ? cards - 1 : cards, rng));
        s.position.weights.push_back(1.0 + static_cast<double>(rng() % 3));
    }
    const TrumpTables& t = trumpTables(s.position.trump);
    int list[16];
    const CardMask ledBit = follow ? bitOf(s.position.led) : 0;
    const int n = runLeaders(legalMask(s.position.mine, s.position.led, t), s.position.mine, rest | ledBit, t, list);
    s.moves.assign(list, list + n);
    return s;
}

TEST(ExpertPlan, PlanningNeverPromisesMoreThanTheOpenHands)
{
    std::mt19937_64 rng(5);
    Solver solver(14);
    int guesses = 0; // spots where planning shows a card's open-handed value needs a guess
    for (int i = 0; i < 40; ++i) {
        const bool follow = i % 2 == 1;
        const Spot s = randomSpot(rng, 4 + i % 3, 6, follow);
        SCOPED_TRACE(testing::Message() << "spot " << i);
        std::vector<std::vector<int>> open(s.moves.size());
        for (const CardMask opponent : s.position.opponents) {
            const std::vector<int> v =
                solver.solveMoves(s.position.mine, opponent, s.position.leader, s.position.led, s.position.trump, s.moves);
            for (std::size_t m = 0; m < v.size(); ++m)
                open[m].push_back(v[m]);
        }
        // One planned card is the open-handed solve.
        EXPECT_EQ(planMoves(solver, s.position, s.moves, 1), open);
        // Deal by deal, the open hands know best: a plan takes no more.
        for (const int own : {2, 3}) {
            const std::vector<std::vector<int>> planned = planMoves(solver, s.position, s.moves, own);
            ASSERT_EQ(planned.size(), s.moves.size());
            bool less = false;
            for (std::size_t m = 0; m < planned.size(); ++m) {
                for (std::size_t k = 0; k < planned[m].size(); ++k) {
                    EXPECT_LE(planned[m][k], open[m][k]);
                    less = less || planned[m][k] < open[m][k];
                }
            }
            guesses += less ? 1 : 0;
        }
        // Alone, a deal leaves nothing to guess.
        PlanPosition one = s.position;
        one.opponents.resize(1);
        one.weights.resize(1);
        std::vector<std::vector<int>> first(open.size());
        for (std::size_t m = 0; m < open.size(); ++m)
            first[m] = {open[m][0]};
        EXPECT_EQ(planMoves(solver, one, s.moves, 3), first);
    }
    EXPECT_GT(guesses, 0);
}

TEST(ExpertPlan, APlanCutByItsLimitsGivesNothing)
{
    std::mt19937_64 rng(8);
    Solver solver(14);
    const Spot s = randomSpot(rng, 8, 16, false);
    ThinkLimits stopped;
    stopped.stop();
    solver.setLimits(&stopped);
    EXPECT_TRUE(planMoves(solver, s.position, s.moves, 2).empty());
}

ExpertSettings planning(int budgetMs)
{
    ExpertSettings s;
    s.playSamples = s.bidSamples = s.discardSamples = 8;
    s.budgetMs = budgetMs;
    s.planMoves = 2;
    s.planDeals = 8;
    return s;
}

TEST(ExpertPlan, APlanningExpertPlaysTheSameMatchUnderTheSameSeed)
{
    const auto play = [] {
        ExpertPolicy a(3, planning(0));
        ExpertPolicy b(4, planning(0));
        return playMatch({&a, &b}, MatchRules{1, 200}, 11);
    };
    const MatchRecord first = play();
    const MatchRecord second = play();
    ASSERT_EQ(first.hands.size(), second.hands.size());
    for (std::size_t h = 0; h < first.hands.size(); ++h)
        EXPECT_EQ(first.hands[h].tricksWon, second.hands[h].tricksWon) << "hand " << h;
    EXPECT_EQ(first.winner, second.winner);
}

TEST(ExpertPlan, APlanningExpertWithinABudgetPlaysLegalMatches)
{
    // So small a budget that planning is often cut off: the sampled choice stands then.
    ExpertPolicy a(5, planning(3));
    ExpertPolicy b(6, planning(3));
    EXPECT_NO_THROW(playMatch({&a, &b}, MatchRules{1, 200}, 12));
}

} // namespace
} // namespace orvane
