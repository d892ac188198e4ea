// What one seat at the table has seen of a hand, and the three decisions every opponent
// makes from it: a bid, a discard and a card. The table, the arena and the tests drive seats
// through this interface alone.
#pragma once

#include "rules/cards.h"
#include "rules/match.h"
#include "rules/rules.h"
#include "rules/seatview.h"

#include <optional>
#include <string_view>
#include <vector>

namespace orvane {

// A seat's decisions. Bids use level 0 for a pass.
class Policy {
public:
    virtual ~Policy() = default;

    // First bidder: any bid or a pass. Second bidder after a pass: a bid (no pass).
    // Second bidder after a bid: a pass or a bid that bidHigher() than it.
    virtual Bid bid(const SeatView& view) = 0;

    // Holding the contract, when takesKitty(): view.hand holds 16 cards; six of them go.
    virtual std::vector<int> discard(const SeatView& view) = 0;

    // The card to play from view.hand.
    virtual int card(const SeatView& view) = 0;

    // The hand is played out and scored: the seat's view of it, all twenty cards on the
    // table, for a seat that learns its opponent's habits over a match.
    virtual void handOver(const SeatView& view) { (void)view; }

    // The match the seat sits at, and where, told before each hand. Only a seat that sees
    // every card (the arena's ceiling) looks at it; the others decide from their view alone.
    virtual void watch(const Match& match, Seat seat) { (void)match; (void)seat; }

    // Whether a contract holder adds the kitty to its hand (the Classic computer does not).
    virtual bool takesKitty() const { return true; }

    // Whether its cards always follow the rules check (the Classic computer's need not).
    virtual bool followsRules() const { return true; }

    virtual std::string_view name() const = 0;
};


} // namespace orvane
