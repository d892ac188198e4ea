// The story of the hand told beside the old labels: each side's word of the bidding as it is
// given, the tricks that make or defeat the contract, and the last hand's result.
#include "game/table.h"

#include "rules/cards.h"

namespace orvane {

namespace {

// "Bid 7 heart" or "Passed", under the name of the side that said it.
Message wordCaption(const std::optional<Bid>& word)
{
    if (!word)
        return {};
    return word->level == 0 ? Message{.what = Say::WordPassed}
                            : Message{.what = Say::WordBid, .level = word->level, .suit = word->suit};
}

// "Last hand: Computer 7 no trumps, 8 tricks, Computer +220": who held what, how many tricks
// the holder took, who scored what (the points ride in `card`).
Message resultCaption(const ScoreRow& r)
{
    return Message{.what = Say::LastHand, .name = r.holderName, .otherName = r.scorerName,
                   .number = r.localHolds ? r.localTricks : r.opponentTricks, .level = r.level, .suit = r.suit,
                   .card = r.points};
}

// A caption and what it says, together.
void say(Label& label, const Message& message)
{
    label.message = message;
    label.caption = englishText(message);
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
    say(m_s.localWord, bidding ? wordCaption(h->words[at(Seat::Local)]) : Message{});
    say(m_s.opponentWord, bidding ? wordCaption(h->words[at(Seat::Opponent)]) : Message{});
    m_s.localWord.visible = !m_s.localWord.caption.empty();
    m_s.opponentWord.visible = !m_s.opponentWord.caption.empty();

    // While the contract is played, what the player must take: "8 to make" holding it, "3 to
    // defeat" against it.
    const bool settled = handShown && h->holder && (phase == Phase::Kitty || phase == Phase::Discard || phase == Phase::Play);
    say(m_s.tricksToTake, settled ? Message{.what = h->holder == Seat::Opponent ? Say::ToDefeat : Say::ToMake,
                                            .number = h->tricksNeeded(Seat::Local)}
                                  : Message{});
    m_s.tricksToTake.visible = settled;

    // The last hand scored on the sheet, until the next is scored; a new match starts blank.
    const ScoreSheet sheet = scoreSheet();
    const bool scored = m_s.mode != GameMode::None && !sheet.hands().empty();
    say(m_s.lastHand, scored ? resultCaption(sheet.hands().back()) : Message{});
    m_s.lastHand.visible = scored;
}

// What the opponent just said, on the status line, in the words of the bid dialog.
void Table::showOpponentWord()
{
    const std::optional<Bid>& word = m_match.hand().words[at(Seat::Opponent)];
    if (!word)
        return;
    setStatus(Message{.what = word->level == 0 ? Say::Passes : Say::Bids, .name = m_s.terms.opponentName,
                      .level = word->level, .suit = word->suit});
    showChanges();
}

} // namespace orvane
