// The bot seat: connect or host over the unchanged protocol, then let the Expert answer
// every dialog and play every card until the match is over.
#include "app/botseat.h"

#include "app/commandline.h"
#include "game/botplayer.h"
#include "net/connection.h"

#include <QCoreApplication>
#include <QTimer>

#include <coroutine>
#include <cstdio>
#include <random>
#include <string>

namespace orvane {

namespace {

void logLine(const std::string& line)
{
    std::fprintf(stderr, "orvane bot: %s\n", line.c_str());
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

Task<int> playSeat(const CommandLine& options, Connection& connection)
{
    if (options.host) {
        if (!connection.listen()) {
            logLine("cannot host: port " + std::to_string(options.port) + " is taken.");
            co_return 1;
        }
        logLine("waiting for a player on port " + std::to_string(connection.listeningPort()) + "...");
        const bool joined = co_await connection.waitForPeer();
        if (!joined) {
            logLine("no player came.");
            co_return 1;
        }
    } else {
        const bool connected = co_await connection.connectTo(options.connectTo);
        if (!connected) {
            logLine("cannot connect to " + options.connectTo.toStdString() + " on port " + std::to_string(options.port) + ".");
            co_return 1;
        }
    }
    logLine("connected.");

    const GameMode mode = options.host ? GameMode::Host : GameMode::Remote;
    BotPorts ports(mode, options.name.toStdString(), logLine);
    SeededRandom random;
    Table table(ports, ports, random, &connection);
    ExpertPolicy expert(std::random_device{}());
    ports.attach(table, expert);
    MatchDone done;
    // Each time a flow of the table ends the seat makes its move, from the event loop; when it
    // has none to make, the match is over one way or another.
    QObject context;
    ports.onIdle([&] {
        QTimer::singleShot(0, &context, [&] {
            if (table.busy() || done.finished)
                return;
            if (!playBotMove(table, expert) && !table.busy())
                done.finish();
        });
    });
    table.playInNetwork();
    co_await done;
    if (!table.failure().empty()) {
        connection.close();
        logLine(table.failure());
        co_return 1;
    }
    if (!ports.matchOver()) {
        logLine("the match did not come to its end.");
        co_return 1;
    }
    logLine("the match is over: " + std::to_string(table.match().score(Seat::Local)) + " to " +
            std::to_string(table.match().score(Seat::Opponent)) + ".");
    connection.close();
    co_return 0;
}

Detached runSeat(const CommandLine& options, Connection& connection, int& status)
{
    try {
        status = co_await playSeat(options, connection);
    } catch (const std::exception& e) {
        logLine(e.what());
        status = 1;
    }
    QCoreApplication::exit(status);
}

} // namespace

int runBotSeat(const CommandLine& options)
{
    Connection connection(options.port);
    int status = -1;
    runSeat(options, connection, status);
    if (status >= 0)
        return status;
    return QCoreApplication::exec();
}

} // namespace orvane
