// Finding the card decks: the folders, their picture files and names, and the check that a
// deck draws all 46 cards before it is offered or used.
#include "ui/facedecks.h"

#include "rules/cards.h"
#include "ui/cardart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <optional>
#include <tuple>
#include <utility>

namespace orvane {

namespace {

// Turns folders of card decks into FaceDeck records, keeping those whose picture holds what the
// game needs. deckFile picks a folder's picture, QSvgRenderer loads it, and the tests by element
// name decide whether it is complete. readDeck does this for one folder and serves both
// readCompleteDeck and completeFaceDecks, which differ in how they find a deck to lend jokers.
// That search comes in as a function, called only once a deck is known to lack a joker.
const QString kSystemDecks = QStringLiteral("/usr/share/carddecks");
// Where jokers are borrowed from first: their jokers are the clearest.
const QStringList kJokerDecks{QStringLiteral("svg-nicu-white"), QStringLiteral("svg-nicu-ornamental")};

// A key of the deck's index.desktop ("SVG", "Name"), untranslated.
QString indexValue(const QDir& dir, const QString& key)
{
    QFile index(dir.filePath(QStringLiteral("index.desktop")));
    if (!index.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QTextStream in(&index);
    // The equals sign belongs to the prefix: a search for "Name" passes over a translated line
    // such as "Name[fr]=". The first match in the file wins, whatever group it stands in.
    const QString prefix = key + QLatin1Char('=');
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed();
    }
    return {};
}

QString deckName(const QDir& dir)
{
    const QString name = indexValue(dir, QStringLiteral("Name"));
    return name.isEmpty() ? dir.dirName() : name;
}

// The first deck of `roots` that draws every card with its own jokers: its file and name.
std::pair<QString, QString> jokerDeck(const QStringList& roots)
{
    for (const QString& root : roots) {
        // The preferred decks open the list, so they are tried first in each root; the rest follow
        // by name, without trying those two again.
        QStringList names = kJokerDecks;
        for (const QString& name : QDir(root).entryList({QStringLiteral("svg-*")}, QDir::Dirs, QDir::Name))
            if (!names.contains(name))
                names << name;
        for (const QString& name : names) {
            const QDir dir(QDir(root).filePath(name));
            // The preferred names are listed without a look at the disk, so the folder may not be
            // there.
            const QString file = dir.exists() ? deckFile(dir) : QString();
            if (file.isEmpty())
                continue;
            const QSvgRenderer svg(file);
            // A lender must hold both jokers itself, hence missingCards and not missingSuitCards:
            // a deck that borrows can't lend.
            if (svg.isValid() && missingCards(svg).isEmpty())
                return {file, deckName(dir)};
        }
    }
    return {};
}

// As readCompleteDeck, with the joker deck already found (empty: none).
bool readDeck(const QString& folder, FaceDeck* deck, const std::function<std::pair<QString, QString>()>& jokers)
{
    const QDir dir(folder);
    // An empty path would make QDir stand for the current directory, which exists, so it is tested
    // by itself.
    if (folder.isEmpty() || !dir.exists())
        return false;
    const QString file = deckFile(dir);
    if (file.isEmpty())
        return false;
    const QSvgRenderer svg(file);
    if (!svg.isValid() || !missingSuitCards(svg).isEmpty())
        return false;
    // Filled aside and copied out only at the end: on failure the caller's deck stays as it was.
    FaceDeck read{dir.absolutePath(), deckName(dir), file, {}, {}};
    // A deck with just one joker counts as having none, and both then come from the lender.
    if (!hasJokers(svg)) {
        std::tie(read.jokersFile, read.jokersName) = jokers();
        if (read.jokersFile.isEmpty())
            return false;
    }
    if (deck)
        *deck = read;
    return true;
}

} // namespace

QStringList systemDeckRoots()
{
    QStringList roots = QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("carddecks"),
                                                  QStandardPaths::LocateDirectory);
    if (!roots.contains(kSystemDecks) && QDir(kSystemDecks).exists())
        roots << kSystemDecks;
    return roots;
}

QString deckFile(const QDir& dir)
{
    // An index that names a file which isn't there doesn't rule the deck out: the search goes on
    // to the first SVG by name.
    if (const QString named = indexValue(dir, QStringLiteral("SVG")); !named.isEmpty()) {
        const QString file = dir.filePath(named);
        if (QFileInfo::exists(file))
            return file;
    }
    const QStringList svgs = dir.entryList({QStringLiteral("*.svgz"), QStringLiteral("*.svg")}, QDir::Files, QDir::Name);
    return svgs.isEmpty() ? QString() : dir.filePath(svgs.first());
}

QStringList missingCards(const QSvgRenderer& svg)
{
    QStringList missing;
    for (int code = kFirstCode; code <= kLastCode; ++code)
        if (!svg.elementExists(CardArt::elementName(code)))
            missing << CardArt::elementName(code);
    return missing;
}

QStringList missingSuitCards(const QSvgRenderer& svg)
{
    QStringList missing = missingCards(svg);
    missing.removeAll(CardArt::elementName(kRedJoker));
    missing.removeAll(CardArt::elementName(kBlackJoker));
    return missing;
}

bool hasJokers(const QSvgRenderer& svg)
{
    return svg.elementExists(CardArt::elementName(kRedJoker)) && svg.elementExists(CardArt::elementName(kBlackJoker));
}

bool readCompleteDeck(const QString& folder, FaceDeck* deck, const QStringList& jokerRoots)
{
    return readDeck(folder, deck, [&] {
        QStringList roots = jokerRoots;
        if (roots.isEmpty())
            roots = QStringList{QFileInfo(QDir(folder).absolutePath()).absolutePath()} + systemDeckRoots();
        return jokerDeck(roots);
    });
}

std::vector<FaceDeck> completeFaceDecks(const QStringList& roots)
{
    std::vector<FaceDeck> decks;
    QSet<QString> seen;
    // Looked for once, and only when a deck needs it.
    std::optional<std::pair<QString, QString>> jokers;
    const auto lender = [&] {
        // An empty optional means not yet searched, a pair of empty strings means searched and
        // none found, so a failed search isn't repeated either.
        if (!jokers)
            jokers = jokerDeck(roots);
        return *jokers;
    };
    for (const QString& root : roots)
        for (const QString& name : QDir(root).entryList({QStringLiteral("svg-*")}, QDir::Dirs, QDir::Name)) {
            FaceDeck deck;
            if (seen.contains(name) || !readDeck(QDir(root).filePath(name), &deck, lender))
                continue;
            // Noted only once the deck was read: an incomplete copy in an earlier root doesn't
            // hide a complete one of the same name in a later root.
            seen.insert(name);
            decks.push_back(deck);
        }
    std::stable_sort(decks.begin(), decks.end(),
                     [](const FaceDeck& a, const FaceDeck& b) { return a.name.localeAwareCompare(b.name) < 0; });
    return decks;
}

} // namespace orvane
