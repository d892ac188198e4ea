// Another match on the same connection (both say Yes, or one says No), and a player who
// leaves a match while the other side has gone silent.
#include "game/pipe_side.h"
#include "game/script_peer.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <thread>

namespace orvane {
namespace {

using testing::PipeSide;
using testing::ScriptPeer;

// How a seat stood when its first bid dialog of a match came up.
struct MatchStart {
    std::string localScore, opponentScore, localTricks, opponentTricks;
    bool localBidsFirst = false;
    std::size_t sheetRows = 0;
    bool lastTrickShown = false;
};

// A seat that answers "Play another match" from a list (No once it runs out), plays out
// whatever it is dealt, and ends as the window would: abandon() on a PeerError.
struct Seat : PipeSide {
    std::vector<bool> rematch;
    std::vector<MatchStart> starts;
    std::vector<std::pair<std::string, std::string>> finals; // local, opponent score of each match
    int bids = 0;
    bool fresh = true;

    Seat(unsigned seed, std::shared_ptr<testing::Pipe> in, std::shared_ptr<testing::Pipe> out, GameMode mode,
         std::string name, std::vector<bool> answers)
        : PipeSide(seed, std::move(in), std::move(out), mode), rematch(std::move(answers))
    {
        dialogs.onNetwork = [mode, name](MatchSettings& m) {
            m.localName = name;
            m.scoreTable = "3";
            m.networkTarget = "300";
            return mode;
        };
        const auto bidding = dialogs.onBid;
        dialogs.onBid = [this, bidding](BidDialogState& b) {
            ++bids;
            const TableState& s = table.state();
            if (fresh)
                starts.push_back({s.localScore.caption, s.opponentScore.caption, s.localTricks.caption,
                                  s.opponentTricks.caption, table.match().firstBidder() == orvane::Seat::Local, table.scoreSheet().hands().size(),
                                  table.lastTrick().present()});
            fresh = false;
            // Bid now and then, so both sides hold contracts.
            if (bids % 3 == 0)
                testing::takeLowestOpenBid(b);
            else
                bidding(b);
        };
        dialogs.onMessage = [this](const std::string& text) {
            if (text != "Bravo ! You won !" && text != "Yeah ! I won !")
                return;
            const TableState& s = table.state();
            finals.emplace_back(s.localScore.caption, s.opponentScore.caption);
            // The sheet adds up to the score labels at every match's end.
            EXPECT_EQ(table.scoreSheet().localTotal(), numberOf(s.localScore.caption));
            EXPECT_EQ(table.scoreSheet().opponentTotal(), numberOf(s.opponentScore.caption));
            fresh = true;
        };
        dialogs.onQuestion = [this](const std::string& question) {
            if (question.rfind("Play another match", 0) != 0)
                return true;
            const std::size_t asked = finals.size() - 1;
            return asked < rematch.size() && rematch[asked];
        };
    }

