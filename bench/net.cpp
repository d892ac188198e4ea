// Cost of network hands between two tables over a real TCP connection on 127.0.0.1, slides
// unpaced and players scripted: the time of one hand of 84 messages, and of one message.
#include "game/scripted.h"
#include "net/await.h"
#include "net/connection.h"

#include <QCoreApplication>
#include <QThread>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

using namespace orvane;

constexpr int kMessagesPerHand = 84;

// One side's table with scripted players; its bid dialog, shown once a hand, counts the hands.
struct Side {
    testing::ScriptedScreen screen;
    testing::ScriptedDialogs dialogs;
    SeededRandom random;
    Table table;
    int hands = 0;
    int firstBids = 0;

    Side(unsigned seed, Peer& peer, GameMode mode) : random(seed), table(screen, dialogs, random, &peer)
    {
        dialogs.onNetwork = [mode](MatchSettings& m) {
            m.scoreTable = "1";
            m.networkTarget = "1000";
            return mode;
        };
        // The first bidder takes a contract on every other hand, so both sides lead and
        // discard; the second bidder passes when it may.
        dialogs.onBid = [this](BidDialogState& b) {
            ++hands;
            if (table.match().firstBidder() == Seat::Local) {
                ++firstBids;
                b.answer = firstBids % 2 ? BidAnswer::Bid : BidAnswer::Pass;
                b.selected = testing::option(6 + firstBids % 3, firstBids % 5);
                return;
            }
            testing::ScriptedDialogs().onBid(b);
        };
    }

    // Plays until the table waits for nothing more; the flows return to this thread's event
    // loop whenever they wait for the other side. The reason it broke off, if it did.
    std::string playMatch()
    {
        table.playInNetwork();
        for (;;) {
            testing::runUntil([this] { return !table.busy(); });
            if (!table.failure().empty() || !testing::playOneStep(table))
                break;
        }
        testing::runUntil([this] { return !table.busy(); });
        return table.failure();
    }
};

// The remote side on its own thread and connection: it plays match after match until the
// host closes the connection.
void remoteSide(quint16 port)
{
    Connection connection(port);
    if (!testing::await(connection.connectTo(QStringLiteral("127.0.0.1"))))
        return;
    Side remote(2, connection, GameMode::Remote);
    // Until the host is done and closes the connection.
    while (remote.playMatch().empty()) {
    }
}

void networkHandOverLoopback(benchmark::State& state)
{
    Connection connection(0);
    if (!connection.listen()) {
        state.SkipWithError("cannot listen on 127.0.0.1");
        return;
    }
    const quint16 port = connection.listeningPort();
    std::unique_ptr<QThread> remote(QThread::create([port] { remoteSide(port); }));
    remote->start();
    if (!testing::await(connection.waitForPeer())) {
        state.SkipWithError("the remote side did not connect");
        remote->wait();
        return;
    }
    Side host(1, connection, GameMode::Host);
    // A match is a run of hands; the connection is made once, outside the timing.
    int hands = 0;
    for (auto _ : state) {
        host.hands = 0;
        const std::string failure = host.playMatch();
        hands += host.hands;
        if (!failure.empty()) {
            state.SkipWithError(failure.c_str());
            break;
        }
    }
    connection.close();
    remote->wait();
    state.counters["per_hand"] = benchmark::Counter(hands, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["per_message"] =
        benchmark::Counter(double(hands) * kMessagesPerHand, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
// Real time: the host's thread mostly waits for the remote one, which its CPU time misses.
BENCHMARK(networkHandOverLoopback)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    // Sockets and the waits' event loops need an application object.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
