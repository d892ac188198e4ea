// The player's record: whole matches counted hand by hand agree with the matches' own scores
// and contracts, each opponent keeps its own record, and a reset forgets everything.
#include "game/statistics.h"
#include "played.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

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

// What another run kept, added to what this one counted: counts add up, the best match is the
// better of the two, and a count near the top of int (a file edited by hand) stays there.
TEST(Statistics, RecordsKeptApartAddUp)
{
    Statistics kept;
    kept.of(Against::Classic).handsPlayed = 10;
    kept.of(Against::Classic).points = {300, 200};
    kept.of(Against::Classic).bestMatch = {510, 300};
    kept.of(Against::Expert).matchesPlayed = std::numeric_limits<int>::max() - 1;
    Statistics added;
    added.of(Against::Classic).handsPlayed = 3;
    added.of(Against::Classic).points = {40, 0};
    added.of(Against::Classic).bestMatch = {500, 100};
    added.of(Against::Expert).matchesPlayed = 5;
    kept.add(added);
    EXPECT_EQ(kept.of(Against::Classic).handsPlayed, 13);
    EXPECT_EQ(kept.of(Against::Classic).points, (std::array<int, 2>{340, 200}));
    EXPECT_EQ(kept.of(Against::Classic).bestMatch, (std::array<int, 2>{500, 100}));
    EXPECT_EQ(kept.of(Against::Expert).matchesPlayed, std::numeric_limits<int>::max());
    EXPECT_EQ(kept.of(Against::Network), PlayerRecord{});
}

} // namespace
} // namespace orvane
