// The installed KDE card decks whose faces the table can show: where they are looked for, and
// which of them hold every card of the game (4 to ace in four suits, and both jokers, which a
// deck without them borrows from one that has them).
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class QDir;
class QSvgRenderer;

namespace orvane {

struct FaceDeck {
    QString folder; // the deck's own folder, e.g. /usr/share/carddecks/svg-nicu-white
    QString name;   // as its index.desktop names it ("Nicu White"), else the folder's name
    QString file;   // its SVG picture
    // Where the jokers come from when the deck has none of its own; both empty when it has.
    QString jokersFile;
    QString jokersName;
};

// The carddecks folders of the system, as XDG lists them.
QStringList systemDeckRoots();

// The picture file of a deck folder: named by its index.desktop, else the first SVG in it;
// empty when it has none.
QString deckFile(const QDir& dir);

// The cards' element names the picture lacks; empty when it holds them all.
QStringList missingCards(const QSvgRenderer& svg);
// The same for the cards of the four suits alone, and whether it draws both jokers.
QStringList missingSuitCards(const QSvgRenderer& svg);
bool hasJokers(const QSvgRenderer& svg);

// The deck in `folder`, when it can be read and draws every card the game uses: with its own
// jokers, or with those of the first whole deck in `jokerRoots` (the deck's own root and the
// system's when none are given; the decks with the clearest jokers first).
bool readCompleteDeck(const QString& folder, FaceDeck* deck = nullptr, const QStringList& jokerRoots = {});

// Every deck ("svg-*") in `roots` that draws every card the game uses, its jokers perhaps
// borrowed, by name; a deck met in two roots is listed once, from the first.
std::vector<FaceDeck> completeFaceDecks(const QStringList& roots);

} // namespace orvane
