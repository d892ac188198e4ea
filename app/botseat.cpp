// The bot seat: connect or host over the unchanged protocol, then let the Expert answer
// every dialog and play every card until the match is over. A watchdog ends it when the
// other side stays silent too long.
#include "app/botseat.h"

#include "app/commandline.h"
#include "game/botplayer.h"
#include "net/addresses.h"
#include "net/connection.h"
#include "net/routerport.h"

#include <QCoreApplication>
#include <QTimer>

#include <coroutine>
#include <cstdio>
#include <exception>
#include <random>
#include <string>

namespace orvane {

namespace {

// One line per event, whatever the names and the peer's texts hold.
void logLine(const std::string& line)
{
    std::fprintf(stderr, "orvane bot: %s\n", escapedForLog(line).c_str());
    std::fflush(stderr);
}

// Resumes the seat's coroutine once the table waits for nothing more from it.
struct MatchDone {
    std::coroutine_handle<> waiter;
    bool finished = false;
    bool await_ready() const noexcept { return finished; }
    void await_suspend(std::coroutine_handle<> h) noexcept { waiter = h; }
    void await_resume() const noexcept {}
    void finish()
    {
        finished = true;
        if (const std::coroutine_handle<> h = std::exchange(waiter, {}))
            h.resume();
    }
};

// Gives up on a silent other side: every byte it sends starts the count again. On expiry
// it closes the connection, so that the wait under way (for a player to join, or for the
// next message) fails, and remembers that this was the reason.
class Watchdog {
public:
    Watchdog(Connection& connection, int seconds) : m_connection(connection), m_seconds(seconds)
    {
        m_timer.setSingleShot(true);
        m_timer.setInterval(seconds * 1000);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            m_expired = true;
            m_connection.close();
        });
        QObject::connect(&connection, &Connection::bytesArrived, &m_timer, [this] { restart(); });
    }

    void restart()
    {
        if (!m_expired)
            m_timer.start();
    }
    void stop() { m_timer.stop(); }
    bool expired() const { return m_expired; }
    std::string message() const
    {
        return "no word from the other player for " + std::to_string(m_seconds) + " s.";
    }

private:
    Connection& m_connection;
    int m_seconds;
    QTimer m_timer;
    bool m_expired = false;
};

enum class Outcome { Played, LostBeforeTheDeal, Failed };

// One match over a standing connection.
Task<Outcome> playMatch(Connection& connection, const CommandLine& options, Watchdog& watchdog)
{
    const GameMode mode = options.host ? GameMode::Host : GameMode::Remote;
    BotPorts ports(mode, options.name.toStdString(), logLine);
    SeededRandom random;
    Table table(ports, ports, random, &connection);
    ExpertPolicy expert(std::random_device{}());
    ports.attach(table, expert);
    MatchDone done;
    // The Expert plays the local seat in the table's own hand loop: once the table's flow ends,
    // the match is over one way or another.
    QObject context;
    ports.onIdle([&] {
        QTimer::singleShot(0, &context, [&] {
            if (!table.busy() && !done.finished)
                done.finish();
        });
    });
    table.playInNetwork();
    co_await done;
    if (!table.failure().empty()) {
        connection.close();
        if (watchdog.expired()) {
            logLine(watchdog.message());
            co_return Outcome::Failed;
        }
        // A knock at the door (a port probe, a player who thought better of it) is no match:
        // the host waits for the next one.
        if (options.host && !ports.matchBegan()) {
            logLine("the other side left before the first deal: " + table.failure());
            co_return Outcome::LostBeforeTheDeal;
        }
        logLine(table.failure());
        co_return Outcome::Failed;
    }
    watchdog.stop();
    if (!ports.matchOver()) {
        logLine("the match did not come to its end.");
        co_return Outcome::Failed;
    }
    logLine("the match is over: " + std::to_string(table.match().score(Seat::Local)) + " to " +
            std::to_string(table.match().score(Seat::Opponent)) + ".");
    connection.close();
    co_return Outcome::Played;
}

// Says where a player finds us: the families listened on and this machine's addresses in them,
// each with who can reach it.
void logListening(const Connection& connection)
{
    const bool ipv6 = connection.listensOnIPv6();
    QStringList addresses;
    for (const QString& a : describedAddresses())
        if (ipv6 || !a.section(QLatin1Char(' '), 0, 0).contains(QLatin1Char(':')))
            addresses << a;
    logLine(std::string(ipv6 ? "listening on IPv4 and IPv6" : "listening on IPv4 only") + " at " +
            addresses.join(QStringLiteral(", ")).toStdString() + ".");
}

bool listen(Connection& connection)
{
    if (connection.listen())
        return true;
    logLine("cannot host: " + connection.listenError().toStdString());
    return false;
}

// Says what the router made of our request, each time that changes and is settled.
void logRouter(const RouterPort& router, QString& said)
{
    if (router.busy() || !router.active())
        return;
    const QString text = router.text();
    if (!text.isEmpty() && text != said) {
        said = text;
        logLine(text.toStdString());
    }
}

Task<int> playSeat(const CommandLine& options, Connection& connection, RouterPort& router)
{
    Watchdog watchdog(connection, options.waitSeconds);
    if (!options.host) {
        const bool connected = co_await connection.connectTo(options.connectTo);
        if (!connected) {
            logLine("cannot connect to " + options.connectTo.toStdString() + " on port " +
                    std::to_string(options.port) + ".");
            co_return 1;
        }
        watchdog.restart();
        logLine("connected.");
        const Outcome outcome = co_await playMatch(connection, options, watchdog);
        co_return outcome == Outcome::Played ? 0 : 1;
    }

    if (!listen(connection))
        co_return 1;
    logListening(connection);
    if (options.openRouter)
        router.open(connection.listeningPort());
    for (;;) {
        logLine("waiting for a player on port " + std::to_string(connection.listeningPort()) + "...");
        watchdog.restart();
        const bool joined = co_await connection.waitForPeer();
        if (!joined) {
            logLine(watchdog.expired() ? watchdog.message() : "no player came.");
            co_return 1;
        }
        watchdog.restart();
        logLine("connected.");
        const Outcome outcome = co_await playMatch(connection, options, watchdog);
        switch (outcome) {
        case Outcome::Played:
            co_return 0;
        case Outcome::Failed:
            co_return 1;
        case Outcome::LostBeforeTheDeal:
            if (!listen(connection))
                co_return 1;
            break;
        }
    }
}

Detached runSeat(const CommandLine& options, Connection& connection, RouterPort& router, int& status)
{
    int result = 1;
    try {
        result = co_await playSeat(options, connection, router);
    } catch (const std::exception& e) {
        logLine(e.what());
    }
    // The port closes on the router before we go: once it answered, or after its time.
    if (router.active()) {
        router.close();
        if (router.busy()) {
            QObject::connect(&router, &RouterPort::changed, &router, [&router, &status, result] {
                if (!router.busy()) {
                    logLine(router.closedByRouter() ? "the router's port is closed."
                                                    : "the router did not confirm that the port is closed; "
                                                      "it closes by itself when its lease ends.");
                    status = result;
                    QCoreApplication::exit(result);
                }
            });
            co_return;
        }
    }
    status = result;
    QCoreApplication::exit(status);
}

} // namespace

int runBotSeat(const CommandLine& options)
{
    Connection connection(options.port);
    RouterPort router;
    QString said;
    QObject::connect(&router, &RouterPort::changed, &router, [&router, &said] { logRouter(router, said); });
    int status = -1;
    runSeat(options, connection, router, status);
    if (status >= 0)
        return status;
    return QCoreApplication::exec();
}

} // namespace orvane
