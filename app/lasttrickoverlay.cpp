// The last trick drawn over a darkened cloth: the opponent's card above, the local player's
// below, where they lay on the trick, and a line saying who took it.
#include "app/lasttrickoverlay.h"

#include "app/tablescale.h"
#include "game/scoresheet.h"
#include "game/table.h"
#include "rules/cards.h"
#include "ui/messagetext.h"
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
    cloth->installEventFilter(this);
    hide();
}

void LastTrickOverlay::showTrick(const LastTrick& trick, const QString& localName, const QString& opponentName)
{
    if (trick.present()) {
        m_localCard = trick.localCard();
        m_opponentCard = trick.opponentCard();
        m_caption = tr("Last trick (hand %1, trick %2): taken by %3")
                        .arg(trick.hand)
                        .arg(trick.trick)
                        .arg(trick.localTook ? localName : opponentName);
    } else {
        m_localCard = m_opponentCard = 0;
        m_caption = tr("No trick has been taken yet.");
    }
    QString spoken = m_caption;
    if (trick.present())
        spoken += QStringLiteral(". %1: %2. %3: %4.")
                      .arg(opponentName, cardText(m_opponentCard), localName,
                          cardText(m_localCard));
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
    // Drawn over the cloth at the table's own scale, each card where it lay on the trick.
    const TableScale scale = TableScale::fit(size());
    const QSize card = scale.cardSize();
    const qreal dpr = devicePixelRatioF();
    if (m_opponentCard)
        painter.drawPixmap(scale.card(kTrickLeft, kYourTrickTop), m_art.face(m_opponentCard, card, dpr));
    if (m_localCard)
        painter.drawPixmap(scale.card(kTrickLeft, kMyTrickTop), m_art.face(m_localCard, card, dpr));
    QFont font = painter.font();
    font.setBold(true);
    if (font.pixelSize() > 0)
        font.setPixelSize(scale.length(font.pixelSize()));
    else
        font.setPointSizeF(font.pointSizeF() * scale.factor);
    painter.setFont(font);
    const int top = scale.card(0, kMyTrickTop + kCardHeight + 120).y();
    const QRect band(0, top, width(), painter.fontMetrics().height() + scale.length(8));
    painter.fillRect(band, QColor(255, 255, 255, 220));
    painter.setPen(Qt::black);
    painter.drawText(band, Qt::AlignCenter, m_caption);
}

bool LastTrickOverlay::eventFilter(QObject* watched, QEvent* event)
{
    // It covers the whole cloth, whatever size the window takes meanwhile.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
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
