// The thinking worker: one piece at a time in the order asked, each told once that it is over,
// and a stop that ends the piece running, drops one waiting its turn, and leaves the rest be.
#include "ai/thinking.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace orvane {
namespace {

// Work that runs until it is stopped, and says when it has begun.
struct Endless {
    std::atomic<bool> begun{false};
    std::atomic<int> passes{0};
    Thinking::Work work()
    {
        return [this](const ThinkLimits& limits) {
            begun = true;
            while (!limits.due())
                ++passes;
        };
    }
    void awaitStart() const
    {
        while (!begun)
            std::this_thread::yield();
    }
};

// What happened, in order, from either thread.
struct Journal {
    std::mutex mutex;
    std::vector<std::string> lines;
    void add(const std::string& line)
    {
        const std::lock_guard lock(mutex);
        lines.push_back(line);
    }
    std::function<void()> note(const std::string& line)
    {
        return [this, line] { add(line); };
    }
};

TEST(Thinking, RunsEachPieceOnceInTurnWithItsOwnDeadline)
{
    Journal journal;
    std::vector<bool> timed(3);
    {
        Thinking thinking;
        const int budgets[] = {50, 0, 1000};
        std::vector<Thinking::Id> ids;
        for (int i = 0; i < 3; ++i) {
            const std::string name = std::to_string(i);
            ids.push_back(thinking.start(
                [&, i, name](const ThinkLimits& limits) {
                    timed[static_cast<std::size_t>(i)] = limits.timed();
                    EXPECT_FALSE(limits.stopped());
                    journal.add("work " + name);
                },
                budgets[i], journal.note("done " + name)));
        }
        thinking.wait(ids[1]);
        thinking.waitIdle();
        EXPECT_TRUE(thinking.idle());
    }
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"work 0", "done 0", "work 1", "done 1", "work 2", "done 2"}));
    EXPECT_EQ(timed, (std::vector<bool>{true, false, true}));
}

TEST(Thinking, AStopEndsThePieceRunningAndDropsOneWaiting)
{
    Journal journal;
    Thinking thinking;
    Endless first;
    Endless second;
    const Thinking::Id running = thinking.start(first.work(), 0, journal.note("done first"));
    const Thinking::Id waiting = thinking.start(second.work(), 0, journal.note("done second"));
    const Thinking::Id after = thinking.start([&](const ThinkLimits&) { journal.add("work after"); }, 0,
                                              journal.note("done after"));
    first.awaitStart();
    // Dropped while it waits: it never runs, and its caller hears at once that it is over.
    thinking.stop(waiting);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"done second"}));
    EXPECT_FALSE(thinking.idle());
    thinking.stop(running);
    thinking.wait(running);
    thinking.wait(after);
    EXPECT_FALSE(second.begun);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"done second", "done first", "work after", "done after"}));
    // A stop for a piece long over changes nothing.
    thinking.stop(running);
    EXPECT_TRUE(thinking.idle());
}

TEST(Thinking, ClosingEndsEverythingUnderWay)
{
    Journal journal;
    Endless endless;
    {
        Thinking thinking;
        thinking.start(endless.work(), 0, journal.note("done endless"));
        thinking.start([&](const ThinkLimits&) { journal.add("work queued"); }, 0, journal.note("done queued"));
        endless.awaitStart();
        // Gone with the thinking still running: the destructor stops it and waits.
    }
    // Which of the two hears first is a race between the threads; both hear, once.
    std::sort(journal.lines.begin(), journal.lines.end());
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"done endless", "done queued"}));

    // stopAll() ends every piece, and the worker takes new ones after it.
    Thinking thinking;
    Endless again;
    thinking.start(again.work(), 0);
    again.awaitStart();
    thinking.stopAll();
    thinking.waitIdle();
    std::atomic<bool> ran{false};
    thinking.wait(thinking.start([&](const ThinkLimits& limits) { ran = !limits.stopped(); }, 0));
    EXPECT_TRUE(ran);
}

} // namespace
} // namespace orvane
