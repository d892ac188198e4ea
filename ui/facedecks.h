// The installed KDE card decks whose faces the table can show: where they are looked for, and
// which of them hold every card of the game (4 to ace in four suits and both jokers).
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
};

// The carddecks folders of the system, as XDG lists them.
QStringList systemDeckRoots();

// The picture file of a deck folder: named by its index.desktop, else the first SVG in it;
// empty when it has none.
QString deckFile(const QDir& dir);

// The cards' element names the picture lacks; empty when it holds them all.
QStringList missingCards(const QSvgRenderer& svg);

// The deck in `folder`, when it can be read and holds every card the game uses.
bool readCompleteDeck(const QString& folder, FaceDeck* deck = nullptr);

// Every deck ("svg-*") in `roots` that holds every card the game uses, by name; a deck met in
// two roots is listed once, from the first.
std::vector<FaceDeck> completeFaceDecks(const QStringList& roots);

} // namespace orvane
