// The rules of play as pure functions over card codes and the trump: who takes a
// trick, which cards may follow, what a contract is worth, and how bids compare.
#pragma once

#include <array>
#include <span>
#include <vector>

namespace orvane {

enum class Winner { Led, Second };

// Right and left bower of a trump suit index; 0 under no trumps.
int rightBower(int trump);
int leftBower(int trump);

// One of the 14 trumps of a suit contract (never under no trumps).
bool isTrump(int c, int trump);

// Place of a trump in the trump order, 0 the lowest (the 4) to 13 the black joker; -1 otherwise.
int trumpRank(int c, int trump);

// Which of two distinct cards takes the trick under the contract's suit index.
Winner trickWinner(int led, int second, int trump);

// Does the hand hold a card of the block starting at `block` (a jack counts in its printed block)?
bool holdsBlock(std::span<const int> hand, int block);

// The cards of `hand` that may follow `led`, in hand order. With the check off every card is legal.
std::vector<int> legalSet(std::span<const int> hand, int led, int trump, bool checkOn);

// The click's decision: an empty legal set, or one of jokers alone, frees every card.
bool mayPlay(int c, std::span<const int> legal);

// Points of a contract in scoring table 1, 2 or 3; 0 for anything out of range.
int price(int table, int level, int suit);

// Bid option n (1..25) of the bid dialog: level 10 - (n-1)/5, suit index (n-1)%5.
struct Bid {
    int level = 0;
    int suit = 0;
    bool operator==(const Bid&) const = default;
};
constexpr int kBidOptions = 25;
Bid bidOption(int n);
int optionOf(Bid b); // 1..25, or 0 when b is no contract

// A bid is higher when its level is higher, or at the same level its suit index is lower.
bool bidHigher(Bid a, Bid b);

// Which options stay enabled once the opponent has bid (level 0 is a pass: all stay).
// Index 0 is option 1.
std::array<bool, kBidOptions> narrowedOptions(Bid opponent);

// Level of the computer's contract from a draw r of 1..10: 7 half the time, 6 and 8 a fifth, 9 a tenth.
int computerContractLevel(int r);

} // namespace orvane
