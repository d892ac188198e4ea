// Card pictures: faces and backs from the card art, a plain drawn card when the art has no
// picture for it (so the table is never blank), and the hand row's corner index and focus ring.
#include "app/cardpicture.h"

#include "rules/cards.h"
#include "game/table.h"
#include "app/tablelayout.h"
#include "ui/twips.h"
#include "ui/backs.h"
#include "ui/cardart.h"
#include "ui/messagetext.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace orvane {

namespace {

// The index is drawn by us, as text, at whatever ratio the screen has: the decks' own corners
// are cut by the next card, and a ten reads "1(" there.
constexpr qreal kRingWidth = 2;
constexpr qreal kIndexLeft = kRingWidth;
constexpr qreal kIndexTop = kRingWidth + 1;
constexpr qreal kIndexMaxWidth = 11;
constexpr qreal kRankHeight = 13;
constexpr qreal kSuitHeight = 13;
constexpr int kRankPixels = 12;
constexpr int kSuitPixels = 13;
const QColor kFocusColour(0, 70, 230);
const QColor kRed(200, 0, 0);

QFont indexFont(int pixels, bool bold)
{
    QFont font;
    // A narrow face first: "10" has about ten pixels of the strip at scale 1.
    font.setFamilies({QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("Nimbus Sans Narrow"),
                      QStringLiteral("Liberation Sans Narrow"), QStringLiteral("DejaVu Sans"), QStringLiteral("Arial")});
    font.setStyleHint(QFont::SansSerif);
    font.setStretch(QFont::Condensed);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Draws `text` centred in `box`, squeezed sideways when it is wider than the box.
void drawFitted(QPainter& painter, const QRectF& box, const QString& text, const QFont& font)
{
    painter.setFont(font);
    const qreal advance = QFontMetricsF(font).horizontalAdvance(text);
    painter.save();
    if (advance > box.width() && advance > 0) {
        const qreal squeeze = box.width() / advance;
        painter.translate(box.center().x(), 0);
        painter.scale(squeeze, 1);
        painter.translate(-box.center().x(), 0);
        const qreal wide = advance + 2;
        painter.drawText(QRectF(box.center().x() - wide / 2, box.top(), wide, box.height()), Qt::AlignCenter, text);
    } else {
        painter.drawText(box, Qt::AlignCenter, text);
    }
    painter.restore();
}

bool isRed(int code)
{
    return code == kRedJoker || inBlock(code, kHearts) || inBlock(code, kDiamonds);
}

} // namespace

QString rankText(int code)
{
    if (isJoker(code))
        return QStringLiteral("JK");
    static const char* const kRanks[] = {"4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
    const int block = blockOf(code);
    return block == 0 ? QString() : QString::fromLatin1(kRanks[code - block]);
}

QString suitSymbol(int code)
{
    switch (blockOf(code)) {
    case kDiamonds:
        return QStringLiteral("\u2666");
    case kSpades:
        return QStringLiteral("\u2660");
    case kHearts:
        return QStringLiteral("\u2665");
    case kClubs:
        return QStringLiteral("\u2663");
    default:
        return isJoker(code) ? QStringLiteral("\u2605") : QString();
    }
}

CardPicture::CardPicture(CardArt& art, int code, QWidget* parent)
    : QAbstractButton(parent), m_art(art), m_code(code)
{
    setFocusPolicy(Qt::NoFocus);
    resize(sizeHint());
    setAccessibleName(code == 0 ? tr("Card back") : cardText(code));
}

QSize CardPicture::sizeHint() const
{
    return {kCardWidth / kTwipsPerPixel, kCardHeight / kTwipsPerPixel};
}

void CardPicture::setBack(int design, const QPixmap& picture)
{
    if (design == m_design && picture.cacheKey() == m_picture.cacheKey())
        return;
    m_design = design;
    m_picture = picture;
    m_cache = QPixmap();
    update();
}

void CardPicture::redraw()
{
    m_cache = QPixmap();
    update();
}

void CardPicture::setHandStrip(int strip)
{
    if (strip == m_strip)
        return;
    m_strip = strip;
    update();
}

QPixmap CardPicture::render(QSize size, qreal dpr) const
{
    if (m_code != 0)
        return m_art.face(m_code, size, dpr);
    if (!m_picture.isNull())
        return stretchedBack(m_picture, size, dpr);
    return m_art.back(m_design, size, dpr);
}

void CardPicture::paintEvent(QPaintEvent*)
{
    const qreal dpr = devicePixelRatioF();
    if (m_cache.isNull() || m_cache.devicePixelRatio() != dpr
        || m_cache.deviceIndependentSize().toSize() != size())
        m_cache = render(size(), dpr);
    QPainter painter(this);
    if (m_cache.isNull())
        paintFallback(painter);
    else
        painter.drawPixmap(rect(), m_cache);
    if (m_code != 0 && m_strip > 0) {
        paintIndex(painter);
        if (hasFocus())
            paintFocusRing(painter);
    }
}

void CardPicture::focusInEvent(QFocusEvent* event)
{
    QAbstractButton::focusInEvent(event);
    update();
}

void CardPicture::focusOutEvent(QFocusEvent* event)
{
    QAbstractButton::focusOutEvent(event);
    update();
}

// No picture for this card: a white card with its name, or a plain blue back.
void CardPicture::paintFallback(QPainter& painter) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(Qt::black);
    painter.setBrush(m_code == 0 ? QColor(30, 60, 150) : QColor(Qt::white));
    painter.drawRoundedRect(card, 4, 4);
    if (m_code != 0) {
        painter.setPen(isRed(m_code) ? Qt::red : Qt::black);
        painter.drawText(card.adjusted(3, 3, -3, -3), Qt::AlignCenter | Qt::TextWordWrap, accessibleName());
    }
}

// How much larger than at the default size the card is drawn: the index and the ring grow with it.
qreal CardPicture::scale() const
{
    return qreal(width()) / sizeHint().width();
}

// Rank over suit on a white patch, inside the strip that the next card leaves showing.
void CardPicture::paintIndex(QPainter& painter) const
{
    const qreal k = scale();
    const qreal left = kIndexLeft * k;
    const qreal width = std::min<qreal>(kIndexMaxWidth * k, m_strip - 2 * left);
    if (width <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const qreal rankHeight = kRankHeight * k;
    const QRectF patch(left, kIndexTop * k, width, rankHeight + kSuitHeight * k);
    // White up to the next card's edge, so nothing of the deck's own cut corner peeks out.
    painter.fillRect(QRectF(patch.left(), patch.top(), std::min<qreal>(m_strip, left + (kIndexMaxWidth + 1) * k) - patch.left(), patch.height()),
                     Qt::white);
    painter.setPen(isRed(m_code) ? kRed : QColor(Qt::black));
    drawFitted(painter, QRectF(patch.left(), patch.top(), width, rankHeight), rankText(m_code),
               indexFont(static_cast<int>(std::lround(kRankPixels * k)), true));
    drawFitted(painter, QRectF(patch.left(), patch.top() + rankHeight, width, kSuitHeight * k), suitSymbol(m_code),
               indexFont(static_cast<int>(std::lround(kSuitPixels * k)), false));
    painter.restore();
}

// A ring round the part of the card that shows, thick enough to see on the white face.
void CardPicture::paintFocusRing(QPainter& painter) const
{
    painter.save();
    const int shown = std::min(m_strip, width());
    const qreal ring = std::max<qreal>(kRingWidth, std::round(kRingWidth * scale()));
    painter.setPen(QPen(kFocusColour, ring, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    const qreal half = ring / 2;
    painter.drawRect(QRectF(half, half, shown - ring, height() - ring));
    painter.restore();
}

} // namespace orvane
