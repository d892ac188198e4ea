// Lengths in percent in an SVG picture, made plain numbers before Qt draws it: Qt reads
// "width=100%" as 100 units, so a full-size rectangle on a large canvas became a speck.
#pragma once

#include <QByteArray>

namespace orvane {

// `svg` with every percentage of a shape's place and size (x, y, width, height, cx, r, ...)
// turned into units of the picture's own viewport (its viewBox, else its width and height),
// as the SVG rules read them. The bytes unchanged when there is none, when the picture
// gives no viewport to measure by, or when it cannot be read as XML.
QByteArray resolveSvgPercentages(const QByteArray& svg);

} // namespace orvane
