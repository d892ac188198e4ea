// Places on the table and in the dialogs are laid out in twips, 15 to a pixel at scale 1,
// so a layout written in twips lands exactly; the device-pixel ratio does the rest.
#pragma once

#include "app/tablelayout.h"
#include "game/table.h"
#include "ui/twips.h"

#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>

#include <cmath>

namespace orvane {

constexpr int pixels(int twips)
{
    // Rounded to the nearest pixel, also for the negative places of cards off the table.
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

inline QRect twipRect(int left, int top, int width, int height)
{
    return {pixels(left), pixels(top), pixels(width), pixels(height)};
}

// A font given in points at 96 dots per inch, fixed in pixels so the text fits the layout
// whatever the screen's logical dpi.
// Arial, or a face with the same metrics where Arial is not installed.
inline QFont tableFont(double points, bool bold = false)
{
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"),
                      QStringLiteral("Helvetica")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    return font;
}

// The dialogs' ordinary text.
constexpr double kDialogPoints = 8.25;

} // namespace orvane
