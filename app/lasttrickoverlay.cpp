// The last trick drawn over a darkened cloth: the opponent's card above, the local player's
// below, where they lay on the trick, and a line saying who took it.
#include "app/lasttrickoverlay.h"

#include "app/twips.h"
#include "game/scoresheet.h"
#include "game/table.h"
#include "rules/cards.h"
#include "ui/cardart.h"

#include <QHideEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace orvane {

LastTrickOverlay::LastTrickOverlay(CardArt& art, QWidget* cloth) : QWidget(cloth), m_art(art)
{
    setObjectName(QStringLiteral("lastTrickOverlay"));
    setFocusPolicy(Qt::StrongFocus);
    m_timer.setSingleShot(true);
    m_timer.setInterval(kLastTrickShownMs);
    connect(&m_timer, &QTimer::timeout, this, &QWidget::hide);
    hide();
}

void LastTrickOverlay::showTrick(const LastTrick& trick, const QString& localName, const QString& opponentName)
{
    if (trick.present()) {
        m_localCard = trick.localCard();
        m_opponentCard = trick.opponentCard();
        m_caption = QStringLiteral("Last trick (hand %1, trick %2): taken by %3")
                        .arg(trick.hand)
                        .arg(trick.trick)
                        .arg(trick.localTook ? localName : opponentName);
    } else {
        m_localCard = m_opponentCard = 0;
        m_caption = QStringLiteral("No trick has been taken yet.");
    }
    QString spoken = m_caption;
    if (trick.present())
        spoken += QStringLiteral(". %1: %2. %3: %4.")
                      .arg(opponentName, QString::fromStdString(cardName(m_opponentCard)), localName,
                          QString::fromStdString(cardName(m_localCard)));
    setAccessibleName(spoken);
    setGeometry(parentWidget()->rect());
    raise();
    if (isHidden())
        emit opened();
    show();
    setFocus(Qt::OtherFocusReason);
    m_timer.start();
    update();
}

void LastTrickOverlay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 110));
    const QSize card = twipRect(0, 0, kCardWidth, kCardHeight).size();
    const qreal dpr = devicePixelRatioF();
    if (m_opponentCard)
        painter.drawPixmap(twipRect(kTrickLeft, kYourTrickTop, kCardWidth, kCardHeight).topLeft(), m_art.face(m_opponentCard, card, dpr));
    if (m_localCard)
        painter.drawPixmap(twipRect(kTrickLeft, kMyTrickTop, kCardWidth, kCardHeight).topLeft(), m_art.face(m_localCard, card, dpr));
    QFont font = painter.font();
    font.setBold(true);
    painter.setFont(font);
    const QRect band(0, twipRect(0, kMyTrickTop + kCardHeight + 120, 1, 1).top(), width(), painter.fontMetrics().height() + 8);
    painter.fillRect(band, QColor(255, 255, 255, 220));
    painter.setPen(Qt::black);
    painter.drawText(band, Qt::AlignCenter, m_caption);
}

void LastTrickOverlay::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    hide();
}

void LastTrickOverlay::keyPressEvent(QKeyEvent* event)
{
    event->accept();
    hide();
}

void LastTrickOverlay::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Only its own going counts, not the window's being minimized or closed.
    if (!event->spontaneous() && isHidden())
        emit closed();
}

} // namespace orvane
