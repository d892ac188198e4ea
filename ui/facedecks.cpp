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

namespace orvane {

namespace {

const QString kSystemDecks = QStringLiteral("/usr/share/carddecks");

// A key of the deck's index.desktop ("SVG", "Name"), untranslated.
QString indexValue(const QDir& dir, const QString& key)
{
    QFile index(dir.filePath(QStringLiteral("index.desktop")));
    if (!index.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QTextStream in(&index);
    const QString prefix = key + QLatin1Char('=');
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed();
    }
    return {};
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

bool readCompleteDeck(const QString& folder, FaceDeck* deck)
{
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists())
        return false;
    const QString file = deckFile(dir);
    if (file.isEmpty())
        return false;
    const QSvgRenderer svg(file);
    if (!svg.isValid() || !missingCards(svg).isEmpty())
        return false;
    if (deck) {
        const QString name = indexValue(dir, QStringLiteral("Name"));
        *deck = {dir.absolutePath(), name.isEmpty() ? dir.dirName() : name, file};
    }
    return true;
}

std::vector<FaceDeck> completeFaceDecks(const QStringList& roots)
{
    std::vector<FaceDeck> decks;
    QSet<QString> seen;
    for (const QString& root : roots)
        for (const QString& name : QDir(root).entryList({QStringLiteral("svg-*")}, QDir::Dirs, QDir::Name)) {
            FaceDeck deck;
            if (seen.contains(name) || !readCompleteDeck(QDir(root).filePath(name), &deck))
                continue;
            seen.insert(name);
            decks.push_back(deck);
        }
    std::stable_sort(decks.begin(), decks.end(),
                     [](const FaceDeck& a, const FaceDeck& b) { return a.name.localeAwareCompare(b.name) < 0; });
    return decks;
}

} // namespace orvane
