// Trick play: the local player's card, the opponent's answer (the computer's or the
// peer's), the decision of each trick and the scoring of the hand.
#include "ai/computer.h"
#include "rules/cards.h"
#include "rules/numbers.h"
#include "rules/rules.h"
#include "game/table.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace orvane {

Task<> Table::cardClickFlow(int code)
{
    if (!isCard(code))
        co_return;
    if (phase() == HandPhase::Discarding)
        discardClick(code);
    else if (phase() == HandPhase::Playing)
        co_await playClick(code);
}

Task<> Table::playCardFlow(int code)
{
    if (phase() == HandPhase::Playing)
        co_await playClick(code);
}

Task<> Table::playClick(int code)
{
    // Only while the turn marker shows the player's turn, and only a card the player holds.
    if (phase() != HandPhase::Playing || !m_s.localToPlay || m_match.toPlay() != Seat::Local)
        co_return;
    const std::vector<int>& held = m_match.holding(Seat::Local);
    const Picture& p = m_s.card(code);
    if (!p.visible || p.top != kHandTop || std::find(held.begin(), held.end(), code) == held.end())
        co_return;
    followRuleNow();
    if (m_match.check(Action::play(Seat::Local, code))) {
        // The rules check refuses it: the card does not follow.
        computeLegalCards();
        setStatus(Say::YouCant);
        startTimer();
        showChanges();
        co_return;
    }
    if (m_s.network()) {
        // The card goes out first; a network game has no rules check.
        m_peer->send(std::to_string(code));
    }
    apply(Action::play(Seat::Local, code));
    showHands();
    if (m_s.hintCard != 0 && m_statusIsHint)
        setStatus(Say::Nothing); // the hint was for this turn: it would mislead on the next
    m_s.hintCard = 0;
    co_await slideTo(m_s.card(code), kTrickLeft, kMyTrickTop);
    m_s.trick.add(std::to_string(code));
    m_s.localToPlay = false;
    m_s.opponentToPlay = true;
    showChanges();
    if (m_s.trick.count() == 2)
        co_await finishTrick();
    else if (m_s.network())
        co_await awaitOpponentCard();
    else
        co_await computerPlays();
}

// The debug view's list of what the player may play now, from the match.
void Table::computeLegalCards()
{
    m_s.legalCards.clear();
    const std::vector<int>& hand = m_match.holding(Seat::Local);
    const std::vector<Trick>& tricks = m_match.hand().tricks;
    const int led = !tricks.empty() && !tricks.back().complete() && tricks.back().leader == Seat::Opponent ? tricks.back().led : 0;
    if (!m_s.rulesCheck || led == 0) {
        for (int c : hand)
            m_s.legalCards.add(std::to_string(c));
        return;
    }
    for (int c : legalSet(hand, led, m_match.hand().contract.suit, true))
        m_s.legalCards.add(numberText(c));
}

// Step a picture 5 units at a time on each axis until it stands on the target: diagonally
// until one coordinate has arrived, then straight on.
Task<> Table::slideTo(Picture& p, int left, int top, Motion motion)
{
    const auto towards = [](int from, int to) {
        const int d = to - from;
        return from + (d > 0 ? std::min(d, kCardStep) : std::max(d, -kCardStep));
    };
    const int steps = (std::max(std::abs(left - p.left), std::abs(top - p.top)) + kCardStep - 1) / kCardStep;
    for (int step = 1; p.left != left || p.top != top; ++step) {
        p.left = towards(p.left, left);
        p.top = towards(p.top, top);
        co_await m_screen.moved(motion, step, steps);
    }
}

// The opponent's card comes face up out of the next back of its row and slides to the trick.
Task<> Table::slideOpponentCard(int code)
{
    const int k = m_s.nextOpponentBack;
    Picture& p = m_s.card(code);
    if (k >= 1 && k <= 16)
        m_s.back(k).visible = false;
    p.top = 0;
    if (k >= 1 && k <= 10)
        p.left = m_s.handSlots[static_cast<std::size_t>(k + 2)];
    ++m_s.nextOpponentBack;
    p.visible = true;
    m_s.toFront(p);
    co_await slideTo(p, kTrickLeft, kYourTrickTop);
}

