// A rule of thumb for the discard, and the worth of points near the target.
#include "ai/handvalue.h"

#include "rules/rules.h"

#include <algorithm>
#include <array>

namespace orvane {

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

double pointsWorth(int score, int points, int target)
{
    if (score + points >= target)
        return (target - score) + kMatchWinShare * target;
    return points;
}

} // namespace orvane
