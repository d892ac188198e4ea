// Adding up matches, and the interval and figures of the arena's report.
#include "tools/arena/tally.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace orvane::arena {

void Tally::add(const MatchRecord& match, int seatOfA)
{
    const auto side = [seatOfA](int seat) { return static_cast<std::size_t>(seat == seatOfA ? 0 : 1); };
    const auto sideOf = [&](std::optional<Seat> seat) { return side(static_cast<int>(seat.value_or(Seat::Local))); };
    ++matches;
    ++wins[side(match.winner)];
    for (const HandRecord& h : match.hands) {
        ++hands;
        points[sideOf(h.scorer)] += h.points;
        ++held[sideOf(h.holder)];
        if (h.scorer == h.holder)
            ++made[sideOf(h.holder)];
    }
}

std::pair<double, double> wilson(int wins, int n)
{
    if (n <= 0)
        return {0.0, 1.0};
    constexpr double z = 1.96;
    const double p = static_cast<double>(wins) / n;
    const double denom = 1 + z * z / n;
    const double centre = (p + z * z / (2.0 * n)) / denom;
    const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4.0 * n * n)) / denom;
    return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

std::string summary(const Tally& t, const std::string& a, const std::string& b)
{
    const auto [low, high] = wilson(t.wins[0], t.matches);
    const double hands = std::max(1, t.hands);
    char line[512];
    std::snprintf(line, sizeof line,
                  "%s won %d of %d matches (%.1f%%, 95%% CI %.1f%%-%.1f%%); points per hand: %s (a) %.1f, %s (b) %.1f; "
                  "contracts made/held: a %d/%d, b %d/%d",
                  a.c_str(), t.wins[0], t.matches, 100.0 * t.wins[0] / std::max(1, t.matches), 100 * low, 100 * high,
                  a.c_str(), static_cast<double>(t.points[0]) / hands, b.c_str(), static_cast<double>(t.points[1]) / hands,
                  t.made[0], t.held[0], t.made[1], t.held[1]);
    std::string out = line;
    if (!t.expertTimes.empty()) {
        std::vector<double> times = t.expertTimes;
        const auto mid = times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2);
        std::nth_element(times.begin(), mid, times.end());
        const double median = *mid;
        const double most = *std::max_element(times.begin(), times.end());
        std::snprintf(line, sizeof line, "; expert decision time: median %.1f ms, max %.1f ms over %zu decisions", median,
                      most, times.size());
        out += line;
    }
    return out;
}

} // namespace orvane::arena
