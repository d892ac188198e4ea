// Card faces from an installed KDE card deck and the back designs, rendered at the
// screen's device-pixel ratio and kept, so a slide redraws from the cache.
#include "ui/cardart.h"

#include "rules/cards.h"
#include "ui/backpatterns.h"
#include "ui/backs.h"
#include "ui/facedecks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>
#include <QSvgRenderer>

#include <cstdio>
#include <iterator>
#include <map>
#include <memory>

namespace orvane {

namespace {

// The clearest decks that draw both jokers come first; any other complete deck will do.
const QStringList kPreferredDecks{"svg-nicu-white", "svg-nicu-ornamental"};
// Stands only in the error text, when no root folder is known; the search itself takes its folders
// from systemDeckRoots().
const QString kSystemDecks = QStringLiteral("/usr/share/carddecks");
constexpr int kCacheLimit = 600; // pixmaps; a table needs about 50 at one size

bool isDeckFolder(const QDir& dir) { return dir.exists() && !deckFile(dir).isEmpty(); }

QSize devicePixels(QSize size, qreal dpr)
{
    // Whole device pixels, and at least one each way, because a QImage with a zero side is null
    // and cannot be painted on. A size of 71 by 96 at 1.5 comes to 106.5 by 144 and is rounded to
    // 107 by 144.
    return {qMax(1, qRound(size.width() * dpr)), qMax(1, qRound(size.height() * dpr))};
}

QImage blank(QSize size, qreal dpr)
{
    QImage image(devicePixels(size, dpr), QImage::Format_ARGB32_Premultiplied);
    // QImage leaves new pixels uninitialised, so without this fill the corners outside a card's
    // outline would show whatever was in memory.
    image.fill(Qt::transparent);
    return image;
}

QPixmap finish(const QImage& image, qreal dpr)
{
    QPixmap pixmap = QPixmap::fromImage(image);
    // The ratio makes the pixmap cover its logical size again: 142 pixels at ratio 2 are drawn 71
    // wide.
    pixmap.setDevicePixelRatio(dpr);
    return pixmap;
}

// A face drawn by hand for a card the deck lacks: the table stays readable.
void paintPlainFace(QPainter& p, const QRectF& r, int code)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::darkGray, 1));
    p.setBrush(Qt::white);
    // The pen is one pixel wide and centred on the line, so half a pixel inwards keeps the whole
    // border inside the picture.
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), r.width() / 16, r.width() / 16);
    const int block = blockOf(code);
    const bool red = code == kRedJoker || block == kDiamonds || block == kHearts;
    const QColor ink = red ? QColor(0xc0, 0x18, 0x2a) : Qt::black;
    QFont font = p.font();
    font.setPixelSize(qMax(6, qRound(r.height() / 6)));
    font.setBold(true);
    p.setFont(font);
    p.setPen(ink);
    // Block 0 with a valid card code is a joker; it has no rank or suit to draw, and leaving here
    // keeps it from the rank table below.
    if (block == 0) {
        p.drawText(r, Qt::AlignCenter, QStringLiteral("JOKER"));
        return;
    }
    // A code less its block is the rank's index: 0 is the 4, 6 the 10 and 10 the ace.
    static const char* const ranks[] = {"4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
    p.drawText(r.adjusted(r.width() / 12, r.height() / 20, 0, 0), Qt::AlignLeft | Qt::AlignTop,
               QString::fromLatin1(ranks[code - block]));
    const backs::Suit suit = block == kSpades ? backs::Suit::Spade
                             : block == kHearts ? backs::Suit::Heart
                             : block == kDiamonds ? backs::Suit::Diamond
                                                  : backs::Suit::Club;
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPath(backs::suitPath(suit, r.center(), r.width() / 2));
}

} // namespace

QPainterPath cardOutline(const QRectF& card)
{
    QPainterPath path;
    const qreal radius = card.width() * kCornerShare;
    path.addRoundedRect(card, radius, radius);
    return path;
}

