// The few ways the hand flow reaches the outside world: the screen, the dialogs, the
// network peer and the random source. Each has a Qt form and a scripted form for tests.
#pragma once

#include "ai/thinking.h"
#include "game/message.h"
#include "game/places.h"
#include "ai/task.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>

namespace orvane {

struct MatchSettings;
struct BidDialogState;
enum class GameMode;

class Screen {
public:
    virtual ~Screen() = default;
    // The model changed: show it.
    virtual void changed() = 0;
    // Picture `picture` (faceOf, backOf) slides from one place to another: the window draws it
    // on its way at its pace and resumes when it has arrived; tests don't wait.
    virtual Task<> slide(int picture, Spot from, Spot to, Motion motion) = 0;
    // The status timer: empty the status line one second from now (a restart counts from now).
    virtual void startTimer() = 0;
    // The computer thinks: `work` may take a while and touches nothing of the table; it keeps
    // to its limits, with a deadline `budgetMs` from its start (none for 0), and gives up soon
    // once they are stopped. The window hands it to its thinking worker and keeps painting;
    // tests simply call it.
    virtual Task<> think(int budgetMs, std::function<void(const ThinkLimits& limits)> work)
    {
        const ThinkLimits limits(budgetMs);
        work(limits);
        co_return;
    }
    // Ends the thinking under way now (a new game, an undo or a leave comes first): its wait
    // throws ThinkingStopped once the work has let go, and its answer is never used.
    virtual void stopThinking() {}
    // Hold the table as it stands for `ms` milliseconds so the player can read it; tests
    // don't wait.
    virtual Task<> pause(int ms)
    {
        (void)ms;
        co_return;
    }
    // The flow under way has ended: the table waits for the player, or for nothing.
    virtual void idle() {}
};

enum class Icon { None, Error, Question };
enum class Buttons { Ok, YesNo };

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // The options dialog: edits the names, table option and target in place; false on Cancel.
    virtual bool options(MatchSettings& settings) = 0;
    // The bid dialog, with its enabled options and selection; leaves the answer in `bid`.
    virtual void bid(BidDialogState& bid) = 0;
    // The same dialog awaited: the window keeps answering while it stands, and the peer
    // leaving or speaking meanwhile ends it with PeerError, in the words of any other wait.
    virtual Task<> awaitBid(BidDialogState& bid)
    {
        this->bid(bid);
        co_return;
    }
    // The network dialog: connects or hosts, writes the local name (and the host's table and
    // target) into `settings`, and returns the game mode it leaves (Host, Remote or Cancelled).
    virtual GameMode network(MatchSettings& settings) = 0;
    // A message box; true for OK or Yes.
    virtual bool message(const std::string& text, const std::string& title, Icon icon, Buttons buttons) = 0;
    // A message box saying what the table says, titled "Orvane" (or `title`, as the program
    // has it): the window renders it in the player's language. True for OK or Yes.
    virtual bool tell(const Message& text, Icon icon, Buttons buttons, const std::string& title = "Orvane")
    {
        return message(englishText(text), title, icon, buttons);
    }
    // An input box whose typing is hidden; nothing when cancelled.
    virtual std::optional<std::string> password(const std::string& prompt, const std::string& title) = 0;
};

// The connection to the other player broke, or the other player broke the protocol.
class PeerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    // A failure the table words itself ("NAME left."): the window says it in the player's
    // language, what() in the program's English.
    explicit PeerError(const Message& said) : std::runtime_error(englishText(said)), m_said(said) {}
    Message said() const { return m_said.what == Say::Nothing ? Message{.what = Say::Text, .name = what()} : m_said; }

private:
    Message m_said;
};

// The player closed the window: the flow under way stops at its next step on screen or its
// next dialog, leaving the table as it stands, and nothing more is shown.
class Quitting : public std::exception {
public:
    const char* what() const noexcept override { return "The window was closed."; }
};

// The thinking under way was stopped for something the player asked meanwhile: the flow that
// waited for it ends where it stood, and nothing is shown of it.
class ThinkingStopped : public std::exception {
public:
    const char* what() const noexcept override { return "The thinking was stopped."; }
};

class Peer {
public:
    virtual ~Peer() = default;
    virtual void setReceiveLength(int n) = 0;
    virtual void setSendLength(int n) = 0;
    // Throw PeerError when the connection is gone. A receive waits for the next message of
    // the length set, and throws PeerError when the connection goes meanwhile.
    virtual void send(const std::string& text) = 0;
    virtual Task<std::string> receive() = 0;
    virtual bool isOpen() const = 0;
    virtual void close() = 0;
};

class Random {
public:
    virtual ~Random() = default;
    // Uniform in 0..n-1.
    virtual int below(int n) = 0;
    // Where the source stands, and a way back there, so that an action taken back and made
    // again draws what it drew the first time. A source that cannot go back ignores it.
    virtual std::uint64_t mark() const { return 0; }
    virtual void rewind(std::uint64_t mark) { (void)mark; }
};

// One generator seeded once per run: from the system's entropy, or a fixed seed in tests.
class SeededRandom : public Random {
public:
    SeededRandom() : m_engine(std::random_device{}()) {}
    explicit SeededRandom(std::uint32_t seed) : m_engine(seed) {}
    int below(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(m_engine); }

private:
    std::mt19937 m_engine;
};

} // namespace orvane
