// Card ranking and the trick winner: the hand-picked cases, then every (led, second, trump)
// triple checked against the ranking stated in plain words.
#include "rules/cards.h"
#include "rules/rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace orvane {
namespace {

constexpr std::array<int, 4> kTrumpSuits{kHeart, kDiamond, kClub, kSpade};

// The trump orders, lowest first, as the rules of the game list them.
const std::array<std::vector<int>, 5> kTrumpOrder{{
    {},
    {123, 124, 125, 126, 127, 128, 129, 131, 132, 133, 108, 130, 145, 146},
    {101, 102, 103, 104, 105, 106, 107, 109, 110, 111, 130, 108, 145, 146},
    {134, 135, 136, 137, 138, 139, 140, 142, 143, 144, 119, 141, 145, 146},
    {112, 113, 114, 115, 116, 117, 118, 120, 121, 122, 141, 119, 145, 146},
}};

TEST(Bowers, JacksOfTheTrumpSuitAndItsColourPartner)
{
    struct Row {
        int trump, right, left;
    };
    const Row rows[] = {{kNoTrumps, 0, 0}, {kHeart, 130, 108}, {kDiamond, 108, 130}, {kClub, 141, 119}, {kSpade, 119, 141}};
    for (const Row& r : rows) {
        EXPECT_EQ(rightBower(r.trump), r.right) << r.trump;
        EXPECT_EQ(leftBower(r.trump), r.left) << r.trump;
    }
}

TEST(TrumpOrder, FourteenTrumpsInTheListedOrderAndNoneUnderNoTrumps)
{
    for (int c = kFirstCode; c <= kLastCode; ++c) {
        EXPECT_FALSE(isTrump(c, kNoTrumps)) << c;
        EXPECT_EQ(trumpRank(c, kNoTrumps), -1) << c;
    }
    for (const int trump : kTrumpSuits) {
        const auto& order = kTrumpOrder[static_cast<std::size_t>(trump)];
        for (int c = kFirstCode; c <= kLastCode; ++c) {
            const auto it = std::find(order.begin(), order.end(), c);
            const int expected = it == order.end() ? -1 : static_cast<int>(it - order.begin());
            EXPECT_EQ(isTrump(c, trump), expected >= 0) << "card " << c << " trump " << trump;
            EXPECT_EQ(trumpRank(c, trump), expected) << "card " << c << " trump " << trump;
        }
    }
}

struct TrickCase {
    int led, second, trump;
    Winner winner;
};

std::string describe(const TrickCase& t)
{
    return std::to_string(t.led) + " led, " + std::to_string(t.second) + " second, trump " + std::to_string(t.trump);
}

TEST(TrickWinner, HandPickedCases)
{
    constexpr auto L = Winner::Led;
    constexpr auto S = Winner::Second;
    const std::vector<TrickCase> cases{
        // jokers under no trumps
        {145, 146, kNoTrumps, S},
        {146, 145, kNoTrumps, L},
        {111, 145, kNoTrumps, S},
        {144, 146, kNoTrumps, S},
        {101, 146, kNoTrumps, S},
        {145, 133, kNoTrumps, L},
        {146, 122, kNoTrumps, L},
        // hearts: the led left bower is a trump
        {108, 107, kHeart, L},
        {108, 133, kHeart, L},
        {108, 130, kHeart, S},
        {108, 145, kHeart, S},
        {108, 146, kHeart, S},
        {108, 144, kHeart, L},
        {108, 137, kHeart, L},
        // hearts: the left bower played second
        {107, 108, kHeart, S},
        {109, 108, kHeart, L},
        {122, 108, kHeart, S},
        // diamonds: 130 led beats all but the right bower and the jokers
        {130, 108, kDiamond, S},
        {130, 145, kDiamond, S},
        {130, 146, kDiamond, S},
        {130, 122, kDiamond, L},
        {130, 133, kDiamond, L},
        {130, 144, kDiamond, L},
        {130, 111, kDiamond, L},
        // clubs: the two bowers and the jokers
        {141, 145, kClub, S},
        {141, 146, kClub, S},
        {141, 119, kClub, L},
        {119, 141, kClub, S},
        {119, 145, kClub, S},
        {119, 146, kClub, S},
        // spades: 141 led
        {141, 119, kSpade, S},
        {141, 145, kSpade, S},
        {141, 146, kSpade, S},
        {141, 133, kSpade, L},
        {141, 111, kSpade, L},
        {141, 144, kSpade, L},
        // the 4 of trumps beats a plain ace; a plain 4 beats the ace of another plain suit
        {111, 123, kHeart, S},
        {122, 101, kDiamond, S},
        {133, 134, kClub, S},
        {144, 112, kSpade, S},
        {101, 122, kHeart, L},
        {112, 144, kDiamond, L},
        {123, 111, kClub, L},
        {134, 133, kSpade, L},
        // spades against diamonds both ways
        {111, 112, kSpade, S},
        {112, 111, kSpade, L},
    };
    for (const TrickCase& t : cases)
        EXPECT_EQ(trickWinner(t.led, t.second, t.trump), t.winner) << describe(t);

    // 130 led under diamonds beats every card of spades, hearts and clubs; 141 led under
    // spades beats every card of hearts, diamonds and clubs.
    for (int c = kFirstCode; c < kRedJoker; ++c) {
        if (c != 130 && blockOf(c) != kDiamonds) {
            EXPECT_EQ(trickWinner(130, c, kDiamond), Winner::Led) << c;
        }
        if (c != 141 && blockOf(c) != kSpades) {
            EXPECT_EQ(trickWinner(141, c, kSpade), Winner::Led) << c;
        }
    }
}

// Every pair of distinct cards under every contract, against the ranking in plain words.
TEST(TrickWinner, EveryTripleFollowsTheRanking)
{
    int checked = 0;
    for (int trump = kNoTrumps; trump <= kSpade; ++trump) {
        for (int led = kFirstCode; led <= kLastCode; ++led) {
            for (int second = kFirstCode; second <= kLastCode; ++second) {
                if (second == led)
                    continue;
                ++checked;
                const Winner w = trickWinner(led, second, trump);
                const int winner = w == Winner::Led ? led : second;
                const TrickCase t{led, second, trump, w};

                if (isJoker(led)) {
                    // A joker led wins unless the red one meets the black.
                    EXPECT_EQ(winner, led == kRedJoker && second == kBlackJoker ? second : led) << describe(t);
                    continue;
                }
                if (trump == kNoTrumps) {
                    if (isJoker(second))
                        EXPECT_EQ(winner, second) << describe(t);
                    else if (blockOf(second) == blockOf(led))
                        EXPECT_EQ(winner, std::max(led, second)) << describe(t);
                    else
                        EXPECT_EQ(winner, led) << describe(t);
                    continue;
                }
                const bool ledTrump = isTrump(led, trump);
                const bool secondTrump = isTrump(second, trump);
                if (ledTrump && secondTrump) {
                    // Two trumps: the trump order decides, whoever led.
                    EXPECT_EQ(winner, trumpRank(led, trump) > trumpRank(second, trump) ? led : second) << describe(t);
                    EXPECT_EQ(trickWinner(second, led, trump) == Winner::Led ? second : led, winner) << describe(t);
                } else if (ledTrump) {
                    EXPECT_EQ(winner, led) << describe(t);
                } else if (secondTrump) {
                    // A trump beats a plain lead, except the left bower following its printed suit.
                    const bool followsAsJack = second == leftBower(trump) && blockOf(second) == blockOf(led);
                    EXPECT_EQ(winner, followsAsJack ? std::max(led, second) : second) << describe(t);
                } else if (blockOf(second) == blockOf(led)) {
                    EXPECT_EQ(winner, std::max(led, second)) << describe(t);
                } else {
                    // A card of a third plain suit never wins.
                    EXPECT_EQ(winner, led) << describe(t);
                }
            }
        }
    }
    EXPECT_EQ(checked, 46 * 45 * 5);
}

TEST(HoldsBlock, AJackCountsInItsPrintedBlock)
{
    const std::vector<int> hand{108, 141, 145};
    EXPECT_TRUE(holdsBlock(hand, kDiamonds));
    EXPECT_TRUE(holdsBlock(hand, kClubs));
    EXPECT_FALSE(holdsBlock(hand, kHearts));
    EXPECT_FALSE(holdsBlock(hand, kSpades));
    EXPECT_FALSE(holdsBlock(hand, 0)); // the jokers are in no block
}

} // namespace
} // namespace orvane
