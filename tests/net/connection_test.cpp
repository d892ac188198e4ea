// The peer connection over 127.0.0.1 on a port the system picks: message boundaries, a peer
// that goes away, socket options, one peer only, and waits that keep the event loop running.
#include "net/await.h"
#include "net/codec.h"
#include "net/connection.h"
#include "net/free_ports.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace orvane {
namespace {

// Drives Connection over real loopback sockets, with both ends living on the test's own thread.
// The fixture listens on a system-picked port and connects a second Connection to it, so its tests
// start from an open pair. Sends are plain calls; connecting, waiting for a peer and receiving are
// tasks that testing::await runs to their end while timers and sockets go on being served. Each
// end sets its own lengths, so a reader must set the length its sender used for that message. The
// tests outside the fixture cover refusals and waits that end without a peer.
constexpr int kWatchdogMs = 5000;

// Ends a wait that would otherwise hang the test, and remembers that it had to.
class Watchdog {
public:
    // Holds a reference to the connection, so it must be declared after it and die first.
    // Destroying the timer member drops the pending timeout with it.
    explicit Watchdog(Connection& connection)
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, [this, &connection] {
            // Closing makes a waiting receive() throw PeerError, the same type a lost peer gives.
            // Only this flag tells a timeout from the close a test expects.
            m_fired = true;
            connection.close();
        });
        m_timer.start(kWatchdogMs);
    }
    bool fired() const { return m_fired; }

private:
    QTimer m_timer;
    bool m_fired = false;
};

using testing::closedPort;

// Asks the kernel rather than Connection, so a test sees what the socket really has. Returns -1
// when the query fails.
int intOption(qintptr descriptor, int level, int option)
{
    int value = 0;
    socklen_t size = sizeof value;
    if (getsockopt(static_cast<int>(descriptor), level, option, &value, &size) != 0)
        return -1;
    return value;
}

class NetConnection : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.listen());
        // Read before the peer joins, because listeningPort() goes back to 0 once the host has
        // taken one.
        port = host.listeningPort();
        ASSERT_NE(port, 0);
        remote = std::make_unique<Connection>(port);
        // The spaces are deliberate: connectTo() must ignore them around an address. It can finish
        // before the host waits for a peer, since the system completes the TCP handshake for a
        // listening socket.
        ASSERT_TRUE(testing::await(remote->connectTo("  127.0.0.1  ")));
        ASSERT_TRUE(testing::await(host.waitForPeer()));
        ASSERT_TRUE(host.isOpen());
        ASSERT_TRUE(remote->isOpen());
    }

    // Port 0 lets the system choose a free one.
    Connection host{0};
    quint16 port = 0;
    // Built in SetUp, as the port is unknown until the host listens.
    std::unique_ptr<Connection> remote;
};

struct Message {
    int length;
    std::string text;
    std::string read; // what the other side's read yields
};

TEST_F(NetConnection, SeveralWaitingMessagesAreReadOneByOne)
{
    // The euro sign takes three bytes, so 100 of them make 300. A limit of 100 bytes falls inside
    // the 34th character, as 33 x 3 = 99, which is why the expected text comes from cutUtf8.
    const std::string euro = "\xE2\x82\xAC";
    std::string longName;
    for (int i = 0; i < 100; ++i)
        longName += euro;
    // The empty texts matter: each must still arrive as a message of its own, or every later read
    // would be off by one. Short texts such as "7" must come back without padding.
    const std::vector<Message> messages = {
        {3, "oki", "oki"},
        {3, "7", "7"},
        {3, "", ""},
        {100, "", ""},
        {100, longName, cutUtf8(longName, 100)},
        {100, std::string(100, 'n'), std::string(100, 'n')},
        {4, "1000", "1000"},
        {4, "500", "500"},
        {3, "146", "146"},
    };
    // The second bidder's suit, its discard and its first card may all be on the way before
    // the other side reads any of them.
    for (const Message& m : messages) {
        remote->setSendLength(m.length);
        remote->send(m.text);
    }
    // Nothing is read until all the sends are done, so one read must not take bytes of the next
    // message. The lengths are replayed in the order they were sent.
    for (const Message& m : messages) {
        host.setReceiveLength(m.length);
        EXPECT_EQ(testing::await(host.receive()), m.read);
    }
    // And the other way round, interleaved with a reply.
    host.setSendLength(3);
    host.send("101");
    host.send("oki");
    remote->setReceiveLength(3);
    EXPECT_EQ(testing::await(remote->receive()), "101");
    // Both the remote's send length and the host's receive length are still 3 from the last entry
    // of the table.
    remote->send("oki");
    EXPECT_EQ(testing::await(remote->receive()), "oki");
    EXPECT_EQ(testing::await(host.receive()), "oki");
}

struct CloseCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* what;
    int completeMessages; // whole 3-byte messages sent before the close
    // Must stay below the 3 bytes the host reads, or the rest would count as a message.
    int strayBytes;       // bytes of a message that never completes
    bool goneFirst;       // the close is seen before the first read, not during a wait
};

