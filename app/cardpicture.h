// One card picture on the table: a face or a back, drawn from the card art at the size it is
// shown and the widget's device-pixel ratio, and kept until its size, ratio or back changes.
#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace orvane {

class CardArt;

class CardPicture : public QAbstractButton {
    Q_OBJECT
public:
    // `code` 101..146 for a face; 0 for a back.
    CardPicture(CardArt& art, int code, QWidget* parent);

    int code() const { return m_code; }
    // The art changed (another deck for the faces): draw the picture again.
    void redraw();
    // The back shown by a back picture: a design 1..32, or an imported picture when not null.
    void setBack(int design, const QPixmap& picture);

    // In the hand row only a strip of a card shows, `strip` pixels wide from its left edge
    // (its whole width for the rightmost card); 0 when the card is not in the hand row. A card
    // in the hand row wears our own corner index over that strip, and its focus ring goes
    // round the part that shows.
    void setHandStrip(int strip);
    int handStrip() const { return m_strip; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QPixmap render(QSize size, qreal dpr) const;
    qreal scale() const;
    void paintFallback(QPainter& painter) const;
    void paintIndex(QPainter& painter) const;
    void paintFocusRing(QPainter& painter) const;

    CardArt& m_art;
    int m_code;
    int m_design = 1;
    int m_strip = 0;
    QPixmap m_picture;
    QPixmap m_cache;
};

// The corner index of a card as the hand row shows it: "10" and "♥", "Q" and "♠", "JK" and "★".
QString rankText(int code);
QString suitSymbol(int code);

} // namespace orvane
