// Fuzz target: arbitrary bytes from the network at every phase of a hand (deal, bidding,
// discard, cards), read as the wire reads them, on the host's side or the remote's.
// Nothing may crash, hang, or leave the table inconsistent.
#include "fuzz/consistency.h"
#include "fuzz/fuzz_side.h"

#include <cstdint>
#include <cstdlib>
#include <cstdio>

namespace {

using namespace orvane;

// A peer whose every read takes exactly its length of bytes, trailing NULs stripped, as on
// the wire; when the bytes run out the connection is gone.
class BytesPeer : public Peer {
public:
    BytesPeer(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    void setReceiveLength(int n) override { m_length = static_cast<std::size_t>(n); }
    void setSendLength(int) override {}
    void send(const std::string&) override
    {
        if (!m_open)
            throw PeerError("The connection to the other player was lost.");
    }
    Task<std::string> receive() override
    {
        if (!m_open || m_size - m_at < m_length)
            throw PeerError("The connection to the other player was lost.");
        std::string text(reinterpret_cast<const char*>(m_data + m_at), m_length);
        m_at += m_length;
        while (!text.empty() && text.back() == '\0')
            text.pop_back();
        co_return text;
    }
    bool isOpen() const override { return m_open; }
    void close() override { m_open = false; }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
    std::size_t m_length = 3;
    bool m_open = true;
};

void require(const TableState& s)
{
    const std::string why = testing::inconsistency(s);
    if (!why.empty()) {
        std::fprintf(stderr, "inconsistent table: %s\n", why.c_str());
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    // The first byte picks the side and the local player's bids; the rest is the peer.
    const std::uint8_t setup = data[0];
    testing::ScriptedScreen screen;
    testing::ScriptedDialogs dialogs;
    SeededRandom random(setup);
    BytesPeer peer(data + 1, size - 1);
    Table table(screen, dialogs, random, &peer);
    int hands = 0;
    testing::scriptFuzzSide(dialogs, hands, setup);
    screen.onChanged = [&table] { require(table.state()); };
    try {
        table.playInNetwork();
        for (int moves = 0; moves < 5000 && testing::playOneStep(table); ++moves)
            require(table.state());
    } catch (const PeerError& e) {
        table.abandon(e.what());
    }
    require(table.state());
    if (std::getenv("ORVANE_FUZZ_VERBOSE"))
        std::fprintf(stderr, "%d hands, %zu messages at the end\n", hands, dialogs.messages.size());
    return 0;
}