Task<> Table::computerPlays()
{
    const int n = m_s.trick.count();
    if (n >= 2 || m_match.toPlay() != Seat::Opponent)
        co_return;
    if (n == 0 && co_await computerClaims()) {
        Message claims{.what = Say::ClaimsRest, .name = m_s.terms.opponentName};
        co_await claimed(Seat::Opponent, std::move(claims));
        co_return;
    }
    const std::vector<int> hand = m_match.holding(Seat::Opponent);
    int index = 0;
    if (m_s.opponent == Opponent::Expert && m_expert) {
        setMenus(false);
        showChanges();
        const int card = co_await expertCard();
        index = static_cast<int>(std::find(hand.begin(), hand.end(), card) - hand.begin());
    } else {
        const int trump = m_match.hand().contract.suit;
        const ComputerChoice choice = n == 0 ? computerLead(hand, trump) : computerFollow(hand, m_s.trick.value(0), trump);
        if (n == 1)
            m_s.computerGaps.clear();
        for (int v : choice.gaps)
            m_s.computerGaps.add(std::to_string(v));
        index = choice.index >= 0 && choice.index < static_cast<int>(hand.size()) ? choice.index : 0;
    }
    const int code = hand[static_cast<std::size_t>(index)];
    showChanges();
    co_await slideOpponentCard(code);
    m_s.trick.add(std::to_string(code));
    apply(Action::play(Seat::Opponent, code));
    m_s.opponentToPlay = false;
    m_s.localToPlay = true;
    m_s.computerGaps.clear();
    setMenus(true);
    showChanges();
    if (n == 1)
        co_await finishTrick();
}

Task<> Table::awaitOpponentCard()
{
    const int n = m_s.trick.count();
    if (n >= 2)
        co_return;
    setMenus(false);
    setStatus(Say::Wait);
    showChanges();
    m_peer->setReceiveLength(3);
    const int code = co_await receivePlayedCard();
    setStatus(Say::Nothing);
    co_await slideOpponentCard(code);
    m_s.trick.add(std::to_string(code));
    apply(Action::play(Seat::Opponent, code));
    m_s.opponentToPlay = false;
    m_s.localToPlay = true;
    showChanges();
    if (n == 1) {
        m_s.computerGaps.clear();
        co_await finishTrick();
        co_return;
    }
    setMenus(true);
    showChanges();
}

Task<> Table::finishTrick()
{
    if (m_s.trick.count() < 2)
        co_return;
    const Trick& taken = m_match.hand().tricks.back();
    const int led = taken.led;
    const int second = taken.second;
    m_s.trick.clear();
    const bool localTakes = taken.winner == Seat::Local;
    Picture& first = m_s.card(led);
    Picture& other = m_s.card(second);
    recordTrick();
    if (localTakes) {
        // The trick slides off towards the taker, the led card first.
        m_s.toFront(first);
        co_await slideTo(first, first.left, kOffBottom, Motion::Trick);
        m_s.toFront(other);
        co_await slideTo(other, other.left, kOffBottom, Motion::Trick);
        showCounts();
        m_s.localToPlay = true;
        m_s.opponentToPlay = false;
        setMenus(true);
        showChanges();
        if (m_match.tricksLeft() == 0)
            co_await scoreHand();
        co_return;
    }
    co_await slideTo(first, first.left, kOffTop, Motion::Trick);
    co_await slideTo(other, other.left, kOffTop, Motion::Trick);
    showCounts();
    m_s.localToPlay = false;
    m_s.opponentToPlay = true;
    if (m_match.tricksLeft() == 0) {
        setMenus(true);
        showChanges();
        co_await scoreHand();
        co_return;
    }
    setMenus(false);
    showChanges();
    if (m_s.network())
        co_await awaitOpponentCard();
    else
        co_await computerPlays();
}

