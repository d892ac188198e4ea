// The headless Expert seat plays whole network matches against a scripted table over a pipe,
// as host and as the remote side, and logs a line per hand, whatever the other side's name.
#include "game/botplayer.h"
#include "game/pipe_side.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// A name can hold anything the wire carries. Each hand still gives exactly one log line, from
// the score sheet, and no line of the log carries a control character once escaped.
struct HostileName {
    const char* what;
    std::string name;
    std::string escaped; // how the name reads in the log
};

void PrintTo(const HostileName& c, std::ostream* os)
{
    *os << c.what;
}

struct BotLog : ::testing::TestWithParam<HostileName> {};

TEST_P(BotLog, OneEscapedLinePerHandWhateverTheName)
{
    const HostileName c = GetParam();
    auto toBot = std::make_shared<Pipe>();
    auto toOther = std::make_shared<Pipe>();
    PipeSide other(5, toOther, toBot, GameMode::Host);
    other.dialogs.onNetwork = [&c](MatchSettings& m) {
        m.scoreTable = "1";
        m.localName = c.name;
        return GameMode::Host;
    };
    std::vector<std::string> log;
    std::thread bot([&] {
        BotPorts ports(GameMode::Remote, "Expert", [&log](const std::string& line) { log.push_back(escapedForLog(line)); });
        SeededRandom random(6);
        PipePeer peer(toBot, toOther);
        Table table(ports, ports, random, &peer);
        ExpertPolicy expert(6);
        ports.attach(table, expert);
        try {
            table.playInNetwork();
        } catch (const PeerError&) {
            peer.close();
        }
    });
    other.playMatch();
    bot.join();
    ASSERT_EQ(other.error, "");

    const std::vector<ScoreRow> played = other.table.scoreSheet().hands();
    ASSERT_FALSE(played.empty());
    std::vector<std::string> handLines;
    for (const std::string& line : log) {
        EXPECT_TRUE(std::none_of(line.begin(), line.end(), [](char ch) { return static_cast<unsigned char>(ch) < 0x20; }))
            << line;
        if (line.starts_with("hand "))
            handLines.push_back(line);
    }
    ASSERT_EQ(handLines.size(), played.size()) << "one line per hand played";
    for (std::size_t i = 0; i < played.size(); ++i) {
        const ScoreRow& h = played[i];
        // The other side's sheet, seen from the bot: its local side is the bot's opponent.
        const std::string holder = h.localHolds ? c.escaped : "Expert";
        EXPECT_EQ(handLines[i].rfind("hand " + std::to_string(i + 1) + ": " + holder + " held ", 0), 0u) << handLines[i];
        // The side that scored is named, never "You" or "I", which a reader takes for the other player.
        const std::string scorer = h.localScored ? c.escaped : "Expert";
        EXPECT_NE(handLines[i].find("; " + scorer + " won " + std::to_string(h.points) + " points."), std::string::npos)
            << handLines[i];
        EXPECT_TRUE(handLines[i].ends_with("Scores " + std::to_string(h.opponentTotal) + "-" + std::to_string(h.localTotal)))
            << handLines[i];
    }
}

INSTANTIATE_TEST_SUITE_P(
    Names, BotLog,
    ::testing::Values(HostileName{"Nul", std::string("Eve\0Mallory", 11), "Eve\\0Mallory"},
                      HostileName{"Newline", "Eve\norvane bot: the match is over: 9999 to 0.", "Eve\\norvane bot: the match is over: 9999 to 0."},
                      HostileName{"Points", "Eve won 10 points.", "Eve won 10 points."},
                      HostileName{"Escapes", "E\x1b[2Jve\t\\", "E\\x1b[2Jve\\t\\\\"}),
    [](const auto& param) { return std::string(param.param.what); });

TEST(BotLog, EscapesWhatCouldBreakALine)
{
    const struct {
        std::string text;
        std::string escaped;
    } cases[] = {
        {"plain Zo\xc3\xab", "plain Zo\xc3\xab"},                    // UTF-8 stays
        {"a\nb\rc\td", "a\\nb\\rc\\td"},
        {std::string("a\0b", 3), "a\\0b"},
        {"\x01\x1f\x7f", "\\x01\\x1f\\x7f"},
        {"back\\slash", "back\\\\slash"},                          // so an escape cannot be forged
        {"\xc2\x9b" "31m", "\\u009b31m"},                            // a C1 control
        {"\xff\xc3", "\\xff\\xc3"},                                // not UTF-8, or cut short
        {"\xc0\x8a", "\\xc0\\x8a"},                                // an overlong newline
        {"\xe2\x82\xac \xf0\x9f\x82\xa1", "\xe2\x82\xac \xf0\x9f\x82\xa1"}, // the euro, a playing card
        {"\xf8\x88\x80\x80\x80", "\\xf8\\x88\\x80\\x80\\x80"},            // five bytes: no UTF-8 at all
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},                              // a surrogate
        {"Eve\xe2\x80\xae" "dlrow", "Eve\\u202edlrow"},                   // right-to-left override
        {"\xe2\x81\xa6x\xe2\x81\xa9\xe2\x80\x8f", "\\u2066x\\u2069\\u200f"}, // an isolate, a mark
    };
    for (const auto& c : cases)
        EXPECT_EQ(escapedForLog(c.text), c.escaped) << c.text;
}

// The other side acknowledges a message wrongly: the bot ends the match there, with an English
// line, instead of warning in French and waiting on.
TEST(BotSeat, AWrongAcknowledgementEndsTheMatch)
{
    auto in = std::make_shared<Pipe>();
    auto out = std::make_shared<Pipe>();
    {
        std::lock_guard lock(in->mutex);
        in->queue.push_back({"ok!", 3});
        for (int i = 0; i < 26; ++i)
            in->queue.push_back({"oki", 3});
        in->queue.push_back({"Bob", 100});
    }
    std::vector<std::string> log;
    BotPorts ports(GameMode::Host, "Expert", [&log](const std::string& line) { log.push_back(line); });
    SeededRandom random(4);
    PipePeer peer(in, out);
    Table table(ports, ports, random, &peer);
    ExpertPolicy expert(4);
    ports.attach(table, expert);
    table.playInNetwork();
    EXPECT_EQ(table.failure(), "The other player sent a wrong acknowledgement: the match cannot go on.");
    EXPECT_FALSE(peer.isOpen());
    EXPECT_FALSE(ports.matchBegan() && ports.handsScored() > 0);
    for (const std::string& line : log)
        EXPECT_EQ(line.find("Erreur"), std::string::npos) << line;
}

} // namespace
} // namespace orvane