    void play() { error = testing::playNetworkMatch(table); }
};

struct Pair {
    std::shared_ptr<testing::Pipe> toRemote = std::make_shared<testing::Pipe>();
    std::shared_ptr<testing::Pipe> toHost = std::make_shared<testing::Pipe>();
    Seat host;
    Seat remote;
    Pair(unsigned seed, std::vector<bool> hostSays, std::vector<bool> remoteSays)
        : host(seed, toHost, toRemote, GameMode::Host, "Ann", std::move(hostSays)),
          remote(seed + 1, toRemote, toHost, GameMode::Remote, "Bob", std::move(remoteSays))
    {
        std::thread r([this] { remote.play(); });
        host.play();
        r.join();
    }
};

void expectIdle(const Seat& seat)
{
    const TableState& s = seat.table.state();
    EXPECT_EQ(s.mode, GameMode::None);
    EXPECT_TRUE(s.menusEnabled);
    EXPECT_FALSE(s.localScore.visible || s.localToPlay || s.opponentToPlay);
    EXPECT_FALSE(seat.peer.isOpen());
}

TEST(Rematch, BothSayYesAndASecondMatchStartsFromNothingOnTheSameConnection)
{
    for (unsigned seed : {4u, 40u}) {
        SCOPED_TRACE(seed);
        Pair p(seed, {true}, {true});
        EXPECT_EQ(p.host.error, "");
        EXPECT_EQ(p.remote.error, "");
        ASSERT_EQ(p.host.finals.size(), 2u);
        ASSERT_EQ(p.remote.finals.size(), 2u);
        for (std::size_t m = 0; m < 2; ++m) {
            SCOPED_TRACE(m);
            // Each match ends on mirrored scores, one side past the target.
            EXPECT_EQ(p.host.finals[m].first, p.remote.finals[m].second);
            EXPECT_EQ(p.host.finals[m].second, p.remote.finals[m].first);
            EXPECT_TRUE(numberOf(p.host.finals[m].first) >= 300 || numberOf(p.host.finals[m].second) >= 300);
            // Every match opens on zero scores and tricks, a blank sheet and no last trick, the
            // host bidding first.
            ASSERT_GT(p.host.starts.size(), m);
            ASSERT_GT(p.remote.starts.size(), m);
            for (const MatchStart* start : {&p.host.starts[m], &p.remote.starts[m]}) {
                EXPECT_EQ(start->localScore, " 0");
                EXPECT_EQ(start->opponentScore, " 0");
                EXPECT_EQ(start->localTricks, "0");
                EXPECT_EQ(start->opponentTricks, "0");
                EXPECT_EQ(start->sheetRows, 0u);
                EXPECT_FALSE(start->lastTrickShown);
            }
            EXPECT_TRUE(p.host.starts[m].localBidsFirst);
            EXPECT_FALSE(p.remote.starts[m].localBidsFirst);
        }
        // The host's table and target carried over; no message beyond the hands' own.
        EXPECT_EQ(p.remote.table.state().settings.scoreTable, "3");
        EXPECT_EQ(p.remote.table.state().settings.target, "300");
        EXPECT_EQ(p.host.bids, p.remote.bids);
        EXPECT_EQ(p.host.peer.sent + p.remote.peer.sent, 84 * p.host.bids);
        EXPECT_EQ(p.host.peer.lengthMismatches + p.remote.peer.lengthMismatches, 0);
        // Then both said No: two idle tables and the connection closed. The slower side
        // may find the connection closed before it is asked.
        for (const Seat* seat : {&p.host, &p.remote}) {
            const std::string& last = seat->dialogs.messages.back();
            EXPECT_TRUE(last.rfind("Play another match with ", 0) == 0 || last == "Ann left." || last == "Bob left.") << last;
            expectIdle(*seat);
        }
    }
}

// One side wants another match, the other does not: the No closes the connection, the Yes
// side is told the other left and is left idle. The box for it comes without an error icon.
struct Decline {
    bool hostSaysYes;
    const char* leaver;
};

class RematchDeclined : public ::testing::TestWithParam<Decline> {};

TEST_P(RematchDeclined, TheNoSideClosesAndTheYesSideIsToldTheOtherLeft)
{
    const Decline d = GetParam();
    for (unsigned seed : {4u, 9u, 21u}) {
        SCOPED_TRACE(seed);
        Pair p(seed, {d.hostSaysYes}, {!d.hostSaysYes});
        Seat& yes = d.hostSaysYes ? p.host : p.remote;
        Seat& no = d.hostSaysYes ? p.remote : p.host;
        EXPECT_EQ(no.error, "");
        ASSERT_FALSE(no.dialogs.messages.empty());
        EXPECT_EQ(no.dialogs.messages.back(), std::string("Play another match with ") + (d.hostSaysYes ? "Ann" : "Bob") + " ?");
        ASSERT_FALSE(yes.dialogs.messages.empty());
        EXPECT_EQ(yes.dialogs.messages.back(), std::string(d.leaver) + " left.");
        EXPECT_EQ(yes.finals.size(), 1u);
        EXPECT_EQ(no.finals.size(), 1u);
        expectIdle(yes);
        expectIdle(no);
    }
}

INSTANTIATE_TEST_SUITE_P(Orders, RematchDeclined,
                         ::testing::Values(Decline{true, "Bob"}, Decline{false, "Ann"}),
                         [](const ::testing::TestParamInfo<Decline>& d) {
                             return std::string(d.param.hostSaysYes ? "RemoteSaysNo" : "HostSaysNo");
                         });

TEST(LeaveTheMatch, AtEveryKindOfWaitNoWaitsOnAndYesClosesAndLeavesAnIdleTable)
{
    testing::PipeMatch honest(12, 13);
    honest.play();
    ASSERT_EQ(honest.host.error, "");
    std::vector<std::string> said;
    for (const auto& m : honest.host.peer.log)
        said.push_back(m.text);

    // The wait each status line stands for, and the first point of the match it shows up.
    std::map<std::string, std::size_t> kinds;
    // A wait may also show the other player's word just given ("You passes."): go on until
    // the four waits above have all been met.
    const auto allMet = [&kinds] {
        for (const char* wait : {"Dealing cards...", "Wait while You bids.", "Wait while You discards.", "Wait..."})
            if (!kinds.count(wait))
                return false;
        return true;
    };
    for (std::size_t cut = 0; cut < said.size() && !allMet(); ++cut) {
        testing::ScriptedScreen screen;
        testing::ScriptedDialogs dialogs;
        SeededRandom random(1);
        ScriptPeer peer(std::deque<std::string>(said.begin(), said.begin() + static_cast<long>(cut)));
        Table table(screen, dialogs, random, &peer);
        dialogs.onNetwork = [](MatchSettings&) { return GameMode::Remote; };
        std::string status;
        bool waiting = false;
        std::vector<bool> answers{false, true};
        dialogs.onQuestion = [&](const std::string&) {
            const bool yes = answers.front();
            answers.erase(answers.begin());
            return yes;
        };
        peer.onSilence = [&] {
            status = table.state().status.caption;
            waiting = table.state().waitingForOpponent;
            EXPECT_TRUE(table.canLeave());
            EXPECT_FALSE(table.leaveMatch()); // No: the wait goes on
            EXPECT_TRUE(peer.isOpen());
            EXPECT_TRUE(table.leaveMatch());
        };
        const std::string error = testing::playNetworkMatch(table);
        if (status.empty() && cut > 0)
            continue; // the silence fell into a wait that shows nothing new
        if (kinds.count(status))
            continue;
        kinds[status] = cut;
        SCOPED_TRACE(status);
        EXPECT_TRUE(waiting);
        EXPECT_FALSE(error.empty());
        // The two questions, and no box for the side that left.
        ASSERT_EQ(dialogs.messages.size(), 2u);
        EXPECT_EQ(dialogs.messages[0], dialogs.messages[1]);
        EXPECT_EQ(dialogs.messages[0].rfind("Leave the match with ", 0), 0u);
        EXPECT_EQ(dialogs.messages[0].back(), '?');
        EXPECT_FALSE(peer.isOpen());
        const TableState& s = table.state();
        EXPECT_EQ(s.mode, GameMode::None);
        EXPECT_TRUE(s.menusEnabled);
        EXPECT_FALSE(s.waitingForOpponent);
        EXPECT_FALSE(s.localScore.visible || s.localToPlay || s.opponentToPlay || s.localName.visible);
        EXPECT_FALSE(table.canLeave());
    }
    EXPECT_EQ(kinds.count("Dealing cards..."), 1u);
    EXPECT_EQ(kinds.count("Wait while You bids."), 1u);
    EXPECT_EQ(kinds.count("Wait while You discards."), 1u);
    EXPECT_EQ(kinds.count("Wait..."), 1u);
}

TEST(LeaveTheMatch, OnTheLocalTurnTheTableGoesIdleAtOnce)
{
    auto toRemote = std::make_shared<testing::Pipe>();
    auto toHost = std::make_shared<testing::Pipe>();
    Seat host(31, toHost, toRemote, GameMode::Host, "Ann", {});
    Seat remote(32, toRemote, toHost, GameMode::Remote, "Bob", {});
    host.dialogs.onBid = testing::bidOf(6, kSpade); // the host bids first and holds it
    std::thread r([&] { remote.play(); });
    host.table.playInNetwork();
    ASSERT_EQ(host.table.cardsToDiscard(), 6);
    ASSERT_TRUE(host.table.canLeave());
    EXPECT_TRUE(host.table.leaveMatch());
    r.join();
    EXPECT_EQ(host.dialogs.messages.back(), "Leave the match with Bob ?");
    expectIdle(host);
    EXPECT_EQ(host.table.state().discardMarks.count(), 0);
    // The other side is told the connection was lost, as for any close.
    EXPECT_EQ(remote.error.rfind("The connection to the other player was lost.", 0), 0u) << remote.error;
    expectIdle(remote);
}

} // namespace
} // namespace orvane
