// A peer that gets every acknowledgement wrong: the table reports it in one "Fatal Error" box a
// hand, on either seat, and plays the match to its end as if each had been right.
#include "game/pipe_side.h"
#include "game/script_peer.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <string>

namespace orvane {
namespace {

using testing::ScriptedDialogs;
using testing::ScriptedScreen;
using testing::ScriptPeer;

constexpr unsigned kHostSeed = 21;
constexpr unsigned kRemoteSeed = 22;

// What the other seat said in an honest match, every "oki" of it turned into "ok!".
std::deque<std::string> wrongAcknowledgements(GameMode seat)
{
    testing::PipeMatch honest(kHostSeed, kRemoteSeed);
    honest.play();
    const testing::PipeSide& other = seat == GameMode::Host ? honest.remote : honest.host;
    std::deque<std::string> said;
    for (const testing::PipeMessage& m : other.peer.log)
        said.push_back(m.text == "oki" ? "ok!" : m.text);
    return said;
}

// The hand a box comes up in: the one under way, or the one being dealt between two hands.
int handOf(const Match& m)
{
    if (!m.dealt())
        return 1;
    const bool between = m.phase() == Phase::HandOver || m.phase() == Phase::MatchOver;
    return m.hand().number + (between ? 1 : 0);
}

struct WrongAcknowledgements : ::testing::TestWithParam<GameMode> {};

TEST_P(WrongAcknowledgements, OneBoxAHandAndTheMatchGoesOn)
{
    const GameMode seat = GetParam();
    std::deque<std::string> script = wrongAcknowledgements(seat);
    ASSERT_FALSE(script.empty());

    // The same seat again, with the same seed and moves, now meeting the wrong answers.
    ScriptedScreen screen;
    ScriptedDialogs dialogs;
    SeededRandom random(seat == GameMode::Host ? kHostSeed : kRemoteSeed);
    ScriptPeer peer(std::move(script));
    Table table(screen, dialogs, random, &peer);
    dialogs.onNetwork = [seat](MatchSettings& m) {
        m.scoreTable = "1";
        return seat;
    };
    dialogs.onQuestion = testing::noRematch;
    std::map<int, int> boxesByHand;
    dialogs.onMessage = [&](const std::string& text) {
        if (dialogs.titles.back() != "Fatal Error")
            return;
        EXPECT_EQ(text.rfind("Erreur", 0), 0u) << text;
        ++boxesByHand[handOf(table.match())];
    };
    EXPECT_EQ(testing::playNetworkMatch(table), "");

    const Match& m = table.match();
    ASSERT_TRUE(m.over()) << "the match stopped in hand " << m.hands().size();
    const int hands = static_cast<int>(m.hands().size());
    ASSERT_GE(hands, 2) << "one hand shows nothing of a box a hand";
    // Every hand holds a wrong acknowledgement (the bid's at least), so each shows one box.
    for (int hand = 1; hand <= hands; ++hand)
        EXPECT_EQ(boxesByHand[hand], 1) << "hand " << hand;
    EXPECT_EQ(boxesByHand.size(), static_cast<std::size_t>(hands));
}

INSTANTIATE_TEST_SUITE_P(Seats, WrongAcknowledgements, ::testing::Values(GameMode::Host, GameMode::Remote),
                         [](const ::testing::TestParamInfo<GameMode>& param) {
                             return std::string(param.param == GameMode::Host ? "Host" : "Remote");
                         });

} // namespace
} // namespace orvane
