// The patterns of our own back designs: lattices, stripes, waves, checks, dots and the
// rest, each a few lines of vector drawing in the units of a 71 x 96 card.
#include "ui/backpatterns.h"

#include <QPainter>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace orvane::backs {

namespace {

// Paints the panel of a card back in the colours of a Scheme. paintPattern lays down the ground
// colour and passes the panel to one function per pattern, which repeats a small figure from the
// panel's edge or out from its centre. Many of them draw past the panel so that figures are cut
// off at its edge, and none sets a clip, so that is left to the caller. Each sets the pen and
// brush it needs and leaves them changed on the painter. Order matters within a pattern, since
// later shapes cover earlier ones.
constexpr qreal kPi = std::numbers::pi;

// Works on its own copy, so the scheme's colour stays as it was. Alpha runs from 0, clear, to 255,
// solid.
QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

// Qt's own defaults are square caps and bevelled joins. Flat caps end a line exactly at its end
// point, and mitred joins keep corners sharp.
QPen pen(const QColor& c, qreal width)
{
    QPen p(c, width);
    p.setCapStyle(Qt::FlatCap);
    p.setJoinStyle(Qt::MiterJoin);
    return p;
}

// Two families of 45-degree lines through the centre, a dot in each cell and a fine
// frame inside the panel: the classic back.
void lattice(QPainter& p, const QRectF& r, const Scheme& s)
{
    // Measured along the horizontal, so the lines of one family lie 5.5 / √2, about 3.9 units,
    // apart.
    constexpr qreal step = 5.5;
    const QPointF c = r.center();
    p.setPen(pen(s.ink, 0.8));
    for (int k = -30; k <= 30; ++k) {
        const QPointF o(c.x() + k * step, c.y());
        p.drawLine(o + QPointF(-60, -60), o + QPointF(60, 60));
        p.drawLine(o + QPointF(60, -60), o + QPointF(-60, 60));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(s.accent);
    for (int k = -30; k <= 30; ++k)
        for (int m = -30; m <= 30; ++m) {
            // u is x - y and v is x + y from the centre, and the lines run where either is a whole
            // number of steps. The added half puts the dot mid-cell: k = m = 0 gives u = v = 2.75,
            // a dot 2.75 right of the centre, halfway between the crossings at 0 and 5.5.
            const qreal u = (k + 0.5) * step;
            const qreal v = (m + 0.5) * step;
            const QPointF dot(c.x() + (u + v) / 2, c.y() + (v - u) / 2);
            // The margin of 2 keeps dots whose centre lies just outside but whose edge still
            // shows.
            if (r.adjusted(-2, -2, 2, 2).contains(dot))
                p.drawEllipse(dot, 0.75, 0.75);
        }
    p.setPen(pen(s.paper, 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(2.2, 2.2, -2.2, -2.2));
}

void stripes(QPainter& p, const QRectF& r, const Scheme& s)
{
    constexpr qreal step = 7;
    const qreal h = r.height();
    // Each band leans right by the panel's full height on its way up. Starting at -h makes the
    // first one reach the top left corner, which would stay bare if the loop began at 0.
    for (qreal d = -h; d < r.width() + h; d += step) {
        QPolygonF band;
        band << QPointF(r.left() + d, r.bottom()) << QPointF(r.left() + d + 3.5, r.bottom())
             << QPointF(r.left() + d + 3.5 + h, r.top()) << QPointF(r.left() + d + h, r.top());
        p.setPen(Qt::NoPen);
        p.setBrush(s.ink);
        p.drawPolygon(band);
        p.setPen(pen(s.accent, 0.5));
        // The band fills 0 to 3.5 of each step of 7, so 5.25 is the middle of the gap.
        p.drawLine(QPointF(r.left() + d + 5.25, r.bottom()), QPointF(r.left() + d + 5.25 + h, r.top()));
    }
}

// Fills diamonds of width w and height h in two colours, with one centred on the panel. The grid
// is built from the centre out with fixed counts, so w and h must be large enough for 6 half
// widths and 8 half heights to reach the edges.
void diamondGrid(QPainter& p, const QRectF& r, qreal w, qreal h, const QColor& a, const QColor& b)
{
    p.setPen(Qt::NoPen);
    const QPointF c = r.center();
    for (int j = -8; j <= 8; ++j)
        for (int i = -6; i <= 6; ++i) {
            const QPointF m(c.x() + i * w / 2, c.y() + j * h / 2);
            // Centres lie on a grid of half steps, of which only every other point holds a
            // diamond. Adding 64, an even number, keeps the sum positive without changing its
            // parity.
            if ((i + j + 64) % 2 != 0)
                continue;
            QPolygonF d;
            d << QPointF(m.x(), m.y() - h / 2) << QPointF(m.x() + w / 2, m.y())
              << QPointF(m.x(), m.y() + h / 2) << QPointF(m.x() - w / 2, m.y());
            // Neighbours along an edge differ in the parity of i: a checker of diamonds.
            p.setBrush((i + 64) % 2 == 0 ? a : b);
            p.drawPolygon(d);
        }
}

void argyle(QPainter& p, const QRectF& r, const Scheme& s)
{
    constexpr qreal w = 15;
    constexpr qreal h = 21;
    diamondGrid(p, r, w, h, s.ink, s.ground);
    QPen dash = pen(s.accent, 0.7);
    // Dash lengths are in pen widths: at 0.7 wide, 3 and 2 mean 2.1 units drawn and 1.4 left open.
    dash.setDashPattern({3, 2});
    p.setPen(dash);
    const QPointF c = r.center();
    // The slope h / w is that of the diamonds' edges, and the lines pass through the diamonds'
    // centres, so each diamond is cut into four. w and h must match those given to diamondGrid.
    for (int k = -10; k <= 10; ++k) {
        const QPointF o(c.x() + k * w, c.y());
        p.drawLine(o - QPointF(w * 4, h * 4), o + QPointF(w * 4, h * 4));
        p.drawLine(o - QPointF(-w * 4, h * 4), o + QPointF(-w * 4, h * 4));
    }
}

void waves(QPainter& p, const QRectF& r, const Scheme& s)
{
    constexpr qreal step = 6;
    int row = 0;
    // Begins a step above the panel and ends below it, so that the swing of 2.2 leaves no bare
    // strip at either edge.
    for (qreal y = r.top() - step; y < r.bottom() + step; y += step, ++row) {
        QPainterPath wave;
        // The path starts on the row's middle line, not on the curve. Starting 12 units out keeps
        // the short upright joint to the first sample off the panel.
        wave.moveTo(r.left() - 12, y);
        // One sample per unit gives 14 segments to each wave. The phase is counted from the left
        // edge in each row, so the rows run parallel.
        for (qreal x = r.left() - 12; x <= r.right() + 12; x += 1)
            wave.lineTo(x, y + 2.2 * std::sin((x - r.left()) * 2 * kPi / 14));
        QPen wp = pen(row % 2 ? s.accent : s.ink, row % 2 ? 1.0 : 2.4);
        wp.setCapStyle(Qt::RoundCap);
        p.setPen(wp);
        p.setBrush(Qt::NoBrush);
        p.drawPath(wave);
    }
}

void gingham(QPainter& p, const QRectF& r, const Scheme& s)
{
    constexpr qreal step = 7;
    p.setPen(Qt::NoPen);
    // Half clear, so that the crossings come out darker: one stripe covers 120 / 255, about 47%,
    // and two cover about 72%. The two sets must be drawn as separate rectangles for this.
    p.setBrush(withAlpha(s.ink, 120));
    for (qreal y = r.top(); y < r.bottom(); y += step)
        p.drawRect(QRectF(r.left(), y, r.width(), step / 2));
    for (qreal x = r.left(); x < r.right(); x += step)
        p.drawRect(QRectF(x, r.top(), step / 2, r.height()));
}

void dots(QPainter& p, const QRectF& r, const Scheme& s)
{
    constexpr qreal step = 6.5;
    p.setPen(Qt::NoPen);
    int row = 0;
    // 0.866 is about √3 / 2. With odd rows moved by half a step, each dot lies about 6.5 from all
    // six of its neighbours.
    for (qreal y = r.top() + 1; y < r.bottom() + step; y += step * 0.866, ++row)
        for (qreal x = r.left() + (row % 2 ? step / 2 : 0); x < r.right() + step; x += step) {
            p.setBrush(s.ink);
            p.drawEllipse(QPointF(x, y), 1.9, 1.9);
            p.setBrush(s.accent);
            // Set up and to the left of the dot's middle, and drawn after it so that it shows on
            // top.
            p.drawEllipse(QPointF(x - 0.5, y - 0.5), 0.6, 0.6);
        }
}

void chevrons(QPainter& p, const QRectF& r, const Scheme& s)
{
    constexpr qreal step = 8;
    int row = 0;
    // Rows are 4 apart, half a step, and alternate between a thick ink line and a thin accent one.
    for (qreal y = r.top() - step; y < r.bottom() + step; y += step / 2, ++row) {
        QPainterPath zig;
        zig.moveTo(r.left() - step, y);
        // Reset for each row, so that all rows turn at the same x and nest into each other.
        bool up = true;
        // Moves 4 across and 4 up or down each time, which gives slopes of 45 degrees.
        for (qreal x = r.left() - step; x <= r.right() + step; x += step / 2, up = !up)
            zig.lineTo(x, up ? y : y + step / 2);
        p.setPen(pen(row % 2 ? s.accent : s.ink, row % 2 ? 0.8 : 2.6));
        p.setBrush(Qt::NoBrush);
        p.drawPath(zig);
    }
}

void frames(QPainter& p, const QRectF& r, const Scheme& s)
{
    p.setBrush(Qt::NoBrush);
    for (int k = 0; k < 7; ++k) {
        // The innermost frame is inset by 2 + 6 * 3.6 = 23.6 on each side, so the panel must be
        // more than 47.2 units wide and high.
        const qreal inset = 2 + k * 3.6;
        p.setPen(pen(k % 2 ? s.accent : s.ink, k % 2 ? 0.7 : 1.8));
        p.drawRoundedRect(r.adjusted(inset, inset, -inset, -inset), 2, 2);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(s.accent);
    p.drawPath(suitPath(Suit::Heart, r.center(), 12));
}

void scales(QPainter& p, const QRectF& r, const Scheme& s)
{
    constexpr qreal rad = 5.5;
    int row = 0;
    // Rows are 0.9 of a radius apart, a little less than a scale's height, so each row covers the
    // lower tips of the one before. Painting from the top down is what makes the overlap fall that
    // way.
    for (qreal y = r.top() - rad; y < r.bottom() + 2 * rad; y += rad * 0.9, ++row)
        for (qreal x = r.left() + (row % 2 ? rad : 0); x < r.right() + 2 * rad; x += 2 * rad) {
            QPainterPath scale;
            scale.moveTo(x - rad, y);
            // From 180 degrees through a further 180 runs from the left, under the middle, to the
            // right: the lower half of the circle.
            scale.arcTo(QRectF(x - rad, y - rad, 2 * rad, 2 * rad), 180, 180);
            scale.closeSubpath();
            p.setPen(pen(s.ink, 0.8));
            p.setBrush(s.ground);
            p.drawPath(scale);
            p.setPen(pen(s.accent, 0.6));
            p.setBrush(Qt::NoBrush);
            // drawArc counts in sixteenths of a degree, unlike arcTo above, hence the factor 16.
            // The arc runs from 200 to 340 degrees, inside the scale's curve.
            p.drawArc(QRectF(x - rad * 0.55, y - rad * 0.55, rad * 1.1, rad * 1.1), 200 * 16, 140 * 16);
        }
}

void honeycomb(QPainter& p, const QRectF& r, const Scheme& s)
{
    constexpr qreal rad = 4.6;
    // Hexagons with a corner to the right and to the left sit 1.5 radii apart across, 6.9 here,
    // and √3 radii down, about 7.97. Odd columns drop by half of that, so the edges meet without
    // gaps.
    const qreal dx = rad * 1.5;
    const qreal dy = rad * std::sqrt(3.0);
    int col = 0;
    for (qreal x = r.left(); x < r.right() + dx; x += dx, ++col)
        for (qreal y = r.top() + (col % 2 ? dy / 2 : 0); y < r.bottom() + dy; y += dy) {
            QPolygonF hex;
            for (int k = 0; k < 6; ++k)
                hex << QPointF(x + rad * std::cos(k * kPi / 3), y + rad * std::sin(k * kPi / 3));
            p.setPen(pen(s.ink, 1.1));
            // Every third column is tinted. The tint is partly clear, so the ground painted by
            // paintPattern shows through it.
            p.setBrush(col % 3 == 0 ? withAlpha(s.accent, 110) : s.ground);
            p.drawPolygon(hex);
        }
}

void tartan(QPainter& p, const QRectF& r, const Scheme& s)
{
    constexpr qreal step = 16;
    p.setPen(Qt::NoPen);
    // The first pass lays the bands across and the second lays them down the panel. All colours
    // are partly clear, so the crossings deepen as in woven cloth.
    for (int pass = 0; pass < 2; ++pass)
        for (qreal t = -4; t < 100; t += step) {
            const auto band = [&](qreal at, qreal width, const QColor& c) {
                p.setBrush(c);
                if (pass == 0)
                    p.drawRect(QRectF(r.left(), r.top() + at, r.width(), width));
                else
                    p.drawRect(QRectF(r.left() + at, r.top(), width, r.height()));
            };
            band(t, 7, withAlpha(s.ink, 150));
            band(t + 10, 1, withAlpha(s.accent, 200));
            band(t + 13, 0.6, withAlpha(s.paper, 170));
        }
}

void sunburst(QPainter& p, const QRectF& r, const Scheme& s)
{
    const QPointF c = r.center();
    p.setPen(Qt::NoPen);
    p.setBrush(s.ink);
    constexpr int rays = 32;
    // Steps by two, so 16 wedges of 11.25 degrees are drawn, with gaps of the same width between
    // them.
    for (int k = 0; k < rays; k += 2) {
        const qreal a0 = k * 2 * kPi / rays;
        const qreal a1 = (k + 1) * 2 * kPi / rays;
        QPolygonF wedge;
        // 80 reaches past any corner of a 71 x 96 card, whose corners are about 60 from its
        // centre.
        wedge << c << c + QPointF(80 * std::cos(a0), 80 * std::sin(a0)) << c + QPointF(80 * std::cos(a1), 80 * std::sin(a1));
        p.drawPolygon(wedge);
    }
    p.setBrush(s.accent);
    p.drawEllipse(c, 12, 12);
    p.setPen(pen(s.ground, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 9.5, 9.5);
    p.setPen(Qt::NoPen);
    p.setBrush(s.ground);
    p.drawPath(suitPath(Suit::Diamond, c, 11));
}

void rings(QPainter& p, const QRectF& r, const Scheme& s)
{
    constexpr qreal step = 7;
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(s.ink, 0.9));
    // The radius equals the spacing, so each circle passes through the centres of its four nearest
    // neighbours, and the overlaps form the petals.
    for (qreal y = r.top(); y < r.bottom() + step; y += step)
        for (qreal x = r.left(); x < r.right() + step; x += step)
            p.drawEllipse(QPointF(x, y), step, step);
    p.setPen(Qt::NoPen);
    p.setBrush(s.accent);
    for (qreal y = r.top() + step / 2; y < r.bottom(); y += step)
        for (qreal x = r.left() + step / 2; x < r.right(); x += step)
            p.drawEllipse(QPointF(x, y), 0.9, 0.9);
}

// Ten corners, 36 degrees apart, alternate between the outer and the inner radius. The first is at
// -90 degrees, which points up because y grows downwards.
QPolygonF star(QPointF c, qreal outer, qreal inner)
{
    QPolygonF poly;
    for (int k = 0; k < 10; ++k) {
        const qreal a = -kPi / 2 + k * kPi / 5;
        const qreal rad = k % 2 ? inner : outer;
        poly << c + QPointF(rad * std::cos(a), rad * std::sin(a));
    }
    return poly;
}

void stars(QPainter& p, const QRectF& r, const Scheme& s)
{
    constexpr qreal step = 10;
    p.setPen(Qt::NoPen);
    int row = 0;
    for (qreal y = r.top() + 4; y < r.bottom() + step; y += step * 0.8, ++row)
        for (qreal x = r.left() + (row % 2 ? step / 2 : 0) + 2; x < r.right() + step; x += step) {
            p.setBrush(s.accent);
            p.drawPolygon(star(QPointF(x, y), 3.2, 1.3));
            p.setBrush(s.ink);
            // Halfway in height to the next row, which is 8 lower, and right above a star there,
            // as rows are offset by half a step.
            p.drawEllipse(QPointF(x + step / 2, y + step * 0.4), 0.8, 0.8);
        }
}

// Two families of 45-degree lines, the second mirroring the first from the right edge. Starting a
// panel's height before the edge covers the corners, as in stripes. It sets only the pen, so the
// brush is left as it was.
void crosshatch(QPainter& p, const QRectF& r, const QColor& c)
{
    p.setPen(pen(c, 0.45));
    for (qreal d = -r.height(); d < r.width() + r.height(); d += 2.6) {
        p.drawLine(QPointF(r.left() + d, r.top()), QPointF(r.left() + d + r.height(), r.bottom()));
        p.drawLine(QPointF(r.right() - d, r.top()), QPointF(r.right() - d - r.height(), r.bottom()));
    }
}

void medallion(QPainter& p, const QRectF& r, const Scheme& s)
{
    crosshatch(p, r, s.ink);
    const QPointF c = r.center();
    p.setPen(pen(s.accent, 1.6));
    // Filled with paper, so that the oval hides the hatching behind the four suits. It must come
    // after crosshatch.
    p.setBrush(s.paper);
    p.drawEllipse(c, 19, 26);
    p.setPen(pen(s.ink, 0.7));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 16, 23);
    p.setPen(Qt::NoPen);
    p.setBrush(s.accent);
    p.drawPath(suitPath(Suit::Spade, c + QPointF(0, -10), 9));
    p.drawPath(suitPath(Suit::Club, c + QPointF(0, 10), 9));
    // A fixed red, whatever the scheme, for the heart and the diamond; the two black suits take
    // the accent.
    p.setBrush(QColor(0xb0, 0x1c, 0x2e));
    p.drawPath(suitPath(Suit::Heart, c + QPointF(-8, 0), 9));
    p.drawPath(suitPath(Suit::Diamond, c + QPointF(8, 0), 9));
    p.setBrush(s.accent);
    // Centred on the corners themselves, so only a quarter of each disc lies inside the panel.
    for (const QPointF corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
        p.drawEllipse(corner, 7, 7);
}

void suits(QPainter& p, const QRectF& r, const Scheme& s)
{
    constexpr qreal dx = 10.5;
    constexpr qreal dy = 11;
    p.setPen(Qt::NoPen);
    int row = 0;
    for (qreal y = r.top() + 5; y < r.bottom() + dy; y += dy, ++row) {
        int col = 0;
        for (qreal x = r.left() + (row % 2 ? dx / 2 : 0) + 2; x < r.right() + dx; x += dx, ++col) {
            // Relies on the four suits having the values 0 to 3. Each row starts two further on:
            // row 0 runs 0, 1, 2, 3, row 1 runs 2, 3, 0, 1, and row 2 is like row 0 again.
            const auto suit = static_cast<Suit>((col + 2 * row) % 4);
            p.setBrush(suit == Suit::Heart || suit == Suit::Diamond ? s.accent : s.ink);
            p.drawPath(suitPath(suit, QPointF(x, y), 6.5));
        }
    }
}

void basket(QPainter& p, const QRectF& r, const Scheme& s)
{
    constexpr qreal cell = 8;
    p.setPen(pen(s.accent, 0.6));
    for (int j = 0; j * cell < r.height() + cell; ++j)
        for (int i = 0; i * cell < r.width() + cell; ++i) {
            const QRectF c(r.left() + i * cell, r.top() + j * cell, cell, cell);
            p.setBrush(s.ink);
            for (int k = 0; k < 2; ++k) {
                // Even cells hold two strips lying flat and odd ones two standing up, which gives
                // the weave. In a cell of 8 a strip is 7 by 3, with half a unit free all round, so
                // neighbours stand one unit apart.
                if ((i + j) % 2 == 0)
                    p.drawRoundedRect(QRectF(c.left() + 0.5, c.top() + 0.5 + k * cell / 2, cell - 1, cell / 2 - 1), 1, 1);
                else
                    p.drawRoundedRect(QRectF(c.left() + 0.5 + k * cell / 2, c.top() + 0.5, cell / 2 - 1, cell - 1), 1, 1);
            }
        }
}

void quatrefoil(QPainter& p, const QRectF& r, const Scheme& s)
{
    constexpr qreal step = 10.5;
    constexpr qreal lobe = 2.3;
    const QPointF c = r.center();
    for (int j = -6; j <= 6; ++j)
        for (int i = -4; i <= 4; ++i) {
            const QPointF m(c.x() + i * step, c.y() + j * step);
            QPainterPath foil;
            // The lobes overlap, and under Qt's default odd-even rule the shared parts would be
            // holes. simplified() then merges them into one outline.
            foil.setFillRule(Qt::WindingFill);
            for (const QPointF o : {QPointF(0, -lobe), QPointF(lobe, 0), QPointF(0, lobe), QPointF(-lobe, 0)})
                foil.addEllipse(m + o, lobe, lobe);
            p.setPen(Qt::NoPen);
            p.setBrush(s.ink);
            p.drawPath(foil.simplified());
            p.setBrush(s.accent);
            p.drawEllipse(m, 1.1, 1.1);
            // The middle of the space between four foils. The gem reuses the accent brush set for
            // the dot.
            const QPointF g = m + QPointF(step / 2, step / 2);
            QPolygonF gem;
            gem << g + QPointF(0, -1.6) << g + QPointF(1.6, 0) << g + QPointF(0, 1.6) << g + QPointF(-1.6, 0);
            p.drawPolygon(gem);
        }
}

void emblem(QPainter& p, const QRectF& r, const Scheme& s)
{
    crosshatch(p, r, withAlpha(s.ink, 90));
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(s.ink, 1.4));
    p.drawRect(r.adjusted(3, 3, -3, -3));
    p.setPen(pen(s.accent, 0.6));
    p.drawRect(r.adjusted(5, 5, -5, -5));
    const QPointF c = r.center();
    QPolygonF big;
    // A diamond 42 wide and 60 high, so the panel must be larger than that for the frames to stay
    // clear of it.
    big << c + QPointF(0, -30) << c + QPointF(21, 0) << c + QPointF(0, 30) << c + QPointF(-21, 0);
    p.setPen(pen(s.accent, 1.0));
    p.setBrush(s.ink);
    p.drawPolygon(big);
    p.setPen(Qt::NoPen);
    p.setBrush(s.ground);
    p.drawPath(suitPath(Suit::Spade, c, 20));
    p.setBrush(s.accent);
    for (const QPointF corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}) {
        // The sign of the way to the centre tells which direction is inwards, so each dot moves 3
        // units in on both axes and lands on a corner of the outer frame.
        const QPointF towards = (c - corner);
        p.drawEllipse(corner + QPointF(towards.x() > 0 ? 3 : -3, towards.y() > 0 ? 3 : -3), 1.8, 1.8);
    }
}

void harlequin(QPainter& p, const QRectF& r, const Scheme& s)
{
    diamondGrid(p, r, 17, 23, s.ink, s.accent);
    p.setPen(pen(s.ground, 0.8));
    const QPointF c = r.center();
    // As in argyle, the lines follow the diamonds' edges through their centres, so 17 and 23 must
    // stay the same as in the diamondGrid call.
    for (int k = -10; k <= 10; ++k) {
        const QPointF o(c.x() + k * 17, c.y());
        p.drawLine(o - QPointF(17 * 4, 23 * 4), o + QPointF(17 * 4, 23 * 4));
        p.drawLine(o - QPointF(-17 * 4, 23 * 4), o + QPointF(-17 * 4, 23 * 4));
    }
}

void guilloche(QPainter& p, const QRectF& r, const Scheme& s)
{
    const QPointF c = r.center();
    // Lighter in the middle, fading to the plain ground at 50 units and staying so beyond. It
    // covers the flat ground that paintPattern has already laid.
    QRadialGradient glow(c, 50);
    glow.setColorAt(0, s.ground.lighter(135));
    glow.setColorAt(1, s.ground);
    p.fillRect(r, glow);
    p.setBrush(Qt::NoBrush);
    for (int ring = 0; ring < 2; ++ring) {
        // The rotations below add up on the painter, so the state is saved and put back for each
        // ring and for the frames after them.
        p.save();
        p.translate(c);
        p.setPen(pen(ring ? s.accent : s.ink, ring ? 0.55 : 0.45));
        const int n = ring ? 18 : 36;
        for (int k = 0; k < n; ++k) {
            // Turns by 10 degrees for the large ring and 20 for the small one. An ellipse matches
            // itself after half a turn, so these give 18 and 9 different outlines.
            p.rotate(360.0 / n);
            if (ring)
                p.drawEllipse(QPointF(0, 0), 14, 5);
            else
                p.drawEllipse(QPointF(0, 0), 34, 12);
        }
        p.restore();
    }
    p.setPen(pen(s.accent, 0.7));
    for (int k = 0; k < 3; ++k)
        p.drawRoundedRect(r.adjusted(2 + k * 1.6, 2 + k * 1.6, -2 - k * 1.6, -2 - k * 1.6), 2, 2);
}

} // namespace

// Each shape is drawn about the origin in a box one unit high and wide, then scaled and moved, so
// size is the side of that box and centre its middle. The shapes keep their proportions at every
// size. y grows downwards: the heart's tip is at +0.45.
QPainterPath suitPath(Suit suit, QPointF centre, qreal size)
{
    QPainterPath path;
    // The club's circles and stem overlap, and the odd-even rule would leave holes there;
    // simplified() below merges them under this rule.
    path.setFillRule(Qt::WindingFill);
    switch (suit) {
    case Suit::Heart:
        path.moveTo(0, 0.45);
        path.cubicTo(-0.2, 0.25, -0.5, 0.05, -0.5, -0.18);
        path.cubicTo(-0.5, -0.45, -0.1, -0.52, 0, -0.24);
        path.cubicTo(0.1, -0.52, 0.5, -0.45, 0.5, -0.18);
        path.cubicTo(0.5, 0.05, 0.2, 0.25, 0, 0.45);
        break;
    case Suit::Diamond:
        path.moveTo(0, -0.5);
        path.lineTo(0.36, 0);
        path.lineTo(0, 0.5);
        path.lineTo(-0.36, 0);
        path.closeSubpath();
        break;
    case Suit::Spade:
        path.moveTo(0, -0.5);
        path.cubicTo(-0.2, -0.28, -0.5, -0.1, -0.5, 0.1);
        // Each lobe curls back in to the stem's top at 0.05 from the middle, and the stem then
        // widens to 0.16 at the foot.
        path.cubicTo(-0.5, 0.33, -0.18, 0.4, -0.05, 0.22);
        path.lineTo(-0.16, 0.5);
        path.lineTo(0.16, 0.5);
        path.lineTo(0.05, 0.22);
        path.cubicTo(0.18, 0.4, 0.5, 0.33, 0.5, 0.1);
        path.cubicTo(0.5, -0.1, 0.2, -0.28, 0, -0.5);
        break;
    case Suit::Club:
        path.addEllipse(QPointF(0, -0.25), 0.21, 0.21);
        path.addEllipse(QPointF(-0.24, 0.06), 0.21, 0.21);
        path.addEllipse(QPointF(0.24, 0.06), 0.21, 0.21);
        path.moveTo(-0.05, 0.0);
        path.lineTo(-0.16, 0.5);
        path.lineTo(0.16, 0.5);
        path.lineTo(0.05, 0.0);
        path.closeSubpath();
        break;
    }
    // The scale is applied to the points first, though it is called last. With size 12 and centre
    // (35, 48) the heart's tip (0, 0.45) goes to (0, 5.4) and then to (35, 53.4).
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.scale(size, size);
    return t.map(path.simplified());
}

void paintPattern(QPainter& p, const QRectF& panel, Pattern pattern, const Scheme& s)
{
    // Must come first: many patterns leave gaps or use partly clear colours, and the ground shows
    // through them.
    p.fillRect(panel, s.ground);
    // There is no default, so a Pattern value without a case here leaves just the plain ground. A
    // new pattern needs its line added.
    switch (pattern) {
    case Pattern::Lattice: lattice(p, panel, s); break;
    case Pattern::Stripes: stripes(p, panel, s); break;
    case Pattern::Argyle: argyle(p, panel, s); break;
    case Pattern::Waves: waves(p, panel, s); break;
    case Pattern::Gingham: gingham(p, panel, s); break;
    case Pattern::Dots: dots(p, panel, s); break;
    case Pattern::Chevrons: chevrons(p, panel, s); break;
    case Pattern::Frames: frames(p, panel, s); break;
    case Pattern::Scales: scales(p, panel, s); break;
    case Pattern::Honeycomb: honeycomb(p, panel, s); break;
    case Pattern::Tartan: tartan(p, panel, s); break;
    case Pattern::Sunburst: sunburst(p, panel, s); break;
    case Pattern::Rings: rings(p, panel, s); break;
    case Pattern::Stars: stars(p, panel, s); break;
    case Pattern::Medallion: medallion(p, panel, s); break;
    case Pattern::Suits: suits(p, panel, s); break;
    case Pattern::Basket: basket(p, panel, s); break;
    case Pattern::Quatrefoil: quatrefoil(p, panel, s); break;
    case Pattern::Emblem: emblem(p, panel, s); break;
    case Pattern::Harlequin: harlequin(p, panel, s); break;
    case Pattern::Guilloche: guilloche(p, panel, s); break;
    }
}

} // namespace orvane::backs
