// Card codes and suit indexes: the vocabulary every other part of the game speaks.
// A card is 101..146: four blocks of eleven (4 up to the ace) then the two jokers.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace orvane {

constexpr int kFirstCode = 101;
constexpr int kLastCode = 146;
constexpr int kCardCount = 46;
constexpr int kRedJoker = 145;
constexpr int kBlackJoker = 146;

// First codes of the four suit blocks. The block order is not the suit-index order.
constexpr int kDiamonds = 101;
constexpr int kSpades = 112;
constexpr int kHearts = 123;
constexpr int kClubs = 134;

constexpr int kJackOffset = 7;
constexpr int kAceOffset = 10;

// Suit index of a contract: 0 no trumps, 1 heart, 2 diamond, 3 club, 4 spade.
// At the same level a lower index ranks higher.
constexpr int kNoTrumps = 0;
constexpr int kHeart = 1;
constexpr int kDiamond = 2;
constexpr int kClub = 3;
constexpr int kSpade = 4;

constexpr bool isCard(int c) { return c >= kFirstCode && c <= kLastCode; }
constexpr bool isJoker(int c) { return c == kRedJoker || c == kBlackJoker; }

// First code of the block holding c, or 0 for a joker or a non-card.
constexpr int blockOf(int c)
{
    if (c >= kDiamonds && c < kSpades)
        return kDiamonds;
    if (c >= kSpades && c < kHearts)
        return kSpades;
    if (c >= kHearts && c < kClubs)
        return kHearts;
    if (c >= kClubs && c < kRedJoker)
        return kClubs;
    return 0;
}

constexpr int aceOf(int block) { return block + kAceOffset; }
constexpr bool inBlock(int c, int block) { return block != 0 && blockOf(c) == block; }

// The block of the cards of a suit index (0 for no trumps).
constexpr int blockOfSuit(int suit)
{
    constexpr std::array<int, 5> blocks{0, kHearts, kDiamonds, kClubs, kSpades};
    return suit >= 0 && suit <= 4 ? blocks[static_cast<std::size_t>(suit)] : 0;
}

// The words shown in contract captions, by suit index.
constexpr std::array<std::string_view, 5> kSuitWords{"no trumps", "heart", "diamond", "club", "spade"};

inline std::string_view suitWord(int suit)
{
    return suit >= 0 && suit <= 4 ? kSuitWords[static_cast<std::size_t>(suit)] : std::string_view{};
}

// Accessible name of a card face: "Queen of hearts", "Red joker".
std::string cardName(int c);
// "Q♥", "10♠", "red joker": a card where room is short; the full name goes beside it
// for a screen reader.
std::string shortCardName(int c);

} // namespace orvane
