// Contract prices in the three scoring tables, the bid order, the narrowing of the bid
// dialog after the opponent's bid, and the level of the computer's contract.
#include "rules/cards.h"
#include "rules/rules.h"

#include <gtest/gtest.h>

#include <map>

namespace orvane {
namespace {

TEST(Price, EveryEntryFollowsItsTableFormula)
{
    // The Reversed table swaps heart with diamond and club with spade.
    constexpr int swapped[5] = {0, 2, 1, 4, 3};
    for (int level = 6; level <= 10; ++level) {
        for (int suit = 0; suit <= 4; ++suit) {
            EXPECT_EQ(price(1, level, suit), 100 * level - 480 - 20 * suit) << level << " " << suit;
            EXPECT_EQ(price(2, level, suit), 20 * (level - 5) * (6 - suit)) << level << " " << suit;
            EXPECT_EQ(price(3, level, suit), 20 * (level - 5) * (6 - swapped[suit])) << level << " " << suit;
        }
    }
}

TEST(Price, NamedContracts)
{
    struct Row {
        int table, level, suit, points;
    };
    const Row rows[] = {
        {3, 6, kHeart, 80},       {3, 6, kDiamond, 100},  {1, 10, kNoTrumps, 520}, {2, 10, kNoTrumps, 600},
        {3, 10, kNoTrumps, 600},  {2, 8, kSpade, 120},    {1, 7, kNoTrumps, 220},  {1, 6, kSpade, 40},
        {3, 10, kClub, 200},      {3, 10, kSpade, 300},   {2, 9, kClub, 240},
    };
    for (const Row& r : rows)
        EXPECT_EQ(price(r.table, r.level, r.suit), r.points) << r.table << " " << r.level << " " << r.suit;
}

TEST(Price, OutOfRangeIsWorthNothing)
{
    const int bad[][3] = {{0, 8, 0}, {4, 8, 0}, {1, 5, 0}, {1, 11, 0}, {1, 0, 0}, {2, 8, -1}, {2, 8, 5}, {-1, -1, -1}};
    for (const auto& b : bad)
        EXPECT_EQ(price(b[0], b[1], b[2]), 0) << b[0] << " " << b[1] << " " << b[2];
}

TEST(BidOptions, NumberingRunsFromTenNoTrumpsToSixSpade)
{
    EXPECT_EQ(bidOption(1).level, 10);
    EXPECT_EQ(bidOption(1).suit, kNoTrumps);
    EXPECT_EQ(bidOption(13).level, 8);
    EXPECT_EQ(bidOption(13).suit, kDiamond);
    EXPECT_EQ(bidOption(25).level, 6);
    EXPECT_EQ(bidOption(25).suit, kSpade);
    for (int n = 1; n <= kBidOptions; ++n)
        EXPECT_EQ(optionOf(bidOption(n)), n);
    EXPECT_EQ(bidOption(0).level, 0);
    EXPECT_EQ(bidOption(26).level, 0);
    EXPECT_EQ(optionOf(Bid{0, 3}), 0);
    EXPECT_EQ(optionOf(Bid{11, 0}), 0);
    EXPECT_EQ(optionOf(Bid{8, 5}), 0);
}

TEST(BidOrder, HigherLevelThenLowerSuitIndex)
{
    EXPECT_TRUE(bidHigher({7, kSpade}, {6, kNoTrumps}));
    EXPECT_TRUE(bidHigher({8, kNoTrumps}, {8, kHeart}));
    EXPECT_TRUE(bidHigher({8, kHeart}, {8, kDiamond}));
    EXPECT_TRUE(bidHigher({8, kClub}, {8, kSpade}));
    EXPECT_FALSE(bidHigher({8, kDiamond}, {8, kDiamond}));
    EXPECT_FALSE(bidHigher({6, kNoTrumps}, {7, kSpade}));
    // The dialog lists the options from the highest bid down, so option order is bid order.
    for (int a = 1; a <= kBidOptions; ++a)
        for (int b = 1; b <= kBidOptions; ++b)
            EXPECT_EQ(bidHigher(bidOption(a), bidOption(b)), a < b) << a << " " << b;
}

TEST(Narrowing, OnlyHigherBidsRemain)
{
    const auto afterPass = narrowedOptions({0, kSpade});
    for (const bool on : afterPass)
        EXPECT_TRUE(on);

    const auto afterTopBid = narrowedOptions({10, kNoTrumps});
    for (const bool on : afterTopBid)
        EXPECT_FALSE(on);

    // After 8 diamond: 8 no trumps, 8 heart and the levels 9 and 10 (options 1 to 12).
    const auto after8Diamond = narrowedOptions({8, kDiamond});
    for (int n = 1; n <= kBidOptions; ++n)
        EXPECT_EQ(after8Diamond[static_cast<std::size_t>(n - 1)], n <= 12) << n;

    // After the lowest bid only 6 spade itself is gone.
    const auto after6Spade = narrowedOptions({6, kSpade});
    for (int n = 1; n <= kBidOptions; ++n)
        EXPECT_EQ(after6Spade[static_cast<std::size_t>(n - 1)], n < 25) << n;

    for (int bid = 1; bid <= kBidOptions; ++bid) {
        const auto enabled = narrowedOptions(bidOption(bid));
        for (int n = 1; n <= kBidOptions; ++n)
            EXPECT_EQ(enabled[static_cast<std::size_t>(n - 1)], n < bid) << "after option " << bid << ", option " << n;
    }
}

TEST(ComputerContract, SevenHalfTheTimeNeverTen)
{
    const int expected[] = {0, 7, 7, 7, 7, 7, 6, 6, 8, 8, 9};
    std::map<int, int> counts;
    for (int r = 1; r <= 10; ++r) {
        EXPECT_EQ(computerContractLevel(r), expected[r]) << r;
        ++counts[computerContractLevel(r)];
    }
    EXPECT_EQ(counts, (std::map<int, int>{{6, 2}, {7, 5}, {8, 2}, {9, 1}}));
    // A draw outside 1..10 still gives a contract the computer can take.
    for (const int r : {-5, 0, 11, 1000}) {
        const int level = computerContractLevel(r);
        EXPECT_GE(level, 6);
        EXPECT_LE(level, 9);
    }
}

} // namespace
} // namespace orvane
