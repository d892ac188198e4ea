// The pictures of the table: card faces from the installed KDE card deck, the 32 back
// designs, rendered at the screen's device-pixel ratio and cached.
#pragma once

#include <QHash>
#include <QPixmap>
#include <QSize>
#include <QString>

class QPainter;
class QPainterPath;
class QRectF;
class QSvgRenderer;

namespace orvane {

// The outline of a card drawn in `card`: a rectangle with rounded corners. Nothing of a face
// is ever painted outside it.
QPainterPath cardOutline(const QRectF& card);
// Draws the card `element` of a deck to fill `card`, clipped to the card's outline.
void paintDeckCard(QPainter& painter, QSvgRenderer& svg, const QString& element, const QRectF& card);
// Of the card's width, the radius of its corners.
constexpr double kCornerShare = 0.06;

class CardArt {
public:
    // The deck among the installed card decks, looked for on first use (start-up stays quick);
    // an empty dir means the system's place.
    explicit CardArt(const QString& deckDir = {});
    ~CardArt();
    CardArt(const CardArt&) = delete;
    CardArt& operator=(const CardArt&) = delete;

    // False when no usable deck was found; error() then says what is missing, for a message box.
    bool ok() const;
    QString error() const;

    // The faces from the deck in `folder` (a deck folder, e.g. .../carddecks/svg-nicu-white)
    // rather than the default; empty: the default. A deck that cannot be read or lacks a card
    // leaves the default, with a notice (also on stderr).
    void preferFaceDeck(const QString& folder);
    // The folder of the deck the faces come from; empty when none was found.
    QString faceDeck() const;
    // Why the preferred deck is not in use; empty when it is (or none was preferred).
    QString notice() const;

    // Element name of a card code in the deck: "1_club" ... "king_heart", "red_joker".
    static QString elementName(int code);

    // A face, a back design (1..32) or a picture file stretched as a back, `size` in logical
    // pixels, drawn at `dpr` device pixels per logical pixel.
    QPixmap face(int code, QSize size, qreal dpr);
    QPixmap back(int design, QSize size, qreal dpr);

    static constexpr int kDesigns = 32;

private:
    struct Private;
    Private* d;
};

} // namespace orvane
