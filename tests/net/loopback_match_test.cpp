// Two tables play whole network matches over a real TCP connection on 127.0.0.1, each on
// its own thread with its own Connection, and a side whose peer drops out mid-match is told.
#include "game/scripted.h"
#include "net/await.h"
#include "net/connection.h"
#include "soak_share.h"

#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvane {
namespace {

using Clock = std::chrono::steady_clock;
using testing::ScriptedDialogs;
using testing::ScriptedScreen;

constexpr int kMessagesPerHand = 84;
// Far beyond any honest wait on loopback: a side still waiting then is hung, and its
// watchdog closes the connection so the test fails instead of hanging.
constexpr int kWatchdogMs = 60'000;
// A dropped peer must be noticed at once, not after the keep-alive's minute.
constexpr auto kPrompt = std::chrono::seconds(5);
const std::string kCutByTest = "The test closed the connection.";

enum class Role { Host, Remote };

struct Message {
    std::string text;
    int length = 0;
    bool operator==(const Message&) const = default;
};

// How one hand ended, as one side saw it.
struct HandEnd {
    bool localScored = false;
    bool localHeld = false; // the local player held the contract
    int points = 0;
    int messagesSoFar = 0;
};

// Counts and logs every message with the length set for it, and can drop the connection
// before a given message, as a player who quits or a cable pulled out would.
class CountingPeer : public Peer {
public:
    explicit CountingPeer(Connection& connection) : m_connection(connection) {}

    void setReceiveLength(int n) override
    {
        m_receiveLength = n;
        m_connection.setReceiveLength(n);
    }
    void setSendLength(int n) override
    {
        m_sendLength = n;
        m_connection.setSendLength(n);
    }
    void send(const std::string& text) override
    {
        cutIfDue();
        m_connection.send(text);
        sent.push_back({text, m_sendLength});
    }
    Task<std::string> receive() override
    {
        cutIfDue();
        std::string text = co_await m_connection.receive();
        received.push_back({text, m_receiveLength});
        co_return text;
    }
    bool isOpen() const override { return m_connection.isOpen(); }
    void close() override { m_connection.close(); }

    int count() const { return static_cast<int>(sent.size() + received.size()); }

    std::optional<int> cutAt;
    std::optional<Clock::time_point> cutTime;
    std::vector<Message> sent;
    std::vector<Message> received;

private:
    void cutIfDue()
    {
        if (!cutAt || count() != *cutAt)
            return;
        cutAt.reset();
        m_connection.close();
        cutTime = Clock::now();
        throw PeerError(kCutByTest);
    }

