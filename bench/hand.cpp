// Cost of whole hands of the real flow with scripted players and unpaced slides: against
// the computer, and between two tables over an in-memory pipe (the protocol's 84 messages
// without a socket; the loopback figure is the network benchmark's).
#include "game/pipe_side.h"

#include <benchmark/benchmark.h>


namespace {

using namespace orvane;

void handAgainstTheComputer(benchmark::State& state)
{
    testing::ScriptedScreen screen;
    testing::ScriptedDialogs dialogs;
    SeededRandom random(1);
    Table table(screen, dialogs, random);
    int hands = 0;
    dialogs.onBid = [&](BidDialogState& b) {
        ++hands;
        b.answer = hands % 2 ? BidAnswer::Bid : BidAnswer::Pass;
        b.selected = 1 + hands % kBidOptions;
    };
    dialogs.onOptions = [](MatchSettings& m) {
        m.target = "1000";
        return true;
    };
    for (auto _ : state) {
        table.playAgainstComputer();
        while (testing::playOneStep(table)) {
        }
    }
    // A match is several hands: the time of one hand is the figure that matters.
    state.counters["per_hand"] = benchmark::Counter(hands, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(handAgainstTheComputer)->Unit(benchmark::kMicrosecond);

void networkMatchOverAPipe(benchmark::State& state)
{
    double hands = 0;
    for (auto _ : state) {
        testing::PipeMatch match(8, 9);
        int handsDealt = 0;
        match.host.dialogs.onBid = [&handsDealt](BidDialogState& b) {
            ++handsDealt;
            testing::ScriptedDialogs().onBid(b);
        };
        match.play();
        hands += handsDealt;
    }
    state.counters["per_hand"] = benchmark::Counter(hands, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(networkMatchOverAPipe)->Unit(benchmark::kMillisecond)->UseRealTime(); // the threads mostly wait on each other

} // namespace

BENCHMARK_MAIN();
