// The chance of winning the match from a score: even at even scores, sure at the target, and
// higher the nearer my side is to it and the farther the opponent.
#include "ai/matchodds.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(MatchOdds, EvenScoresAreEvenAndTheTargetDecides)
{
    for (const int table : {1, 2, 3}) {
        for (const int target : {100, 500, 1000}) {
            SCOPED_TRACE(testing::Message() << "table " << table << ", target " << target);
            const MatchOdds odds(table, target);
            for (const int score : {0, target / 2, target - 20})
                EXPECT_NEAR(odds.win(score, score), 0.5, 1e-9);
            EXPECT_EQ(odds.win(target, 0), 1.0);
            EXPECT_EQ(odds.win(target + 100, target - 10), 1.0);
            EXPECT_EQ(odds.win(0, target), 0.0);
            // Either side's chance is the other's complement.
            EXPECT_NEAR(odds.win(120, 340 % target) + odds.win(340 % target, 120), 1.0, 1e-9);
        }
    }
}

TEST(MatchOdds, NearerTheTargetIsLikelier)
{
    const MatchOdds odds(1, 500);
    for (int mine = 0; mine < 500; mine += 20) {
        // Never less likely for a higher score of mine, or a lower one of the opponent's; once
        // any contract reaches the target, a few points more change nothing.
        EXPECT_GE(odds.win(mine + 20, 200), odds.win(mine, 200)) << mine;
        EXPECT_LE(odds.win(200, mine + 20), odds.win(200, mine)) << mine;
    }
    EXPECT_GT(odds.win(300, 200), odds.win(200, 200) + 0.05);
    // A side one contract from the target is far ahead of one that needs two.
    EXPECT_GT(odds.win(400, 200), 0.6);
    EXPECT_LT(odds.win(0, 400), 0.25);
}

} // namespace
} // namespace orvane
