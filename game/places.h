// Where each picture of the table lies, by its part in the hand: the table says which place,
// the window lays the places out on the cloth and draws the slides between them.
#pragma once

#include "rules/cards.h"
#include "rules/match.h"
#include "rules/numbers.h"

#include <cstdint>

namespace orvane {

// Where a picture lies, by its part in the hand. The window lays the places out on the cloth,
// and draws each slide from one place to the next.
enum class Place : std::uint8_t {
    Hand,        // the player's row: one of its sixteen slots
    Marked,      // raised above its slot of the player's row: marked for the discard
    OpponentRow, // the opponent's row, over the same sixteen slots
    Kitty,       // one of the kitty's six places
    Trick,       // on the trick, in front of the side that played it
    TrickTaken,  // slid off the table towards the side that took the trick
    KittyTaken,  // a kitty place's back slid off the table towards the side that took the kitty
};

struct Spot {
    Place place = Place::Hand;
    int slot = 0;            // the slot of a row, the kitty's place
    Seat side = Seat::Local; // who played the card on the trick; who took the trick or the kitty
    friend bool operator==(const Spot&, const Spot&) = default;
};

constexpr Spot inHand(int slot) { return {Place::Hand, slot}; }
constexpr Spot markedAt(int slot) { return {Place::Marked, slot}; }
constexpr Spot inOpponentRow(int slot) { return {Place::OpponentRow, slot}; }
constexpr Spot inKitty(int place) { return {Place::Kitty, place}; }
constexpr Spot onTrick(Seat side) { return {Place::Trick, 0, side}; }
constexpr Spot trickTakenBy(Seat side) { return {Place::TrickTaken, 0, side}; }
constexpr Spot kittyTakenBy(Seat side, int place) { return {Place::KittyTaken, place, side}; }

// The opponent's ten backs stand over slots 3 to 12 of the row, back k in slot k + 2.
constexpr int kFirstOpponentSlot = 3;
// The player's ten cards take slots 3 to 12; sixteen with the kitty, slots 0 to 15.
constexpr int kFirstHandSlot = 3;
constexpr int kHandSlots = 16;

// Each picture of the table by number: the face of card `code`, then the sixteen backs (the
// opponent's ten, then the kitty's six).
constexpr int faceOf(int code) { return code - kFirstCode; }
constexpr int backOf(int k) { return kCardCount + k - 1; }
constexpr int kPictureCount = kCardCount + 16;

// The three kinds of slide, each with its own pace on the screen.
enum class Motion { Card, Kitty, Trick };

} // namespace orvane
