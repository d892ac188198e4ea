// How fast the exact solver settles a whole hand: two hands of ten dealt at random, solved
// from the first lead with every card known, one core. The figure that search work is
// weighed against (a sampling decision solves many such deals, most of them shorter).
#include "ai/cardmask.h"
#include "ai/hidden.h"
#include "ai/solver.h"
#include "rules/cards.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace orvane;

struct Figures {
    std::vector<double> us;
    std::uint64_t nodes = 0;
};

void print(const char* what, Figures& f)
{
    std::vector<double>& us = f.us;
    std::sort(us.begin(), us.end());
    double total = 0;
    for (double u : us)
        total += u;
    const auto at = [&us](double q) { return us[std::min(us.size() - 1, static_cast<std::size_t>(q * static_cast<double>(us.size())))]; };
    std::printf("solver %-24s median %8.1f us   p99 %8.1f us   max %8.1f us   %8.0f deals/s   %6.0f nodes/deal   over %zu deals\n",
                what, at(0.5), at(0.99), us.back(), 1e6 * static_cast<double>(us.size()) / total,
                static_cast<double>(f.nodes) / static_cast<double>(us.size()), us.size());
}

} // namespace

int main(int argc, char** argv)
{
    int deals = 2000;
    if (argc > 1)
        deals = std::max(1, std::atoi(argv[1]));
    std::mt19937_64 rng(2026);
    // A fresh solver for each deal (no table left from the last), and one kept across deals
    // as a sampling decision keeps it.
    Figures fresh, kept;
    Solver keptSolver(16);
    int checksum = 0;
    for (int i = 0; i < deals; ++i) {
        const CardMask a = drawCards(kAllCards, 10, rng);
        const CardMask b = drawCards(kAllCards & ~a, 10, rng);
        const int trump = i % 5;
        {
            Solver solver(16);
            const auto start = std::chrono::steady_clock::now();
            checksum += solver.solve(a, b, 0, 0, trump);
            fresh.us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
            fresh.nodes += solver.nodes();
        }
        const std::uint64_t before = keptSolver.nodes();
        const auto start = std::chrono::steady_clock::now();
        checksum -= keptSolver.solve(a, b, 0, 0, trump);
        kept.us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        kept.nodes += keptSolver.nodes() - before;
    }
    print("10 cards, fresh table", fresh);
    print("10 cards, table kept", kept);
    // Both solvers must agree on every deal.
    if (checksum != 0)
        std::printf("solver disagreement: %d\n", checksum);
    return checksum == 0 ? 0 : 1;
}
