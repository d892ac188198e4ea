// The rules of play: who takes a trick, which cards may follow a lead, what a contract
// is worth in each scoring table, and how bids compare in the bid dialog.
#include "rules/rules.h"

#include "rules/cards.h"
#include "rules/numbers.h"

#include <algorithm>
#include <array>

namespace orvane {

namespace {

constexpr bool isSuitContract(int trump) { return trump >= kHeart && trump <= kSpade; }

// Same-colour partner of a suit index: heart with diamond, club with spade.
constexpr int partnerSuit(int trump) { return trump % 2 == 1 ? trump + 1 : trump - 1; }

constexpr int kSuits = 5;

using PriceRow = std::array<int, kSuits>;
using PriceTable = std::array<PriceRow, kHighestLevel - kLowestLevel + 1>;

// The three scoring tables as the options dialog names them, rows by level 6..10,
// columns by suit index.
constexpr std::array<PriceTable, 3> kPrices{{
    // Traditional
    {{{120, 100, 80, 60, 40},
      {220, 200, 180, 160, 140},
      {320, 300, 280, 260, 240},
      {420, 400, 380, 360, 340},
      {520, 500, 480, 460, 440}}},
    // Original
    {{{120, 100, 80, 60, 40},
      {240, 200, 160, 120, 80},
      {360, 300, 240, 180, 120},
      {480, 400, 320, 240, 160},
      {600, 500, 400, 300, 200}}},
    // Reversed: diamonds dearer than hearts, spades dearer than clubs
    {{{120, 80, 100, 40, 60},
      {240, 160, 200, 80, 120},
      {360, 240, 300, 120, 180},
      {480, 320, 400, 160, 240},
      {600, 400, 500, 200, 300}}},
}};

} // namespace

int rightBower(int trump)
{
    return isSuitContract(trump) ? blockOfSuit(trump) + kJackOffset : 0;
}

int leftBower(int trump)
{
    return isSuitContract(trump) ? rightBower(partnerSuit(trump)) : 0;
}

bool isTrump(int c, int trump)
{
    if (!isSuitContract(trump))
        return false;
    return isJoker(c) || inBlock(c, blockOfSuit(trump)) || c == leftBower(trump);
}

int trumpRank(int c, int trump)
{
    if (!isTrump(c, trump))
        return -1;
    if (c == kBlackJoker)
        return 13;
    if (c == kRedJoker)
        return 12;
    if (c == rightBower(trump))
        return 11;
    if (c == leftBower(trump))
        return 10;
    // The jack has gone up to the bowers, so the queen, king and ace close the gap it leaves.
    const int offset = c - blockOfSuit(trump);
    return offset < kJackOffset ? offset : offset - 1;
}

Winner trickWinner(int led, int second, int trump)
{
    // A joker led is beaten only by the black joker over the red one, under any contract.
    if (isJoker(led))
        return led == kRedJoker && second == kBlackJoker ? Winner::Second : Winner::Led;

    // A led trump (the left bower included) asks for a higher trump.
    if (isTrump(led, trump))
        return trumpRank(second, trump) > trumpRank(led, trump) ? Winner::Second : Winner::Led;

    // A plain lead: its own block in plain order, even the left bower that sits in it.
    if (inBlock(second, blockOf(led)))
        return second > led ? Winner::Second : Winner::Led;
    if (isJoker(second) || isTrump(second, trump))
        return Winner::Second;
    return Winner::Led;
}

bool holdsBlock(std::span<const int> hand, int block)
{
    return std::any_of(hand.begin(), hand.end(), [block](int c) { return inBlock(c, block); });
}

std::vector<int> legalSet(std::span<const int> hand, int led, int trump, bool checkOn)
{
    std::vector<int> legal;
    legal.reserve(hand.size());
    const auto admit = [&](auto pred) {
        for (const int c : hand)
            if (pred(c))
                legal.push_back(c);
    };
    const auto anyCard = [](int) { return true; };
    const auto aTrump = [trump](int c) { return isTrump(c, trump); };

    // An unreadable led card cannot constrain the follow.
    if (!checkOn || !isCard(led)) {
        admit(anyCard);
        return legal;
    }
    const bool suitContract = isSuitContract(trump);
    if (isJoker(led)) {
        if (suitContract)
            admit(aTrump);
        else
            admit(anyCard);
        return legal;
    }
    // The check takes a led left bower by its printed block, unlike the trick winner.
    const int block = blockOf(led);
    if (suitContract && block == blockOfSuit(trump)) {
        admit(aTrump);
    } else if (holdsBlock(hand, block)) {
        admit([block](int c) { return inBlock(c, block); });
    } else if (suitContract) {
        admit(aTrump);
    } else {
        admit([](int c) { return isJoker(c); });
    }
    return legal;
}

bool mayPlay(int c, std::span<const int> legal)
{
    // A joker is never compulsory: a set of jokers alone binds nothing.
    const bool onlyJokers = std::all_of(legal.begin(), legal.end(), [](int v) { return v >= kRedJoker; });
    if (onlyJokers)
        return true;
    return std::find(legal.begin(), legal.end(), c) != legal.end();
}

int price(int table, int level, int suit)
{
    if (table < 1 || table > 3 || level < kLowestLevel || level > kHighestLevel || suit < 0 || suit >= kSuits)
        return 0;
    return kPrices[static_cast<std::size_t>(table - 1)][static_cast<std::size_t>(level - kLowestLevel)]
                  [static_cast<std::size_t>(suit)];
}

Bid bidOption(int n)
{
    if (n < 1 || n > kBidOptions)
        return {};
    return {kHighestLevel - (n - 1) / kSuits, (n - 1) % kSuits};
}

int optionOf(Bid b)
{
    if (b.level < kLowestLevel || b.level > kHighestLevel || b.suit < 0 || b.suit >= kSuits)
        return 0;
    return (kHighestLevel - b.level) * kSuits + b.suit + 1;
}

bool bidHigher(Bid a, Bid b)
{
    return a.level > b.level || (a.level == b.level && a.suit < b.suit);
}

std::array<bool, kBidOptions> narrowedOptions(Bid opponent)
{
    std::array<bool, kBidOptions> enabled{};
    // After a pass every option stays; otherwise only bids above the opponent's remain.
    for (int n = 1; n <= kBidOptions; ++n)
        enabled[static_cast<std::size_t>(n - 1)] = opponent.level == 0 || bidHigher(bidOption(n), opponent);
    return enabled;
}

int computerContractLevel(int r)
{
    r = std::clamp(r, 1, 10);
    if (r <= 5)
        return 7;
    if (r <= 7)
        return 6;
    if (r <= 9)
        return 8;
    return 9;
}

} // namespace orvane
