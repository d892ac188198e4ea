// The hand row from the keyboard: Left and Right move the focus over the cards, Home and End
// to the ends, Enter and Space act as a click; and the names a screen reader hears.
#include "app/handfocus.h"

#include "app/cardpicture.h"
#include "app/twips.h"
#include "ui/messagetext.h"
#include "rules/cards.h"
#include "rules/rules.h"
#include "game/table.h"
#include "rules/match.h"
#include "rules/numbers.h"

#include <QKeyEvent>
#include <QWidget>

#include <algorithm>

namespace orvane {

namespace {

bool held(int code, const Match& m)
{
    if (!m.dealt())
        return false;
    const std::vector<int>& hand = m.holding(Seat::Local);
    return std::find(hand.begin(), hand.end(), code) != hand.end();
}

// A card the local player holds, drawn on the cloth.
bool inHandRow(int code, const TableState& s, const Match& m)
{
    return s.card(code).visible && held(code, m);
}

bool marked(int code, const TableState& s)
{
    return s.discardMarks.find(code) >= 0;
}

// The player's card is due and the table waits for it: no slide or thinking under way.
bool localTurn(const TableState& s, const Match& m, bool idle)
{
    return idle && s.localToPlay && m.dealt() && m.phase() == Phase::Play && m.toPlay() == Seat::Local;
}

bool discarding(const TableState& s, const Match& m)
{
    return s.discardMarks.count() < kKittySize && m.dealt() && m.phase() == Phase::Discard && m.hand().holder == Seat::Local;
}

// Whether a click would play the card now: the match's own answer, the rules check included.
bool playable(int code, const Match& m)
{
    return !m.check(Action::play(Seat::Local, code));
}

bool onCloth(const Picture& p)
{
    return p.visible && p.at.place != Place::TrickTaken && p.at.place != Place::KittyTaken;
}

// The opponent's card once it lies on the trick, whether it led or answered. An answer ends the
// trick at once, so the card keeps its word while the trick slides away: a screen reader that
// asks for the name a moment later still hears who played it.
bool playedByOpponent(int code, const TableState& s, const Match& m)
{
    if (!m.dealt() || m.hand().tricks.empty())
        return false;
    const Trick& t = m.hand().tricks.back();
    const int opponentCard = t.leader == Seat::Opponent ? t.led : t.second;
    return opponentCard == code && onCloth(s.card(code));
}

} // namespace

QString cardAccessibleName(int code, const TableState& s, const Match& m, bool idle)
{
    QString name = cardText(code);
    const Picture& p = s.card(code);
    if (!p.visible)
        return name;
    if (inHandRow(code, s, m)) {
        if (discarding(s, m)) {
            if (marked(code, s))
                name += HandFocus::tr(", marked to discard");
        } else if (localTurn(s, m, idle)) {
            name += playable(code, m) ? HandFocus::tr(", playable") : HandFocus::tr(", not playable");
        }
    } else if (playedByOpponent(code, s, m)) {
        // The name this hand is played under: a cancelled options dialog still leaves the
        // name it held in the settings.
        const std::string& who = s.terms.opponentName;
        name += HandFocus::tr(", played by %1")
                    .arg(who.empty() ? HandFocus::tr("your opponent") : QString::fromStdString(who));
    }
    return name;
}

HandFocus::HandFocus(QWidget* view, const std::array<CardPicture*, kCardCount>& faces)
    : QObject(view), m_view(view), m_faces(faces)
{
    for (CardPicture* f : m_faces)
        f->installEventFilter(this);
    m_view->installEventFilter(this);
}

CardPicture* HandFocus::face(int code) const
{
    return isCard(code) ? m_faces[static_cast<std::size_t>(code - kFirstCode)] : nullptr;
}

int HandFocus::focused() const
{
    const QWidget* w = m_view->window()->focusWidget();
    for (const CardPicture* f : m_faces)
        if (f == w)
            return f->code();
    return 0;
}

int HandFocus::turnKey(const TableState& s, const Match& m) const
{
    if (discarding(s, m))
        return 0;
    // Each card of the hand is played once: the count of cards played marks the turn.
    if (localTurn(s, m, true))
        return 1 + m.hand().cardsPlayed();
    return -1;
}

void HandFocus::sync(const TableState& s, const Match& m, bool idle)
{
    m_hand.clear();
    if (m.dealt())
        for (int code : m.holding(Seat::Local))
            if (isCard(code) && inHandRow(code, s, m))
                m_hand.push_back(code);
    std::stable_sort(m_hand.begin(), m_hand.end(),
                     [&s](int a, int b) { return s.card(a).at.slot < s.card(b).at.slot; });

    updateStrips();
    for (int code = kFirstCode; code <= kLastCode; ++code) {
        CardPicture* f = face(code);
        const QString name = cardAccessibleName(code, s, m, idle);
        if (f->accessibleName() != name)
            f->setAccessibleName(name);
    }

    m_firstPlayable = 0;
    for (int code : m_hand)
        if (!marked(code, s) && (!localTurn(s, m, idle) || playable(code, m))) {
            m_firstPlayable = code;
            break;
        }
    if (m_firstPlayable == 0 && !m_hand.empty())
        m_firstPlayable = m_hand.front();

    // A turn starts once the table waits for the player; a flow that ends on the same turn (a
    // card refused) leaves the focus where it is.
    const int turn = turnKey(s, m);
    const int current = focused();
    const bool turnStarts = idle && turn >= 0 && turn != m_lastTurn && m_firstPlayable != 0;
    if (idle || turn < 0)
        m_lastTurn = turn;
    if (m_covered) {
        if (turnStarts)
            m_turnWaiting = true;
        else if (turn < 0)
            m_turnWaiting = false;
    } else if (turnStarts) {
        focusCard(m_firstPlayable);
    } else if (current != 0 && std::find(m_hand.begin(), m_hand.end(), current) == m_hand.end()) {
        focusAfter(current);
    }
}

// The strips follow the pictures as the cloth placed them, at whatever size it draws the table.
void HandFocus::updateStrips()
{
    for (int code = kFirstCode; code <= kLastCode; ++code) {
        CardPicture* f = face(code);
        const auto at = std::find(m_hand.begin(), m_hand.end(), code);
        int strip = 0;
        if (at != m_hand.end()) {
            strip = f->width();
            if (at + 1 != m_hand.end()) {
                const int gap = face(*(at + 1))->x() - f->x();
                if (gap > 0)
                    strip = std::min(strip, gap);
            }
        }
        f->setHandStrip(strip);
        f->setFocusPolicy(strip > 0 ? Qt::TabFocus : Qt::NoFocus);
    }
}

// The focused card left the hand row (played, or discarded): its right neighbour takes the
// focus, or the cloth when the hand is empty.
void HandFocus::focusAfter(int gone)
{
    const auto next = std::find_if(m_hand.begin(), m_hand.end(), [gone](int c) { return c > gone; });
    if (next != m_hand.end())
        focusCard(*next);
    else if (!m_hand.empty())
        focusCard(m_hand.back());
    else
        m_view->setFocus(Qt::OtherFocusReason);
}

void HandFocus::focusHint(int code)
{
    if (std::find(m_hand.begin(), m_hand.end(), code) == m_hand.end())
        return;
    if (m_covered) {
        // The card the focus comes back to when the last trick goes.
        m_coveredCard = code;
        m_turnWaiting = false;
    } else {
        focusCard(code);
    }
}

void HandFocus::cover()
{
    if (m_covered)
        return;
    m_covered = true;
    m_turnWaiting = false;
    m_coveredCard = focused();
}

// Called as the cover goes, before Qt would pass the focus on to the first card in tab order;
// with the window inactive this still makes the card the one the window gives the focus to.
void HandFocus::uncover()
{
    if (!m_covered)
        return;
    m_covered = false;
    if (m_turnWaiting && m_firstPlayable != 0)
        focusCard(m_firstPlayable);
    else if (std::find(m_hand.begin(), m_hand.end(), m_coveredCard) != m_hand.end())
        focusCard(m_coveredCard);
    else if (m_coveredCard != 0)
        focusAfter(m_coveredCard);
    else
        m_view->setFocus(Qt::OtherFocusReason);
    m_turnWaiting = false;
    m_coveredCard = 0;
}

void HandFocus::focusCard(int code)
{
    if (CardPicture* f = face(code))
        f->setFocus(Qt::OtherFocusReason);
}

bool HandFocus::handleKey(int key, int current)
{
    if (m_hand.empty())
        return false;
    const auto at = std::find(m_hand.begin(), m_hand.end(), current);
    const bool onCard = at != m_hand.end();
    switch (key) {
    case Qt::Key_Left:
        focusCard(!onCard ? m_firstPlayable : at == m_hand.begin() ? *at : *(at - 1));
        return true;
    case Qt::Key_Right:
        focusCard(!onCard ? m_firstPlayable : at + 1 == m_hand.end() ? *at : *(at + 1));
        return true;
    case Qt::Key_Home:
        focusCard(m_hand.front());
        return true;
    case Qt::Key_End:
        focusCard(m_hand.back());
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (!onCard)
            return false;
        // Exactly what a click does: the table decides whether it plays, marks or refuses.
        face(current)->click();
        return true;
    default:
        return false;
    }
}

bool HandFocus::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        if (mods == Qt::NoModifier) {
            int current = 0;
            for (const CardPicture* f : m_faces)
                if (f == watched)
                    current = f->code();
            if ((current != 0 || watched == m_view) && handleKey(key->key(), current))
                return true;
        }
    } else if (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        // The press was the click; the button must not click again on the release.
        for (const CardPicture* f : m_faces)
            if (f == watched)
                return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace orvane
