// The story of the hand told beside the old labels: each side's word of the bidding as it is
// given, the tricks that make or defeat the contract, and the last hand's result.
#include "game/table.h"

#include "rules/cards.h"

namespace orvane {

namespace {

// "Bid 7 heart" or "Passed", under the name of the side that said it.
std::string wordCaption(const std::optional<Bid>& word)
{
    if (!word)
        return {};
    return word->level == 0 ? std::string("Passed") : "Bid " + contractText(word->level, word->suit);
}

// "Last hand: Computer 7 no trumps, 8 tricks, Computer +220": who held what, how many tricks
// the holder took, who scored what. Each item on a line of its own, so that the narrow
// column it stands in breaks between items, never inside a contract.
std::string resultCaption(const ScoreRow& r)
{
    const int tricks = r.localHolds ? r.localTricks : r.opponentTricks;
    return "Last hand:\n" + r.holderName + " " + contractText(r.level, r.suit) + ",\n" + std::to_string(tricks) +
           (tricks == 1 ? " trick,\n" : " tricks,\n") + r.scorerName + " +" + std::to_string(r.points);
}

} // namespace

void Table::showStory()
{
    const bool onTable = m_s.mode != GameMode::None && m_match.dealt();
    const bool handShown = onTable && m_handInMatch;
    const Phase phase = m_match.phase();
    // The words stand until the kitty has gone to the holder of the contract they settled.
    const bool bidding = handShown && (phase == Phase::Bidding || phase == Phase::Kitty);
    const HandRecord* h = m_match.dealt() ? &m_match.hand() : nullptr;
    m_s.localWord.caption = bidding ? wordCaption(h->words[at(Seat::Local)]) : std::string();
    m_s.opponentWord.caption = bidding ? wordCaption(h->words[at(Seat::Opponent)]) : std::string();
    m_s.localWord.visible = !m_s.localWord.caption.empty();
    m_s.opponentWord.visible = !m_s.opponentWord.caption.empty();

    // While the contract is played, what the player must take: "8 to make" holding it, "3 to
    // defeat" against it.
    const bool settled = handShown && h->holder && (phase == Phase::Kitty || phase == Phase::Discard || phase == Phase::Play);
    m_s.tricksToTake.caption = settled ? std::to_string(h->tricksNeeded(Seat::Local)) +
                                             (h->holder == Seat::Opponent ? " to defeat" : " to make")
                                       : std::string();
    m_s.tricksToTake.visible = settled;

    // The last hand scored on the sheet, until the next is scored; a new match starts blank.
    const bool scored = m_s.mode != GameMode::None && !m_s.sheet.hands().empty();
    m_s.lastHand.caption = scored ? resultCaption(m_s.sheet.hands().back()) : std::string();
    m_s.lastHand.visible = scored;
}

// What the opponent just said, on the status line, in the words of the bid dialog.
void Table::showOpponentWord()
{
    const std::optional<Bid>& word = m_match.hand().words[at(Seat::Opponent)];
    if (!word)
        return;
    const std::string& name = m_s.terms.opponentName;
    setStatus(word->level == 0 ? name + " passes." : name + " bids " + contractText(word->level, word->suit) + ".");
    showChanges();
}

} // namespace orvane
