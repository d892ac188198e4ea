// The catalogue of the 32 back designs (our own pattern and colours for each, and the
// installed deck whose back a few of them show), and the stretching of an imported picture.
#include "ui/backs.h"

#include "ui/backpatterns.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <array>

// Q_INIT_RESOURCE names a global symbol, so it is called from outside our namespace.
static void registerAssets() { Q_INIT_RESOURCE(assets); }

namespace orvane {

// The function-local static makes the registration run on the first call only; later calls, from
// any thread, find it done and cost next to nothing.
void initArtResources()
{
    [[maybe_unused]] static const bool registered = (registerAssets(), true);
}

namespace {

using backs::Pattern;
using backs::Scheme;

// One row of the catalogue. Rows are filled by position, so the order of these fields must match
// the initialisers there. The design number isn't stored: it is the row's index plus one.
struct Design {
    Pattern pattern;
    Scheme scheme;
    const char* deck; // the installed deck whose back this design shows, or nullptr
};

// Takes 0xRRGGBB and gives an opaque colour: 0xa3132b becomes red 163, green 19, blue 43.
QColor rgb(unsigned v) { return QColor::fromRgb(QRgb(0xff000000u | v)); }

// All four arguments have the same type, so a swapped pair compiles and only shows on screen.
// Every row of the catalogue leaves `paper` out and so has a white margin.
Scheme scheme(unsigned ground, unsigned ink, unsigned accent, unsigned paper = 0xffffff)
{
    return {rgb(ground), rgb(ink), rgb(accent), rgb(paper)};
}

// Spread over both chooser pages so that neighbours differ in colour and kind. A design
// that shows a deck's back keeps a drawing of its own for when that deck is missing.
const std::array<Design, kBackDesignCount>& catalogue()
{
    // The position is the design number, so moving a row changes what an already chosen number
    // shows. A surplus row fails to compile, but a missing one doesn't: the last entry would
    // silently become a Lattice with invalid colours and no deck.
    static const std::array<Design, kBackDesignCount> designs{{
        {Pattern::Lattice, scheme(0xa3132b, 0xffffff, 0xf6c2ca), nullptr},          // 1
        {Pattern::Lattice, scheme(0x1c2a7a, 0xffffff, 0xc9d3ff), "svg-standard"},     // 2
        {Pattern::Tartan, scheme(0xb01e23, 0x1d4d2b, 0xf2c230), nullptr},           // 3
        {Pattern::Dots, scheme(0xd7262e, 0xffffff, 0xffb3b8), nullptr},             // 4
        {Pattern::Sunburst, scheme(0xe46a12, 0xf7a940, 0xfff1c2), nullptr},         // 5
        {Pattern::Stripes, scheme(0x1f4fbf, 0xffffff, 0x9fc0ff), nullptr},          // 6
        {Pattern::Frames, scheme(0x1a2060, 0xffffff, 0x8d96d8), "svg-gm-paris"},      // 7
        {Pattern::Emblem, scheme(0x1a1a1a, 0xc9a227, 0xf0d77a), nullptr},           // 8
        {Pattern::Scales, scheme(0xefe6cf, 0x6f8f3a, 0xb9cf8b), "svg-konqi-modern"},  // 9
        {Pattern::Rings, scheme(0x8e1420, 0xe0b84a, 0xf5dc8e), "svg-jolly-royal"},    // 10
        {Pattern::Gingham, scheme(0xf7f7f2, 0x1f7a3a, 0x1f7a3a), nullptr},          // 11
        {Pattern::Gingham, scheme(0xefe3c4, 0x8a6a3a, 0x5c4522), "svg-xskat-french"}, // 12
        {Pattern::Waves, scheme(0x0f2f5f, 0x5fa8e8, 0xcfe8ff), nullptr},            // 13
        {Pattern::Guilloche, scheme(0x0d5a3a, 0x9fd6b4, 0xe6c35c), nullptr},        // 14
        {Pattern::Dots, scheme(0x2f6b6b, 0xe8e0c8, 0xa7cfc6), "svg-dondorf"},         // 15
        {Pattern::Chevrons, scheme(0x2b2b2b, 0xf1c40f, 0x95a5a6), nullptr},         // 16
        {Pattern::Honeycomb, scheme(0xd9901a, 0x6b3e0a, 0xffd37a), nullptr},        // 17
        {Pattern::Sunburst, scheme(0xc9a45c, 0xe8cf8f, 0x7a4f1d), "svg-ancient-egyptians"}, // 18
        {Pattern::Harlequin, scheme(0x3d1f5c, 0x6b3fa0, 0xc8a8ef), nullptr},        // 19
        {Pattern::Frames, scheme(0x6d0f23, 0xd4a53b, 0xf3dc98), nullptr},           // 20
        {Pattern::Waves, scheme(0x0b6b1e, 0x55c76a, 0xd6f5dc), "svg-oxygen"},         // 21
        {Pattern::Argyle, scheme(0x3b4b5a, 0x7f93a6, 0xe04848), nullptr},           // 22
        {Pattern::Scales, scheme(0x0e6e72, 0x7fdad3, 0xd0fffa), nullptr},           // 23
        {Pattern::Honeycomb, scheme(0x1b3f9a, 0x9ab6ff, 0xffffff), "svg-oxygen-white"}, // 24
        {Pattern::Suits, scheme(0xf5efdc, 0x1a1a1a, 0xc0182a), nullptr},            // 25
        {Pattern::Medallion, scheme(0xe8e4d8, 0x8a8f9a, 0x3b4b6b), nullptr},        // 26
        {Pattern::Chevrons, scheme(0x202020, 0xb0b0b0, 0x606060), "svg-oxygen-air"}, // 27
        {Pattern::Basket, scheme(0x5c3b1e, 0xc8955a, 0x3a2410), nullptr},           // 28
        {Pattern::Stars, scheme(0x101a40, 0x5a6ab0, 0xf2c94c), nullptr},            // 29
        {Pattern::Quatrefoil, scheme(0x8a1a6a, 0xf08ad0, 0xffe0f5), nullptr},       // 30
        {Pattern::Suits, scheme(0x1d3c9c, 0xffffff, 0xffc0c8), "svg-nicu-white"},     // 31
        {Pattern::Dots, scheme(0x19b5c0, 0x101010, 0xffffff), "svg-penguins"},        // 32
    }};
    return designs;
}

// Any number outside 1..32 falls back on kStartBackDesign before the subtraction, so the index
// stays in 0..31: 32 gives 31, while 0, -5 and 33 all give 0. The reference stays valid, since the
// catalogue is static.
const Design& designOf(int design)
{
    const bool valid = design >= 1 && design <= kBackDesignCount;
    return catalogue()[static_cast<std::size_t>((valid ? design : kStartBackDesign) - 1)];
}

constexpr QSizeF kCard{71, 96};
constexpr qreal kCorner = 4;
constexpr qreal kMargin = 4;

} // namespace

void paintBackDesign(QPainter& painter, const QRectF& rect, int design)
{
    const Design& d = designOf(design);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(rect.topLeft());
    // From here on everything is in card units. A 142 x 192 rect gives a factor of 2 both ways;
    // other proportions stretch the card.
    painter.scale(rect.width() / kCard.width(), rect.height() / kCard.height());

    // The half-unit inset keeps the outline inside the rect: the 0.7 pen reaches 0.35 outwards, to
    // 0.15 from the edge.
    const QRectF card(0.5, 0.5, kCard.width() - 1, kCard.height() - 1);
    painter.setPen(QPen(QColor(0x60, 0x60, 0x60), 0.7));
    painter.setBrush(d.scheme.paper);
    painter.drawRoundedRect(card, kCorner, kCorner);

    const QRectF panel(kMargin, kMargin, kCard.width() - 2 * kMargin, kCard.height() - 2 * kMargin);
    QPainterPath clip;
    clip.addRoundedRect(panel, 1.5, 1.5);
    painter.save();
    // Intersecting keeps any clip the caller has set. The inner save and restore drop this clip
    // again before the trim is drawn, or the outer half of its line would be cut off.
    painter.setClipPath(clip, Qt::IntersectClip);
    backs::paintPattern(painter, panel, d.pattern, d.scheme);
    painter.restore();

    painter.setPen(QPen(d.scheme.ink.darker(150), 0.6));
    // The inner restore brought back the paper brush, which would fill the panel and hide the
    // pattern.
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(panel, 1.5, 1.5);
    painter.restore();
}

// An out-of-range number is answered as for design 1, which names no deck, so the result is empty.
QString deckBackOf(int design)
{
    const char* deck = designOf(design).deck;
    return deck ? QString::fromLatin1(deck) : QString();
}

QSize backPictureSize(int design) { return design == 29 ? QSize(71, 95) : QSize(71, 96); }

QPixmap stretchedBack(const QPixmap& picture, QSize size, qreal dpr)
{
    if (picture.isNull() || size.isEmpty())
        return {};
    // Device pixels, rounded per side: 71 x 96 at 1.5 gives 107 x 144.
    const QSize pixels(qRound(size.width() * dpr), qRound(size.height() * dpr));
    QPixmap out = picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Without the ratio the pixmap would be drawn `dpr` times too large.
    out.setDevicePixelRatio(dpr);
    return out;
}

} // namespace orvane
