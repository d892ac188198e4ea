// Sets of cards as 64-bit masks over the 46 codes, and the rules of play restated over
// them for the search: which cards may follow, and which second cards take a trick.
#pragma once

#include "rules/cards.h"

#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

namespace orvane {

using CardMask = std::uint64_t;

constexpr CardMask bitOf(int card) { return CardMask{1} << (card - kFirstCode); }
constexpr CardMask kAllCards = (CardMask{1} << kCardCount) - 1;
constexpr CardMask kJokers = bitOf(kRedJoker) | bitOf(kBlackJoker);

inline int cardCount(CardMask m) { return std::popcount(m); }
inline int lowestCard(CardMask m) { return std::countr_zero(m) + kFirstCode; }

CardMask maskOf(std::span<const int> cards);
std::vector<int> cardsOf(CardMask m);

// The printed block of a card's block (a jack in its printed block), for any code of it.
CardMask blockMask(int block);

// Everything that depends on the contract's suit, worked out once per suit.
struct TrumpTables {
    int trump = kNoTrumps;
    CardMask trumps = 0;                       // the 14 trumps, none under no trumps
    std::array<CardMask, kCardCount> beatenBy{}; // second cards that take the trick from each led card
    std::array<int, kCardCount> power{};       // rough strength of a card, for move ordering
    // Runs of cards that behave alike: within a chain (ordered low to high), two members in
    // one hand with no card of the other hand between them are worth the same.
    struct Chain {
        std::vector<int> order;
        CardMask members = 0;
    };
    std::vector<Chain> chains;
};

const TrumpTables& trumpTables(int trump);

// Cards of `hand` that may follow `led` (0: leading, every card), by the rules check.
CardMask legalMask(CardMask hand, int led, const TrumpTables& t);

// The lowest card of each run of `legal` cards of `own` that no card of `other` splits:
// the cards worth trying, the others of a run being worth the same. Returns their count.
int runLeaders(CardMask legal, CardMask own, CardMask other, const TrumpTables& t, int* out);

inline bool secondWins(int led, int second, const TrumpTables& t)
{
    return (t.beatenBy[static_cast<std::size_t>(led - kFirstCode)] & bitOf(second)) != 0;
}

} // namespace orvane
