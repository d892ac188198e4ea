// Writes the fuzz corpus's seeds: whole honest matches between two tables, each side's
// incoming bytes exactly as the wire carries them (padded with NULs to their lengths).
#include "fuzz/fuzz_side.h"
#include "game/pipe_side.h"

#include <cstdio>
#include <fstream>
#include <string>

using namespace orvane;

namespace {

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
        const auto hostSetup = static_cast<std::uint8_t>(setup | 1);
        testing::PipeMatch match(hostSetup, setup);
        int hostHands = 0;
        int remoteHands = 0;
        testing::scriptFuzzSide(match.host.dialogs, hostHands, hostSetup);
        testing::scriptFuzzSide(match.remote.dialogs, remoteHands, setup);
        match.play();
        write(dir + "/remote-" + std::to_string(setup), setup, match.host.peer.log);
        write(dir + "/host-" + std::to_string(hostSetup), hostSetup, match.remote.peer.log);
        std::printf("match %d: %d hands\n", setup, hostHands);
    }
    return 0;
}
