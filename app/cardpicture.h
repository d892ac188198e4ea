// One card picture on the table: a face or a back, drawn from the card art at
// the widget's device-pixel ratio and kept until its size, ratio or back changes.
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
    // The back shown by a back picture: a design 1..32, or an imported picture when not null.
    void setBack(int design, const QPixmap& picture);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap render(QSize size, qreal dpr) const;
    void paintFallback(QPainter& painter) const;

    CardArt& m_art;
    int m_code;
    int m_design = 1;
    QPixmap m_picture;
    QPixmap m_cache;
};

} // namespace orvane
