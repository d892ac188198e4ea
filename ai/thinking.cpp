// The thinking worker: one thread for the program's life, fed in turn; a stop reaches the
// piece running through its limits, and a piece still waiting its turn is dropped.
#include "ai/thinking.h"

#include <algorithm>
#include <utility>

namespace orvane {

Thinking::~Thinking()
{
    stopAll();
    {
        const std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    m_wake.notify_all();
    if (m_worker.joinable())
        m_worker.join();
}

Thinking::Id Thinking::start(Work work, int budgetMs, std::function<void()> done)
{
    Id id = 0;
    {
        const std::lock_guard lock(m_mutex);
        id = m_next++;
        m_queue.push_back({id, std::move(work), budgetMs, std::move(done)});
        m_unfinished.insert(id);
        if (!m_worker.joinable())
            m_worker = std::thread([this] { serve(); });
    }
    m_wake.notify_all();
    return id;
}

void Thinking::serve()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_quit || !m_queue.empty(); });
        if (m_queue.empty())
            return; // m_quit
        Job job = std::move(m_queue.front());
        m_queue.pop_front();
        // The clock starts when the work does, not when it was asked for.
        ThinkLimits limits(job.budgetMs);
        m_limits = &limits;
        m_running = job.id;
        lock.unlock();
        try {
            job.work(limits);
        } catch (...) {
            // The work was told not to throw; the worker goes on all the same.
        }
        lock.lock();
        m_limits = nullptr;
        m_running = 0;
        lock.unlock();
        finish(job.id, job.done);
        lock.lock();
    }
}

void Thinking::finish(Id id, const std::function<void()>& done)
{
    if (done)
        done();
    {
        const std::lock_guard lock(m_mutex);
        m_unfinished.erase(id);
    }
    m_finished.notify_all();
}

void Thinking::stop(Id id)
{
    Job dropped;
    {
        const std::lock_guard lock(m_mutex);
        if (m_running == id && m_limits) {
            m_limits->stop();
            return;
        }
        const auto queued = std::find_if(m_queue.begin(), m_queue.end(), [id](const Job& j) { return j.id == id; });
        if (queued == m_queue.end())
            return;
        dropped = std::move(*queued);
        m_queue.erase(queued);
    }
    finish(dropped.id, dropped.done);
}

void Thinking::stopAll()
{
    std::deque<Job> dropped;
    {
        const std::lock_guard lock(m_mutex);
        if (m_limits)
            m_limits->stop();
        dropped.swap(m_queue);
    }
    for (const Job& job : dropped)
        finish(job.id, job.done);
}

void Thinking::wait(Id id)
{
    std::unique_lock lock(m_mutex);
    m_finished.wait(lock, [this, id] { return m_unfinished.count(id) == 0; });
}

void Thinking::waitIdle()
{
    std::unique_lock lock(m_mutex);
    m_finished.wait(lock, [this] { return m_unfinished.empty(); });
}

bool Thinking::idle() const
{
    const std::lock_guard lock(m_mutex);
    return m_unfinished.empty();
}

} // namespace orvane
