// A peer that replays what an honest host said, then goes silent or behaves as if the
// connection closed: the hostile-peer and leave-the-match tests cut and bend that script.
#pragma once

#include "game/ports.h"

#include <deque>
#include <functional>
#include <string>
#include <utility>

namespace orvane::testing {

class ScriptPeer : public Peer {
public:
    explicit ScriptPeer(std::deque<std::string> script) : m_script(std::move(script)) {}
    void setReceiveLength(int) override {}
    void setSendLength(int) override {}
    void send(const std::string&) override
    {
        if (!m_open)
            throw PeerError("The connection to the other player was lost.");
    }
    Task<std::string> receive() override
    {
        // At the silence the wait goes to the test once, as the window's event loop hands it
        // to a key press; without onSilence the script's end reads as a closed connection.
        if (m_open && m_script.empty() && onSilence) {
            auto silence = std::move(onSilence);
            onSilence = nullptr;
            silence();
        }
        if (!m_open || m_script.empty())
            throw PeerError("The connection to the other player was lost.");
        std::string m = m_script.front();
        m_script.pop_front();
        co_return m;
    }
    bool isOpen() const override { return m_open; }
    void close() override { m_open = false; }
    std::function<void()> onSilence;

private:
    std::deque<std::string> m_script;
    bool m_open = true;
};

} // namespace orvane::testing
