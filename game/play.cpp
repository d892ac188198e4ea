// Trick play: the local player's card, the opponent's answer (the computer's or the
// peer's), the decision of each trick and the scoring of the hand.
#include "ai/computer.h"
#include "rules/cards.h"
#include "rules/rules.h"
#include "game/table.h"

#include <cstdlib>

namespace orvane {

void Table::cardClick(int code)
{
    if (!isCard(code))
        return;
    if (m_s.todiscard > 0)
        discardClick(code);
    else if (m_s.todiscard < 0)
        playClick(code);
}

void Table::playClick(int code)
{
    const Picture& p = m_s.card(code);
    // Only a card of the hand row, on the local player's turn, once no discard is under way.
    if (!p.visible || p.top != kHandTop || m_s.todiscard != -1 || !m_s.moi || m_s.mescartes.find(code) < 0)
        return;
    if (m_s.network()) {
        // The card goes out first; a network game has no rules check.
        m_peer->send(std::to_string(code));
    } else if (m_s.jeu.count() == 1) {
        checkrules();
        if (!mayPlay(code, m_s.ver.values())) {
            setStatus("You can't !");
            startTimer();
            showChanges();
            return;
        }
    }
    m_s.mescartes.removeAt(m_s.mescartes.find(code));
    slideTo(m_s.card(code), kTrickLeft, kMyTrickTop);
    m_s.jeu.add(std::to_string(code));
    m_s.moi = false;
    m_s.toi = true;
    showChanges();
    if (m_s.jeu.count() == 2)
        endtrick();
    else if (m_s.network())
        remoteplay();
    else
        computerplay();
}

void Table::checkrules()
{
    m_s.ver.clear();
    const std::vector<int> hand = m_s.mescartes.values();
    if (!m_s.rulesCheck || m_s.jeu.count() == 0) {
        for (const auto& item : m_s.mescartes.items())
            m_s.ver.add(item);
        return;
    }
    for (int c : legalSet(hand, m_s.jeu.value(0), m_s.trump, true))
        m_s.ver.add(numberText(c));
}

bool Table::havetr() const { return holdsBlock(m_s.mescartes.values(), kClubs); }
bool Table::haveca() const { return holdsBlock(m_s.mescartes.values(), kDiamonds); }
bool Table::haveco() const { return holdsBlock(m_s.mescartes.values(), kHearts); }
bool Table::havepi() const { return holdsBlock(m_s.mescartes.values(), kSpades); }

// Step a picture 5 twips at a time on each axis until it stands on the target: diagonally
// until one coordinate has arrived, then straight on.
void Table::slideTo(Picture& p, int left, int top, Motion motion)
{
    const auto towards = [](int from, int to) {
        const int d = to - from;
        return from + (d > 0 ? std::min(d, kCardStep) : std::max(d, -kCardStep));
    };
    const int steps = (std::max(std::abs(left - p.left), std::abs(top - p.top)) + kCardStep - 1) / kCardStep;
    for (int step = 1; p.left != left || p.top != top; ++step) {
        p.left = towards(p.left, left);
        p.top = towards(p.top, top);
        m_screen.moved(motion, step, steps);
    }
}

// The opponent's card comes face up out of the next back of its row and slides to the trick.
void Table::slideOpponentCard(int code)
{
    const int k = m_s.nextback;
    Picture& p = m_s.card(code);
    if (k >= 1 && k <= 16)
        m_s.back(k).visible = false;
    p.top = 0;
    if (k >= 1 && k <= 10)
        p.left = m_s.slotx[static_cast<std::size_t>(k + 2)];
    ++m_s.nextback;
    p.visible = true;
    m_s.toFront(p);
    slideTo(p, kTrickLeft, kYourTrickTop);
}

void Table::computerplay()
{
    const int n = m_s.jeu.count();
    if (n >= 2 || m_s.tescartes.count() == 0)
        return;
    const std::vector<int> hand = m_s.tescartes.values();
    const ComputerChoice choice = n == 0 ? computerLead(hand, m_s.trump) : computerFollow(hand, m_s.jeu.value(0), m_s.trump);
    if (n == 1)
        m_s.diff.clear();
    for (int v : choice.diff)
        m_s.diff.add(std::to_string(v));
    const int index = choice.index >= 0 && choice.index < static_cast<int>(hand.size()) ? choice.index : 0;
    const int code = hand[static_cast<std::size_t>(index)];
    showChanges();
    slideOpponentCard(code);
    m_s.jeu.add(std::to_string(code));
    m_s.tescartes.removeAt(index);
    m_s.todiscard = -1;
    m_s.toi = false;
    m_s.moi = true;
    m_s.diff.clear();
    setMenus(true);
    showChanges();
    if (n == 1)
        endtrick();
}

void Table::remoteplay()
{
    const int n = m_s.jeu.count();
    if (n >= 2)
        return;
    setMenus(false);
    setStatus("Wait...");
    showChanges();
    m_peer->setReceiveLength(3);
    const int code = receivePlayedCard();
    setStatus("");
    slideOpponentCard(code);
    m_s.jeu.add(std::to_string(code));
    m_s.todiscard = -1;
    m_s.toi = false;
    m_s.moi = true;
    showChanges();
    if (n == 1) {
        m_s.diff.clear();
        endtrick();
        return;
    }
    setMenus(true);
    showChanges();
}

void Table::endtrick()
{
    if (m_s.jeu.count() < 2)
        return;
    const int led = m_s.jeu.value(0);
    const int second = m_s.jeu.value(1);
    const Winner winner = trickWinner(led, second, m_s.trump);
    m_s.jeu.clear();
    const bool localLed = m_s.moi;
    const bool localTakes = (winner == Winner::Led) == localLed;
    Picture& first = m_s.card(led);
    Picture& other = m_s.card(second);
    --m_s.lastcard;
    if (localTakes) {
        // The trick slides off towards the taker, the led card first.
        m_s.toFront(first);
        slideTo(first, first.left, kOffBottom, Motion::Trick);
        m_s.toFront(other);
        slideTo(other, other.left, kOffBottom, Motion::Trick);
        m_s.todiscard = -1;
        m_s.levee1.caption = numberText(numberOf(m_s.levee1.caption) + 1);
        m_s.moi = true;
        m_s.toi = false;
        setMenus(true);
        showChanges();
        if (m_s.lastcard == -1)
            scorehand();
        return;
    }
    slideTo(first, first.left, kOffTop, Motion::Trick);
    slideTo(other, other.left, kOffTop, Motion::Trick);
    m_s.levee2.caption = numberText(numberOf(m_s.levee2.caption) + 1);
    m_s.moi = false;
    m_s.toi = true;
    if (m_s.lastcard == -1) {
        setMenus(true);
        showChanges();
        scorehand();
        return;
    }
    setMenus(false);
    showChanges();
    if (m_s.network())
        remoteplay();
    else
        computerplay();
}

void Table::scorehand()
{
    const int taken = numberOf(m_s.levee1.caption);
    const bool localScores = taken >= m_s.needed;
    if (m_s.oppcontract == 1)
        m_s.needed = m_s.bidlevel;
    const int points = price(numberOf(m_s.settings.scoreTable), m_s.needed, m_s.trump);
    Label& score = localScores ? m_s.score1 : m_s.score2;
    score.caption = numberText(numberOf(score.caption) + points);
    setStatus(std::string(localScores ? "You won" : "I won") + numberText(points) + " points.");
    startTimer();
    showChanges();

    const int threshold = numberOf(m_s.network() ? m_dealtTarget : m_s.settings.target) - 1;
    const bool localReached = numberOf(m_s.score1.caption) > threshold;
    const bool oppReached = numberOf(m_s.score2.caption) > threshold;
    if (!localReached && !oppReached) {
        newhand();
        return;
    }
    if (localReached)
        m_dialogs.message("Bravo ! You won !", "Orvane", Icon::None, Buttons::Ok);
    if (oppReached)
        m_dialogs.message("Yeah ! I won !", "Orvane", Icon::None, Buttons::Ok);
    for (Label* l : {&m_s.nom1, &m_s.nom2, &m_s.levee1, &m_s.levee2, &m_s.score1, &m_s.score2})
        l->visible = false;
    m_s.shape1 = m_s.shape2 = false;
    m_s.moi = m_s.toi = false;
    showChanges();
}

} // namespace orvane
