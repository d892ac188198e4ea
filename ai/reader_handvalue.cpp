// The reader's rule of thumb for the discard, worth of points and quick count, frozen.
#include "ai/reader_handvalue.h"

#include "rules/rules.h"

#include <algorithm>
#include <array>
#include <functional>

namespace orvane::reader {

namespace {

// Reaching the target is worth this share of the target on top of the points themselves.
constexpr double kMatchWinShare = 0.5;
constexpr int kTrumpKeep = 1000;
constexpr int kAceKeep = 60;

} // namespace

CardMask keepByRule(CardMask hand, int trump, int lengthWeight)
{
    const TrumpTables& t = trumpTables(trump);
    std::array<int, 4> length{};
    const std::array<int, 4> blocks{kDiamonds, kSpades, kHearts, kClubs};
    for (std::size_t b = 0; b < blocks.size(); ++b)
        length[b] = cardCount(hand & blockMask(blocks[b]) & ~t.trumps);

    struct Scored {
        int card;
        int keep;
    };
    std::vector<Scored> cards;
    for (const int c : cardsOf(hand)) {
        int keep = 0;
        if ((t.trumps & bitOf(c)) != 0) {
            keep = kTrumpKeep + trumpRank(c, trump);
        } else if (isJoker(c)) {
            keep = kTrumpKeep + 20;
        } else {
            const int rank = c - blockOf(c);
            const auto b = static_cast<std::size_t>(std::find(blocks.begin(), blocks.end(), blockOf(c)) - blocks.begin());
            keep = 10 * rank + (rank == kAceOffset ? kAceKeep : 0) + lengthWeight * length[b];
        }
        cards.push_back({c, keep});
    }
    std::stable_sort(cards.begin(), cards.end(), [](const Scored& a, const Scored& b) { return a.keep > b.keep; });
    CardMask keep = 0;
    for (std::size_t i = 0; i < cards.size() && i < 10; ++i)
        keep |= bitOf(cards[i].card);
    return keep;
}

std::array<double, kHandFeatures> handFeatures(CardMask hand, int trump)
{
    const TrumpTables& t = trumpTables(trump);
    std::array<double, kHandFeatures> f{};
    f[0] = 1.0;
    std::array<int, 4> lengths{};
    int i = 0;
    for (const int block : {kDiamonds, kSpades, kHearts, kClubs})
        lengths[static_cast<std::size_t>(i++)] = cardCount(hand & blockMask(block) & ~t.trumps);
    if (trump != kNoTrumps) {
        // Trumps, the strength of the high ones, side aces and kings, and short side suits.
        const CardMask trumps = hand & t.trumps;
        f[1] = cardCount(trumps);
        for (const int c : cardsOf(trumps))
            f[2] += std::max(0, trumpRank(c, trump) - 7);
        for (const int c : cardsOf(hand & ~t.trumps)) {
            const int rank = c - blockOf(c);
            f[3] += rank == kAceOffset ? 1 : 0;
            f[4] += rank == kAceOffset - 1 ? 1 : 0;
        }
        const int trumpBlock = blockOfSuit(trump);
        i = 0;
        for (const int block : {kDiamonds, kSpades, kHearts, kClubs}) {
            const int n = lengths[static_cast<std::size_t>(i++)];
            if (block == trumpBlock)
                continue;
            f[5] += n == 0 ? 1 : 0;
            f[6] += n == 1 ? 1 : 0;
        }
        f[7] = f[1] * f[1];
    } else {
        // Jokers, aces, kings, queens, and the two longest suits.
        f[1] = cardCount(hand & kJokers);
        for (const int c : cardsOf(hand & ~kJokers)) {
            const int rank = c - blockOf(c);
            f[2] += rank == kAceOffset ? 1 : 0;
            f[3] += rank == kAceOffset - 1 ? 1 : 0;
            f[4] += rank == kAceOffset - 2 ? 1 : 0;
        }
        std::sort(lengths.begin(), lengths.end(), std::greater<>());
        f[5] = lengths[0];
        f[6] = lengths[1];
        f[7] = lengths[0] * lengths[0];
    }
    return f;
}

double quickTricks(CardMask hand, int trump, bool kittyToCome)
{
    // Least-squares weights over 3000 random hands, three solved deals each (holder leading,
    // the kitty discarded by rule); the count misses a solved deal by about one trick.
    static constexpr std::array<std::array<double, kHandFeatures>, 4> kWeights{{
        {5.231, 1.100, 0.773, 0.492, 0.281, -0.227, -0.020, 0.039}, // no trumps, kitty to come
        {4.132, 0.801, 0.109, 0.490, 0.274, 0.290, 0.112, -0.057},  // suit, kitty to come
        {2.196, 1.198, 0.943, 0.693, 0.488, 0.287, -0.021, -0.017}, // no trumps, kitty taken in
        {1.726, 0.665, 0.143, 0.709, 0.523, 0.247, -0.053, -0.008}, // suit, kitty taken in
    }};
    const auto& w = kWeights[static_cast<std::size_t>((kittyToCome ? 0 : 2) + (trump != kNoTrumps ? 1 : 0))];
    const std::array<double, kHandFeatures> f = handFeatures(hand, trump);
    double tricks = 0;
    for (std::size_t k = 0; k < f.size(); ++k)
        tricks += w[k] * f[k];
    return std::clamp(tricks, 0.0, 10.0);
}

double pointsWorth(int score, int points, int target)
{
    if (score + points >= target)
        return (target - score) + kMatchWinShare * target;
    return points;
}

} // namespace orvane::reader
