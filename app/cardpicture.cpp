// Card pictures: faces and backs from the card art, and a plain drawn card when the art has
// no picture for it, so the table is never blank.
#include "app/cardpicture.h"

#include "rules/cards.h"
#include "game/table.h"
#include "ui/backs.h"
#include "ui/cardart.h"

#include <QPainter>

namespace orvane {

CardPicture::CardPicture(CardArt& art, int code, QWidget* parent)
    : QAbstractButton(parent), m_art(art), m_code(code)
{
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(kCardWidth / kTwipsPerPixel, kCardHeight / kTwipsPerPixel);
    setAccessibleName(code == 0 ? QStringLiteral("Card back") : QString::fromStdString(cardName(code)));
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
        painter.setPen(isJoker(m_code) || inBlock(m_code, kHearts) || inBlock(m_code, kDiamonds) ? Qt::red : Qt::black);
        painter.drawText(card.adjusted(3, 3, -3, -3), Qt::AlignCenter | Qt::TextWordWrap, accessibleName());
    }
}

} // namespace orvane
