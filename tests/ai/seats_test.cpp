// The seats in play: the Classic seat is the classic computer card for card and draw for
// draw; Expert, reader, pimc and Random never play a card the rules check refuses; Expert decides from
// what it has seen and nothing else.
#include "ai/computer.h"
#include "ai/expert.h"
#include "ai/expert_pimc.h"
#include "ai/match.h"
#include "ai/policies.h"
#include "ai/reader.h"
#include "rules/cards.h"
#include "rules/rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>

namespace orvane {
namespace {

TEST(ClassicSeat, PlaysAndBidsAsTheClassicComputer)
{
    constexpr std::uint64_t kSeed = 31;
    int contracts = 0;
    for (const char* other : {"random", "expert"}) {
        ClassicPolicy classic(kSeed);
        std::unique_ptr<Policy> opponent;
        if (std::string(other) == "expert")
            opponent = std::make_unique<ExpertPolicy>(3, ExpertSettings{4, 4, 4, /*budgetMs*/ 0});
        else
            opponent = std::make_unique<RandomPolicy>(3);
        std::mt19937_64 draws(kSeed); // the Classic seat's own random source, repeated
        for (int m = 0; m < (std::string(other) == "expert" ? 3 : 25); ++m) {
            const int classicSeat = m % 2;
            std::array<Policy*, 2> seats{&classic, opponent.get()};
            if (classicSeat == 1)
                std::swap(seats[0], seats[1]);
            const MatchRecord match = playMatch(seats, MatchRules{}, static_cast<std::uint64_t>(m) + 1000);
            for (const HandRecord& h : match.hands) {
                const auto c = static_cast<std::size_t>(classicSeat);
                // Bids only when it must, a drawn level in no trumps; the kitty stays out.
                const Bid mine = h.words[c].value_or(Bid{});
                const Bid theirs = h.words[1 - c].value_or(Bid{});
                if (static_cast<int>(h.firstBidder) != classicSeat && theirs.level == 0) {
                    EXPECT_EQ(mine.level, ClassicPolicy::drawLevel(draws));
                    EXPECT_EQ(mine.suit, kNoTrumps);
                    ++contracts;
                } else {
                    EXPECT_EQ(mine.level, 0);
                }
                if (static_cast<int>(*h.holder) == classicSeat) {
                    EXPECT_FALSE(h.kittyTaken);
                }
                // Its ten dealt cards, in the order dealt, through the fixed rule.
                std::vector<int> hand = h.deal.hands[c];
                for (const Trick& t : h.tricks) {
                    const bool leads = static_cast<int>(t.leader) == classicSeat;
                    const int played = leads ? t.led : t.second;
                    const ComputerChoice choice = leads ? computerLead(hand, h.contract.suit)
                                                        : computerFollow(hand, t.led, h.contract.suit);
                    ASSERT_EQ(played, hand[static_cast<std::size_t>(choice.index)]);
                    hand.erase(hand.begin() + choice.index);
                }
            }
        }
    }
    EXPECT_GT(contracts, 0);
}

TEST(Seats, ExpertAndRandomOnlyPlayLegalCards)
{
    // The match checks every card against the rules check and throws on a refusal.
    struct Case {
        const char* a;
        const char* b;
        int matches;
    };
    const Case cases[] = {{"expert", "random", 6}, {"expert", "classic", 6}, {"expert", "expert", 3},
                          {"expert", "pimc", 3},   {"pimc", "random", 3},     {"reader", "expert", 2},
                          {"random", "random", 60}};
    int decisions = 0;
    for (const Case& c : cases) {
        for (int m = 0; m < c.matches; ++m) {
            const auto make = [](const std::string& kind, std::uint64_t seed) -> std::unique_ptr<Policy> {
                if (kind == "expert")
                    return std::make_unique<ExpertPolicy>(seed, ExpertSettings{6, 4, 4, /*budgetMs*/ 0});
                if (kind == "reader")
                    return std::make_unique<reader::ReaderPolicy>(seed, reader::ReaderSettings{6, 4, 4, /*budgetMs*/ 0});
                if (kind == "pimc")
                    return std::make_unique<PimcPolicy>(seed, PimcSettings{6, 4, 4});
                if (kind == "classic")
                    return std::make_unique<ClassicPolicy>(seed);
                return std::make_unique<RandomPolicy>(seed);
            };
            const auto a = make(c.a, static_cast<std::uint64_t>(m) * 2 + 1);
            const auto b = make(c.b, static_cast<std::uint64_t>(m) * 2 + 2);
            MatchRecord match;
            ASSERT_NO_THROW(match = playMatch({a.get(), b.get()}, MatchRules{1 + m % 3, 500}, static_cast<std::uint64_t>(m) + 77))
                << c.a << " against " << c.b;
            decisions += static_cast<int>(match.hands.size()) * 22;
        }
    }
    EXPECT_GT(decisions, 2000);
}

// A seat that passes or bids 7 no trumps when it must, then plays a fixed list of cards.
class ScriptedSeat : public Policy {
public:
    explicit ScriptedSeat(std::vector<int> script) : m_script(std::move(script)) {}
    Bid bid(const SeatView& v) override
    {
        return !v.bidsFirst && v.opponentBid && v.opponentBid->level == 0 ? Bid{7, kNoTrumps} : Bid{};
    }
    std::vector<int> discard(const SeatView& v) override { return v.kitty; }
    int card(const SeatView& v) override
    {
        for (const int c : m_script)
            if (std::find(v.hand.begin(), v.hand.end(), c) != v.hand.end())
                return c;
        return v.hand.front();
    }
    bool takesKitty() const override { return false; }
    bool followsRules() const override { return false; }
    std::string_view name() const override { return "scripted"; }

private:
    std::vector<int> m_script;
};

// Expert's choices, with how many cards the opponent had shown when each was made.
class Recorder : public ExpertPolicy {
public:
    using ExpertPolicy::ExpertPolicy;
    std::vector<std::pair<int, int>> cards; // (opponent cards seen, card)
    std::vector<int> bids;
    std::vector<double> estimates;
    Bid bid(const SeatView& v) override
    {
        const Bid b = ExpertPolicy::bid(v);
        bids.push_back(optionOf(b));
        return b;
    }
    int card(const SeatView& v) override
    {
        const CardDecision d = chooseCard(v);
        const auto seen = std::count_if(v.played.begin(), v.played.end(), [](const PlayedCard& p) { return !p.mine; });
        cards.push_back({static_cast<int>(seen), d.card});
        estimates.push_back(d.expectedTricks);
        EXPECT_GE(d.expectedTricks, v.tricksMine);
        EXPECT_LE(d.expectedTricks, v.tricksMine + static_cast<double>(v.hand.size()));
        return d.card;
    }
};

TEST(Seats, ExpertIgnoresTheCardsItCannotSee)
{
    constexpr int kShown = 3; // the opponent's cards that stay the same in both deals
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        const Deal a = dealCards(seed);
        // Deal b: the same hand for the Expert, the opponent's first three cards and the
        // kitty as they were; the opponent's seven others come from what sat out.
        Deal b = a;
        std::vector<int> rest;
        for (int c = kFirstCode; c <= kLastCode; ++c) {
            const bool seen = std::find(a.hands[0].begin(), a.hands[0].end(), c) != a.hands[0].end() ||
                              std::find(a.hands[1].begin(), a.hands[1].begin() + kShown, c) != a.hands[1].begin() + kShown ||
                              std::find(a.kitty.begin(), a.kitty.end(), c) != a.kitty.end();
            if (!seen)
                rest.push_back(c);
        }
        std::mt19937_64 shuffle(seed);
        std::shuffle(rest.begin(), rest.end(), shuffle);
        b.hands[1].resize(kShown);
        b.hands[1].insert(b.hands[1].end(), rest.begin(), rest.begin() + 10 - kShown);
        ASSERT_NE(a.hands[1], b.hands[1]);

        std::array<std::vector<std::pair<int, int>>, 2> cards;
        std::array<std::vector<int>, 2> bids;
        std::array<std::vector<double>, 2> estimates;
        for (int d = 0; d < 2; ++d) {
            const Deal& deal = d == 0 ? a : b;
            Recorder expert(99, ExpertSettings{8, 6, 6, /*budgetMs*/ 0});
            ScriptedSeat opponent(deal.hands[1]);
            playHand({&expert, &opponent}, MatchRules{}, static_cast<int>(seed % 2), deal);
            for (std::size_t i = 0; i < expert.cards.size(); ++i)
                if (expert.cards[i].first <= kShown) {
                    cards[static_cast<std::size_t>(d)].push_back(expert.cards[i]);
                    estimates[static_cast<std::size_t>(d)].push_back(expert.estimates[i]);
                }
            bids[static_cast<std::size_t>(d)] = expert.bids;
        }
        EXPECT_EQ(bids[0], bids[1]);
        EXPECT_GE(cards[0].size(), 3u);
        EXPECT_EQ(cards[0], cards[1]);
        EXPECT_EQ(estimates[0], estimates[1]);
    }
}

TEST(Seats, ExpertDecisionsCarryEstimates)
{
    ExpertPolicy expert(4, ExpertSettings{8, 8, 8, /*budgetMs*/ 0});
    for (std::uint64_t seed = 0; seed < 10; ++seed) {
        const Deal deal = dealCards(seed);
        SeatView v;
        v.hand = deal.hands[0];
        v.bidsFirst = true;
        const BidDecision bid = expert.chooseBid(v);
        ASSERT_EQ(bid.contracts.size(), 25u);
        for (const ContractEstimate& e : bid.contracts) {
            EXPECT_GE(e.makeChance, 0.0);
            EXPECT_LE(e.makeChance, 1.0);
            EXPECT_GE(e.expectedTricks, 0.0);
            EXPECT_LE(e.expectedTricks, 10.0);
        }
        // Holding a contract, six of the sixteen cards go, and the estimate is of ten tricks.
        v.hand.insert(v.hand.end(), deal.kitty.begin(), deal.kitty.end());
        v.kitty = deal.kitty;
        v.holdsContract = true;
        v.level = 7;
        v.trump = static_cast<int>(seed % 5);
        const DiscardDecision d = expert.chooseDiscard(v);
        ASSERT_EQ(d.discards.size(), 6u);
        for (const int c : d.discards)
            EXPECT_NE(std::find(v.hand.begin(), v.hand.end(), c), v.hand.end());
        EXPECT_GE(d.expectedTricks, 0.0);
        EXPECT_LE(d.expectedTricks, 10.0);
    }
}

} // namespace
} // namespace orvane
