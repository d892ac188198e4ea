// Two tables play whole network matches over an in-memory pipe, and a remote table meets
// a peer that breaks off or lies at every message of a hand.
#include "game/pipe_side.h"
#include "game/script_peer.h"
#include "table_access.h"

#include <gtest/gtest.h>

#include <deque>
#include <thread>

namespace orvane {
namespace {

using testing::PipePeer;
using testing::ScriptedDialogs;
using testing::ScriptedScreen;
using testing::ScriptPeer;

// The bids of one side: the first bidder bids on odd hands and passes on even ones, so each
// side holds contracts, and the second bidder passes when it may.
void scriptBids(ScriptedDialogs& d, int& hands, int& firstBids)
{
    d.onBid = [&hands, &firstBids](BidDialogState& b) {
        ++hands;
        if (!b.passEnabled || !b.enabled[24]) {
            // Second bidder: pass if allowed, else the lowest open bid.
            ScriptedDialogs().onBid(b);
            return;
        }
        ++firstBids;
        if (hands % 2) {
            b.answer = BidAnswer::Bid;
            b.selected = testing::option(6 + hands % 4, hands % 5);
        } else {
            b.answer = BidAnswer::Pass;
        }
    };
}

// A seat that names its player, plays table 2 to 600 when hosting, and counts its bids.
struct Side : testing::PipeSide {
    int hands = 0;
    int firstBids = 0;

