// Trick play: the local player's card, the opponent's answer (the computer's or the
// peer's), the decision of each trick and the scoring of the hand.
#include "ai/computer.h"
#include "ai/match.h"
#include "rules/cards.h"
#include "rules/numbers.h"
#include "rules/rules.h"
#include "game/table.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace orvane {

// The player's card, when the hand waits for it: one the player holds, and one the rules
// check lets through (otherwise "You can't !" and the wait goes on).
void Table::playClick(int code)
{
    if (!m_windowPlayer.waiting() || phase() != HandPhase::Playing || !m_s.localToPlay || m_match.toPlay() != Seat::Local)
        return;
    const std::vector<int>& held = m_match.holding(Seat::Local);
    const Picture& p = m_s.card(code);
    if (!p.visible || p.at.place != Place::Hand || std::find(held.begin(), held.end(), code) == held.end())
        return;
    followRuleNow();
    if (m_match.check(Action::play(Seat::Local, code))) {
        // The rules check refuses it: the card does not follow.
        computeLegalCards();
        setStatus(Say::YouCant);
        startTimer();
        showChanges();
        return;
    }
    m_windowPlayer.answer(Action::play(Seat::Local, code));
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

Task<> Table::slideTo(int picture, Spot to, Motion motion)
{
    Picture& p = picture < kCardCount ? m_s.faces.at(static_cast<std::size_t>(picture))
                                      : m_s.backs.at(static_cast<std::size_t>(picture - kCardCount));
    co_await m_screen.slide(picture, p.at, to, motion);
    p.at = to;
}

// The opponent's card comes face up out of the next back of its row and slides to the trick.
Task<> Table::slideOpponentCard(int code)
{
    const int k = m_s.nextOpponentBack;
    Picture& p = m_s.card(code);
    if (k >= 1 && k <= 16)
        m_s.back(k).visible = false;
    p.at = inOpponentRow(std::clamp(k, 1, kHandSize) + kFirstOpponentSlot - 1);
    ++m_s.nextOpponentBack;
    p.visible = true;
    m_s.toFront(p);
    co_await slideTo(faceOf(code), onTrick(Seat::Opponent));
}

std::array<Player*, 2> Table::players()
{
    Player* opponent = &m_classicPlayer;
    if (m_s.network())
        opponent = &m_remotePlayer;
    else if (m_s.opponent == Opponent::Expert && m_expert)
        opponent = &m_expertPlayer;
    return {m_localPlayer, opponent};
}

Refusal Table::put(Match& match, const Action& action)
{
    followRuleNow();
    if (Refusal why = match.apply(action))
        return why;
    const std::size_t n = match.log().size();
    m_randomMarks.resize(n, m_random.mark());
    m_randomMarks[n - 1] = m_random.mark();
    if (m_onAction)
        m_onAction();
    return std::nullopt;
}

// What the table shows of each action the hand loop puts to the match, once both seats heard it.
Task<> Table::heard(const Match&, const Action& action)
{
    const bool local = action.seat == Seat::Local;
    switch (action.kind) {
    case ActionKind::Deal:
        break;
    case ActionKind::Bid:
        if (local)
            showChanges();
        else
            showOpponentWord();
        if (m_match.phase() == Phase::Kitty)
            co_await presentContract();
        break;
    case ActionKind::TakeKitty:
        if (local) {
            for (int code : m_match.hand().deal.kitty)
                m_s.card(code).visible = true;
            showHands();
            layoutHand(0);
            setStatus(Message{.what = Say::ChooseDiscards, .flag = !m_s.network()});
            // Over the network the holder keeps the menus while it discards.
            if (m_s.network())
                setMenus(true);
        } else {
            setStatus(Say::WaitDiscard, m_s.terms.opponentName);
        }
        showChanges();
        break;
    case ActionKind::LeaveKitty:
    case ActionKind::Discard:
        if (local) {
            m_s.hintCard = 0;
            for (int c : m_match.hand().discards)
                m_s.card(c).visible = false;
            m_s.discardMarks.clear();
            showHands();
            for (int k = 0; k < m_s.localHand.count(); ++k)
                m_s.card(m_s.localHand.value(k)).at = inHand(k + kFirstHandSlot);
            setMenus(true);
            m_s.localToPlay = true;
        } else {
            m_s.opponentToPlay = true;
        }
        setStatus(Say::Nothing);
        showChanges();
        break;
    case ActionKind::Play:
        if (local) {
            showHands();
            if (m_s.hintCard != 0 && m_statusIsHint)
                setStatus(Say::Nothing); // the hint was for this turn: it would mislead on the next
            m_s.hintCard = 0;
            co_await slideTo(faceOf(action.card), onTrick(Seat::Local));
            m_s.localToPlay = false;
            m_s.opponentToPlay = true;
        } else {
            co_await slideOpponentCard(action.card);
            m_s.opponentToPlay = false;
            m_s.localToPlay = true;
            m_s.computerGaps.clear();
            setMenus(true);
        }
        m_s.trick.add(std::to_string(action.card));
        showChanges();
        if (m_s.trick.count() == 2)
            co_await finishTrick();
        break;
    case ActionKind::Claim:
        co_await presentClaim(action.seat);
        break;
    }
}

Task<> Table::finishTrick()
{
    const Trick& taken = m_match.hand().tricks.back();
    const int led = taken.led;
    const int second = taken.second;
    m_s.trick.clear();
    const bool localTakes = taken.winner == Seat::Local;
    recordTrick();
    // The trick slides off towards the taker, the led card first; towards the player, each
    // card passes in front of the other.
    for (int code : {led, second}) {
        if (localTakes)
            m_s.toFront(m_s.card(code));
        co_await slideTo(faceOf(code), trickTakenBy(taken.winner), Motion::Trick);
    }
    showCounts();
    m_s.localToPlay = localTakes;
    m_s.opponentToPlay = !localTakes;
    // The menus wait while the opponent leads.
    setMenus(localTakes || m_match.tricksLeft() == 0);
    showChanges();
    if (m_match.tricksLeft() == 0)
        showScored();
}

// The hand is scored: the sheet, the scores and the result.
void Table::showScored()
{
    const HandRecord& hand = m_match.hand();
    recordHand();
    showScores();
    setStatus(Message{.what = Say::Won, .number = hand.points, .flag = hand.scorer == Seat::Local});
    showChanges();
}

Task<> Table::playMatch(bool handUnderWay)
{
    struct Driving {
        int& count;
        explicit Driving(int& c) : count(c) { ++count; }
        ~Driving() { --count; }
        Driving(const Driving&) = delete;
        Driving& operator=(const Driving&) = delete;
    } driving(m_driving);
    for (;;) {
        if (!handUnderWay && !co_await startHand())
            co_return;
        handUnderWay = false;
        co_await playOn(players(), m_match, *this);
        if (!m_match.over()) {
            // The result and the table as the hand ended stay a moment before the next deal.
            co_await m_screen.pause(kResultPauseMs);
            startTimer();
            continue;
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
        const bool another = m_s.network() ? co_await offerRematch() : offerComputerRematch();
        if (!another)
            co_return;
    }
}

// Another match against the computer, on the same terms; a No leaves the final table.
bool Table::offerComputerRematch()
{
    if (!m_dialogs.tell(Message{.what = Say::PlayAnother}, Icon::Question, Buttons::YesNo))
        return false;
    beginComputerMatch();
    return true;
}

// Another match on the same connection. The host's Yes deals its first hand at once; the
// remote side's Yes waits for that deal. A No closes the connection, which the other side
// learns at its next read or write of that deal.
Task<bool> Table::offerRematch()
{
    const std::string opponent = m_opponentNamed ? m_s.settings.opponentName : std::string();
    if (!m_peer || !m_peer->isOpen()) {
        // The opponent said No while the end box was up: nothing left to ask.
        m_departure = Departure::Opponent;
        abandon(Message{.what = Say::Left, .name = opponent});
        co_return false;
    }
    if (!m_dialogs.tell(Message{.what = Say::PlayAnotherWith, .name = opponent}, Icon::Question, Buttons::YesNo)) {
        m_peer->close();
        clearTable();
        showChanges();
        co_return false;
    }
    startMatch();
    m_s.localScore.caption = " 0";
    m_s.opponentScore.caption = " 0";
    m_rematchDeal = true;
    co_return true;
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
