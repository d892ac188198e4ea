// The score sheet's running totals and the words of a contract.
#include "game/scoresheet.h"

#include "rules/cards.h"

namespace orvane {

void ScoreSheet::clear()
{
    m_hands.clear();
    localName.clear();
    opponentName.clear();
}

void ScoreSheet::add(ScoreRow hand)
{
    // Number and totals come from the rows already on the sheet, so they are set before the push.
    // After 120 to 80, a hand of 50 scored by the local side gives 170 to 80, whatever totals the
    // caller filled in.
    hand.number = nextNumber();
    hand.localTotal = localTotal() + (hand.localScored ? hand.points : 0);
    hand.opponentTotal = opponentTotal() + (hand.localScored ? 0 : hand.points);
    m_hands.push_back(std::move(hand));
}

std::string contractText(int level, int suit)
{
    return std::to_string(level) + " " + std::string(suitWord(suit));
}

std::string wordText(const std::optional<Bid>& word)
{
    if (!word)
        return {};
    return word->level == 0 ? std::string("pass") : contractText(word->level, word->suit);
}

} // namespace orvane
