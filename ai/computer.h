// The computer's choice of card: a fixed rule over its hand, the led card and the trump,
// with no chance and no memory.
#pragma once

#include <span>
#include <vector>

namespace orvane {

// The code the computer compares a card by: under a suit contract the four top trumps
// (left bower, right bower, red joker, black joker) take the jack..ace of the trump block.
int workingCode(int c, int trump);

// Code of the ace of its block minus the code; a joker counts from 144 (-1, -2).
int gap(int code);

struct ComputerChoice {
    int index = 0;          // index in the hand of the card to play
    std::vector<int> gaps;  // the working values written while choosing, for the debug view
};

// Lead from `hand` (opponentHand items while tricks are left). The hand is never empty.
ComputerChoice computerLead(std::span<const int> hand, int trump);

// Follow the led card from `hand`.
ComputerChoice computerFollow(std::span<const int> hand, int led, int trump);

} // namespace orvane
