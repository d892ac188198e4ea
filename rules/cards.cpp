// Names of the cards, as screen readers and tests know them.
#include "rules/cards.h"

namespace orvane {

// Jokers are named first because blockOf gives 0 for them as well as for non-cards; what is left
// with block 0 reads "Card back".
std::string cardName(int c)
{
    if (c == kRedJoker)
        return "Red joker";
    if (c == kBlackJoker)
        return "Black joker";
    const int block = blockOf(c);
    if (block == 0)
        return "Card back";
    static constexpr std::array<const char*, 11> ranks{"4", "5", "6", "7", "8", "9", "10", "Jack", "Queen", "King", "Ace"};
    const char* suit = block == kDiamonds ? "diamonds" : block == kSpades ? "spades" : block == kHearts ? "hearts" : "clubs";
    // The offset in the block picks the rank: 131 lies in the hearts block from 123, so index 8
    // gives "Queen of hearts".
    return std::string(ranks[static_cast<std::size_t>(c - block)]) + " of " + suit;
}

// Takes the same steps as cardName, but a code outside the cards gives "?".
std::string shortCardName(int c)
{
    if (c == kRedJoker)
        return "red joker";
    if (c == kBlackJoker)
        return "black joker";
    const int block = blockOf(c);
    if (block == 0)
        return "?";
    static constexpr std::array<const char*, 11> ranks{"4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
    const char* suit = block == kDiamonds ? "\u2666" : block == kSpades ? "\u2660" : block == kHearts ? "\u2665" : "\u2663";
    // 118 is 6 past the first spade, 112, so the text is "10" followed by the spade sign.
    return std::string(ranks[static_cast<std::size_t>(c - block)]) + suit;
}

} // namespace orvane