    Connection& m_connection;
    int m_receiveLength = 3;
    int m_sendLength = 3;
};

// What a side's thread hands back once its Qt objects are gone.
struct Outcome {
    bool connected = false;
    std::vector<HandEnd> hands;
    int firstBids = 0;
    std::vector<Message> sent;
    std::vector<Message> received;
    std::vector<std::string> messages;
    std::string error;
    std::optional<Clock::time_point> cutTime;
    std::optional<Clock::time_point> errorTime;
    bool watchdogFired = false;
    TableState table;
    // The scores each match ended on (local, opponent) and the hands played by then.
    std::vector<std::pair<std::string, std::string>> finals;
    std::vector<std::size_t> handsAtEnd;
    bool peerOpenAtEnd = false;
};

// What a side does besides playing: when to cut the connection, how it answers "Play
// another match" (No once the list runs out), and any set-up of its own.
struct Script {
    std::optional<int> cutAt;
    std::vector<bool> rematch;
    std::function<void(Table&, ScriptedDialogs&, Connection&)> setup;
};

Script cutBefore(int message)
{
    Script s;
    s.cutAt = message;
    return s;
}

Script yesToOneMoreMatch()
{
    Script s;
    s.rematch = {true};
    return s;
}

// The bids of one side: as first bidder it bids on its 1st, 3rd, ... first bids and passes
// on the others; with the first bidder alternating, the contract then goes host, remote,
// remote, host, ... and each side holds it both as first and as second bidder.
void scriptBids(ScriptedDialogs& dialogs, const Table& table, int& firstBids)
{
    dialogs.onBid = [&table, &firstBids](BidDialogState& b) {
        if (table.match().firstBidder() != Seat::Local) {
            ScriptedDialogs().onBid(b); // pass when allowed, else the lowest open bid
            return;
        }
        ++firstBids;
        if (firstBids % 2 == 1) {
            b.answer = BidAnswer::Bid;
            b.selected = testing::option(6 + firstBids % 3, firstBids % 5);
        } else {
            b.answer = BidAnswer::Pass;
        }
    };
}

// One side of a match, start to end, on the calling thread: the Connection and its sockets
// belong to this thread, and every wait runs its own event loop here.
Outcome playSide(Role role, unsigned seed, std::promise<quint16>& portOut, std::shared_future<quint16> portIn,
                 const Script& script = {})
{
    Outcome out;
    quint16 port = 0;
    if (role == Role::Remote) {
        if (portIn.wait_for(std::chrono::milliseconds(kWatchdogMs)) != std::future_status::ready)
            return out;
        port = portIn.get();
        if (port == 0)
            return out;
    }
    Connection connection(port);
    CountingPeer peer(connection);
    peer.cutAt = script.cutAt;
    ScriptedScreen screen;
    ScriptedDialogs dialogs;
    SeededRandom random(seed);
    Table table(screen, dialogs, random, &peer);
    scriptBids(dialogs, table, out.firstBids);
    dialogs.onMessage = [&](const std::string& text) {
        if (text != "Bravo ! You won !" && text != "Yeah ! I won !")
            return;
        out.finals.emplace_back(table.state().localScore.caption, table.state().opponentScore.caption);
        out.handsAtEnd.push_back(out.hands.size());
    };
    dialogs.onQuestion = [&](const std::string& question) {
        if (question.rfind("Play another match", 0) != 0)
            return true;
        const std::size_t asked = out.finals.size() - 1;
        return asked < script.rematch.size() && script.rematch[asked];
    };
    if (script.setup)
        script.setup(table, dialogs, connection);

    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        out.watchdogFired = true;
        connection.close();
    });
    watchdog.start(kWatchdogMs);

    dialogs.onNetwork = [&](MatchSettings& m) {
        m.scoreTable = "2";
        m.networkTarget = "600";
        if (role == Role::Remote) {
            m.localName = "Bob";
            out.connected = testing::await(connection.connectTo(QStringLiteral("127.0.0.1")));
            return out.connected ? GameMode::Remote : GameMode::Cancelled;
        }
        m.localName = "Ann";
        const bool listening = connection.listen();
        portOut.set_value(listening ? connection.listeningPort() : quint16{0});
        out.connected = listening && testing::await(connection.waitForPeer());
        return out.connected ? GameMode::Host : GameMode::Cancelled;
    };

    // A hand ends when the scores move: scoreHand adds the points, then shows them.
    int lastMine = 0;
    int lastTheirs = 0;
    screen.onChanged = [&] {
        const TableState& s = table.state();
        const int mine = numberOf(s.localScore.caption);
        const int theirs = numberOf(s.opponentScore.caption);
        if (mine + theirs < lastMine + lastTheirs) {
            // Another match began from nothing.
            lastMine = mine;
            lastTheirs = theirs;
        }
        if (mine + theirs <= lastMine + lastTheirs)
            return;
        out.hands.push_back({mine > lastMine, table.match().hand().holder == Seat::Local, mine + theirs - lastMine - lastTheirs, peer.count()});
        lastMine = mine;
        lastTheirs = theirs;
    };

    // The table's flows return to this thread's event loop whenever they wait; the side
    // moves each time one has ended, until the table waits for nothing more.
    table.playInNetwork();
    for (;;) {
        testing::runUntil([&] { return !table.busy(); }, kWatchdogMs + 10'000);
        if (!table.failure().empty() || !testing::playOneStep(table))
            break;
    }
    testing::runUntil([&] { return !table.busy(); }, kWatchdogMs + 10'000);
    if (!table.failure().empty()) {
        out.error = table.failure();
        out.errorTime = Clock::now();
    }
    watchdog.stop();
    out.sent = peer.sent;
    out.received = peer.received;
    out.cutTime = peer.cutTime;
    out.messages = dialogs.messages;
    out.table = table.state();
    out.peerOpenAtEnd = connection.isOpen();
    return out;
}

struct Match {
    Outcome host;
    Outcome remote;
};

Match playMatch(unsigned seed, const Script& hostScript = {}, const Script& remoteScript = {})
{
    std::promise<quint16> port;
    std::shared_future<quint16> known = port.get_future().share();
    std::promise<quint16> unused;
    Match m;
    // QThreads, not bare threads: a QThread has its event dispatcher from the start, so the
    // sockets' notifiers and the watchdog's timer work before the first wait.
    std::unique_ptr<QThread> host(QThread::create([&] { m.host = playSide(Role::Host, seed, port, known, hostScript); }));
    std::unique_ptr<QThread> remote(
        QThread::create([&] { m.remote = playSide(Role::Remote, seed + 1, unused, known, remoteScript); }));
    host->start();
    remote->start();
    host->wait();
    remote->wait();
    return m;
}

TEST(LoopbackMatch, TwoTablesPlayWholeMatchesOverTcp)
{
    int hostWins = 0;
    int remoteWins = 0;
    int hostHolds = 0;
    int remoteHolds = 0;
    int hostFirst = 0;
    int remoteFirst = 0;
    for (unsigned seed : {3u, 17u, 404u, 2024u}) {
        SCOPED_TRACE(seed);
        const Match m = playMatch(seed);
        const Outcome& h = m.host;
        const Outcome& r = m.remote;
        ASSERT_TRUE(h.connected && r.connected);
        ASSERT_EQ(h.error, "");
        ASSERT_EQ(r.error, "");
        EXPECT_FALSE(h.watchdogFired || r.watchdogFired);

        // Both end the match in the same hand, on the same result seen from each side.
        ASSERT_GT(h.hands.size(), 1u);
        ASSERT_EQ(h.hands.size(), r.hands.size());
        for (std::size_t i = 0; i < h.hands.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_NE(h.hands[i].localScored, r.hands[i].localScored);
            EXPECT_NE(h.hands[i].localHeld, r.hands[i].localHeld);
            EXPECT_EQ(h.hands[i].points, r.hands[i].points);
            // Every hand is exactly 84 messages, on both ends.
            EXPECT_EQ(h.hands[i].messagesSoFar, kMessagesPerHand * static_cast<int>(i + 1));
            EXPECT_EQ(r.hands[i].messagesSoFar, kMessagesPerHand * static_cast<int>(i + 1));
            hostWins += h.hands[i].localScored;
            remoteWins += r.hands[i].localScored;
            hostHolds += h.hands[i].localHeld;
            remoteHolds += r.hands[i].localHeld;
        }
        hostFirst += h.firstBids;
        remoteFirst += r.firstBids;
        EXPECT_EQ(h.firstBids, static_cast<int>(h.hands.size() + 1) / 2);
        EXPECT_EQ(r.firstBids, static_cast<int>(h.hands.size()) / 2);

        // What one side wrote, the other read: same texts, same lengths, in the same order.
        EXPECT_EQ(h.sent, r.received);
        EXPECT_EQ(r.sent, h.received);
        EXPECT_EQ(h.sent.size() + h.received.size(), kMessagesPerHand * h.hands.size());

        // The mirrored scores agree, and exactly one side announces the match won.
        EXPECT_EQ(h.table.localScore.caption, r.table.opponentScore.caption);
        EXPECT_EQ(h.table.opponentScore.caption, r.table.localScore.caption);
        const int hostScore = numberOf(h.table.localScore.caption);
        const int remoteScore = numberOf(h.table.opponentScore.caption);
        EXPECT_TRUE(hostScore >= 600 || remoteScore >= 600);
        // The end box, then "Play another match" (or the other's No, when it came first).
        ASSERT_EQ(h.messages.size(), 2u);
        ASSERT_EQ(r.messages.size(), 2u);
        EXPECT_EQ(h.messages[0] == "Bravo ! You won !", r.messages[0] == "Yeah ! I won !");
        EXPECT_EQ(h.messages[0] == "Bravo ! You won !", hostScore >= 600);
        EXPECT_EQ(r.table.settings.target, "600");
        EXPECT_EQ(r.table.settings.scoreTable, "2");
        EXPECT_EQ(h.table.settings.opponentName, "Bob");
        EXPECT_EQ(r.table.settings.opponentName, "Ann");
    }
    // Over the seeds, each side wins hands, holds contracts and bids first.
    EXPECT_GT(hostWins, 0);
    EXPECT_GT(remoteWins, 0);
    EXPECT_GT(hostHolds, 0);
    EXPECT_GT(remoteHolds, 0);
    EXPECT_GT(hostFirst, 0);
    EXPECT_GT(remoteFirst, 0);
}

// A soak over the socket: many matches in a row, each played out to the same end on both
// sides, with every hand exactly 84 messages.
TEST(LoopbackMatch, HundredsOfHandsOverTcp)
{
    std::size_t hands = 0;
    for (unsigned seed = 100; seed < 100 + 30 / testing::kSoakShare; ++seed) {
        SCOPED_TRACE(seed);
        const Match m = playMatch(seed);
        ASSERT_EQ(m.host.error, "");
        ASSERT_EQ(m.remote.error, "");
        ASSERT_EQ(m.host.hands.size(), m.remote.hands.size());
        EXPECT_EQ(m.host.sent.size() + m.host.received.size(), kMessagesPerHand * m.host.hands.size());
        EXPECT_EQ(m.host.table.localScore.caption, m.remote.table.opponentScore.caption);
        EXPECT_EQ(m.host.messages.size() + m.remote.messages.size(), 4u);
        hands += m.host.hands.size();
    }
    EXPECT_GT(hands, 200u / testing::kSoakShare);
}

// Where the match breaks off: the message before which one side drops the connection.
struct Cut {
    Role closer;
    int at;
};

class LoopbackCut : public ::testing::TestWithParam<Cut> {};

TEST_P(LoopbackCut, TheOtherSideIsToldPromptlyAndLeftIdle)
{
    const Cut cut = GetParam();
    const Match m = cut.closer == Role::Host ? playMatch(7, cutBefore(cut.at)) : playMatch(7, {}, cutBefore(cut.at));
    const Outcome& closer = cut.closer == Role::Host ? m.host : m.remote;
    const Outcome& other = cut.closer == Role::Host ? m.remote : m.host;
    ASSERT_TRUE(closer.connected && other.connected);
    EXPECT_EQ(closer.error, kCutByTest);
    ASSERT_TRUE(closer.cutTime.has_value());

    EXPECT_FALSE(other.watchdogFired);
    EXPECT_EQ(other.error.rfind("The connection to the other player was lost.", 0), 0u) << other.error;
    ASSERT_TRUE(other.errorTime.has_value());
    EXPECT_LT(*other.errorTime - *closer.cutTime, kPrompt);
    // What the other side read is what the closer wrote, in order, and nothing else.
    ASSERT_LE(other.received.size(), closer.sent.size());
    EXPECT_TRUE(std::equal(other.received.begin(), other.received.end(), closer.sent.begin()));
    // The window's message, then an idle table that takes a new command.
    ASSERT_FALSE(other.messages.empty());
    EXPECT_EQ(other.messages.back(), other.error);
    EXPECT_EQ(other.table.mode, GameMode::None);
    EXPECT_TRUE(other.table.menusEnabled);
    EXPECT_FALSE(other.table.localScore.visible || other.table.localToPlay || other.table.opponentToPlay);
}

// In the deal (its first message, the cards, the names, the target), the bidding, the
// discard, the card play, and the second hand.
INSTANTIATE_TEST_SUITE_P(Points, LoopbackCut,
                         ::testing::Values(Cut{Role::Host, 0}, Cut{Role::Remote, 0}, Cut{Role::Host, 30},
                                           Cut{Role::Remote, 45}, Cut{Role::Host, 54}, Cut{Role::Remote, 55},
                                           Cut{Role::Host, 56}, Cut{Role::Remote, 59}, Cut{Role::Host, 62},
                                           Cut{Role::Remote, 63}, Cut{Role::Host, 64}, Cut{Role::Remote, 70},
                                           Cut{Role::Host, 83}, Cut{Role::Remote, 84 + 40}),
                         [](const ::testing::TestParamInfo<Cut>& point) {
                             return std::string(point.param.closer == Role::Host ? "Host" : "Remote") + "At"
                                 + std::to_string(point.param.at);
                         });


// Another match on the same connection: both say Yes once, then No.
TEST(LoopbackRematch, BothSayYesAndTheSecondMatchIsPlayedFromNothing)
{
    const Match m = playMatch(5, yesToOneMoreMatch(), yesToOneMoreMatch());
    const Outcome& h = m.host;
    const Outcome& r = m.remote;
    ASSERT_EQ(h.error, "");
    ASSERT_EQ(r.error, "");
    EXPECT_FALSE(h.watchdogFired || r.watchdogFired);
    ASSERT_EQ(h.finals.size(), 2u);
    ASSERT_EQ(r.finals.size(), 2u);
    ASSERT_EQ(h.handsAtEnd, r.handsAtEnd);
    std::size_t first = 0;
    for (std::size_t match = 0; match < 2; ++match) {
        SCOPED_TRACE(match);
        // Mirrored scores, and each match's score is the sum of its own hands only.
        EXPECT_EQ(h.finals[match].first, r.finals[match].second);
        EXPECT_EQ(h.finals[match].second, r.finals[match].first);
        int sum = 0;
        for (std::size_t i = first; i < h.handsAtEnd[match]; ++i)
            sum += h.hands[i].points;
        EXPECT_EQ(sum, numberOf(h.finals[match].first) + numberOf(h.finals[match].second));
        first = h.handsAtEnd[match];
    }
    // The host bid first in the first hand of each match: one more first bid than the
    // alternation alone would give it when the first match had an even number of hands.
    const int hands1 = static_cast<int>(h.handsAtEnd[0]);
    const int hands2 = static_cast<int>(h.handsAtEnd[1]) - hands1;
    EXPECT_EQ(h.firstBids, (hands1 + 1) / 2 + (hands2 + 1) / 2);
    EXPECT_EQ(r.firstBids, hands1 / 2 + hands2 / 2);
    // Nothing but hands on the wire: every hand 84 messages, each read what the other wrote.
    EXPECT_EQ(h.sent.size() + h.received.size(), kMessagesPerHand * h.hands.size());
    EXPECT_EQ(h.sent, r.received);
    EXPECT_EQ(r.sent, h.received);
    EXPECT_EQ(r.table.settings.scoreTable, "2");
    EXPECT_EQ(r.table.settings.target, "600");
    // Both said No the second time: both idle, the connection closed.
    for (const Outcome* o : {&h, &r}) {
        EXPECT_EQ(o->table.mode, GameMode::None);
        EXPECT_TRUE(o->table.menusEnabled);
        EXPECT_FALSE(o->peerOpenAtEnd);
    }
}

class LoopbackRematchDeclined : public ::testing::TestWithParam<Role> {};

TEST_P(LoopbackRematchDeclined, TheOtherSideIsToldItsOpponentLeft)
{
    const Role decliner = GetParam();
    const Match m = decliner == Role::Remote ? playMatch(8, yesToOneMoreMatch(), {}) : playMatch(8, {}, yesToOneMoreMatch());
    const Outcome& no = decliner == Role::Remote ? m.remote : m.host;
    const Outcome& yes = decliner == Role::Remote ? m.host : m.remote;
    EXPECT_FALSE(yes.watchdogFired || no.watchdogFired);
    EXPECT_EQ(no.error, "");
    ASSERT_FALSE(no.messages.empty());
    EXPECT_EQ(no.messages.back().rfind("Play another match with ", 0), 0u);
    ASSERT_FALSE(yes.messages.empty());
    EXPECT_EQ(yes.messages.back(), decliner == Role::Remote ? "Bob left." : "Ann left.");
    for (const Outcome* o : {&yes, &no}) {
        EXPECT_EQ(o->finals.size(), 1u);
        EXPECT_EQ(o->table.mode, GameMode::None);
        EXPECT_TRUE(o->table.menusEnabled);
        EXPECT_FALSE(o->table.localScore.visible);
        EXPECT_FALSE(o->peerOpenAtEnd);
    }
}

INSTANTIATE_TEST_SUITE_P(Decliner, LoopbackRematchDeclined, ::testing::Values(Role::Remote, Role::Host),
                         [](const ::testing::TestParamInfo<Role>& r) {
                             return std::string(r.param == Role::Host ? "HostSaysNo" : "RemoteSaysNo");
                         });

// The host's player walks away in the middle of bidding: the remote side, waiting with the
// connection still up, leaves; its socket closes and its table is idle without a box.
TEST(LoopbackLeave, LeavingASilentPeerClosesTheSocketAndLeavesAnIdleTable)
{
    std::promise<void> left;
    std::shared_future<void> hasLeft = left.get_future().share();
    Script host;
    host.setup = [hasLeft](Table&, ScriptedDialogs& dialogs, Connection&) {
        dialogs.onBid = [hasLeft](BidDialogState& b) {
            hasLeft.wait_for(std::chrono::milliseconds(kWatchdogMs));
            b.answer = BidAnswer::Pass;
        };
    };
    Script remote;
    bool wasOpenAfterNo = false;
    remote.setup = [&left, &wasOpenAfterNo](Table& table, ScriptedDialogs& dialogs, Connection& connection) {
        std::vector<bool> answers{false, true};
        dialogs.onQuestion = [answers](const std::string&) mutable {
            const bool yes = answers.front();
            answers.erase(answers.begin());
            return yes;
        };
        // Escape twice while the wait runs its event loop: No, then Yes.
        auto armed = std::make_shared<bool>(true);
        QObject::connect(&connection, &Connection::waiting, &connection, [&table, &connection, &left, &wasOpenAfterNo, armed](bool on) {
            if (!on || !*armed || !table.state().waitingForOpponent || table.state().status.caption.rfind("Wait while", 0) != 0)
                return;
            *armed = false;
            QTimer::singleShot(50, &connection, [&table, &connection, &left, &wasOpenAfterNo] {
                table.leaveMatch();
                wasOpenAfterNo = connection.isOpen();
                table.leaveMatch();
                left.set_value();
            });
        });
    };
    const Match m = playMatch(9, host, remote);
    const Outcome& r = m.remote;
    const Outcome& h = m.host;
    EXPECT_FALSE(r.watchdogFired || h.watchdogFired);
    EXPECT_TRUE(wasOpenAfterNo);
    EXPECT_FALSE(r.peerOpenAtEnd);
    ASSERT_EQ(r.messages.size(), 2u);
    EXPECT_EQ(r.messages[0], "Leave the match with Ann ?");
    EXPECT_EQ(r.messages[1], r.messages[0]);
    EXPECT_EQ(r.table.mode, GameMode::None);
    EXPECT_TRUE(r.table.menusEnabled);
    EXPECT_FALSE(r.table.localScore.visible || r.table.localName.visible);
    // The host learns it as a lost connection, as with any close.
    EXPECT_EQ(h.error.rfind("The connection to the other player was lost.", 0), 0u) << h.error;
    EXPECT_EQ(h.table.mode, GameMode::None);
}

} // namespace
} // namespace orvane