    Side(unsigned seed, std::shared_ptr<testing::Pipe> in, std::shared_ptr<testing::Pipe> out, GameMode mode, std::string name)
        : PipeSide(seed, std::move(in), std::move(out), mode)
    {
        dialogs.onNetwork = [mode, name](MatchSettings& m) {
            m.localName = name;
            m.scoreTable = "2";
            m.networkTarget = "600";
            return mode;
        };
        scriptBids(dialogs, hands, firstBids);
    }
};

struct NetworkMatch : ::testing::TestWithParam<unsigned> {};

TEST_P(NetworkMatch, BothTablesPlayTheSameMatchToItsEnd)
{
    auto toRemote = std::make_shared<testing::Pipe>();
    auto toHost = std::make_shared<testing::Pipe>();
    Side host(GetParam(), toHost, toRemote, GameMode::Host, "Ann");
    Side remote(GetParam() + 1, toRemote, toHost, GameMode::Remote, "Bob");
    std::thread h([&] { host.playMatch(); });
    std::thread r([&] { remote.playMatch(); });
    h.join();
    r.join();
    ASSERT_EQ(host.error, "");
    ASSERT_EQ(remote.error, "");
    const TableState& hs = host.table.state();
    const TableState& rs = remote.table.state();

    EXPECT_EQ(host.hands, remote.hands);
    EXPECT_GT(host.hands, 1);
    EXPECT_EQ(host.peer.sent + remote.peer.sent, 84 * host.hands);
    EXPECT_EQ(host.peer.lengthMismatches + remote.peer.lengthMismatches, 0);
    // The first bidder alternates from the host.
    EXPECT_EQ(host.firstBids, (host.hands + 1) / 2);
    EXPECT_EQ(remote.firstBids, host.hands / 2);

    // Each side scored every hand on its own and reached the same result.
    EXPECT_EQ(hs.localScore.caption, rs.opponentScore.caption);
    EXPECT_EQ(hs.opponentScore.caption, rs.localScore.caption);
    // The end box, then the offer of another match (both said No here), unless the other
    // side's No came first.
    ASSERT_EQ(host.dialogs.messages.size(), 2u);
    ASSERT_EQ(remote.dialogs.messages.size(), 2u);
    EXPECT_EQ(host.dialogs.messages[0] == "Bravo ! You won !", remote.dialogs.messages[0] == "Yeah ! I won !");
    EXPECT_TRUE(host.dialogs.messages[1] == "Play another match with Bob ?" || host.dialogs.messages[1] == "Bob left.");
    EXPECT_TRUE(remote.dialogs.messages[1] == "Play another match with Ann ?" || remote.dialogs.messages[1] == "Ann left.");
    EXPECT_EQ(rs.settings.target, "600");
    EXPECT_EQ(rs.settings.scoreTable, "2");
    EXPECT_EQ(hs.settings.opponentName, "Bob");
    EXPECT_EQ(rs.settings.opponentName, "Ann");
    EXPECT_FALSE(host.peer.isOpen()); // no other match: the connection is closed
    EXPECT_EQ(hs.mode, GameMode::None);
    EXPECT_EQ(rs.mode, GameMode::None);
}

INSTANTIATE_TEST_SUITE_P(Seeds, NetworkMatch, ::testing::Values(3u, 17u, 404u));

TEST(NetworkDeal, TheRemoteSideGetsTheMirrorImage)
{
    auto toRemote = std::make_shared<testing::Pipe>();
    auto toHost = std::make_shared<testing::Pipe>();
    Side host(5, toHost, toRemote, GameMode::Host, "Ann");
    Side remote(6, toRemote, toHost, GameMode::Remote, "Bob");
    TableState hostDeal;
    TableState remoteDeal;
    // Both sides look at the table when their first bid dialog opens, then stop the match.
    host.dialogs.onBid = [&](BidDialogState& b) {
        hostDeal = host.table.state();
        b.answer = BidAnswer::Bid;
        host.peer.close();
    };
    remote.screen.onChanged = [&] {
        if (remote.table.state().status.caption == "Wait while Ann bids." && remoteDeal.localHand.count() == 0)
            remoteDeal = remote.table.state();
    };
    std::thread h([&] { host.playMatch(); });
    std::thread r([&] { remote.playMatch(); });
    h.join();
    r.join();
    EXPECT_EQ(remoteDeal.opponentHand.values(), hostDeal.localHand.values());
    std::vector<int> hostDeck;
    for (int i = 1; i <= 10; ++i)
        hostDeck.push_back(numberOf(hostDeal.back(i).tag));
    std::sort(hostDeck.begin(), hostDeck.end());
    EXPECT_EQ(remoteDeal.localHand.values(), hostDeck);
    for (int i = 11; i <= 16; ++i)
        EXPECT_EQ(numberOf(remoteDeal.back(i).tag), numberOf(hostDeal.back(i).tag));
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(remoteDeal.card(remoteDeal.localHand.value(k)).at, inHand(k + 3));
    EXPECT_EQ(remoteDeal.status.caption, "Wait while Ann bids.");
    // The host's close ends the remote's match cleanly.
    EXPECT_FALSE(remote.error.empty());
}

// What an honest host says to a remote table that plays by our script, for one whole match.
std::vector<std::string> recordHost(unsigned seed)
{
    auto toRemote = std::make_shared<testing::Pipe>();
    auto toHost = std::make_shared<testing::Pipe>();
    Side host(seed, toHost, toRemote, GameMode::Host, "Ann");
    Side remote(seed + 1, toRemote, toHost, GameMode::Remote, "Bob");
    std::thread h([&] { host.playMatch(); });
    std::thread r([&] { remote.playMatch(); });
    h.join();
    r.join();
    std::vector<std::string> said;
    for (const auto& m : host.peer.log)
        said.push_back(m.text);
    return said;
}

struct Hostile : ::testing::Test {
    ScriptedScreen screen;
    ScriptedDialogs dialogs;
    SeededRandom random{1};
    int hands = 0;
    int firstBids = 0;

