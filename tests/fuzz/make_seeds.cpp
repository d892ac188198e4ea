// Writes the fuzz corpus's seeds: whole honest matches between two tables, each side's
// incoming bytes exactly as the wire carries them (padded with NULs to their lengths).
#include "fuzz/fuzz_side.h"
#include "game/pipe_peer.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

using namespace orvane;

namespace {

struct Side {
    testing::ScriptedScreen screen;
    testing::ScriptedDialogs dialogs;
    SeededRandom random;
    testing::PipePeer peer;
    Table table;
    int hands = 0;
    Side(std::uint8_t setup, std::shared_ptr<testing::Pipe> in, std::shared_ptr<testing::Pipe> out)
        : random(setup), peer(std::move(in), std::move(out)), table(screen, dialogs, random, &peer)
    {
        testing::scriptFuzzSide(dialogs, hands, setup);
    }
    void run()
    {
        try {
            table.playInNetwork();
            while (testing::playOneStep(table)) {
            }
        } catch (const PeerError&) {
            peer.close();
        }
    }
};

void write(const std::string& path, std::uint8_t setup, const std::vector<testing::PipeMessage>& log)
{
    std::string bytes(1, static_cast<char>(setup));
    for (const auto& m : log) {
        std::string text = m.text.substr(0, static_cast<std::size_t>(m.length));
        text.resize(static_cast<std::size_t>(m.length), '\0');
        bytes += text;
    }
    std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string dir = argc > 1 ? argv[1] : ".";
    for (int s = 0; s <= 6; s += 2) {
        const auto setup = static_cast<std::uint8_t>(s);
        auto toRemote = std::make_shared<testing::Pipe>();
        auto toHost = std::make_shared<testing::Pipe>();
        Side host(static_cast<std::uint8_t>(setup | 1), toHost, toRemote);
        Side remote(setup, toRemote, toHost);
        std::thread h([&] { host.run(); });
        std::thread r([&] { remote.run(); });
        h.join();
        r.join();
        write(dir + "/remote-" + std::to_string(setup), setup, host.peer.log);
        write(dir + "/host-" + std::to_string(setup | 1), static_cast<std::uint8_t>(setup | 1), remote.peer.log);
        std::printf("match %d: %d hands\n", setup, host.hands);
    }
    return 0;
}
