// A long soak of the real hand flow: thousands of hands against the computer and between
// two tables, every trick checked, and the heap watched from hand to hand.
#include "fuzz/consistency.h"
#include "game/pipe_side.h"
#include "game/scripted.h"
#include "soak_share.h"

#include <gtest/gtest.h>

#include <malloc.h>
#include <thread>

namespace orvane {
namespace {

using testing::ScriptedDialogs;
using testing::ScriptedScreen;

constexpr int kComputerHands = 3000 / testing::kSoakShare;

std::size_t heapInUse()
{
    return mallinfo2().uordblks;
}

// Checks made whenever the table shows a change: nothing inconsistent, and between tricks
// every dealt card accounted for.
void checkTable(const Table& table, bool againstComputer)
{
    const TableState& s = table.state();
    const int tricksLeft = table.match().tricksLeft();
    const std::string why = testing::inconsistency(s);
    ASSERT_EQ(why, "");
    // Between tricks of a hand in play (a turn marker shows once the bidding is over).
    if (table.phase() != HandPhase::Playing || s.trick.count() != 0 || !(s.localToPlay || s.opponentToPlay) || tricksLeft <= 0)
        return;
    const int tricks = numberOf(s.localTricks.caption) + numberOf(s.opponentTricks.caption);
    ASSERT_EQ(tricks, 10 - tricksLeft);
    ASSERT_EQ(s.localHand.count(), tricksLeft);
    if (againstComputer) {
        ASSERT_EQ(s.opponentHand.count(), tricksLeft);
    }
}

TEST(Soak, ThousandsOfHandsAgainstTheComputer)
{
    ScriptedScreen screen;
    ScriptedDialogs dialogs;
    SeededRandom random(77);
    Table table(screen, dialogs, random);
    const TableState& s = table.state();
    int hands = 0;
    int scores[2] = {0, 0};
    std::size_t heapAtStart = 0;
    dialogs.onBid = [&](BidDialogState& b) {
        // Exactly one side scored the hand just played.
        const int now[2] = {numberOf(s.localScore.caption), numberOf(s.opponentScore.caption)};
        if (hands > 0 && now[0] + now[1] > 0) {
            EXPECT_NE(now[0] > scores[0], now[1] > scores[1]) << "hand " << hands;
        }
        scores[0] = now[0];
        scores[1] = now[1];
        ++hands;
        if (hands == 200)
            heapAtStart = heapInUse();
        b.answer = hands % 3 ? BidAnswer::Bid : BidAnswer::Pass;
        b.selected = 1 + hands % kBidOptions;
    };
    dialogs.onOptions = [](MatchSettings& m) {
        m.tableOption = 1;
        m.target = "1000";
        return true;
    };
    screen.onChanged = [&] { checkTable(table, true); };
    while (hands < kComputerHands) {
        scores[0] = scores[1] = 0;
        // The script's own record of the boxes would grow match after match: the heap watched
        // is the table's.
        dialogs.messages.clear();
        dialogs.titles.clear();
        table.playAgainstComputer();
        while (testing::playOneStep(table)) {
        }
        ASSERT_FALSE(::testing::Test::HasFailure());
    }
#if !defined(__SANITIZE_ADDRESS__)
    // The table holds the same things every hand: its heap must not creep upwards.
    EXPECT_LT(heapInUse(), heapAtStart + 64 * 1024);
#endif
}

TEST(Soak, HundredsOfHandsBetweenTwoTables)
{
    static constexpr int kMatches = 40;
    struct Side : testing::PipeSide {
        int hands = 0;
        Side(std::shared_ptr<testing::Pipe> in, std::shared_ptr<testing::Pipe> out, GameMode mode)
            : PipeSide(3, std::move(in), std::move(out), mode)
        {
            dialogs.onNetwork = [mode](MatchSettings& m) {
                m.scoreTable = "1";
                m.networkTarget = "1000";
                return mode;
            };
            dialogs.onBid = [this](BidDialogState& b) {
                ++hands;
                if (b.passEnabled && hands % 2) {
                    b.answer = BidAnswer::Pass;
                    return;
                }
                if (b.passEnabled) {
                    b.answer = BidAnswer::Bid;
                    b.selected = 1 + hands % kBidOptions;
                    return;
                }
                ScriptedDialogs().onBid(b); // the second bidder after a pass must bid
            };
            screen.onChanged = [this] { checkTable(table, false); };
            // Match after match on the one connection: Yes to another match until the last.
            dialogs.onQuestion = [this](const std::string&) { return ++matches < kMatches; };
        }
        void play() { playMatch(); }
        int matches = 0;
    };
    auto toRemote = std::make_shared<testing::Pipe>();
    auto toHost = std::make_shared<testing::Pipe>();
    Side host(toHost, toRemote, GameMode::Host);
    Side remote(toRemote, toHost, GameMode::Remote);
    std::thread h([&] { host.play(); });
    std::thread r([&] { remote.play(); });
    h.join();
    r.join();
    EXPECT_EQ(host.error, "");
    EXPECT_EQ(remote.error, "");
    EXPECT_EQ(host.hands, remote.hands);
    EXPECT_GT(host.hands, 300);
    EXPECT_EQ(host.peer.sent + remote.peer.sent, 84 * host.hands);
}

} // namespace
} // namespace orvane