    // Plays a remote table against the script; returns the error that ended it, if any.
    std::string playAgainst(ScriptPeer& peer)
    {
        hands = firstBids = 0;
        Table table(screen, dialogs, random, &peer);
        dialogs.onNetwork = [](MatchSettings&) { return GameMode::Remote; };
        scriptBids(dialogs, hands, firstBids);
        const std::string error = testing::playNetworkMatch(table);
        if (!error.empty()) {
            const TableState& s = table.state();
            EXPECT_TRUE(s.menusEnabled);
            EXPECT_FALSE(s.localToPlay || s.opponentToPlay || s.localScore.visible);
            EXPECT_EQ(s.mode, GameMode::None);
            EXPECT_FALSE(peer.isOpen());
        }
        return error;
    }
};

TEST_F(Hostile, AClosedConnectionAtEveryMessageEndsTheMatchCleanly)
{
    // The host only ever receives acknowledgements and the remote's moves, so the message
    // count of one hand bounds what the remote reads.
    const std::vector<std::string> said = recordHost(11);
    ASSERT_GT(said.size(), 50u);
    for (std::size_t cut = 0; cut < said.size(); ++cut) {
        ScriptPeer peer(std::deque<std::string>(said.begin(), said.begin() + static_cast<long>(cut)));
        dialogs.messages.clear();
        const std::string error = playAgainst(peer);
        EXPECT_EQ(error, "The connection to the other player was lost.") << cut;
        EXPECT_EQ(dialogs.messages.back(), error) << cut;
    }
}

TEST_F(Hostile, LiesAreCaughtBeforeTheTableUsesThem)
{
    const std::vector<std::string> said = recordHost(12);
    // Replace each message of the first hand's deal, bid and first cards by a lie.
    const std::vector<std::string> lies{"zzz", "999", "0", "100", "147", "-5", " ", "", "oki", "101"};
    int caught = 0;
    for (std::size_t at = 0; at < 90 && at < said.size(); ++at) {
        for (const auto& lie : lies) {
            if (lie == said[at])
                continue;
            std::deque<std::string> script(said.begin(), said.end());
            script[at] = lie;
            ScriptPeer peer(script);
            dialogs.messages.clear();
            const std::string error = playAgainst(peer);
            caught += !error.empty();
        }
    }
    EXPECT_GT(caught, 0);
}

TEST_F(Hostile, ADuplicateCardInTheDealIsRefused)
{
    std::deque<std::string> script{"1", "101", "101"};
    ScriptPeer peer(script);
    const std::string error = playAgainst(peer);
    EXPECT_NE(error.find("same card twice"), std::string::npos) << error;
}

TEST_F(Hostile, ATargetMovedInTheMiddleOfTheMatchIsRefused)
{
    const std::vector<std::string> said = recordHost(13);
    // The target follows the host's name in every deal: move it in the second hand's.
    std::vector<std::size_t> targets;
    for (std::size_t i = 1; i < said.size(); ++i)
        if (said[i - 1] == "Ann")
            targets.push_back(i);
    ASSERT_GE(targets.size(), 2u) << "the recorded match lasted one hand";
    std::deque<std::string> script(said.begin(), said.end());
    script[targets[1]] = said[targets[1]] == "100" ? "1000" : "100";
    ScriptPeer peer(script);
    const std::string error = playAgainst(peer);
    EXPECT_NE(error.find("changed the target score"), std::string::npos) << error;
    EXPECT_EQ(hands, 1) << "refused at the second deal, before its bid";
    for (const std::string& m : dialogs.messages)
        EXPECT_TRUE(m != "Bravo ! You won !" && m != "Yeah ! I won !") << m;
}

TEST_F(Hostile, AWrongAcknowledgementIsReportedOnceAndTheFlowGoesOn)
{
    // A host whose remote answers "ok!" once: its Erreur1 box shows once, the deal goes on.
    auto in = std::make_shared<testing::Pipe>();
    auto out = std::make_shared<testing::Pipe>();
    ScriptedScreen hostScreen;
    ScriptedDialogs hostDialogs;
    SeededRandom hostRandom(9);
    PipePeer peer(in, out);
    Table host(hostScreen, hostDialogs, hostRandom, &peer);
    hostDialogs.onNetwork = [](MatchSettings& m) {
        m.scoreTable = "1";
        return GameMode::Host;
    };
    hostDialogs.onBid = [&](BidDialogState& b) {
        b.answer = BidAnswer::Bid;
        peer.close(); // enough: the deal got through
    };
    {
        std::lock_guard lock(in->mutex);
        in->queue.push_back({"ok!", 3});
        for (int i = 0; i < 26; ++i)
            in->queue.push_back({"oki", 3});
        in->queue.push_back({"Bob", 100});
    }
    try {
        host.playInNetwork();
    } catch (const PeerError&) {
    }
    ASSERT_GE(hostDialogs.messages.size(), 1u);
    EXPECT_EQ(hostDialogs.messages[0], "Erreur1 de transmission de données entre les 2 ordinateurs.");
    EXPECT_EQ(hostDialogs.titles[0], "Fatal Error");
    EXPECT_EQ(host.state().settings.opponentName, "Bob");
}

} // namespace
} // namespace orvane

