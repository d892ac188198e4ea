/*
 * Turns the places named by the game into fixed twip coordinates, and a move between two places
 * into a list of points. slidePath() gets both ends from placeOf() and walks from one to the
 * other, so a slide ends exactly where the picture will lie. No state is kept: the same spots give
 * the same result.
 */
#include "app/tablelayout.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace orvane {

namespace {

// The sixteen slots of a row, 210 twips apart; the opponent's row along the top edge.
constexpr int kFirstSlotLeft = 1110;
constexpr int kSlotWidth = 210;

// The kitty's six backs, a little fanned.
constexpr std::array<QPoint, kKittySize> kKittyPlaces{{
    {2700, 2520}, {2730, 2475}, {2760, 2430}, {2790, 2400}, {2820, 2385}, {2850, 2370}}};

// A slot outside the row is held to its nearest end.
int slotLeft(int slot)
{
    return kFirstSlotLeft + kSlotWidth * std::clamp(slot, 0, kHandSlots - 1);
}

QPoint kittyPlace(int place)
{
    return kKittyPlaces.at(static_cast<std::size_t>(std::clamp(place, 0, kKittySize - 1)));
}

// The kitty's back slides in steps until it is past the edge, where it stops.
int kittyGoneTop(int top, Seat towards)
{
    // Whole steps only: a back at 2520 going down takes 5100 / 30 + 1 = 171 steps to 7650, just
    // past 7620.
    return towards == Seat::Local ? top + kKittyStep * ((kOffBottom - top) / kKittyStep + 1)
                                  : top - kKittyStep * ((top - kOffTop) / kKittyStep + 1);
}

int towards(int from, int to, int step)
{
    const int d = to - from;
    // The last step is shortened so the target is never overshot; slidePath() would not end
    // otherwise.
    return from + (d > 0 ? std::min(d, step) : std::max(d, -step));
}

} // namespace

QPoint placeOf(const Spot& at)
{
    switch (at.place) {
    case Place::Hand:
        return {slotLeft(at.slot), kHandTop};
    case Place::Marked:
        return {slotLeft(at.slot), kMarkedTop};
    case Place::OpponentRow:
        return {slotLeft(at.slot), 0};
    case Place::Kitty:
        return kittyPlace(at.slot);
    case Place::Trick:
        return {kTrickLeft, at.side == Seat::Local ? kMyTrickTop : kYourTrickTop};
    case Place::TrickTaken:
        return {kTrickLeft, at.side == Seat::Local ? kOffBottom : kOffTop};
    case Place::KittyTaken: {
        const QPoint kitty = kittyPlace(at.slot);
        return {kitty.x(), kittyGoneTop(kitty.y(), at.side)};
    }
    }
    return {};
}

// From (1110, 5235) to (2670, 3450) a card takes 312 diagonal steps and 45 straight up. Equal ends
// give an empty path.
std::vector<QPoint> slidePath(const Spot& from, const Spot& to, Motion motion)
{
    const int step = motion == Motion::Kitty ? kKittyStep : kCardStep;
    QPoint at = placeOf(from);
    const QPoint end = placeOf(to);
    std::vector<QPoint> path;
    path.reserve(static_cast<std::size_t>(std::max(std::abs(end.x() - at.x()), std::abs(end.y() - at.y())) / step + 1));
    while (at != end) {
        at = {towards(at.x(), end.x(), step), towards(at.y(), end.y(), step)};
        path.push_back(at);
    }
    return path;
}

} // namespace orvane
