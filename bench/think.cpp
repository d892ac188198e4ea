// How soon thinking stops when asked (a new game, an undo, a leave or the window closing):
// the longest pieces of thinking there are, each started on the thinking worker on a real deal
// and stopped part way, with the time from the stop to the worker being idle, median and
// worst. The Expert decides at its full budget; the bid hint is the dialog's; the review is
// the review of a hand played to its end. Usage: bench_think [runs per kind] [--busy]
// (--busy keeps the other core at work meanwhile, as a build would).
#include "ai/expert.h"
#include "ai/hidden.h"
#include "ai/match.h"
#include "ai/review.h"
#include "ai/solver.h"
#include "ai/thinking.h"
#include "game/table.h"
#include "rules/cards.h"
#include "rules/numbers.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace orvane;
using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// One kind of thinking: the work for run `i`, its budget, and how long it usually runs.
struct Kind {
    const char* name;
    int budgetMs;
    std::function<Thinking::Work(int i)> make;
    int stopBeforeMs; // stops come at random up to this long after the start
};

SeatView bidView(const Deal& deal, int i)
{
    SeatView v;
    v.hand = deal.hands[0];
    v.bidsFirst = i % 2 == 0;
    if (!v.bidsFirst)
        v.opponentBid = Bid{}; // after the opponent's pass: it must bid, every contract weighed
    return v;
}

SeatView discardView(const Deal& deal, int i)
{
    SeatView v;
    v.hand = deal.hands[0];
    v.hand.insert(v.hand.end(), deal.kitty.begin(), deal.kitty.end());
    v.kitty = deal.kitty;
    v.trump = i % 5;
    v.level = 7;
    v.holdsContract = true;
    v.tricksNeeded = 7;
    return v;
}

// The first lead of a contract: every card open, deals solved whole.
SeatView leadView(const Deal& deal, int i)
{
    SeatView v;
    v.hand = deal.hands[0];
    v.trump = i % 5;
    v.level = 7;
    v.holdsContract = true;
    v.tricksNeeded = 7;
    return v;
}

// A hand played to its tenth trick by two quick Experts, for the review.
HandRecord playedHand(int i)
{
    ExpertSettings quick;
    quick.budgetMs = 10;
    ExpertPolicy a(static_cast<std::uint64_t>(i) + 1, quick);
    ExpertPolicy b(static_cast<std::uint64_t>(i) + 1000, quick);
    return playHand({&a, &b}, MatchRules{}, 0, dealCards(static_cast<std::uint64_t>(i) * 7919 + 3));
}

} // namespace

int main(int argc, char** argv)
{
    int runs = 40;
    bool busy = false;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--busy")
            busy = true;
        else
            runs = std::max(1, std::atoi(argv[i]));
    }
    std::atomic<bool> done{false};
    std::thread other;
    if (busy)
        other = std::thread([&done] {
            Solver solver(16);
            std::mt19937_64 rng(7);
            while (!done) {
                const CardMask a = drawCards(kAllCards, 10, rng);
                solver.solve(a, drawCards(kAllCards & ~a, 10, rng), 0, 0, static_cast<int>(rng() % 5));
            }
        });

    const int budget = ExpertSettings{}.budgetMs;
    std::vector<HandRecord> hands;
    for (int i = 0; i < std::min(runs, 12); ++i)
        hands.push_back(playedHand(i));

    const auto deal = [](int i) { return dealCards(static_cast<std::uint64_t>(i) * 104729 + 17); };
    const std::vector<Kind> kinds = {
        {"Expert bid", budget,
         [&](int i) {
             return [v = bidView(deal(i), i), i](const ThinkLimits& l) { ExpertPolicy(static_cast<std::uint64_t>(i)).chooseBid(v, &l); };
         },
         budget},
        {"Expert discard", budget,
         [&](int i) {
             return [v = discardView(deal(i), i), i](const ThinkLimits& l) { ExpertPolicy(static_cast<std::uint64_t>(i)).chooseDiscard(v, &l); };
         },
         budget},
        {"Expert first lead", budget,
         [&](int i) {
             return [v = leadView(deal(i), i), i](const ThinkLimits& l) { ExpertPolicy(static_cast<std::uint64_t>(i)).chooseCard(v, &l); };
         },
         budget},
        {"bid hint", ExpertSettings{}.budgetMs,
         [&](int i) {
             // As the dialog's hint does it: an Expert of its own, every option open.
             std::array<bool, kBidOptions> open{};
             open.fill(true);
             return [v = bidView(deal(i), 0), i, open](const ThinkLimits& l) {
                 ExpertPolicy hinter(static_cast<std::uint64_t>(i) * 31 + 5);
                 bidHintFrom(hinter.chooseBid(v, &l), open, true);
             };
         },
         budget},
        {"review", 0,
         [&](int i) {
             return [h = hands[static_cast<std::size_t>(i) % hands.size()]](const ThinkLimits& l) { reviewHand(h, {}, &l); };
         },
         150},
    };

    std::printf("%-18s %5s %9s %11s %10s %11s\n", "thinking", "runs", "budget", "over first", "median ms", "worst ms");
    Thinking thinking;
    std::mt19937 rng(2026);
    for (const Kind& kind : kinds) {
        std::vector<double> ms;
        int overFirst = 0; // ended on its own before the stop came: nothing to measure
        for (int i = 0; i < runs; ++i) {
            std::atomic<bool> begun{false};
            std::atomic<bool> finished{false};
            const Thinking::Work work = kind.make(i);
            const Thinking::Id id = thinking.start(
                [&](const ThinkLimits& l) {
                    begun = true;
                    work(l);
                    finished = true;
                },
                kind.budgetMs);
            while (!begun)
                std::this_thread::yield();
            const int wait = std::uniform_int_distribution<int>(2, std::max(3, kind.stopBeforeMs * 4 / 5))(rng);
            std::this_thread::sleep_for(std::chrono::milliseconds(wait));
            const bool early = finished;
            const Clock::time_point stopped = Clock::now();
            thinking.stop(id);
            thinking.waitIdle();
            const double took = msSince(stopped);
            if (early) {
                ++overFirst;
                continue;
            }
            ms.push_back(took);
        }
        std::sort(ms.begin(), ms.end());
        const double median = ms.empty() ? 0 : ms[ms.size() / 2];
        const double worst = ms.empty() ? 0 : ms.back();
        const std::string budgetText = kind.budgetMs > 0 ? std::to_string(kind.budgetMs) + " ms" : "none";
        std::printf("%-18s %5zu %9s %11d %10.2f %11.2f\n", kind.name, ms.size(), budgetText.c_str(), overFirst, median, worst);
    }
    std::printf("(the stop is asked at random within the first four fifths of the budget, or of 150 ms for the review;\n"
                " the time runs from the stop to the worker being idle; the goal is 50 ms at most)\n");
    done = true;
    if (other.joinable())
        other.join();
}
