// The headless Expert seat plays whole network matches against a scripted table over a pipe,
// as host and as the remote side, and logs a line per hand.
#include "game/botplayer.h"
#include "game/pipe_side.h"

#include <gtest/gtest.h>

#include <thread>

namespace orvane {
namespace {

using testing::Pipe;
using testing::PipePeer;
using testing::PipeSide;

struct BotCase {
    GameMode botMode;
    unsigned seed;
};

struct BotMatch : ::testing::TestWithParam<BotCase> {};

TEST_P(BotMatch, PlaysAWholeMatchAndLogsEachHand)
{
    const BotCase c = GetParam();
    auto toBot = std::make_shared<Pipe>();
    auto toOther = std::make_shared<Pipe>();
    const GameMode otherMode = c.botMode == GameMode::Host ? GameMode::Remote : GameMode::Host;
    PipeSide other(c.seed, toOther, toBot, otherMode);

    std::vector<std::string> log;
    std::string botError;
    int hands = 0;
    bool matchOver = false;
    std::thread bot([&] {
        BotPorts ports(c.botMode, "Expert", [&log](const std::string& line) { log.push_back(line); });
        SeededRandom random(c.seed + 1);
        PipePeer peer(toBot, toOther);
        Table table(ports, ports, random, &peer);
        ExpertPolicy expert(c.seed);
        ports.attach(table, expert);
        table.playInNetwork();
        playBotMatch(table, expert);
        if (!table.failure().empty()) {
            botError = table.failure();
            peer.close();
        }
        hands = ports.handsScored();
        matchOver = ports.matchOver();
    });
    other.playMatch();
    bot.join();

    EXPECT_EQ(botError, "");
    EXPECT_EQ(other.error, "");
    const TableState& s = other.table.state();
    EXPECT_TRUE(numberOf(s.localScore.caption) >= 500 || numberOf(s.opponentScore.caption) >= 500);
    EXPECT_FALSE(s.localScore.visible); // the match is over on the other side too
    ASSERT_GT(hands, 0);
    EXPECT_TRUE(matchOver);
    EXPECT_GE(log.size(), static_cast<std::size_t>(hands));
    EXPECT_EQ(log.front().rfind("hand 1: ", 0), 0u) << log.front();
    EXPECT_EQ(other.table.state().settings.opponentName, "Expert");
}

INSTANTIATE_TEST_SUITE_P(Seats, BotMatch,
                         ::testing::Values(BotCase{GameMode::Host, 3}, BotCase{GameMode::Remote, 8}),
                         [](const auto& param) { return param.param.botMode == GameMode::Host ? "AsHost" : "AsRemote"; });

} // namespace
} // namespace orvane
