// A new game or an undo while the Expert thinks: its thinking stops, its answer never reaches
// the table, and the table goes on from where it stands with the Expert thinking afresh.
#include "game/scripted.h"

#include <gtest/gtest.h>

#include <coroutine>
#include <optional>
#include <utility>

namespace orvane {
namespace {

using testing::ScriptedDialogs;
using testing::ScriptedScreen;

// A screen on which the computer thinks until the test lets it answer, and which a stop
// ends as the window's does: the wait throws, the work never runs.
struct HeldThinking : ScriptedScreen {
    struct Held {
        std::function<void(const ThinkLimits&)> work;
        int budgetMs = 0;
    };
    struct Hold {
        HeldThinking* screen;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> h) { screen->waiter = h; }
        void await_resume() const noexcept {}
    };
    std::optional<Held> held;
    std::coroutine_handle<> waiter;
    bool cut = false;
    int asked = 0;

    Task<> think(int budgetMs, std::function<void(const ThinkLimits&)> work) override
    {
        ++asked;
        held = Held{std::move(work), budgetMs};
        co_await Hold{this};
        if (std::exchange(cut, false))
            throw ThinkingStopped();
    }
    void stopThinking() override
    {
        if (!waiter)
            return;
        held.reset();
        cut = true;
        std::exchange(waiter, {}).resume();
    }
    // The computer answers, and the flow goes on (perhaps to the next thought).
    void answer()
    {
        ASSERT_TRUE(held && waiter);
        const Held h = std::move(*held);
        held.reset();
        const ThinkLimits limits(h.budgetMs);
        h.work(limits);
        std::exchange(waiter, {}).resume();
    }
};

// The words of the hand under way, by seat.
int wordsOf(const Match& match, Seat seat)
{
    int words = 0;
    for (const Action& a : match.log())
        if (a.kind == ActionKind::Deal)
            words = 0;
        else if (a.seat == seat && a.kind == ActionKind::Bid) // a pass is a bid at level 0
            ++words;
    return words;
}

enum class Command { Undo, NewGame, NewGameCancelled };

TEST(ThinkingStopped, NoStaleAnswerReachesTheTable)
{
    struct Case {
        const char* name;
        Command command;
        int bidDialogs; // shown in all, up to the Expert's fresh thought
        bool newDeal;
    };
    const Case cases[] = {
        {"undo takes back the pass the Expert was answering", Command::Undo, 2, false},
        {"a new game deals a new hand", Command::NewGame, 2, true},
        {"a new game cancelled goes on with the same hand", Command::NewGameCancelled, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeldThinking screen;
        ScriptedDialogs dialogs;
        SeededRandom random{11};
        Table table{screen, dialogs, random};
        table.chooseOpponent(Opponent::Expert);
        int options = 0;
        dialogs.onOptions = [&](MatchSettings&) { return ++options == 1 || c.command != Command::NewGameCancelled; };
        int bidDialogs = 0;
        dialogs.onBid = [&](BidDialogState& b) {
            ++bidDialogs;
            b.answer = BidAnswer::Pass; // the player speaks first: the Expert must then bid
        };

        table.playAgainstComputer();
        // The player passed; the Expert thinks of its bid.
        ASSERT_TRUE(table.thinking());
        ASSERT_TRUE(table.busy());
        ASSERT_EQ(wordsOf(table.match(), Seat::Local), 1);
        const std::vector<int> firstHand = table.match().hand().deal.hands[0];
        EXPECT_TRUE(table.canUndo()); // an undo stops the thinking first

        switch (c.command) {
        case Command::Undo:
            table.undo();
            break;
        case Command::NewGame:
        case Command::NewGameCancelled:
            table.playAgainstComputer();
            break;
        }
        // The stopped thought gave nothing; a fresh one is under way after the player's word.
        EXPECT_EQ(screen.asked, 2);
        ASSERT_TRUE(table.thinking());
        EXPECT_EQ(bidDialogs, c.bidDialogs);
        EXPECT_EQ(table.match().hands().size(), 1u);
        EXPECT_EQ(table.match().hand().deal.hands[0] != firstHand, c.newDeal);
        EXPECT_EQ(wordsOf(table.match(), Seat::Local), 1);
        EXPECT_EQ(wordsOf(table.match(), Seat::Opponent), 0);
        EXPECT_EQ(table.undoUsed(), c.command == Command::Undo);

        // The fresh thought answers once, and the hand goes on from it.
        screen.answer();
        EXPECT_EQ(wordsOf(table.match(), Seat::Opponent), 1);
        EXPECT_TRUE(table.failure().empty()) << table.failure();
        while (screen.waiter)
            screen.stopThinking(); // the rest of the hand is of no interest here
    }
}

} // namespace
} // namespace orvane
