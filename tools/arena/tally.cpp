// Adding up matches, and the interval and figures of the arena's report.
#include "tools/arena/tally.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace orvane::arena {

// Adds finished matches into counts kept by side, then turns those counts into the report.
// Tally::add changes seat numbers into sides and uses the hand number in each decision record to
// find the hand it belongs to, comparing the tricks expected with those taken. A Calibration keeps
// a sum and a count for each kind of decision, with the DecisionKind value as index, so that enum
// must keep running from 0 to 2 in step with the arrays. summary only reads the tally.
void Calibration::add(DecisionKind kind, double error)
{
    sum[static_cast<std::size_t>(kind)] += error;
    ++count[static_cast<std::size_t>(kind)];
}

double Calibration::mean() const
{
    // Pools all decisions instead of averaging the three means: sums 3, -1 and 2 over counts 2, 1
    // and 5 give 4 / 8 = 0.5. With no decisions it gives 0.
    return total() == 0 ? 0.0 : (sum[0] + sum[1] + sum[2]) / total();
}

double Calibration::mean(DecisionKind kind) const
{
    const auto k = static_cast<std::size_t>(kind);
    return count[k] == 0 ? 0.0 : sum[k] / count[k];
}

namespace {

// Whether a bid's estimate speaks of tricks the hand then saw: a bid that became the
// contract, or a pass over the opponent's bid (the tricks in defence).
bool bidEstimateCounts(const HandRecord& h, int seat, Bid bid)
{
    const Seat me = seat == 0 ? Seat::Local : Seat::Opponent;
    // Level 0 is a pass. A real bid counts only if it stood as the final contract; one that was
    // outbid or replaced foresaw tricks in a contract that was not played.
    if (bid.level != 0)
        return h.holder == me && h.contract.level == bid.level && h.contract.suit == bid.suit;
    // A pass counts only for the second to speak, after a real bid by the opponent, who then held
    // the contract.
    return h.firstBidder != me && h.holder != me && h.words[at(other(me))].value_or(Bid{}).level != 0;
}

} // namespace

void Tally::add(const MatchRecord& match, int seatOfA, const std::array<const std::vector<DecisionRecord>*, 2>& decisions)
{
    // With seatOfA 1, seat 1 is side 0 and seat 0 is side 1. sideOf casts a Seat to an int, so it
    // relies on Local being 0, as bidEstimateCounts also takes it to be.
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
        const std::optional<Bid> answer = h.words[at(other(h.firstBidder))];
        // The opener kept the contract and the reply was a pass. A hand with no reply recorded is
        // not counted.
        if (h.holder == h.firstBidder && answer && answer->level == 0) {
            ++openedHeld[sideOf(h.holder)];
            if (h.scorer == h.holder)
                ++openedMade[sideOf(h.holder)];
        }
    }
    for (std::size_t s = 0; s < 2; ++s) {
        if (decisions[s] == nullptr)
            continue;
        // decisions is indexed by side but tricksWon by seat, so the side's seat is worked out for
        // this match.
        const int seat = s == 0 ? seatOfA : 1 - seatOfA;
        for (const DecisionRecord& r : *decisions[s]) {
            // A decision with no estimate adds nothing, not even its time, so seats that give none
            // get no timing line in the summary.
            if (!r.expectedTricks)
                continue;
            estimates[s] = true;
            times[s].push_back(r.ms);
            // The time has been kept by now, so a record whose hand is not in the match counts for
            // the timing but not for the calibration. The same holds for bids dropped by the next
            // test.
            if (r.hand < 0 || r.hand >= static_cast<int>(match.hands.size()))
                continue;
            const HandRecord& h = match.hands[static_cast<std::size_t>(r.hand)];
            if (r.kind == DecisionKind::Bid && !bidEstimateCounts(h, seat, r.bid))
                continue;
            // Positive means too hopeful: 7.5 expected and 6 taken gives +1.5.
            const double error = *r.expectedTricks - h.tricksWon[static_cast<std::size_t>(seat)];
            calibration[s].add(r.kind, error);
            const std::optional<Bid> answer = h.words[at(other(h.firstBidder))];
            // Bids that did not become the contract are already gone, so an opener's bid answered
            // by a pass is an opening let stand.
            if (r.kind == DecisionKind::Bid && h.firstBidder == (seat == 0 ? Seat::Local : Seat::Opponent) && answer && answer->level == 0)
                openedCalibration[s].add(r.kind, error);
        }
    }
}

