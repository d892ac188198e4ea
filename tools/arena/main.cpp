// orvane-arena: whole matches between two seats on every core; seats change places every
// match, and each match is seeded from (seed, index) so the figures do not depend on threads.
// With --duplicate, matches 2k and 2k+1 play the same deals, the seats swapped.
#include "ai/match.h"
#include "game/handrecords.h"
#include "tools/arena/options.h"
#include "tools/arena/seats.h"
#include "tools/arena/tally.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace orvane;
using namespace orvane::arena;

// Spreads neighbouring inputs over all 64 bits. Unsigned arithmetic wraps by definition, and each
// step can be undone, so two different inputs never give the same output.
std::uint64_t splitMix(std::uint64_t x)
{
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

struct Played {
    MatchRecord record;
    // The seat that side A took, 0 or 1; the record's winner is a seat too, so this is needed to
    // turn it into a side.
    int seatOfA = 0;
    std::array<std::vector<DecisionRecord>, 2> decisions; // by side
    // Empty when the match was played to its end.
    std::string error;
};

Played playOne(const Options& o, int index)
{
    Played out;
    // A duplicate pair shares its deals and its seats' seeds; only the places change.
    const int round = o.duplicate ? index / 2 : index;
    // The round is mixed before it meets the seed. With a plain xor, seed 1 with round 2 and seed
    // 2 with round 1 would both give 3 and play the same match.
    const std::uint64_t matchSeed = splitMix(o.seed ^ splitMix(static_cast<std::uint64_t>(round)));
    // A negative budget for a side means that none was set and the shared one applies; 0 is kept
    // as a value of its own.
    const SeatSettings settingsA{o.samples, o.budgetMsA >= 0 ? o.budgetMsA : o.budgetMs, o.planA, o.setA};
    const SeatSettings settingsB{o.samples, o.budgetMsB >= 0 ? o.budgetMsB : o.budgetMs, o.planB, o.setB};
    MeasuredSeat a(o.a, splitMix(matchSeed + 1), settingsA);
    MeasuredSeat b(o.b, splitMix(matchSeed + 2), settingsB);
    // Side A sits in seat 0 in even matches and in seat 1 in odd ones. With duplicates, matches 6
    // and 7 are both round 3 and differ only in this.
    out.seatOfA = index % 2;
    std::array<Policy*, 2> seats{&a, &b};
    if (out.seatOfA == 1)
        std::swap(seats[0], seats[1]);
    // An exception that left a worker thread would end the whole program, so it is carried back as
    // text and reported after the join.
    try {
        out.record = playMatch(seats, MatchRules{o.table, o.target}, matchSeed);
    } catch (const std::exception& e) {
        out.error = "match " + std::to_string(index) + ": " + e.what();
    }
    // Taken from a and b, not from the swapped seats, so index 0 is side A wherever it sat.
    out.decisions = {a.decisions(), b.decisions()};
    return out;
}

// Every match in one file of hand records; seat 0 sits in the local place, and a comment
// before each match says who sat where.
bool writeRecords(const Options& o, const std::vector<Played>& results)
{
    std::FILE* out = std::fopen(o.records.c_str(), "w");
    if (!out) {
        std::fprintf(stderr, "orvane-arena: cannot write %s\n", o.records.c_str());
        return false;
    }
    bool ok = true;
    for (std::size_t i = 0; i < results.size() && ok; ++i) {
        const Played& p = results[i];
        HandRecords records;
        records.table = o.table;
        records.localName = "seat 0";
        records.opponentName = "seat 1";
        records.hands = p.record.hands;
        std::string text = writeHandRecords(records);
        if (i > 0)
            text = text.substr(text.find("\nhand ")); // one head for the whole file
        const std::string& seat0 = p.seatOfA == 0 ? o.a : o.b;
        const std::string& seat1 = p.seatOfA == 0 ? o.b : o.a;
        // The note starts with a newline but ends without one, because the text that follows
        // begins with the newline before "hand".
        const std::string note = "\n# match " + std::to_string(i + 1) + ": seat 0 " + seat0 + ", seat 1 " + seat1;
        if (i > 0)
            text = note + text;
        else
            text.insert(text.find("\nhand "), note);
        ok = std::fputs(text.c_str(), out) >= 0;
    }
    // fclose comes first in the condition so that the file is closed even after a failed write. It
    // can fail by itself when the buffered rest does not fit on the disk.
    if (std::fclose(out) != 0 || !ok) {
        std::fprintf(stderr, "orvane-arena: cannot write %s\n", o.records.c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    const Parsed parsed = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (parsed.help) {
        std::fputs(parsed.message.c_str(), stdout);
        return 0;
    }
    if (!parsed.options) {
        std::fprintf(stderr, "orvane-arena: %s\n%s", parsed.message.c_str(), kUsage);
        return 2;
    }
    const Options o = *parsed.options;
    // hardware_concurrency may return 0 when the count is unknown, and at least one thread is
    // needed to play anything.
    const int threads = o.threads > 0 ? o.threads : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));

    // Sized before the threads start and never resized, so each worker can write its own slot
    // without a lock.
    std::vector<Played> results(static_cast<std::size_t>(o.matches));
    std::atomic<int> next{0};
    std::atomic<int> done{0};
    std::mutex progress;
    const auto work = [&] {
        // The atomic increment hands each index to one thread only. A thread stops at the first
        // index past the end, so quick threads simply play more matches.
        for (int i = next++; i < o.matches; i = next++) {
            results[static_cast<std::size_t>(i)] = playOne(o, i);
            const int d = ++done;
            if (d % 10 == 0 || d == o.matches) {
                const std::lock_guard lock(progress);
                std::fprintf(stderr, "played %d of %d matches\n", d, o.matches);
            }
        }
    };
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back(work);
    for (std::thread& t : pool)
        t.join();

    Tally tally;
    // Read in index order after the join, so the figures and the first error reported do not
    // depend on which match finished first.
    for (std::size_t i = 0; i < results.size(); ++i) {
        const Played& p = results[i];
        if (!p.error.empty()) {
            std::fprintf(stderr, "orvane-arena: %s\n", p.error.c_str());
            return 1;
        }
        tally.add(p.record, p.seatOfA, {&p.decisions[0], &p.decisions[1]});
        // A pair is complete at its odd index, when its partner stands just before it.
        if (o.duplicate && i % 2 == 1) {
            const Played& first = results[i - 1];
            // If A sat in seat 1 and seat 1 won, the side is 0, meaning A.
            const auto sideOf = [](const Played& m) { return m.record.winner == m.seatOfA ? 0 : 1; };
            tally.addPair(sideOf(first), sideOf(p));
        }
    }
    if (!o.records.empty() && !writeRecords(o, results))
        return 1;
    std::printf("%s\n", summary(tally, o.a, o.b).c_str());
    return 0;
}
