// The headless table: whole matches keep the rules of bidding, play and scoring, and a
// seat that breaks a rule stops the match with an error instead of being believed.
#include "ai/expert.h"
#include "ai/match.h"
#include "ai/policies.h"
#include "rules/cards.h"
#include "rules/rules.h"

#include <gtest/gtest.h>

#include <coroutine>
#include <functional>
#include <memory>
#include <string>

namespace orvane {
namespace {

std::unique_ptr<Policy> seat(const std::string& kind, std::uint64_t seed)
{
    if (kind == "classic")
        return std::make_unique<ClassicPolicy>(seed);
    if (kind == "expert")
        return std::make_unique<ExpertPolicy>(seed, ExpertSettings{4, 4, 4, /*budgetMs*/ 0});
    return std::make_unique<RandomPolicy>(seed);
}

void checkHand(const HandRecord& h, const MatchRules& rules, const std::array<int, 2>& before,
               const std::array<Policy*, 2>& seats)
{
    // The contract is the higher bid, held by whoever made it; the second bidder never
    // passes after a pass.
    ASSERT_TRUE(h.holder.has_value());
    const Seat holder = *h.holder;
    const Bid first = h.words[at(h.firstBidder)].value_or(Bid{});
    const Bid second = h.words[at(other(h.firstBidder))].value_or(Bid{});
    ASSERT_TRUE(first.level != 0 || second.level != 0);
    const Bid held = h.words[at(holder)].value_or(Bid{});
    EXPECT_EQ(optionOf(held), optionOf(h.contract));
    if (first.level != 0 && second.level != 0) {
        EXPECT_TRUE(bidHigher(second, first));
    }
    EXPECT_EQ(h.kittyTaken, seats[at(holder)]->takesKitty());

    // The holder leads, each taker leads the next trick, and the counts follow the tricks.
    ASSERT_EQ(h.tricks.size(), 10u);
    EXPECT_EQ(h.tricks.front().leader, holder);
    std::array<int, 2> taken{};
    for (std::size_t t = 0; t < h.tricks.size(); ++t) {
        const Trick& tr = h.tricks[t];
        if (t > 0) {
            EXPECT_EQ(tr.leader, h.tricks[t - 1].winner);
        }
        const bool ledWins = trickWinner(tr.led, tr.second, h.contract.suit) == Winner::Led;
        EXPECT_EQ(tr.winner, ledWins ? tr.leader : other(tr.leader));
        ++taken[at(tr.winner)];
    }
    EXPECT_EQ(taken, h.tricksWon);

    // Exactly one side scores: the holder when it made its level, else the defender.
    const bool made = h.tricksWon[at(holder)] >= h.contract.level;
    ASSERT_TRUE(h.scorer.has_value());
    const Seat scorer = *h.scorer;
    EXPECT_EQ(scorer, made ? holder : other(holder));
    EXPECT_EQ(h.points, price(rules.table, h.contract.level, h.contract.suit));
    EXPECT_GT(h.points, 0);
    EXPECT_EQ(h.scoresAfter[at(scorer)], before[at(scorer)] + h.points);
    EXPECT_EQ(h.scoresAfter[at(other(scorer))], before[at(other(scorer))]);
}

TEST(Match, WholeMatchesKeepTheRules)
{
    struct Case {
        std::string a, b;
        MatchRules rules;
        int matches;
    };
    const Case cases[] = {
        {"random", "random", {1, 500}, 40},  {"classic", "random", {2, 300}, 30}, {"random", "classic", {3, 1000}, 10},
        {"expert", "classic", {1, 500}, 3},  {"random", "expert", {2, 200}, 3},
    };
    for (const Case& c : cases) {
        for (int m = 0; m < c.matches; ++m) {
            SCOPED_TRACE(c.a + " against " + c.b + ", match " + std::to_string(m));
            const auto a = seat(c.a, 100 + static_cast<std::uint64_t>(m));
            const auto b = seat(c.b, 200 + static_cast<std::uint64_t>(m));
            const std::array<Policy*, 2> seats{a.get(), b.get()};
            const MatchRecord match = playMatch(seats, c.rules, static_cast<std::uint64_t>(m));
            ASSERT_FALSE(match.hands.empty());
            std::array<int, 2> scores{};
            for (std::size_t i = 0; i < match.hands.size(); ++i) {
                const HandRecord& h = match.hands[i];
                // The first seat bids first in the first hand, then the turn alternates.
                EXPECT_EQ(static_cast<int>(h.firstBidder), static_cast<int>(i % 2));
                // Nobody reached the target before the last hand.
                EXPECT_LT(std::max(scores[0], scores[1]), c.rules.target);
                checkHand(h, c.rules, scores, seats);
                scores = h.scoresAfter;
            }
            EXPECT_EQ(scores, match.scores);
            EXPECT_GE(match.scores[static_cast<std::size_t>(match.winner)], c.rules.target);
            EXPECT_LT(match.scores[static_cast<std::size_t>(1 - match.winner)], c.rules.target);
        }
    }
}

// A random seat with one decision replaced by a broken one.
class Cheat : public RandomPolicy {
public:
    std::function<Bid(const SeatView&)> bidHook;
    std::function<std::vector<int>(const SeatView&)> discardHook;
    std::function<int(const SeatView&)> cardHook;
    Cheat() : RandomPolicy(5) {}
    Bid bid(const SeatView& v) override { return bidHook ? bidHook(v) : RandomPolicy::bid(v); }
    std::vector<int> discard(const SeatView& v) override { return discardHook ? discardHook(v) : RandomPolicy::discard(v); }
    int card(const SeatView& v) override { return cardHook ? cardHook(v) : RandomPolicy::card(v); }
};

// A seat that keeps the views it is told at the end of each hand.
class Listener : public ClassicPolicy {
public:
    using ClassicPolicy::ClassicPolicy;
    void handOver(const SeatView& view) override { heard.push_back(view); }
    std::vector<SeatView> heard;
};

// Each seat hears every hand played out, from its own side; a seat taking over the match later
// hears the same hands again from the log.
TEST(Match, EverySeatHearsEachHandAndALaterSeatHearsThemRetold)
{
    Listener local(1);
    Listener opponent(2);
    const std::array<Policy*, 2> seats{&local, &opponent};
    Match match({1, 1000, BiddingOrder::InTurn, Seat::Local});
    for (std::uint64_t seed = 1; seed <= 4; ++seed)
        playHand(seats, match, dealCards(seed));
    ASSERT_EQ(local.heard.size(), 4u);
    ASSERT_EQ(opponent.heard.size(), 4u);
    for (std::size_t h = 0; h < 4; ++h) {
        const SeatView& mine = local.heard[h];
        const SeatView& theirs = opponent.heard[h];
        EXPECT_EQ(mine.played.size(), 20u);
        EXPECT_EQ(mine.opponentBid, theirs.ownBid);
        EXPECT_EQ(mine.ownBid, theirs.opponentBid);
        EXPECT_EQ(mine.bidsFirst, !theirs.bidsFirst);
    }

    Listener later(3);
    retellHands(match, Seat::Opponent, later);
    ASSERT_EQ(later.heard.size(), 4u);
    for (std::size_t h = 0; h < 4; ++h) {
        ASSERT_EQ(later.heard[h].played.size(), 20u);
        for (std::size_t i = 0; i < 20; ++i) {
            EXPECT_EQ(later.heard[h].played[i].card, opponent.heard[h].played[i].card);
            EXPECT_EQ(later.heard[h].played[i].mine, opponent.heard[h].played[i].mine);
        }
        EXPECT_EQ(later.heard[h].opponentBid, opponent.heard[h].opponentBid);
    }
}

TEST(Match, ABrokenSeatStopsTheMatch)
{
    struct Case {
        const char* what;
        std::function<void(Cheat&)> breakIt;
    };
    const Case cases[] = {
        {"passes even after a pass", [](Cheat& c) { c.bidHook = [](const SeatView&) { return Bid{}; }; }},
        {"bids an unknown contract", [](Cheat& c) { c.bidHook = [](const SeatView&) { return Bid{11, 0}; }; }},
        {"bids no higher than the first bid",
         [](Cheat& c) {
             c.bidHook = [](const SeatView&) { return Bid{6, kSpade}; };
         }},
        {"discards five", [](Cheat& c) {
             c.bidHook = [](const SeatView&) { return Bid{10, 0}; };
             c.discardHook = [](const SeatView& v) { return std::vector<int>(v.hand.begin(), v.hand.begin() + 5); };
         }},
        {"discards a card twice", [](Cheat& c) {
             c.bidHook = [](const SeatView&) { return Bid{10, 0}; };
             c.discardHook = [](const SeatView& v) { return std::vector<int>(6, v.hand.front()); };
         }},
        {"plays a card it does not hold", [](Cheat& c) { c.cardHook = [](const SeatView&) { return kFirstCode - 1; }; }},
        {"plays against the rules", [](Cheat& c) {
             c.cardHook = [](const SeatView& v) {
                 const std::vector<int> ok = playableCards(v);
                 for (const int h : v.hand)
                     if (std::find(ok.begin(), ok.end(), h) == ok.end())
                         return h;
                 return ok.front();
             };
         }},
    };
    for (const Case& c : cases) {
        Cheat cheat;
        c.breakIt(cheat);
        RandomPolicy fair(9);
        // Both seats in both places, over enough matches for the broken moment to come.
        EXPECT_THROW(
            {
                for (int m = 0; m < 20; ++m) {
                    playMatch({&cheat, &fair}, MatchRules{}, static_cast<std::uint64_t>(m));
                    playMatch({&fair, &cheat}, MatchRules{}, static_cast<std::uint64_t>(m));
                }
            },
            MatchError)
            << c.what;
    }
}

// Seats that answer later (the player at the window, the peer) are awaited: the loop stops at
// each decision and goes on from where it stood once the answer comes, to the same hand as
// seats that answer at once.
TEST(Match, TheLoopAwaitsSeatsThatAnswerLater)
{
    // A decision parked until the test hands it on.
    using Queue = std::vector<std::coroutine_handle<>>;
    struct Parked {
        Queue& queue;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> h) { queue.push_back(h); }
        void await_resume() const noexcept {}
    };
    struct Later : Player {
        PolicyPlayer now;
        Queue& queue;
        Later(Policy& p, Seat s, Queue& q) : now(p, s), queue(q) {}
        Task<Bid> word(const Match& m, Seat s) override
        {
            co_await Parked{queue};
            co_return co_await now.word(m, s);
        }
        Task<bool> takesKitty(const Match& m, Seat s) override
        {
            co_await Parked{queue};
            co_return co_await now.takesKitty(m, s);
        }
        Task<std::vector<int>> discard(const Match& m, Seat s) override
        {
            co_await Parked{queue};
            co_return co_await now.discard(m, s);
        }
        Task<Action> play(const Match& m, Seat s) override
        {
            co_await Parked{queue};
            co_return co_await now.play(m, s);
        }
    };
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        ExpertPolicy a(seed, ExpertSettings{4, 4, 4, 0});
        ClassicPolicy b(seed);
        const Deal deal = dealCards(seed);
        const HandRecord atOnce = playHand({&a, &b}, MatchRules{}, 0, deal);

        ExpertPolicy a2(seed, ExpertSettings{4, 4, 4, 0});
        ClassicPolicy b2(seed);
        Queue queue;
        Later local(a2, Seat::Local, queue);
        Later opponent(b2, Seat::Opponent, queue);
        Match match({1, 500, BiddingOrder::InTurn, Seat::Local});
        match.setFollowRule(Seat::Local, true);
        ASSERT_FALSE(match.apply(Action::dealOf(deal)));
        Umpire umpire;
        Task<> hand = playOn({&local, &opponent}, match, umpire);
        int waits = 0;
        while (!hand.done()) {
            ASSERT_EQ(queue.size(), 1u) << "the loop waits for one seat at a time";
            const std::coroutine_handle<> next = queue.back();
            queue.clear();
            ++waits;
            next.resume();
        }
        hand.result();
        EXPECT_EQ(match.hand().tricks.size(), atOnce.tricks.size()) << seed;
        EXPECT_EQ(match.hand().points, atOnce.points) << seed;
        EXPECT_EQ(match.hand().contract.level, atOnce.contract.level) << seed;
        EXPECT_GE(waits, 2 + 1 + 20) << "every word, the kitty and every card were awaited";
    }
}

} // namespace
} // namespace orvane