Task<> Table::scoreHand()
{
    const HandRecord& hand = m_match.hand();
    const bool localScores = hand.scorer == Seat::Local;
    const int points = hand.points;
    if (m_s.opponent == Opponent::Expert && m_expert && !m_s.network())
        m_expert->handOver(m_match.view(Seat::Opponent));
    recordHand();
    showScores();
    setStatus(Message{.what = Say::Won, .number = points, .flag = localScores});
    showChanges();

    if (!m_match.over()) {
        // The result and the table as the hand ended stay a moment before the next deal.
        co_await m_screen.pause(kResultPauseMs);
        startTimer();
        co_await startHand();
        co_return;
    }
    startTimer();
    // Nobody is to play any more: no turn marker stands beside the end box.
    m_s.localToPlay = m_s.opponentToPlay = false;
    showChanges();
    if (m_match.winner() == Seat::Local)
        m_dialogs.tell(Message{.what = Say::BravoYouWon}, Icon::None, Buttons::Ok);
    else
        m_dialogs.tell(Message{.what = Say::YeahIWon}, Icon::None, Buttons::Ok);
    // The final table and scores stay for the player to read while another match is offered.
    showChanges();
    if (m_s.network())
        co_await offerRematch();
    else
        co_await offerComputerRematch();
}

// Another match against the computer, on the same terms; a No leaves the final table.
Task<> Table::offerComputerRematch()
{
    if (!m_dialogs.tell(Message{.what = Say::PlayAnother}, Icon::Question, Buttons::YesNo))
        co_return;
    beginComputerMatch();
    co_await startHand();
}

// Another match on the same connection. The host's Yes deals its first hand at once; the
// remote side's Yes waits for that deal. A No closes the connection, which the other side
// learns at its next read or write of that deal.
Task<> Table::offerRematch()
{
    const std::string opponent = m_opponentNamed ? m_s.settings.opponentName : std::string();
    if (!m_peer || !m_peer->isOpen()) {
        // The opponent said No while the end box was up: nothing left to ask.
        m_departure = Departure::Opponent;
        abandon(Message{.what = Say::Left, .name = opponent});
        co_return;
    }
    if (!m_dialogs.tell(Message{.what = Say::PlayAnotherWith, .name = opponent}, Icon::Question, Buttons::YesNo)) {
        m_peer->close();
        clearTable();
        showChanges();
        co_return;
    }
    startMatch();
    m_s.localScore.caption = " 0";
    m_s.opponentScore.caption = " 0";
    m_rematchDeal = true;
    co_await startHand();
}

void Table::recordTrick()
{
    const std::size_t hand = m_match.hands().size() - 1;
    m_trickShown = std::pair{hand, m_match.hands()[hand].tricks.size() - 1};
}

void Table::recordHand()
{
    m_handsShown = m_match.hands().size();
}

void Table::nameHand(std::size_t index)
{
    if (m_handNames.size() <= index)
        m_handNames.resize(index + 1);
    m_handNames[index] = {m_s.terms.localName, m_s.terms.opponentName};
}

ScoreSheet Table::scoreSheet() const
{
    ScoreSheet sheet;
    if (!m_handNames.empty())
        std::tie(sheet.localName, sheet.opponentName) = m_handNames.back();
    const std::vector<HandRecord>& hands = m_match.hands();
    for (std::size_t i = 0; i < m_handsShown && i < hands.size(); ++i) {
        const HandRecord& h = hands[i];
        const auto& [localName, opponentName] = i < m_handNames.size() ? m_handNames[i] : m_handNames.back();
        ScoreRow row;
        row.localHolds = h.holder == Seat::Local;
        row.level = h.contract.level;
        row.suit = h.contract.suit;
        row.holderName = row.localHolds ? localName : opponentName;
        row.localTricks = h.tricksWon[at(Seat::Local)];
        row.opponentTricks = h.tricksWon[at(Seat::Opponent)];
        row.localScored = h.scorer == Seat::Local;
        row.scorerName = row.localScored ? localName : opponentName;
        row.points = h.points;
        row.localWord = h.words[at(Seat::Local)];
        row.opponentWord = h.words[at(Seat::Opponent)];
        sheet.add(std::move(row));
    }
    return sheet;
}

LastTrick Table::lastTrick() const
{
    if (!m_trickShown)
        return {};
    const auto [hand, trick] = *m_trickShown;
    const std::vector<HandRecord>& hands = m_match.hands();
    if (hand >= hands.size() || trick >= hands[hand].tricks.size())
        return {};
    const Trick& t = hands[hand].tricks[trick];
    return {t.led, t.second, t.leader == Seat::Local, t.winner == Seat::Local, static_cast<int>(hand) + 1,
            static_cast<int>(trick) + 1};
}

} // namespace orvane
