// What a match leaves to read back: one row per scored hand for the score sheet, and the
// last trick taken, kept after the cards have slid off the table.
#pragma once

#include "rules/rules.h"

#include <optional>
#include <string>
#include <vector>

namespace orvane {

// One scored hand, as its row of the score sheet reads.
struct ScoreRow {
    int number = 0; // 1 for the first hand of the match
    int level = 0;  // the contract
    int suit = 0;
    bool localHolds = false;
    std::string holderName;
    int localTricks = 0;
    int opponentTricks = 0;
    bool localScored = false;
    std::string scorerName;
    int points = 0;
    // Each side's word in the bidding (level 0 a pass); none for a side that did not speak.
    std::optional<Bid> localWord;
    std::optional<Bid> opponentWord;
    int localTotal = 0; // both match scores once this hand is added
    int opponentTotal = 0;
};

class ScoreSheet {
public:
    // A new match starts on a blank sheet.
    void clear();
    // Numbers the hand and carries the running totals on.
    void add(ScoreRow hand);

    const std::vector<ScoreRow>& hands() const { return m_hands; }
    int localTotal() const { return m_hands.empty() ? 0 : m_hands.back().localTotal; }
    int opponentTotal() const { return m_hands.empty() ? 0 : m_hands.back().opponentTotal; }
    // The number the hand under way will get.
    int nextNumber() const { return static_cast<int>(m_hands.size()) + 1; }

    // The names at the head of the two columns: those of the last hand dealt.
    std::string localName;
    std::string opponentName;

private:
    std::vector<ScoreRow> m_hands;
};

// The last trick completed in the match; it outlives its hand until the next trick is taken.
struct LastTrick {
    int led = 0; // card codes; 0 while no trick has been taken in this match
    int followed = 0;
    bool ledByLocal = false;
    bool localTook = false;
    int hand = 0;  // the hand's number in the match
    int trick = 0; // 1..10 within its hand

    bool present() const { return led != 0; }
    int localCard() const { return ledByLocal ? led : followed; }
    int opponentCard() const { return ledByLocal ? followed : led; }
};

// "7 no trumps", "6 heart".
std::string contractText(int level, int suit);
// A word of the bidding as the score sheet writes it: "7 heart", "pass", or "" when unsaid.
std::string wordText(const std::optional<Bid>& word);

} // namespace orvane
