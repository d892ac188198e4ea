// The table's layout in twips: where each place the table names lies on the cloth, and the
// way a card takes from one place to another. The window turns twips into pixels.
#pragma once

#include "game/places.h"

#include <QPoint>

#include <vector>

namespace orvane {

// The table, 6885 twips across and 6960 down, and a card on it.
constexpr int kTableWidth = 6885;
constexpr int kTableHeight = 6960;
constexpr int kCardWidth = 1065;
constexpr int kCardHeight = 1440;
// The player's row, a card marked for the discard above it, and the hinted card a little
// above the row (below a mark).
constexpr int kHandTop = 5235;
constexpr int kMarkedTop = 5100;
constexpr int kHintTop = 5160;
// The trick: the player's card below the opponent's.
constexpr int kTrickLeft = 2670;
constexpr int kMyTrickTop = 3450;
constexpr int kYourTrickTop = 1710;
// A card slid off the table below its bottom edge, or above its top.
constexpr int kOffBottom = 7620;
constexpr int kOffTop = -1440;
// How far a picture moves in one step of a slide: a card on each axis, a kitty back downwards
// or upwards.
constexpr int kCardStep = 5;
constexpr int kKittyStep = 30;

// The top-left corner of a picture lying at `at`, in twips.
QPoint placeOf(const Spot& at);

// The twips a picture passes through on its way from one place to the other, one point per
// step, the last on `to`: a card goes diagonally until one coordinate has arrived, then straight
// on; a kitty back goes straight down or up.
std::vector<QPoint> slidePath(const Spot& from, const Spot& to, Motion motion);

} // namespace orvane
