// The window lays out the table and the dialogs in twips, 15 to a pixel at scale 1, so a
// layout written in twips lands exactly; the device-pixel ratio does the rest. The table's
// places come in the same units, and only the window turns them into pixels.
#pragma once

namespace orvane {

constexpr int kTwipsPerPixel = 15;

} // namespace orvane
