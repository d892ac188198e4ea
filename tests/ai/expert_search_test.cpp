// The Expert's sampling and stopping: distinct deals the likeliest first, weighted means that
// stand for the whole pool, and an early stop that keeps its risk however often it looks.
#include "ai/expert_search.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace orvane {
namespace {

using Deal = ExpertPolicy::WeightedDeal;

TEST(ExpertSearch, DealsComeOnceEachAndTheLikeliestFirst)
{
    std::mt19937_64 rng(3);
    // Deal 1 drawn three times into the pool counts three times; deal 4 is far likelier.
    const std::vector<Deal> pool{{1, 0, 1.0}, {2, 0, 1.0}, {1, 0, 1.0}, {3, 7, 1.0}, {1, 0, 1.0}, {4, 0, 1000.0}, {3, 8, 1.0}};
    DealDraw draw(pool, rng);
    EXPECT_EQ(draw.size(), 5u);
    std::set<std::pair<CardMask, CardMask>> seen;
    const Deal* first = draw.next();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->opponent, 4u);
    double previous = draw.floor();
    for (int i = 1; i < 5; ++i) {
        const Deal* d = draw.next();
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(seen.insert({d->opponent, d->kitty}).second);
        if (d->opponent == 1) {
            EXPECT_EQ(d->weight, 3.0);
        }
        EXPECT_LE(draw.floor(), previous);
        previous = draw.floor();
    }
    EXPECT_EQ(draw.next(), nullptr);
    EXPECT_EQ(draw.floor(), 0.0);
}

TEST(ExpertSearch, MeansWeighEachDealByItsWeightOrTheFloor)
{
    OptionSums sums(2);
    sums.addDeal(3.0, std::vector<int>{4, 1});
    sums.addDeal(1.0, std::vector<int>{0, 1});
    EXPECT_DOUBLE_EQ(sums.mean(0), 3.0);
    EXPECT_EQ(sums.best(), 0u);
    // Below the floor a deal stands for as many as the floor says: both count alike.
    sums.setFloor(5.0);
    EXPECT_DOUBLE_EQ(sums.mean(0), 2.0);
    EXPECT_EQ(sums.weights(), (std::vector<double>{5.0, 5.0}));
}

TEST(ExpertSearch, EachLookIsHeldToAStricterTest)
{
    struct Case {
        int look;
        std::size_t others;
        double low;
        double high;
    };
    // risk 0.05: the first look spends 0.025 (z 1.96), the tenth 0.05 / 110.
    const Case cases[] = {{1, 1, 1.95, 1.97}, {2, 1, 2.39, 2.41}, {10, 1, 3.31, 3.33}, {1, 4, 2.49, 2.51}};
    for (const Case& c : cases)
        EXPECT_GT(lookThreshold(0.05, c.look, c.others), c.low) << c.look << " " << c.others;
    for (const Case& c : cases)
        EXPECT_LT(lookThreshold(0.05, c.look, c.others), c.high) << c.look << " " << c.others;
}

// Two options as good as each other: a clock that looks again and again must still stop on
// chance no more often than its risk; one option clearly better is settled early.
TEST(ExpertSearch, LookingAgainAndAgainKeepsTheRisk)
{
    ExpertSettings s;
    s.budgetMs = 1'000'000;
    s.maxSamples = 400;
    s.stopRisk = 0.05;
    Solver solver(4);
    std::mt19937_64 rng(11);
    std::normal_distribution<double> noise(0.0, 1.0);
    for (const double lead : {0.0, 0.6}) {
        int early = 0;
        constexpr int kTrials = 300;
        for (int trial = 0; trial < kTrials; ++trial) {
            DecisionClock clock(s, 24, nullptr, solver);
            OptionSums sums(2);
            while (clock.more(sums, 0.0))
                sums.addDeal(1.0, std::vector<double>{lead + noise(rng), noise(rng)});
            early += sums.deals() < s.maxSamples;
        }
        if (lead == 0.0)
            EXPECT_LE(early, kTrials * 8 / 100);
        else
            EXPECT_GE(early, kTrials * 95 / 100);
    }
}

// The counts are meant for one budget: a decision given ten times as long solves ten times the
// deals before a clear choice may stop it, one given that budget or less the counts alone.
TEST(ExpertSearch, MoreTimeThanTheCountsAreMeantForBuysMoreDeals)
{
    struct Case {
        int countsBudgetMs;
        int budgetMs;
        int least;
    };
    const Case cases[] = {{0, 1000, 24}, {100, 100, 24}, {100, 50, 24}, {100, 1000, 240}};
    Solver solver(4);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.countsBudgetMs << " ms counts, " << c.budgetMs << " ms budget");
        ExpertSettings s;
        s.budgetMs = c.budgetMs;
        s.countsBudgetMs = c.countsBudgetMs;
        DecisionClock clock(s, 24, nullptr, solver);
        OptionSums sums(2);
        // One option far ahead in every deal: settled as soon as it may be.
        while (clock.more(sums, 0.05))
            sums.addDeal(1.0, std::vector<double>{5.0 + (sums.deals() % 2), 0.0});
        // The time left is read as the clock starts: a busy machine may take a hair off it.
        EXPECT_GE(sums.deals(), c.least - c.least / 100);
        EXPECT_LT(sums.deals(), c.least + c.least / 2);
    }
}

// Only the contract scores: a card's tricks count, and the weight on top once they reach what
// the side still needs, unless the contract is already settled either way.
TEST(ExpertSearch, TricksThatReachTheContractCountTheWeightOnTop)
{
    struct Case {
        double weight;
        int needed;
        int left;
        int tricks;
        double worth;
    };
    const Case cases[] = {
        {10, 4, 8, 3, 3},   // one short: the tricks alone
        {10, 4, 8, 4, 14},  // exactly enough
        {10, 4, 8, 7, 17},  // more than enough: the weight once
        {10, 0, 8, 5, 5},   // made already: nothing more to win
        {10, 9, 8, 8, 8},   // beyond reach: nothing more to lose
        {0, 4, 8, 6, 6},    // no weight: tricks as before
    };
    for (const Case& c : cases) {
        const ContractAim aim(c.weight, c.needed, c.left);
        EXPECT_EQ(aim(c.tricks), c.worth) << c.weight << " " << c.needed << " " << c.left << " " << c.tricks;
        EXPECT_EQ(aim.aims(), c.weight != 0 && c.needed > 0 && c.needed <= c.left);
    }
}

} // namespace
} // namespace orvane