// Both arguments are side numbers, since summary reads index 0 as a. The seats swap between the
// two matches, so seat numbers would mix the sides up. Split pairs are not stored; summary gets
// them by subtraction.
void Tally::addPair(int winnerFirst, int winnerSecond)
{
    ++pairs;
    if (winnerFirst == winnerSecond)
        ++pairsWonBoth[static_cast<std::size_t>(winnerFirst)];
}

std::pair<double, double> wilson(int wins, int n)
{
    // With no matches nothing is known, so the interval is the whole range.
    if (n <= 0)
        return {0.0, 1.0};
    constexpr double z = 1.96;
    const double p = static_cast<double>(wins) / n;
    const double denom = 1 + z * z / n;
    // The centre is pulled from p towards one half, more so when n is small. For 60 wins in 100 it
    // is about 0.596 and the half width about 0.094, giving roughly 50.2% to 69.1%.
    const double centre = (p + z * z / (2.0 * n)) / denom;
    // 4.0 comes first so that n * n is worked out in double and cannot overflow an int.
    const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4.0 * n * n)) / denom;
    return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

std::string summary(const Tally& t, const std::string& a, const std::string& b)
{
    const auto [low, high] = wilson(t.wins[0], t.matches);
    // At least 1, so that an empty tally prints zeros instead of dividing by zero.
    const double hands = std::max(1, t.hands);
    char line[512];
    std::snprintf(line, sizeof line,
                  "%s won %d of %d matches (%.1f%%, 95%% CI %.1f%%-%.1f%%); points per hand: %s (a) %.1f, %s (b) %.1f; "
                  "contracts made/held: a %d/%d, b %d/%d",
                  a.c_str(), t.wins[0], t.matches, 100.0 * t.wins[0] / std::max(1, t.matches), 100 * low, 100 * high,
                  a.c_str(), static_cast<double>(t.points[0]) / hands, b.c_str(), static_cast<double>(t.points[1]) / hands,
                  t.made[0], t.held[0], t.made[1], t.held[1]);
    std::string out = line;
    if (t.pairs > 0) {
        std::snprintf(line, sizeof line,
                      "\nduplicate: %d deal sequences played both ways round: a won both %d, b won both %d, split %d",
                      t.pairs, t.pairsWonBoth[0], t.pairsWonBoth[1], t.pairs - t.pairsWonBoth[0] - t.pairsWonBoth[1]);
        out += line;
    }
    const std::array<const std::string*, 2> names{&a, &b};
    for (std::size_t s = 0; s < 2; ++s) {
        if (t.times[s].empty())
            continue;
        // A copy, because nth_element reorders its range and the tally is const.
        std::vector<double> times = t.times[s];
        // For an even count this is the upper of the two middle values: 1, 2, 3 and 9 ms give 3.
        const auto mid = times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2);
        std::nth_element(times.begin(), mid, times.end());
        const double median = *mid;
        const double most = *std::max_element(times.begin(), times.end());
        std::snprintf(line, sizeof line, "\n%s (%c) decision time: median %.1f ms, max %.1f ms over %zu decisions",
                      names[s]->c_str(), s == 0 ? 'a' : 'b', median, most, times.size());
        out += line;
    }
    for (std::size_t s = 0; s < 2; ++s) {
        const Calibration& c = t.calibration[s];
        // Tests the flag and not the count, so a seat whose estimates were all left out still gets
        // its line, over 0 estimates.
        if (!t.estimates[s])
            continue;
        std::snprintf(line, sizeof line,
                      "\n%s (%c) hint calibration, mean of expected - taken tricks: %+.2f over %d estimates "
                      "(bids %+.2f over %d, discards %+.2f over %d, cards %+.2f over %d)",
                      names[s]->c_str(), s == 0 ? 'a' : 'b', c.mean(), c.total(), c.mean(DecisionKind::Bid),
                      c.count[0], c.mean(DecisionKind::Discard), c.count[1], c.mean(DecisionKind::Card), c.count[2]);
        out += line;
    }
    // An opening the opponent lets stand is one it chose to defend: its share made says how
    // that choice goes, not how honest the opener's count is (the calibration says that).
    std::snprintf(line, sizeof line, "\nopenings let stand, made/held: a %d/%d, b %d/%d", t.openedMade[0], t.openedHeld[0],
                  t.openedMade[1], t.openedHeld[1]);
    out += line;
    for (std::size_t s = 0; s < 2; ++s) {
        const Calibration& c = t.openedCalibration[s];
        if (c.total() == 0)
            continue;
        // No line break at the start: this continues the line on openings.
        std::snprintf(line, sizeof line, "; %c's estimate - taken %+.2f over %d", s == 0 ? 'a' : 'b', c.mean(), c.total());
        out += line;
    }
    return out;
}

} // namespace orvane::arena
