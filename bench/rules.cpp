// Cost of one rules call: a trick decision, a legal set, the computer's lead and follow,
// each over a fixed spread of dealt positions so no single case flatters the figure.
#include "ai/computer.h"
#include "rules/cards.h"
#include "rules/rules.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

using namespace orvane;

// Times one call per loop iteration, walking a prepared list and wrapping at its end, so long runs
// revisit the same cases. The three hand benchmarks share one list of positions; the trick
// benchmark builds its own list of pairs. Both are ready before the timed loop starts, so setup
// stays out of the figure.
struct Position {
    std::vector<int> hand; // ten cards, as dealt
    int led;
    int trump;
};

// Ten-card hands with a led card outside them, under every contract.
const std::vector<Position>& positions()
{
    // Built on the first call and then shared. The fixed seed repeats the same hands on each run
    // with the same standard library; std::shuffle may order them differently under another.
    static const std::vector<Position> all = [] {
        std::mt19937 rng(4242);
        std::vector<int> deck;
        for (int c = kFirstCode; c <= kLastCode; ++c)
            deck.push_back(c);
        std::vector<Position> out;
        for (int i = 0; i < 1024; ++i) {
            std::shuffle(deck.begin(), deck.end(), rng);
            // The led card is deck[0] and the hand is deck[1] to deck[10], so the two never
            // overlap. Trump cycles through 0 to 4: position 7 gets 2.
            out.push_back({std::vector<int>(deck.begin() + 1, deck.begin() + 11), deck[0], i % 5});
        }
        return out;
    }();
    return all;
}

void trickDecision(benchmark::State& state)
{
    struct Trick {
        int led, second, trump;
    };
    // Ordered pairs, so two cards appear twice under each trump, once with either one leading.
    std::vector<Trick> tricks;
    for (int trump = kNoTrumps; trump <= kSpade; ++trump)
        for (int led = kFirstCode; led <= kLastCode; ++led)
            for (int second = kFirstCode; second <= kLastCode; ++second)
                if (second != led)
                    tricks.push_back({led, second, trump});
    std::size_t i = 0;
    for (auto _ : state) {
        const Trick& t = tricks[i];
        // Without this the compiler could drop a call whose result goes unused.
        benchmark::DoNotOptimize(trickWinner(t.led, t.second, t.trump));
        // Wraps by comparison, which keeps a division out of the timing of a short call.
        i = i + 1 == tricks.size() ? 0 : i + 1;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(trickDecision);

void legalSetOfTenCards(benchmark::State& state)
{
    const auto& all = positions();
    std::size_t i = 0;
    for (auto _ : state) {
        const Position& p = all[i];
        auto legal = legalSet(p.hand, p.led, p.trump, true);
        benchmark::DoNotOptimize(legal.data());
        // After position 1023 the index returns to 0.
        i = (i + 1) % all.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(legalSetOfTenCards);

void computerLeadFromTen(benchmark::State& state)
{
    const auto& all = positions();
    std::size_t i = 0;
    for (auto _ : state) {
        const Position& p = all[i];
        auto choice = computerLead(p.hand, p.trump);
        benchmark::DoNotOptimize(choice.index);
        i = (i + 1) % all.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(computerLeadFromTen);

void computerFollowFromTen(benchmark::State& state)
{
    const auto& all = positions();
    std::size_t i = 0;
    for (auto _ : state) {
        const Position& p = all[i];
        auto choice = computerFollow(p.hand, p.led, p.trump);
        benchmark::DoNotOptimize(choice.index);
        i = (i + 1) % all.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(computerFollowFromTen);

} // namespace

BENCHMARK_MAIN();
