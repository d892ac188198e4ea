// The bot seat: connect or host over the unchanged protocol, then let the Expert answer
// every dialog and play every card until the match is over.
#include "app/botseat.h"

#include "app/commandline.h"
#include "game/botplayer.h"
#include "net/connection.h"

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

} // namespace

int runBotSeat(const CommandLine& options)
{
    Connection connection(options.port);
    if (options.host) {
        if (!connection.listen()) {
            logLine("cannot host: port " + std::to_string(options.port) + " is taken.");
            return 1;
        }
        logLine("waiting for a player on port " + std::to_string(connection.listeningPort()) + "...");
        if (!connection.waitForPeer()) {
            logLine("no player came.");
            return 1;
        }
    } else if (!connection.connectTo(options.connectTo)) {
        logLine("cannot connect to " + options.connectTo.toStdString() + " on port " + std::to_string(options.port) + ".");
        return 1;
    }
    logLine("connected.");

    const GameMode mode = options.host ? GameMode::Host : GameMode::Remote;
    BotPorts ports(mode, options.name.toStdString(), logLine);
    SeededRandom random;
    Table table(ports, ports, random, &connection);
    ExpertPolicy expert(std::random_device{}());
    ports.attach(table, expert);
    try {
        table.playInNetwork();
        playBotMatch(table, expert);
    } catch (const PeerError& e) {
        connection.close();
        logLine(e.what());
        return 1;
    }
    if (!ports.matchOver()) {
        logLine("the match did not come to its end.");
        return 1;
    }
    logLine("the match is over: " + std::to_string(table.match().score(Seat::Local)) + " to " +
            std::to_string(table.match().score(Seat::Opponent)) + ".");
    connection.close();
    return 0;
}

} // namespace orvane
