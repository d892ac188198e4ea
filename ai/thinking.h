// The one owner of the computer's thinking off the window's thread: a single worker that runs
// one piece of thinking at a time (an Expert decision, a hint, a review), and for each its
// stop flag and its deadline, which the solver and the Expert's clock only read.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <set>
#include <thread>

namespace orvane {

// When a piece of thinking must end: a stop was asked, or its deadline has passed.
class ThinkLimits {
public:
    using Clock = std::chrono::steady_clock;

    // Never stopped, no deadline: thinking runs to its own end.
    ThinkLimits() = default;
    // A deadline `budgetMs` from now; none for 0 or less.
    explicit ThinkLimits(int budgetMs)
        : m_deadline(budgetMs > 0 ? Clock::now() + std::chrono::milliseconds(budgetMs) : Clock::time_point::max())
    {
    }
    ThinkLimits(const ThinkLimits&) = delete;
    ThinkLimits& operator=(const ThinkLimits&) = delete;

    void stop() noexcept { m_stop.store(true, std::memory_order_relaxed); }
    bool stopped() const noexcept { return m_stop.load(std::memory_order_relaxed); }
    // Whether there is a deadline at all: without one, the Expert solves exactly its counts.
    bool timed() const noexcept { return m_deadline != Clock::time_point::max(); }
    Clock::time_point deadline() const noexcept { return m_deadline; }
    bool due() const { return stopped() || (timed() && Clock::now() >= m_deadline); }

private:
    std::atomic<bool> m_stop{false};
    Clock::time_point m_deadline = Clock::time_point::max();
};

class Thinking {
public:
    using Work = std::function<void(const ThinkLimits& limits)>;
    using Id = std::uint64_t;

    Thinking() = default;
    // Stops everything under way and waits for the worker: nothing runs on past this.
    ~Thinking();
    Thinking(const Thinking&) = delete;
    Thinking& operator=(const Thinking&) = delete;

    // Runs `work` on the worker once the thinking started before it is over, with a deadline
    // `budgetMs` from when it starts (none for 0 or less). `work` must not throw. `done` is
    // called once `work` has returned, or at once on the thread that stops it while it still
    // waits its turn (then `work` never runs); it is called on either thread, so it should only
    // hand the news over to where it is awaited.
    Id start(Work work, int budgetMs, std::function<void()> done = {});
    // Asks that piece of thinking to end now; nothing if it is over. Returns at once.
    void stop(Id id);
    // The same for every piece started so far.
    void stopAll();
    // Returns once that piece of thinking is over (its `done` has been called).
    void wait(Id id);
    // Returns once the worker has nothing to do.
    void waitIdle();
    bool idle() const;

private:
    struct Job {
        Id id = 0;
        Work work;
        int budgetMs = 0;
        std::function<void()> done;
    };

    void serve();
    void finish(Id id, const std::function<void()>& done);

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;     // the worker: a job came, or the end
    std::condition_variable m_finished; // waiters: a job is over
    std::deque<Job> m_queue;
    std::set<Id> m_unfinished; // queued or running
    Id m_next = 1;
    Id m_running = 0;
    ThinkLimits* m_limits = nullptr; // the running job's, while it runs
    bool m_quit = false;
    std::thread m_worker; // started with the first job
};

} // namespace orvane
