// The patterns our own back designs are woven from; private to the back designs.
// Everything is in the units of a 71 x 96 card; the caller scales and clips.
#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

class QPainter;

namespace orvane::backs {

struct Scheme {
    QColor ground; // the panel's cloth
    QColor ink;    // the pattern
    QColor accent; // highlights and trims
    QColor paper;  // the card's margin
};

enum class Pattern {
    Lattice, Stripes, Argyle, Waves, Gingham, Dots, Chevrons, Frames, Scales, Honeycomb,
    Tartan, Sunburst, Rings, Stars, Medallion, Suits, Basket, Quatrefoil, Emblem, Harlequin,
    Guilloche
};

enum class Suit { Spade, Heart, Diamond, Club };

// A suit symbol `size` units tall centred on `centre`.
QPainterPath suitPath(Suit suit, QPointF centre, qreal size);

// Paints the pattern over the whole panel; the painter is already clipped to it.
void paintPattern(QPainter& p, const QRectF& panel, Pattern pattern, const Scheme& s);

} // namespace orvane::backs
