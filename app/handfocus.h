// Keyboard play on the hand row: which card has the focus, the keys that move it or act on it,
// and what each face tells a screen reader (its name and what a click on it would do).
#pragma once

#include "rules/cards.h"

#include <QObject>
#include <QString>

#include <array>
#include <vector>

class QWidget;

namespace orvane {

class CardPicture;
struct TableState;
class Match;

// The accessible name of a face as the table stands: "Queen of hearts, playable", "Queen of
// hearts, not playable", "Queen of hearts, marked to discard", "Queen of hearts, played by
// Computer", or just "Queen of hearts" where nothing more is worth saying.
// Marks of the turn only while the table waits for the player (`idle`): what the match lets
// the player play is what a click or Return plays.
QString cardAccessibleName(int code, const TableState& state, const Match& match, bool idle);

class HandFocus : public QObject {
    Q_OBJECT
public:
    // `view`: the cloth, which holds the focus while the hand row is empty.
    HandFocus(QWidget* view, const std::array<CardPicture*, kCardCount>& faces);

    // Follows the model: the hand row's order, strips, names, and the focus at a turn's start.
    void sync(const TableState& state, const Match& match, bool idle);

    // Each card's strip in the hand row from where the cloth drew it; again after a resize.
    void updateStrips();

    // The cards of the hand row, left to right.
    const std::vector<int>& hand() const { return m_hand; }
    // The face with the keyboard focus, or 0.
    int focused() const;

    // The card a hint raised takes the focus, so Enter plays the card suggested; a card not in
    // the hand row (a hint during the discard, none at all) leaves the focus where it is.
    void focusHint(int code);

    // Something over the cloth holds the keys (the last trick): a turn that starts meanwhile
    // takes the focus only once it has gone, so no key meant for it reaches a card; otherwise
    // the card that had the focus before gets it back.
    void cover();
    void uncover();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CardPicture* face(int code) const;
    void focusCard(int code);
    void focusAfter(int gone);
    bool handleKey(int key, int current);
    // A turn (or the discard) begins: a key marks which, so each turn moves the focus once.
    int turnKey(const TableState& state, const Match& match) const;

    QWidget* m_view;
    std::array<CardPicture*, kCardCount> m_faces;
    std::vector<int> m_hand;
    int m_firstPlayable = 0;
    int m_lastTurn = -1;
    bool m_covered = false;
    bool m_turnWaiting = false; // a turn began while covered
    int m_coveredCard = 0;      // the card focused when the cover came
};

} // namespace orvane
