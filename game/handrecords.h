// Hand records: every hand of a match as plain text of our own, one block per hand, written
// by the window and the arena and read back (strictly) by the review window.
#pragma once

#include "rules/match.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

struct HandRecords {
    int table = 1; // the scoring table the hands were priced by
    BiddingOrder order = BiddingOrder::InTurn;
    std::string localName = "You";
    std::string opponentName = "Computer";
    std::vector<HandRecord> hands; // each played to its end; a hand 1 begins another match
};

// The text of the records: a head, then one block per hand (see README, "Hand records").
// Hands not yet scored are left out.
std::string writeHandRecords(const HandRecords& records);

struct HandRecordsRead {
    std::optional<HandRecords> records; // nothing on an error
    std::string error;                  // "line 12: ..." when the text is not good records
};

// Reads records back: every line is checked, and every hand replayed through the match
// machine, so that a hand read is one the rules allow and its result line is its own.
HandRecordsRead readHandRecords(std::string_view text);

// A card in the records' words: "10H", "QS", "AD", "RJ" (red joker), "BJ" (black joker);
// 0 when `word` names no card.
std::string cardWord(int card);
int cardOfWord(std::string_view word);

} // namespace orvane
