// How the table, laid out for a cloth of 459 x 464 pixels, fits a cloth of any size: one factor
// for both directions, the table centred and the green filling the rest.
#pragma once

#include "app/twips.h"

#include <QPointF>
#include <QRect>
#include <QSize>

#include <algorithm>
#include <cmath>

namespace orvane {

// The cloth at scale 1: where every place of the layout was written for.
inline constexpr QSize kDefaultCloth{pixels(kTableWidth), pixels(kTableHeight)};

struct TableScale {
    qreal factor = 1;
    QPointF origin; // where the table's top-left corner lands on the cloth

    // The largest table that fits `cloth` whole, centred on it.
    static TableScale fit(QSize cloth)
    {
        TableScale s;
        if (cloth.isEmpty())
            return s;
        s.factor = std::min(qreal(cloth.width()) / kDefaultCloth.width(), qreal(cloth.height()) / kDefaultCloth.height());
        s.origin = QPointF((cloth.width() - kDefaultCloth.width() * s.factor) / 2,
                           (cloth.height() - kDefaultCloth.height() * s.factor) / 2);
        return s;
    }

    // A length of the layout at scale 1, in pixels of the cloth; never below one pixel.
    int length(qreal design) const { return std::max(1, static_cast<int>(std::lround(design * factor))); }

    // A place laid out in pixels at scale 1. Each edge is rounded on its own, so two places
    // that touch at scale 1 still touch; at scale 1 every place is exactly its own.
    QRect rect(const QRect& design) const
    {
        const int left = x(design.left());
        const int top = y(design.top());
        return {left, top, x(design.left() + design.width()) - left, y(design.top() + design.height()) - top};
    }

    // The top-left corner of a card picture at a place in twips: at scale 1 the same pixel as
    // pixels() gives, since a twip count over 15 never ends in a half.
    QPoint card(int leftTwips, int topTwips) const
    {
        return {static_cast<int>(std::lround(origin.x() + leftTwips * factor / kTwipsPerPixel)),
                static_cast<int>(std::lround(origin.y() + topTwips * factor / kTwipsPerPixel))};
    }
    // Every card has the same size, so one rendered face fits wherever it lies.
    QSize cardSize() const { return {length(qreal(kCardWidth) / kTwipsPerPixel), length(qreal(kCardHeight) / kTwipsPerPixel)}; }

private:
    int x(qreal design) const { return static_cast<int>(std::lround(origin.x() + design * factor)); }
    int y(qreal design) const { return static_cast<int>(std::lround(origin.y() + design * factor)); }
};

} // namespace orvane
