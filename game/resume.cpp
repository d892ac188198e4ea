// A match against the computer put back on the table from its typed state: every picture and
// label drawn from the match, then the flow goes on from whoever's turn it is.
#include "game/table.h"

#include "ai/match.h"
#include "rules/cards.h"
#include "rules/numbers.h"

#include <algorithm>

namespace orvane {

Task<> Table::resumeFlow(Match match, ResumeTerms terms)
{
    supersede();
    abandonDiscard();
    if (m_peer && m_peer->isOpen())
        m_peer->close();
    m_s.mode = GameMode::Computer;
    m_s.opponent = terms.opponent;
    m_s.settings.localName = terms.localName;
    m_s.settings.opponentName = terms.opponentName;
    m_s.settings.scoreTable = std::to_string(match.terms().table);
    m_s.settings.target = std::to_string(match.terms().target);
    m_s.terms = {terms.localName, terms.opponentName, m_s.settings.scoreTable, m_s.settings.target};
    m_expert.reset();
    if (terms.opponent == Opponent::Expert) {
        m_expert = std::make_unique<ExpertPolicy>(terms.expertSeed);
        retellHands(match, Seat::Opponent, *m_expert); // what it learnt before the cut
    }
    m_match = match;
    m_undoUsed = false;
    // What the source drew before the cut is not known: it goes back no further than here.
    m_randomMarks.assign(match.log().size(), m_random.mark());
    followRuleNow();
    m_newMatch = false;
    m_handNames.assign(match.hands().size(), {terms.localName, terms.opponentName});
    co_await presentMatch();
}

Task<> Table::presentMatch()
{
    recordAll();
    reset();
    showScores();
    if (!m_match.dealt() || m_match.phase() == Phase::HandOver) {
        showCounts();
        co_await playMatch(false);
        co_return;
    }
    if (m_match.over()) {
        clearTable();
        showChanges();
        co_return;
    }
    presentHand();
    co_await goOn();
}

// The hand under way as the match holds it: the cards in each hand, the kitty or where it
// went, the card on the trick, the contract, the counts and the turn.
void Table::presentHand()
{
    const HandRecord& h = m_match.hand();
    m_handInMatch = true;
    m_s.opponentName.caption = m_s.terms.opponentName;
    m_s.localName.caption = m_s.terms.localName;
    // As at the deal: the names stand from then on, each word of the bidding beside its speaker.
    m_s.opponentName.visible = m_s.localName.visible = true;
    nameHand(m_match.hands().size() - 1);
    showHands();
    for (int k = 0; k < m_s.localHand.count(); ++k) {
        Picture& p = m_s.card(m_s.localHand.value(k));
        p.visible = true;
    }
    if (m_s.localHand.count() > kHandSize) {
        layoutHand(0); // the kitty in hand: all sixteen in a row
    } else {
        // Each card stands where it stood when the play began: those played have left gaps.
        std::vector<int> atStart = m_match.holding(Seat::Local);
        for (const Trick& t : h.tricks) {
            if (t.led != 0 && t.leader == Seat::Local)
                atStart.push_back(t.led);
            if (t.second != 0 && t.leader != Seat::Local)
                atStart.push_back(t.second);
        }
        std::sort(atStart.begin(), atStart.end());
        for (std::size_t k = 0; k < atStart.size(); ++k) {
            if (m_s.localHand.find(atStart[k]) < 0)
                continue;
            Picture& p = m_s.card(atStart[k]);
            p.at = inHand(static_cast<int>(k) + kFirstHandSlot);
            m_s.toFront(p);
        }
    }
    for (int k = 1; k <= 10; ++k)
        m_s.back(k).tag = std::to_string(h.deal.hands[at(Seat::Opponent)][static_cast<std::size_t>(k - 1)]);
    for (int k = 11; k <= 16; ++k)
        m_s.back(k).tag = std::to_string(h.deal.kitty[static_cast<std::size_t>(k - 11)]);
    // The opponent's cards come out of its backs from the left, one per card it played.
    int opponentPlayed = 0;
    for (const Trick& t : h.tricks)
        opponentPlayed += (t.led != 0 && t.leader == Seat::Opponent) + (t.second != 0 && t.leader != Seat::Opponent);
    for (int k = 1; k <= opponentPlayed && k <= 10; ++k)
        m_s.back(k).visible = false;
    m_s.nextOpponentBack = opponentPlayed + 1;
    if (m_match.phase() != Phase::Bidding) {
        const Seat holder = h.holder.value_or(Seat::Opponent);
        for (int i = 0; i < kKittySize; ++i)
            m_s.back(kHandSize + 1 + i).at = kittyTakenBy(holder, i);
        const Bid contract = h.contract;
        appendContract(holder == Seat::Local ? m_s.localName : m_s.opponentName, contract.level, contract.suit);
        m_s.opponentName.visible = m_s.localName.visible = true;
    }
    if (const Trick* t = h.currentTrick(); t && t->led != 0) {
        Picture& p = m_s.card(t->led);
        p.at = onTrick(t->leader);
        p.visible = true;
        m_s.toFront(p);
        m_s.trick.add(std::to_string(t->led));
    }
    showCounts();
    setStatus(Say::Nothing);
}

// Whoever the match waits for takes it from here: the table shows whose turn it is, and the
// hand loop goes on.
Task<> Table::goOn()
{
    switch (m_match.phase()) {
    case Phase::Bidding:
        setMenus(true);
        break;
    case Phase::Kitty:
        break;
    case Phase::Discard:
        if (m_match.hand().holder == Seat::Local) {
            setStatus(Message{.what = Say::ChooseDiscards, .flag = true});
            // As in a hand dealt here: during the discard nothing starts a new game.
            setMenus(false);
        } else {
            setStatus(Say::WaitDiscard, m_s.terms.opponentName);
        }
        break;
    case Phase::Play:
        setMenus(true);
        if (m_match.toPlay() == Seat::Local)
            m_s.localToPlay = true;
        else
            m_s.opponentToPlay = true;
        break;
    case Phase::HandOver:
    case Phase::MatchOver:
        showChanges();
        co_return;
    }
    showChanges();
    co_await playMatch(true);
}

// Everything the match holds is on the table: each hand scored, and the last trick taken.
void Table::recordAll()
{
    m_handsShown = 0;
    m_trickShown.reset();
    const std::vector<HandRecord>& hands = m_match.hands();
    for (std::size_t i = 0; i < hands.size(); ++i) {
        if (hands[i].scorer)
            m_handsShown = i + 1;
        for (std::size_t t = 0; t < hands[i].tricks.size() && hands[i].tricks[t].complete(); ++t)
            m_trickShown = std::pair{i, t};
    }
}

} // namespace orvane