void paintDeckCard(QPainter& painter, QSvgRenderer& svg, const QString& element, const QRectF& card)
{
    // Where the element stands in the picture: its own bounds through its parents' transforms.
    const QRectF source = svg.transformForElement(element).mapRect(svg.boundsOnElement(element));
    // An element the deck lacks has empty bounds; leaving here also keeps the scale below from
    // dividing by zero.
    if (source.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The clip is set before the transforms because `card` is in the caller's coordinates; after
    // them the outline would be moved and scaled as well.
    painter.setClipPath(cardOutline(card));
    // The whole picture through a window on the element alone, so that the element is drawn
    // with everything its parents give it; the clip keeps the neighbours out.
    painter.translate(card.topLeft());
    // Points go through these steps in reverse: the element's corner moves to the origin, is
    // scaled, then moves to the card. With a source of 200 by 300 at (100, 50) and a card of 100
    // by 150 at (0, 0), the scale is 0.5 and the point (300, 350) lands on (100, 150).
    painter.scale(card.width() / source.width(), card.height() / source.height());
    painter.translate(-source.topLeft());
    svg.render(&painter, element, source);
    painter.restore();
}

// Everything about the faces is filled in by findFaces() and read through ready(), so the getters
// agree with each other. Cache keys begin with "f" for faces and "b" for backs, which lets a
// change of faces drop the one kind and keep the other.
struct CardArt::Private {
    QString givenDeck;                           // where to look; empty: the system's place
    QString preferredDeck;                       // the player's choice of faces; empty: ours
    QString facesFolder;                         // the deck the faces come from
    QString notice;                              // why the player's choice is not in use
    bool searched = false;                       // the deck is looked for on first use
    QStringList roots;                           // carddecks folders, for the back designs
    std::unique_ptr<QSvgRenderer> faces;         // null when no complete deck was found
    std::unique_ptr<QSvgRenderer> jokers;        // borrowed from another deck; null: the faces' own
    QString error;
    std::map<QString, std::unique_ptr<QSvgRenderer>> backDecks; // null: not installed
    QHash<QString, QPixmap> cache;

    void findFaces(const QString& deckDir);
    // Reading a deck takes a while: it waits until a picture or the deck's state is asked for.
    Private& ready()
    {
        if (!searched) {
            // Set whatever the search finds, so a system without decks is not searched again at
            // each call.
            searched = true;
            findFaces(givenDeck);
        }
        return *this;
    }
    QSvgRenderer* backDeck(const QString& name);
    void remember(const QString& key, const QPixmap& pixmap)
    {
        // Nothing records which picture was used last, so at the limit the whole cache goes.
        // Pixmaps already handed out stay valid, since QPixmap shares its data by reference count.
        if (cache.size() >= kCacheLimit)
            cache.clear();
        cache.insert(key, pixmap);
    }
};

// Tries the player's deck first and, failing that, the default candidates in order, taking the
// first complete one. The old results are cleared at the start, so after a failed search `faces`
// is null and `error` is set, while `notice` can stand beside a default deck that works.
void CardArt::Private::findFaces(const QString& deckDir)
{
    faces.reset();
    jokers.reset();
    facesFolder.clear();
    error.clear();
    notice.clear();
    if (!preferredDeck.isEmpty()) {
        FaceDeck chosen;
        // The player's deck returns before the search below sets the roots, yet the joker lookup
        // here and backDeck() later both need them.
        if (roots.isEmpty())
            roots = deckDir.isEmpty() ? systemDeckRoots() : QStringList{deckDir};
        // The folder that holds the chosen deck goes first: for /a/carddecks/svg-x that is
        // /a/carddecks.
        const QStringList jokerRoots = QStringList{QFileInfo(QDir(preferredDeck).absolutePath()).absolutePath()} + roots;
        if (readCompleteDeck(preferredDeck, &chosen, jokerRoots)) {
            faces = std::make_unique<QSvgRenderer>(chosen.file);
            // Left null when the deck names no separate joker file; face() then takes the jokers
            // from `faces`.
            if (!chosen.jokersFile.isEmpty())
                jokers = std::make_unique<QSvgRenderer>(chosen.jokersFile);
            facesFolder = chosen.folder;
            return;
        }
        // Uninstalled, moved or damaged since it was chosen: the table still has faces.
        notice = QCoreApplication::translate("CardArt", "The card deck %1 chosen for the faces cannot be used any more; "
                                                        "the default deck is used.")
                     .arg(QDir::toNativeSeparators(preferredDeck));
        std::fprintf(stderr, "%s\n", notice.toLocal8Bit().constData());
    }
    QList<QDir> candidates;
    const QDir given(deckDir);
    // The given folder may be a deck itself, and is then the one candidate, or a folder holding
    // decks, which is then searched as a root.
    if (!deckDir.isEmpty() && isDeckFolder(given)) {
        candidates << given;
        // The parent folder becomes a root, so that backDeck() can find the decks lying beside the
        // given one.
        roots << QFileInfo(given.absolutePath()).absolutePath();
    } else {
        roots = deckDir.isEmpty() ? systemDeckRoots() : QStringList{deckDir};
        for (const QString& root : roots) {
            // The preferred names come first and the rest follow by name, none twice. The order of
            // the roots weighs more: each deck of the first root is tried before a preferred one
            // in the second. A preferred name that a root lacks is dropped by isDeckFolder().
            QStringList names = kPreferredDecks;
            for (const QString& name : QDir(root).entryList({"svg-*"}, QDir::Dirs, QDir::Name))
                if (!names.contains(name))
                    names << name;
            for (const QString& name : names)
                if (const QDir dir(QDir(root).filePath(name)); isDeckFolder(dir))
                    candidates << dir;
        }
    }

    // Keeps the fault of the first candidate that fails, the one that would have been used before
    // the others.
    QString firstFault;
    for (const QDir& dir : candidates) {
        const QString file = deckFile(dir);
        auto svg = std::make_unique<QSvgRenderer>(file);
        if (!svg->isValid()) {
            if (firstFault.isEmpty())
                firstFault = QCoreApplication::translate("CardArt", "The card deck %1 cannot be read.").arg(QDir::toNativeSeparators(file));
            continue;
        }
        const QStringList missing = missingCards(*svg);
        if (missing.isEmpty()) {
            // `jokers` stays null on this path, so face() draws the jokers from this same deck.
            faces = std::move(svg);
            facesFolder = dir.absolutePath();
            return;
        }
        if (firstFault.isEmpty())
            firstFault = QCoreApplication::translate("CardArt", "The card deck %1 has no picture for: %2.")
                             .arg(QDir::toNativeSeparators(file), missing.join(", "));
    }

    // Reached when no candidate was complete. `faces` is still null, and face() draws plain faces
    // by hand.
    const QString where = roots.isEmpty() ? kSystemDecks : roots.join(", ");
    if (candidates.isEmpty())
        error = QCoreApplication::translate("CardArt", "No card deck was found in %1.\nOrvane draws its cards from the KDE card "
                                                       "decks: install the package kdegames-card-data-kf5.")
                    .arg(QDir::toNativeSeparators(where));
    else
        error = QCoreApplication::translate("CardArt", "No card deck in %1 has all 46 cards of Orvane (4 to ace and both "
                                                       "jokers).\n%2\nInstall the package kdegames-card-data-kf5.")
                    .arg(QDir::toNativeSeparators(where), firstFault);
}

// Reads `roots`, so ready() must have run first, as it has in back(). The map keeps ownership of
// the renderer that is returned.
QSvgRenderer* CardArt::Private::backDeck(const QString& name)
{
    auto found = backDecks.find(name);
    if (found != backDecks.end())
        return found->second.get();
    std::unique_ptr<QSvgRenderer> svg;
    for (const QString& root : roots) {
        const QDir dir(QDir(root).filePath(name));
        if (!isDeckFolder(dir))
            continue;
        auto candidate = std::make_unique<QSvgRenderer>(deckFile(dir));
        // A deck that cannot be read or has no "back" element is passed over, and the next root
        // may still supply one of the same name.
        if (candidate->isValid() && candidate->elementExists("back")) {
            svg = std::move(candidate);
            break;
        }
    }
    // A null is stored too, so a deck that is not installed is looked for once and not at each new
    // size.
    return backDecks.emplace(name, std::move(svg)).first->second.get();
}

CardArt::CardArt(const QString& deckDir) : d(new Private)
{
    initArtResources();
    d->givenDeck = deckDir;
}

CardArt::~CardArt() { delete d; }

// Const, yet the first call may read the deck: the search changes what `d` points to, not the
// CardArt itself.
bool CardArt::ok() const { return d->ready().faces != nullptr; }

void CardArt::preferFaceDeck(const QString& folder)
{
    // Stored before anything else, because findFaces() reads it, whether called below or later by
    // ready().
    d->preferredDeck = folder;
    if (!d->searched)
        return; // read on first use, as ever
    d->findFaces(d->givenDeck);
    // Only the faces change: the backs' pictures stay in the cache.
    for (auto it = d->cache.begin(); it != d->cache.end();)
        it = it.key().startsWith(QLatin1Char('f')) ? d->cache.erase(it) : std::next(it);
}

QString CardArt::faceDeck() const { return d->ready().facesFolder; }

QString CardArt::notice() const { return d->ready().notice; }

QString CardArt::error() const { return d->ready().error; }

QString CardArt::elementName(int code)
{
    if (code == kRedJoker)
        return QStringLiteral("red_joker");
    if (code == kBlackJoker)
        return QStringLiteral("black_joker");
    const int block = blockOf(code);
    if (block == 0)
        return {};
    // The ace stands last, as in the order of the codes, but the decks call it "1": kSpades + 10
    // gives "1_spade", and kHearts + 9 gives "king_heart".
    static const char* const ranks[] = {"4", "5", "6", "7", "8", "9", "10", "jack", "queen", "king", "1"};
    const char* suit = block == kDiamonds ? "diamond" : block == kSpades ? "spade" : block == kHearts ? "heart" : "club";
    return QStringLiteral("%1_%2").arg(QLatin1String(ranks[code - block]), QLatin1String(suit));
}

QPixmap CardArt::face(int code, QSize size, qreal dpr)
{
    if (!isCard(code) || size.isEmpty() || dpr <= 0)
        return {};
    const QString key = QStringLiteral("f%1:%2x%3@%4").arg(code).arg(size.width()).arg(size.height()).arg(dpr);
    if (auto hit = d->cache.constFind(key); hit != d->cache.constEnd())
        return *hit;
    d->ready();
    QImage image = blank(size, dpr);
    QPainter painter(&image);
    // In device pixels, because the image still has ratio 1 while it is painted; finish() sets the
    // real ratio afterwards.
    const QRectF bounds(QPointF(0, 0), QSizeF(image.size()));
    if (d->faces)
        paintDeckCard(painter, isJoker(code) && d->jokers ? *d->jokers : *d->faces, elementName(code), bounds);
    else
        paintPlainFace(painter, bounds, code);
    painter.end();
    const QPixmap pixmap = finish(image, dpr);
    d->remember(key, pixmap);
    return pixmap;
}

QPixmap CardArt::back(int design, QSize size, qreal dpr)
{
    if (size.isEmpty() || dpr <= 0)
        return {};
    // Replaced before the key is made, so all numbers out of range share the start design's cache
    // entry.
    if (design < 1 || design > kDesigns)
        design = kStartBackDesign;
    const QString key = QStringLiteral("b%1:%2x%3@%4").arg(design).arg(size.width()).arg(size.height()).arg(dpr);
    if (auto hit = d->cache.constFind(key); hit != d->cache.constEnd())
        return *hit;
    QImage image = blank(size, dpr);
    QPainter painter(&image);
    const QRectF bounds(QPointF(0, 0), QSizeF(image.size()));
    const QString deck = deckBackOf(design);
    // The deck is read only for a design that is taken from one; when that deck is not installed,
    // paintBackDesign() draws the design instead.
    if (QSvgRenderer* svg = deck.isEmpty() ? nullptr : d->ready().backDeck(deck)) {
        painter.setRenderHint(QPainter::Antialiasing);
        svg->render(&painter, QStringLiteral("back"), bounds);
    } else {
        paintBackDesign(painter, bounds, design);
    }
    painter.end();
    const QPixmap pixmap = finish(image, dpr);
    d->remember(key, pixmap);
    return pixmap;
}

} // namespace orvane
