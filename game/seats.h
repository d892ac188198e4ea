// The seats of the window's table. The player at the window answers by clicks, keys and the bid
// dialog; across the table sits the Classic computer, the Expert, or the peer over the network.
// Each is a Player the hand loop asks and awaits; the table shows what they do as it hears it.
#pragma once

#include "ai/seat.h"

#include <coroutine>
#include <exception>
#include <optional>

namespace orvane {

class Table;

// The hand the loop played was taken off the table (a new game, an undo, the window closing)
// while it waited for the player: the loop unwinds, and nothing is shown of it.
class Superseded : public std::exception {
public:
    const char* what() const noexcept override { return "The hand was taken off the table."; }
};

// The player at the window. Its word comes from the bid dialog; its discard and its cards come
// from clicks and keys while the loop waits for them, and a claim from the menu.
class WindowPlayer : public Player {
public:
    explicit WindowPlayer(Table& table) : m_table(table) {}

    Task<Bid> word(const Match& match, Seat seat) override;
    Task<bool> takesKitty(const Match& match, Seat seat) override;
    Task<std::vector<int>> discard(const Match& match, Seat seat) override;
    Task<Action> play(const Match& match, Seat seat) override;

    // The loop waits for the player's discard or card.
    bool waiting() const { return static_cast<bool>(m_waiter); }
    // Gives the loop the player's decision, and lets it run on from there.
    void answer(Action action);
    // Ends the wait with Superseded: the loop unwinds.
    void cancel();

private:
    struct Decision {
        WindowPlayer& player;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> waiting);
        Action await_resume();
    };

    Table& m_table;
    std::coroutine_handle<> m_waiter;
    std::optional<Action> m_answer;
};

// The Classic computer: a no-trumps contract at random after the player's pass, the kitty left
// out, and its card by its rule.
class ClassicPlayer : public Player {
public:
    explicit ClassicPlayer(Table& table) : m_table(table) {}

    Task<Bid> word(const Match& match, Seat seat) override;
    Task<bool> takesKitty(const Match& match, Seat seat) override;
    Task<std::vector<int>> discard(const Match& match, Seat seat) override;
    Task<Action> play(const Match& match, Seat seat) override;

private:
    Table& m_table;
};

// The Expert across the table: it thinks on the table's worker, which a new game, an undo or a
// leave may stop, and learns the player's habits from each hand scored.
class ExpertPlayer : public Player {
public:
    explicit ExpertPlayer(Table& table) : m_table(table) {}

    Task<Bid> word(const Match& match, Seat seat) override;
    Task<bool> takesKitty(const Match& match, Seat seat) override;
    Task<std::vector<int>> discard(const Match& match, Seat seat) override;
    Task<Action> play(const Match& match, Seat seat) override;
    Task<> heard(const Match& match, const Action& action) override;

private:
    Table& m_table;
};

// The other player over the network: its decisions come as messages, each checked before the
// table uses it, and the local seat's decisions go out to it as the table hears them.
class RemotePlayer : public Player {
public:
    explicit RemotePlayer(Table& table) : m_table(table) {}

    Task<Bid> word(const Match& match, Seat seat) override;
    Task<bool> takesKitty(const Match& match, Seat seat) override;
    Task<std::vector<int>> discard(const Match& match, Seat seat) override;
    Task<Action> play(const Match& match, Seat seat) override;
    Task<> heard(const Match& match, const Action& action) override;

private:
    Table& m_table;
};

} // namespace orvane
