// The table's places on the cloth, in twips, and the way a card slides from one to the next.
#include "app/tablelayout.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(TableLayout, EachPlaceLiesWhereTheTableHasAlwaysDrawnIt)
{
    const struct {
        Spot at;
        QPoint twips;
    } cases[] = {
        {inHand(0), {1110, 5235}},
        {inHand(3), {1740, 5235}},
        {inHand(15), {4260, 5235}},
        {markedAt(3), {1740, 5100}},
        {inOpponentRow(3), {1740, 0}},   // the opponent's first back
        {inOpponentRow(12), {3630, 0}},  // and its tenth
        {inKitty(0), {2700, 2520}},
        {inKitty(5), {2850, 2370}},
        {onTrick(Seat::Local), {2670, 3450}},
        {onTrick(Seat::Opponent), {2670, 1710}},
        {trickTakenBy(Seat::Local), {2670, 7620}},
        {trickTakenBy(Seat::Opponent), {2670, -1440}},
        // A kitty back goes in steps of 30 until it is past the edge.
        {kittyTakenBy(Seat::Local, 0), {2700, 2520 + 30 * 171}},
        {kittyTakenBy(Seat::Opponent, 5), {2850, 2370 - 30 * 128}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(placeOf(c.at), c.twips) << static_cast<int>(c.at.place) << " " << c.at.slot;
}

TEST(TableLayout, ACardSlidesDiagonallyThenStraightAndAKittyBackStraightOff)
{
    // From the opponent's first back to the trick: 5 twips a step on each axis, the left edge
    // arriving after 186 steps, the top after 342.
    const std::vector<QPoint> card = slidePath(inOpponentRow(3), onTrick(Seat::Opponent), Motion::Card);
    ASSERT_EQ(card.size(), 342u);
    EXPECT_EQ(card.front(), QPoint(1745, 5));
    EXPECT_EQ(card[185], QPoint(2670, 930));
    EXPECT_EQ(card[186], QPoint(2670, 935));
    EXPECT_EQ(card.back(), QPoint(2670, 1710));

    const std::vector<QPoint> kitty = slidePath(inKitty(0), kittyTakenBy(Seat::Local, 0), Motion::Kitty);
    ASSERT_EQ(kitty.size(), 171u);
    EXPECT_EQ(kitty.front(), QPoint(2700, 2550));
    EXPECT_GT(kitty.back().y(), kOffBottom);
    EXPECT_LE(kitty[169].y(), kOffBottom);

    EXPECT_TRUE(slidePath(inHand(4), inHand(4), Motion::Card).empty());
}

} // namespace
} // namespace orvane