namespace orvane {
namespace {

TEST(NetworkEdits, ATargetEditCancelledMidMatchDoesNotPartTheTwoSides)
{
    auto toRemote = std::make_shared<testing::Pipe>();
    auto toHost = std::make_shared<testing::Pipe>();
    Side host(21, toHost, toRemote, GameMode::Host, "Ann");
    Side remote(22, toRemote, toHost, GameMode::Remote, "Bob");
    // The remote player opens the options dialog between hands, lowers the target and
    // cancels: the edit stays in the dialog, but the match is the one the host announced.
    auto bids = remote.dialogs.onBid;
    remote.dialogs.onBid = [&](BidDialogState& b) {
        TableTestAccess::state(remote.table).settings.target = "100";
        bids(b);
    };
    std::thread h([&] { host.playMatch(); });
    std::thread r([&] { remote.playMatch(); });
    h.join();
    r.join();
    EXPECT_EQ(host.error, "");
    EXPECT_EQ(remote.error, "");
    EXPECT_EQ(host.hands, remote.hands);
    ASSERT_EQ(host.dialogs.messages.size(), 2u);
    ASSERT_EQ(remote.dialogs.messages.size(), 2u);
    EXPECT_EQ(host.table.state().localScore.caption, remote.table.state().opponentScore.caption);
}

TEST(NetworkEdits, ANewGameInTheMiddleOfADiscardLeavesNoMarksBehind)
{
    auto toRemote = std::make_shared<testing::Pipe>();
    auto toHost = std::make_shared<testing::Pipe>();
    Side host(31, toHost, toRemote, GameMode::Host, "Ann");
    Side remote(32, toRemote, toHost, GameMode::Remote, "Bob");
    host.dialogs.onBid = testing::bidOf(6, kSpade); // the host bids first, the remote passes
    std::thread r([&] { remote.playMatch(); });
    host.table.playInNetwork();
    TableState& s = TableTestAccess::state(host.table);
    ASSERT_EQ(host.table.cardsToDiscard(), 6);
    ASSERT_TRUE(s.menusEnabled);
    host.table.cardClick(s.localHand.value(0));
    host.table.cardClick(s.localHand.value(1));
    // F2 in the middle of the discard: a game against the computer, and a full discard.
    host.dialogs.onBid = testing::bidOf(7, kHeart);
    host.table.playAgainstComputer();
    r.join();
    EXPECT_FALSE(remote.error.empty()); // the peer learns the match is over
    ASSERT_EQ(host.table.cardsToDiscard(), 6);
    EXPECT_EQ(s.discardMarks.count(), 0);
    for (int i = 0; i < 6; ++i)
        testing::playOneStep(host.table);
    EXPECT_EQ(host.table.phase(), HandPhase::Playing);
    EXPECT_EQ(s.localHand.count(), 10);
}

} // namespace
} // namespace orvane
