// The review of a hand played to its end: for every card, the tricks it cost its side against
// best play with every card known (by the exact solver), and what a seat's ten cards plus the
// kitty could have made in each suit. Plain C++, as the rest of the opponents' thinking.
#pragma once

#include "ai/thinking.h"
#include "rules/match.h"

#include <optional>
#include <string>
#include <vector>

namespace orvane {

// What the reviewing player saw of the hand. Once ten tricks are played both hands in play are
// known (they are the cards played); the kitty only to the side that took it, and the dealt ten
// of a side that took the kitty only to that side.
struct ReviewSight {
    bool kitty = true;         // the six kitty cards
    bool opponentDeal = true;  // the opponent's ten as dealt
};

// Everything known in a match against the computer; in a network match, what the local player saw.
ReviewSight sightOf(const HandRecord& hand, bool network);

struct CardReview {
    int trick = 0; // 1..10
    Seat seat = Seat::Local;
    int card = 0;
    // Tricks of the whole hand for the card's side with best play by both from then on: at most,
    // from just before the card (its best choice), and after the card was played.
    int best = 0;
    int kept = 0;
    int cost() const { return best - kept; }
};

// What a seat holding the contract in `suit` and leading to the first trick could have taken
// with its ten plus the kitty, against the other side's ten as dealt, everything known.
struct SuitMaking {
    int suit = 0;
    int tricks = 0;
    std::vector<int> discards; // the six put away for it
};

// The holder's discard against the best one found with every card known.
struct DiscardJudgement {
    int made = 0;                   // tricks the ten kept made with best play by both
    int best = 0;                   // tricks the best ten made (never fewer than `made`)
    std::vector<int> bestKept;      // what the best ten kept that this discard put away ...
    std::vector<int> putAway;       // ... instead of these, which it kept
};

struct HandReview {
    std::vector<CardReview> cards;     // every card played, in order
    std::vector<std::string> lines;    // one per trick: "Trick 4: 8 of diamonds cost 1 trick; the ace of spades kept 8.";
                                       // after a claim, one more for it: "The claim of the 4 tricks left holds against any defence."
    std::vector<SuitMaking> makings;   // the local seat's, by suit index 0..4; empty when not known
    // The holder's discard against the best one with every card known, when both are known:
    // "The discard cost 1 trick: keeping the ace of spades and 9 of hearts instead of ... the
    // ten would have made 8; the ten kept made 7."
    std::string discardLine;
    // The same as typed data, for a window that words it in the player's language.
    std::optional<DiscardJudgement> discard;
    // After a claim: the tricks of the rest the claimant takes with best play by both.
    std::optional<int> claimBest;
};

// The review of a hand played to its end (ten tricks, or a claim of the rest); an empty review
// for one that was not.
// The play is judged under the rules check: the solver plays only cards that follow it, and a
// card played against it (the rules check off) is judged as it lay. Once `limits` are due the
// review ends at once, empty.
HandReview reviewHand(const HandRecord& hand, const ReviewSight& sight = {}, const ThinkLimits* limits = nullptr);

// A best discard from sixteen cards for the holder of a contract in `suit`, who leads to the
// first trick, found with the solver: it starts by keeping the trumps and the strongest cards,
// then tries every swap of one card kept for one put away and takes the best while a swap
// gains a trick. The tricks are those that discard takes with best play by both: never more
// than the best of all 8008 discards (the tests find them equal on their deals), in a few
// hundred solves rather than eight thousand. Once `limits` are due it ends with what it has.
SuitMaking bestMaking(const std::vector<int>& sixteen, const std::vector<int>& opponentTen, int suit,
                      const ThinkLimits* limits = nullptr);

// "8 of diamonds", "the ace of spades", "the red joker": a card's name inside a sentence.
std::string cardInSentence(int card);

} // namespace orvane
