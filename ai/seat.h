// The seats at a table. A Player is asked, and awaited, for each decision of its seat: a word of
// the bidding, the kitty, a discard and a card (or a claim of the rest); it hears every action
// the match accepts. The player at the window, the computers, the peer over the network and
// the bot seat are all Players, and one hand loop (ai/match.h) drives any two of them.
// A Policy is the plainer form of a computer seat, deciding at once from its own view.
#pragma once

#include "ai/task.h"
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

// A seat's decisions, awaited: the player at the window answers with a click, the peer when its
// message comes, a computer once it has thought. A wait ends early by throwing (the window
// closed, the peer left, the thinking was stopped), which unwinds the hand loop with it.
class Player {
public:
    virtual ~Player() = default;

    // Its word in the bidding: level 0 for a pass.
    virtual Task<Bid> word(const Match& match, Seat seat) = 0;
    // Holding the contract: does it take the kitty into its hand (or leave it out of play)?
    virtual Task<bool> takesKitty(const Match& match, Seat seat) = 0;
    // Holding the contract with the kitty in hand: the six cards it puts away (none when this
    // table cannot see them).
    virtual Task<std::vector<int>> discard(const Match& match, Seat seat) = 0;
    // Its turn in a trick: a card to play, or, about to lead, a claim of every trick left.
    virtual Task<Action> play(const Match& match, Seat seat) = 0;
    // An action the match has just accepted, whoever made it, the seat's own included.
    virtual Task<> heard(const Match& match, const Action& action)
    {
        (void)match;
        (void)action;
        co_return;
    }
};

// Who keeps the match for the hand loop: it puts each action to the match, and is told of it
// once both seats have heard it (the table draws it then).
class Umpire {
public:
    virtual ~Umpire() = default;
    virtual Refusal put(Match& match, const Action& action) { return match.apply(action); }
    virtual Task<> heard(const Match& match, const Action& action)
    {
        (void)match;
        (void)action;
        co_return;
    }
};

// A Policy seated as a Player: it decides at once, from its own view of the match, and learns
// from each hand as it is scored.
class PolicyPlayer : public Player {
public:
    PolicyPlayer(Policy& policy, Seat seat) : m_policy(policy), m_seat(seat) {}

    Task<Bid> word(const Match& match, Seat seat) override;
    Task<bool> takesKitty(const Match& match, Seat seat) override;
    Task<std::vector<int>> discard(const Match& match, Seat seat) override;
    Task<Action> play(const Match& match, Seat seat) override;
    Task<> heard(const Match& match, const Action& action) override;

private:
    Policy& m_policy;
    Seat m_seat;
};

} // namespace orvane
