// Two peers joined by an in-memory pipe, for two tables on two threads. Each message keeps
// the length its sender set, so a test can see that both ends agree on every length.
#pragma once

#include "game/ports.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace orvane::testing {

struct PipeMessage {
    std::string text;
    int length = 0;
};

// One direction of traffic: one peer's out is the other's in. The mutex guards both queue and
// closed.
struct Pipe {
    std::mutex mutex;
    std::condition_variable ready;
    std::deque<PipeMessage> queue;
    bool closed = false;
};

class PipePeer : public Peer {
public:
    PipePeer(std::shared_ptr<Pipe> in, std::shared_ptr<Pipe> out) : m_in(std::move(in)), m_out(std::move(out)) {}

    void setReceiveLength(int n) override { m_receiveLength = n; }
    void setSendLength(int n) override { m_sendLength = n; }
    void send(const std::string& text) override
    {
        std::lock_guard lock(m_out->mutex);
        // Checked before anything is queued or counted, so a failed send leaves sent and log
        // unchanged.
        if (m_out->closed || m_closed)
            throw PeerError("The connection to the other player was lost.");
        m_out->queue.push_back({text, m_sendLength});
        ++sent;
        log.push_back({text, m_sendLength});
        m_out->ready.notify_all();
    }
    Task<std::string> receive() override
    {
        std::unique_lock lock(m_in->mutex);
        // Blocks the calling thread for up to 20 seconds. The predicate is tested before waiting,
        // so a message sent earlier is not missed.
        const bool arrived = m_in->ready.wait_for(lock, std::chrono::seconds(20), [&] { return !m_in->queue.empty() || m_in->closed; });
        // A closed pipe is still drained first; only an empty queue counts as a lost connection.
        if (!arrived || m_in->queue.empty())
            throw PeerError("The connection to the other player was lost.");
        PipeMessage m = m_in->queue.front();
        m_in->queue.pop_front();
        // A mismatch is counted, not thrown, and the text is still delivered.
        if (m.length != m_receiveLength)
            ++lengthMismatches;
        co_return m.text;
    }
    bool isOpen() const override
    {
        if (m_closed)
            return false;
        std::lock_guard lock(m_in->mutex);
        return !m_in->closed;
    }
    void close() override
    {
        m_closed = true;
        // Closes both directions and wakes any waiting receiver. The mutexes are taken one at a
        // time, so two peers closing at once can't deadlock.
        for (auto* pipe : {m_in.get(), m_out.get()}) {
            std::lock_guard lock(pipe->mutex);
            pipe->closed = true;
            pipe->ready.notify_all();
        }
    }

    int sent = 0;
    int lengthMismatches = 0;
    // Keeps sent messages after the receiver has popped them from the queue.
    std::vector<PipeMessage> log;

private:
    std::shared_ptr<Pipe> m_in;
    std::shared_ptr<Pipe> m_out;
    int m_receiveLength = 3;
    int m_sendLength = 3;
    // Not guarded by a mutex, so each peer should be used from one thread.
    bool m_closed = false;
};

} // namespace orvane::testing
