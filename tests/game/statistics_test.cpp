// The player's record: whole matches counted hand by hand agree with the matches' own scores
// and contracts, each opponent keeps its own record, and a reset forgets everything.
#include "game/statistics.h"
#include "played.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(Statistics, WholeMatchesAreCountedAsTheirHandsSay)
{
    Statistics stats;
    PlayerRecord expected;      // counted here from the matches' own totals
    int largestMargin = -1;
    for (const std::uint64_t seed : {31u, 32u, 33u, 34u, 35u, 36u}) {
        const Match match = testing::playedMatch(seed);
        for (const HandRecord& hand : match.hands())
            stats.handScored(Against::Expert, hand);
        stats.matchOver(Against::Expert, match);

        ++expected.matchesPlayed;
        expected.handsPlayed += static_cast<int>(match.hands().size());
        // Only the scorer of a hand gains, from a score of 0: each side's points are its final score.
        expected.points[0] += match.score(Seat::Local);
        expected.points[1] += match.score(Seat::Opponent);
        for (const HandRecord& hand : match.hands()) {
            ++expected.contractsHeld[at(*hand.holder)];
            if (hand.tricksWon[at(*hand.holder)] >= hand.contract.level)
                ++expected.contractsMade[at(*hand.holder)];
        }
        if (match.winner() == Seat::Local) {
            ++expected.matchesWon;
            const int margin = match.score(Seat::Local) - match.score(Seat::Opponent);
            if (margin > largestMargin) {
                largestMargin = margin;
                expected.bestMatch = match.scores();
            }
        }
    }
    ASSERT_GT(expected.matchesWon, 0);
    ASSERT_LT(expected.matchesWon, expected.matchesPlayed);
    EXPECT_EQ(stats.of(Against::Expert), expected);
    EXPECT_EQ(stats.of(Against::Expert).bestMargin(), largestMargin);
    EXPECT_DOUBLE_EQ(stats.of(Against::Expert).pointsPerHand(Seat::Local), double(expected.points[0]) / expected.handsPlayed);
    EXPECT_EQ(stats.of(Against::Classic), PlayerRecord{});
    EXPECT_EQ(stats.of(Against::Network), PlayerRecord{});

    // A match not over counts its hands but not itself.
    const Match unfinished = testing::playedMatch(37);
    const std::vector<Action>& log = unfinished.log();
    const Match half = Match::replay(unfinished.terms(), {log.begin(), log.begin() + static_cast<std::ptrdiff_t>(log.size() / 2)});
    ASSERT_FALSE(half.over());
    stats.matchOver(Against::Classic, half);
    EXPECT_EQ(stats.of(Against::Classic).matchesPlayed, 0);

    stats.reset();
    EXPECT_EQ(stats, Statistics{});
}

} // namespace
} // namespace orvane
