// What one seat at the table has seen of a hand: the only thing any opponent, hint or bot
// decides from. The match derives it for a seat; nothing else builds one.
#pragma once

#include "rules/cards.h"
#include "rules/rules.h"

#include <optional>
#include <vector>

namespace orvane {

// One card on the table, with who put it there.
struct PlayedCard {
    int card = 0;
    bool mine = false;
};

// Everything a seat may know, and nothing more: never the opponent's hand, the kitty it did
// not take, or the twenty cards that sit out.
struct SeatView {
    std::vector<int> hand;           // own cards now (16 while discarding, in the order received)
    int trump = kNoTrumps;           // the contract's suit index (meaningless while bidding)
    int level = 0;                   // the contract's level, 0 while bidding
    bool holdsContract = false;      // this seat holds the contract
    std::vector<int> kitty;          // the six kitty cards, when this seat took them
    std::vector<int> discards;       // the six cards it put away after taking the kitty
    std::vector<PlayedCard> played;  // every card played this hand, in order, the current trick's too
    std::vector<int> trick;          // the current trick: empty when this seat leads, else the led card
    int tricksMine = 0;
    int tricksTheirs = 0;
    int tricksNeeded = 0;            // the level, or 11 minus the level when defending
    int table = 1;                   // scoring table 1..3 for price()
    int target = 500;
    int scoreMine = 0;
    int scoreTheirs = 0;
    bool bidsFirst = false;
    std::optional<Bid> opponentBid;  // once the opponent has spoken; level 0 is a pass
    std::optional<Bid> ownBid;       // once this seat has spoken; level 0 is a pass
    // The match holds the opponent to the follow rule: a void it showed can be trusted.
    bool opponentFollows = false;
};

// The cards of `view.hand` that may be played to the trick under the rules check: an empty
// trick or a legal set of jokers alone frees every card.
std::vector<int> playableCards(const SeatView& view);

} // namespace orvane