class NetConnectionClose : public NetConnection, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(NetConnectionClose, ReadsWhatArrivedThenThrowsPromptly)
{
    const CloseCase& c = GetParam();
    remote->setSendLength(3);
    for (int i = 0; i < c.completeMessages; ++i)
        remote->send(std::to_string(101 + i));
    if (c.strayBytes > 0) {
        // Shortening the send length puts an incomplete message on the wire. With one whole
        // message and two stray bytes the host gets "101", then "99", and its second read can
        // never be filled.
        remote->setSendLength(c.strayBytes);
        remote->send(std::string(static_cast<std::size_t>(c.strayBytes), '9'));
    }
    if (c.goneFirst) {
        remote->close();
        // Runs the event loop until the host has seen the close. The whole messages must still be
        // readable after isOpen() has turned false.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !host.isOpen(); }, kWatchdogMs));
    } else {
        // The delay lets the host reach a read that has to wait, so the close arrives in the
        // middle of it.
        QTimer::singleShot(50, remote.get(), [this] { remote->close(); });
    }
    Watchdog watchdog(host);
    host.setReceiveLength(3);
    for (int i = 0; i < c.completeMessages; ++i)
        EXPECT_EQ(testing::await(host.receive()), std::to_string(101 + i));
    try {
        // One read more than there are whole messages: it must throw, not hand over the stray
        // bytes.
        testing::await(host.receive());
        ADD_FAILURE() << "receive() returned after the peer closed";
    } catch (const PeerError& e) {
        EXPECT_NE(std::string(e.what()).find("lost"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(watchdog.fired()) << "the close was not noticed";
    EXPECT_FALSE(host.isOpen());
}

INSTANTIATE_TEST_SUITE_P(Points, NetConnectionClose, ::testing::Values(
    CloseCase{"nothing_sent", 0, 0, false},
    CloseCase{"mid_message", 0, 2, false},
    CloseCase{"after_two_messages", 2, 0, false},
    CloseCase{"after_a_message_and_a_half", 1, 1, false},
    CloseCase{"gone_before_two_messages_are_read", 2, 0, true},
    CloseCase{"gone_mid_message", 1, 2, true}),
    [](const auto& tc) { return std::string(tc.param.what); });

TEST_F(NetConnection, SendAfterThePeerLeftThrows)
{
    remote->close();
    // The host learns of the close only through its event loop, so sending before this wait would
    // prove nothing.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !host.isOpen(); }, kWatchdogMs));
    EXPECT_THROW(host.send("oki"), PeerError);
    EXPECT_THROW(remote->send("oki"), PeerError);
    EXPECT_THROW(testing::await(remote->receive()), PeerError);
}

TEST_F(NetConnection, CloseDuringAWaitEndsIt)
{
    bool closedSignal = false;
    QObject::connect(&host, &Connection::closed, [&closedSignal] { closedSignal = true; });
    QTimer::singleShot(50, &host, [this] { host.close(); });
    // Guards the remote, because the timer above already closes the host. Closing the remote would
    // also end the host's wait, should that timer's close fail to.
    Watchdog watchdog(*remote);
    EXPECT_THROW(testing::await(host.receive()), PeerError);
    EXPECT_TRUE(closedSignal);
    // The other side hears of it too.
    EXPECT_THROW(testing::await(remote->receive()), PeerError);
    EXPECT_FALSE(watchdog.fired());
}

TEST_F(NetConnection, TheWindowKeepsItsEventsWhileWaiting)
{
    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&ticks] { ++ticks; });
    tick.start(10);
    // Sent late so that receive() really waits. A 10 ms tick could fire about 20 times in 200 ms;
    // asking for 5 leaves room for a slow machine.
    QTimer::singleShot(200, remote.get(), [this] { remote->send("oki"); });
    EXPECT_EQ(testing::await(host.receive()), "oki");
    EXPECT_GE(ticks, 5);
}

TEST_F(NetConnection, NagleIsOffAndKeepAliveOnBothEnds)
{
    // The host's socket was accepted and the remote's was connected, two different ways to get
    // one, so the options are checked on each.
    for (Connection* c : {&host, remote.get()}) {
        ASSERT_NE(c->descriptor(), -1);
        EXPECT_EQ(intOption(c->descriptor(), IPPROTO_TCP, TCP_NODELAY), 1);
        EXPECT_NE(intOption(c->descriptor(), SOL_SOCKET, SO_KEEPALIVE), 0);
    }
}

TEST_F(NetConnection, TheHostTakesOnePeerAndStopsListening)
{
    EXPECT_EQ(host.listeningPort(), 0);
    // Uses the port saved in SetUp, as the host itself now reports 0.
    Connection latecomer(port);
    EXPECT_FALSE(testing::await(latecomer.connectTo("127.0.0.1")));
    EXPECT_FALSE(latecomer.isOpen());
    // The match goes on undisturbed.
    remote->send("oki");
    EXPECT_EQ(testing::await(host.receive()), "oki");
}

TEST_F(NetConnection, ANewMatchNeedsNoRestart)
{
    EXPECT_FALSE(host.listen()) << "a second listen while a match is open";
    EXPECT_FALSE(testing::await(remote->connectTo("127.0.0.1"))) << "a second connect while a match is open";
    host.close();
    remote->close();
    ASSERT_TRUE(host.listen());
    // Asks for the port again: the host was made with port 0, so a new listen may get another
    // number.
    Connection next(host.listeningPort());
    ASSERT_TRUE(testing::await(next.connectTo("localhost"))); // a host name will do
    ASSERT_TRUE(testing::await(host.waitForPeer()));
    next.send("oki");
    EXPECT_EQ(testing::await(host.receive()), "oki");
}

TEST(NetConnectionAlone, ConnectingWhereNobodyListensFailsCleanly)
{
    Connection connection(closedPort());
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(testing::await(connection.connectTo("127.0.0.1")));
    // Finishing under the timeout shows that the refusal itself was reported, not that the time
    // ran out.
    EXPECT_LT(clock.elapsed(), kConnectTimeoutMs);
    EXPECT_FALSE(testing::await(connection.connectTo("   ")));
    EXPECT_FALSE(connection.isOpen());
    EXPECT_EQ(connection.descriptor(), -1);
    EXPECT_THROW(testing::await(connection.receive()), PeerError);
    EXPECT_THROW(connection.send("oki"), PeerError);
}

TEST(NetConnectionAlone, AHostMayGiveUpWaiting)
{
    Connection host(0);
    ASSERT_TRUE(host.listen());
    const quint16 port = host.listeningPort();
    QElapsedTimer clock;
    clock.start();
    // The callback is the way to give up: once it returns true, the wait ends with false and the
    // host stops listening.
    EXPECT_FALSE(testing::await(host.waitForPeer([&clock] { return clock.elapsed() > 100; })));
    EXPECT_EQ(host.listeningPort(), 0);
    EXPECT_FALSE(testing::await(Connection(port).connectTo("127.0.0.1"))) << "still listening after giving up";

    // close() from a click during the wait does the same.
    ASSERT_TRUE(host.listen());
    QTimer::singleShot(50, &host, [&host] { host.close(); });
    EXPECT_FALSE(testing::await(host.waitForPeer()));
    EXPECT_EQ(host.listeningPort(), 0);
}

TEST(NetConnectionAlone, ATakenPortCannotBeHosted)
{
    QTcpServer squatter;
    ASSERT_TRUE(squatter.listen(QHostAddress::Any, 0));
    Connection host(squatter.serverPort());
    EXPECT_FALSE(host.listen());
    // With no successful listen there is no peer to wait for, so this must return false instead of
    // waiting for ever.
    EXPECT_FALSE(testing::await(host.waitForPeer()));
}

// A port taken in one family only is no port to host on: hosting on the other family alone
// would send some players elsewhere without a word. Where both are free, both are listened on.
TEST(NetConnectionAlone, APortTakenInOneFamilyIsRefusedAndSaysWhich)
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHostIPv6, 0))
        GTEST_SKIP() << "no IPv6 loopback here";
    probe.close();
    // A squatter on loopback alone must block hosting just as one on the whole family does. The
    // texts name the family only when IPv6 is the one taken.
    const struct {
        QHostAddress squatted;
        const char* says;
    } cases[] = {
        {QHostAddress::LocalHostIPv6, "is taken for IPv6."},
        {QHostAddress::AnyIPv6, "is taken for IPv6."},
        {QHostAddress::LocalHost, "is taken."},
        {QHostAddress::AnyIPv4, "is taken."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.squatted.toString().toStdString());
        QTcpServer squatter;
        ASSERT_TRUE(squatter.listen(c.squatted, 0));
        const quint16 port = squatter.serverPort();
        Connection host(port);
        EXPECT_FALSE(host.listen());
        EXPECT_EQ(host.listeningPort(), 0);
        // For port 40123 held on ::1 this expects "port 40123 is taken for IPv6."
        EXPECT_EQ(host.listenError(), QStringLiteral("port %1 %2").arg(port).arg(QLatin1String(c.says)));
    }
    Connection host(0);
    ASSERT_TRUE(host.listen());
    EXPECT_TRUE(host.listensOnIPv6());
    EXPECT_TRUE(host.listenError().isEmpty());
    // No waitForPeer() takes the first caller, so the host is still listening when the second
    // address is tried.
    for (const char* address : {"127.0.0.1", "::1"})
        EXPECT_TRUE(testing::await(Connection(host.listeningPort()).connectTo(QString::fromLatin1(address)))) << address;
}

} // namespace
} // namespace orvane
