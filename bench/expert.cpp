// The Expert's thinking time per decision (lead, follow, discard, bid), median and most,
// over many random positions: each played into from a random deal by random legal cards.
// With --busy a second thread keeps the other core at work meanwhile, as a build would.
#include "ai/expert.h"
#include "ai/hidden.h"
#include "ai/match.h"
#include "ai/solver.h"
#include "rules/cards.h"
#include "rules/rules.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace orvane;

// Samples of one kind of decision, in milliseconds and in the order measured, until main sorts
// them in place for the report.
struct Times {
    const char* kind;
    std::vector<double> ms;
};

// Runs f once and adds one sample. The steady clock keeps a change of the system time from
// distorting it.
template <typename F>
void timeIt(Times& t, F&& f)
{
    const auto start = std::chrono::steady_clock::now();
    f();
    t.ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
}

// The view must leave at least one playable card: the distribution's upper bound is size() - 1,
// which would wrap on an empty list.
int randomCard(const SeatView& v, std::mt19937_64& rng)
{
    const std::vector<int> ok = playableCards(v);
    return ok[std::uniform_int_distribution<std::size_t>(0, ok.size() - 1)(rng)];
}

// Seat 0's view after `tricks` tricks of random play, the Expert holding a `trump` contract.
SeatView position(const Deal& deal, int trump, int tricks, bool follow, std::mt19937_64& rng)
{
    // Played from a copy, because main builds two positions from the same deal.
    std::array<std::vector<int>, 2> hands = deal.hands;
    SeatView v;
    v.trump = trump;
    v.level = 7;
    v.holdsContract = true;
    v.tricksNeeded = 7;
    int leader = 0;
    // With follow there is one extra pass that stops after the opponent's lead: tricks = 3 plays
    // passes 0 to 2 in full, and pass 3 adds a single card. Seat 1 leads it whoever won the trick
    // before.
    for (int t = 0; t < tricks + (follow ? 1 : 0); ++t) {
        const bool last = t == tricks;
        if (last)
            leader = 1;
        std::vector<int> trick;
        for (int k = 0; k < (last ? 1 : 2); ++k) {
            const int seat = k == 0 ? leader : 1 - leader;
            SeatView s;
            s.hand = hands[static_cast<std::size_t>(seat)];
            s.trump = trump;
            s.trick = trick;
            const int c = randomCard(s, rng);
            std::erase(hands[static_cast<std::size_t>(seat)], c);
            trick.push_back(c);
            v.played.push_back({c, seat == 0});
        }
        if (last) {
            v.trick = trick;
            break;
        }
        // trickWinner answers in terms of led or not, so it is turned back into a seat: if seat 1
        // led and the led card lost, the winner is 1 - 1 = 0.
        const int winner = trickWinner(trick[0], trick[1], trump) == Winner::Led ? leader : 1 - leader;
        (winner == 0 ? v.tricksMine : v.tricksTheirs) += 1;
        leader = winner;
    }
    if (!follow && leader == 1) {
        // The opponent won the last trick: let it lead, and answer.
        SeatView s;
        s.hand = hands[1];
        s.trump = trump;
        const int c = randomCard(s, rng);
        std::erase(hands[1], c);
        v.played.push_back({c, false});
        v.trick = {c};
    }
    // Taken last, once every card seat 0 played has been erased.
    v.hand = hands[0];
    return v;
}

} // namespace

int main(int argc, char** argv)
{
    int positions = 300;
    bool busy = false;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--busy")
            busy = true;
        else
            positions = std::max(1, std::atoi(argv[i]));
    }
    std::atomic<bool> done{false};
    std::thread other;
    if (busy)
        other = std::thread([&done] {
            // Solves random deals until the measurement ends.
            Solver solver(16);
            std::mt19937_64 rng(7);
            // Tested only between solves, so the join in main may wait for one solve to finish.
            while (!done) {
                const CardMask a = drawCards(kAllCards, 10, rng);
                solver.solve(a, drawCards(kAllCards & ~a, 10, rng), 0, 0, static_cast<int>(rng() % 5));
            }
        });
    ExpertPolicy expert(12345);
    std::mt19937_64 rng(2026);
    Times lead{"lead", {}}, follow{"follow", {}}, discard{"discard", {}}, bid{"bid", {}};
    for (int i = 0; i < positions; ++i) {
        const Deal deal = dealCards(static_cast<std::uint64_t>(i) * 7919 + 1);
        const int trump = i % 5;

        SeatView b;
        b.hand = deal.hands[0];
        b.bidsFirst = i % 3 == 0;
        // Here i % 3 is 1 or 2, so a real bid has level 8: i = 5 gives Bid{8, 1}.
        if (!b.bidsFirst)
            b.opponentBid = i % 3 == 1 ? Bid{} : Bid{6 + i % 3, (i / 3) % 5};
        timeIt(bid, [&] { expert.chooseBid(b); });

        SeatView d;
        d.hand = deal.hands[0];
        d.hand.insert(d.hand.end(), deal.kitty.begin(), deal.kitty.end());
        d.kitty = deal.kitty;
        d.trump = trump;
        d.level = 7;
        d.holdsContract = true;
        timeIt(discard, [&] { expert.chooseDiscard(d); });

        // Trumps cycle by 5 and trick counts by 9, so 45 positions in a row cover every pairing.
        const int tricks = i % 9;
        const SeatView l = position(deal, trump, tricks, false, rng);
        // The opponent may have won the last trick and led, which makes this a follow. Position 0
        // has no tricks played and seat 0 leads, so the lead list is never empty when the report
        // indexes it.
        timeIt(l.trick.empty() ? lead : follow, [&] { expert.chooseCard(l); });
        const SeatView f = position(deal, trump, tricks, true, rng);
        timeIt(follow, [&] { expert.chooseCard(f); });
    }
    done = true;
    if (other.joinable())
        other.join();
    for (Times* t : {&lead, &follow, &discard, &bid}) {
        std::vector<double>& ms = t->ms;
        std::sort(ms.begin(), ms.end());
        // For an even count this is the upper of the two middle samples: index 150 of 300.
        std::printf("expert %-8s median %7.2f ms   max %7.2f ms   over %zu positions\n", t->kind, ms[ms.size() / 2],
                    ms.back(), ms.size());
    }
    return 0;
}
