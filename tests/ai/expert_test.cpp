// The Expert's reading and bidding: over a bid no needless jump, the opponent's word and cards
// make unlikely deals weigh little, and a stopped decision ends at once with a legal answer.
#include "ai/expert.h"
#include "ai/expert_reading.h"
#include "ai/handvalue.h"
#include "ai/match.h"
#include "rules/cards.h"
#include "rules/rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

namespace orvane {
namespace {

constexpr int kHeartsBlock = kHearts;
int heart(int offset) { return kHeartsBlock + offset; } // 0: the 4 ... 7: the jack ... 10: the ace
int club(int offset) { return kClubs + offset; }
int spade(int offset) { return kSpades + offset; }
int diamond(int offset) { return kDiamonds + offset; }

ExpertSettings fixedCounts(int samples)
{
    ExpertSettings s;
    s.playSamples = s.bidSamples = s.discardSamples = samples;
    s.budgetMs = 0;
    return s;
}

// A strong hand for a heart or no-trumps contract.
const std::vector<int> kStrongHand{kRedJoker, kBlackJoker, heart(7), diamond(7), heart(10),
                                   heart(9),  heart(8),    heart(6),  club(10),   spade(10)};

// Over a bid the Expert's word ends the bidding: it passes, bids the cheapest contract of a
// suit that outranks the bid, or goes higher in that suit only when the higher contract is
// worth clearly more (ten points). A hand that makes every trick does go higher than it must.
TEST(ExpertBid, OverABidNoNeedlessJump)
{
    struct Case {
        Bid theirs;
        std::vector<int> hand;
    };
    const std::vector<int> weak{heart(0), heart(1), club(0), club(2), spade(1), spade(3), diamond(0), diamond(2), diamond(4), club(4)};
    // The bowers, both jokers and the top hearts: ten tricks in hearts whatever the others hold.
    const std::vector<int> solid{kRedJoker, kBlackJoker, heart(7), diamond(7), heart(10),
                                 heart(9),  heart(8),    heart(6),  heart(5),   heart(4)};
    const Case cases[] = {
        {{6, kSpade}, kStrongHand},  {{6, kNoTrumps}, kStrongHand}, {{7, kHeart}, kStrongHand},
        {{6, kHeart}, kStrongHand},  {{8, kClub}, kStrongHand},     {{9, kNoTrumps}, kStrongHand},
        {{6, kDiamond}, weak},       {{7, kSpade}, weak},           {{6, kSpade}, solid},
    };
    int bids = 0;
    int jumps = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(optionOf(c.theirs));
        ExpertPolicy expert(5, fixedCounts(8));
        SeatView v;
        v.hand = c.hand;
        v.opponentBid = c.theirs;
        const BidDecision d = expert.chooseBid(v);
        for (const ContractEstimate& e : d.contracts)
            EXPECT_TRUE(bidHigher(e.bid, c.theirs));
        if (d.bid.level == 0)
            continue;
        ++bids;
        EXPECT_TRUE(bidHigher(d.bid, c.theirs));
        const Bid cheapest{d.bid.level - 1, d.bid.suit};
        if (d.bid.level == 6 || !bidHigher(cheapest, c.theirs))
            continue;
        // A jump: worth clearly more than the cheapest contract of its suit.
        ++jumps;
        const auto of = [&d](Bid b) {
            return *std::find_if(d.contracts.begin(), d.contracts.end(), [b](const ContractEstimate& e) { return e.bid == b; });
        };
        Bid base = cheapest;
        while (base.level > 6 && bidHigher(Bid{base.level - 1, base.suit}, c.theirs))
            --base.level;
        EXPECT_GE(of(d.bid).worth, of(base).worth + 10);
    }
    EXPECT_GT(bids, 0); // the strong hands do bid over something
    EXPECT_GT(jumps, 0); // and the solid one above the cheapest
}

// The fixture of the reading: the Expert bids second, its own cards fixed, the opponent said "8 heart".
SeatView overEightHearts()
{
    SeatView v;
    v.hand = {club(10), club(9), club(8), spade(10), spade(9), spade(8), diamond(10), diamond(9), club(1), spade(1)};
    v.opponentBid = Bid{8, kHeart};
    return v;
}

TEST(ExpertReading, TheOpponentsWordMakesDealsUnlikely)
{
    const SeatView v = overEightHearts();
    const TableReading reading(v);
    const CardMask hearts = maskOf(std::vector<int>{kRedJoker, kBlackJoker, heart(7), diamond(7), heart(8), heart(9),
                                                     heart(6), heart(5), heart(4), diamond(8)});
    const CardMask noHearts = maskOf(std::vector<int>{club(0), club(2), club(3), spade(0), spade(2), spade(3), diamond(0),
                                                       diamond(1), diamond(2), diamond(3)});
    // Under "8 heart" a hand without a heart is far less likely than one full of trumps.
    EXPECT_GT(reading.wordWeight(hearts), 10 * reading.wordWeight(noHearts));

    // Over the drawn deals, the weight follows the hearts the opponent holds.
    ExpertPolicy expert(7, fixedCounts(4));
    const std::vector<ExpertPolicy::WeightedDeal> deals = expert.weighDeals(v, 2000);
    const TrumpTables& t = trumpTables(kHeart);
    double few = 0, many = 0;
    int nFew = 0, nMany = 0;
    for (const ExpertPolicy::WeightedDeal& d : deals) {
        EXPECT_EQ(d.opponent & maskOf(v.hand), 0u);
        EXPECT_EQ(d.kitty & (d.opponent | maskOf(v.hand)), 0u);
        const int trumps = cardCount(d.opponent & t.trumps);
        if (trumps <= 1) {
            few += d.weight;
            ++nFew;
        } else if (trumps >= 5) {
            many += d.weight;
            ++nMany;
        }
    }
    ASSERT_GT(nFew, 0);
    ASSERT_GT(nMany, 0);
    EXPECT_GT(many / nMany, 10 * (few / nFew));

    // A pass first says the opponent's hand is no monster.
    SeatView passed = v;
    passed.opponentBid = Bid{};
    const TableReading afterPass(passed);
    EXPECT_LT(afterPass.wordWeight(hearts), 0.2 * afterPass.wordWeight(noHearts));
}

TEST(ExpertReading, ACardTheOpponentPlayedMakesSomeHandsLessLikely)
{
    // No trumps; the Expert led the 4 of clubs and the opponent took it with the ace. Had it
    // held the king too, it would more likely have won with the king, the cheaper winner.
    SeatView v;
    v.trump = kNoTrumps;
    v.level = 7;
    v.holdsContract = true;
    v.opponentBid = Bid{};
    v.bidsFirst = true;
    v.hand = {spade(10), spade(9), diamond(10), diamond(9), heart(10), heart(9), heart(8), spade(8), diamond(8)};
    v.played = {{club(0), true}, {club(10), false}};
    v.tricksTheirs = 1;
    const TableReading reading(v);
    // Its nine cards now: with the king of clubs still there, it won dearer than it had to.
    const CardMask withKing = maskOf(std::vector<int>{club(9), spade(0), spade(1), spade(2), spade(3), diamond(0), diamond(1), diamond(2), diamond(3)});
    const CardMask withoutKing = maskOf(std::vector<int>{spade(0), spade(1), spade(2), spade(3), diamond(0), diamond(1), diamond(2), diamond(3), diamond(4)});
    EXPECT_LT(reading.playWeight(withKing), reading.playWeight(withoutKing));
}

// A hand played out with the Expert holding the contract, the opponent's word given with
// `theirs`, the ten cards it was dealt and played: a first word, or its answer to my 6 spade.
// Over a first bid of its own the Expert held 7 no trumps.
SeatView playedOut(const std::vector<int>& theirs, bool answeringMe, Bid word = {})
{
    SeatView v;
    v.bidsFirst = answeringMe;
    v.opponentBid = word;
    v.ownBid = word.level != 0 ? Bid{7, kNoTrumps} : Bid{6, kSpade};
    v.level = v.ownBid->level;
    v.trump = v.ownBid->suit;
    v.holdsContract = true;
    std::vector<int> mine;
    for (int c = kFirstCode; mine.size() < theirs.size(); ++c)
        if (std::find(theirs.begin(), theirs.end(), c) == theirs.end())
            mine.push_back(c);
    for (std::size_t i = 0; i < theirs.size(); ++i) {
        v.played.push_back({mine[i], true});
        v.played.push_back({theirs[i], false});
    }
    return v;
}

// The flattest of hands: the quick count gives about even odds that it passes first.
const std::vector<int> kFlatHand{club(0), club(1), club(2), spade(0), spade(1), spade(2), diamond(0), diamond(1), heart(0), heart(1)};

// A hand played out after the opponent bid 6 no trumps over my 6 spade with the flattest of
// hands, and held it without the kitty.
SeatView boughtOnLittle()
{
    SeatView over = playedOut(kFlatHand, true, Bid{6, kNoTrumps});
    over.ownBid = Bid{6, kSpade};
    over.level = 6;
    over.trump = kNoTrumps;
    over.holdsContract = false;
    return over;
}

// Each played-out hand shows what the opponent held when it spoke. An opponent that passes
// first with strong hands is learnt to say nothing by a pass; one whose passes and bids fit
// the reading keeps it, and then a pass still makes a monster unlikely. One that lets my bid
// stand with strong hands is learnt to bid over me less eagerly, and its pass over my bid
// then says less; one that bids over me on little is learnt to be eager.
TEST(ExpertReading, TheOpponentsHabitsAreLearntOverTheMatch)
{
    const std::vector<int>& flat = kFlatHand;
    const double usualEagerness = OpponentHabits{}.eagerness();
    struct Word {
        const std::vector<int>& hand;
        Bid word;
    };
    enum class Learnt { SaysNothing, Trusted, Shy };
    struct Case {
        const char* name;
        bool answeringMe;
        std::vector<Word> hands;
        Learnt learnt;
    };
    const Case cases[] = {
        {"passes first whatever it holds", false, {{kStrongHand, {}}, {kStrongHand, {}}, {kStrongHand, {}}}, Learnt::SaysNothing},
        {"passes first when weak, bids when strong", false, {{flat, {}}, {kStrongHand, {7, kHeart}}, {flat, {}}}, Learnt::Trusted},
        {"lets my bid stand whatever it holds", true, {{kStrongHand, {}}, {kStrongHand, {}}, {kStrongHand, {}}}, Learnt::Shy},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpponentHabits habits;
        for (const Word& w : c.hands)
            habits.learn(playedOut(w.hand, c.answeringMe, w.word));
        // The reading of a pass at the next bidding: a first pass, or a pass over my contract.
        SeatView next = overEightHearts();
        next.opponentBid = Bid{};
        if (c.answeringMe) {
            next.bidsFirst = true;
            next.level = 6;
            next.trump = kSpade;
            next.holdsContract = true;
        }
        const TableReading reading(next, habits);
        const double ratio = reading.wordWeight(maskOf(kStrongHand)) / reading.wordWeight(maskOf(flat));
        const TableReading usual(next);
        const double usualRatio = usual.wordWeight(maskOf(kStrongHand)) / usual.wordWeight(maskOf(flat));
        switch (c.learnt) {
        case Learnt::SaysNothing:
            EXPECT_LT(habits.openingTrust(), 0.3);
            EXPECT_GT(ratio, 0.5);
            break;
        case Learnt::Trusted:
            EXPECT_GT(habits.openingTrust(), 0.9);
            EXPECT_LT(ratio, 0.2);
            break;
        case Learnt::Shy:
            EXPECT_LT(habits.eagerness(), usualEagerness - 2.0);
            EXPECT_GT(ratio, 5 * usualRatio); // even a shy bidder bids over me with a monster now and then
            EXPECT_LT(usualRatio, 0.1);
            break;
        }
    }

    // It bid 6 no trumps over my 6 spade three times, holding the flattest of hands.
    OpponentHabits eager;
    for (int hand = 0; hand < 3; ++hand)
        eager.learn(boughtOnLittle());
    EXPECT_GT(eager.eagerness(), usualEagerness + 1.0);

    // A hand whose cards stayed hidden (the opponent bid, held and took the kitty) or that was
    // not played out teaches nothing of the trust.
    OpponentHabits habits;
    SeatView hidden = playedOut(kStrongHand, false, Bid{7, kHeart});
    hidden.ownBid = Bid{};
    hidden.level = 7;
    hidden.trump = kHeart;
    hidden.holdsContract = false;
    habits.learn(hidden);
    SeatView cut = playedOut(kStrongHand, false);
    cut.played.pop_back();
    habits.learn(cut);
    EXPECT_DOUBLE_EQ(habits.openingTrust(), OpponentHabits{}.openingTrust());
}

// First to speak, a contract is held only if the opponent lets it stand: against one learnt
// to bid over anything, the Expert bids higher to shut it out (or lets it in and defends)
// than against one learnt to let every bid stand, who gets the cheapest contract worth holding.
// The answer is read here by the opponent's count alone, where its habits tell.
TEST(ExpertBid, FirstToSpeakItWeighsTheOpponentsAnswer)
{
    ExpertSettings byCount = fixedCounts(24);
    byCount.answerShrewdness = 0;
    OpponentHabits eager;
    OpponentHabits shy;
    for (int hand = 0; hand < 4; ++hand) {
        eager.learn(boughtOnLittle());
        shy.learn(playedOut(kStrongHand, true));
    }
    int differ = 0;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        SeatView v;
        v.hand = dealCards(seed).hands[0];
        v.bidsFirst = true;
        ExpertPolicy againstEager(seed, byCount);
        againstEager.setHabits(eager);
        ExpertPolicy againstShy(seed, byCount);
        againstShy.setHabits(shy);
        const BidDecision e = againstEager.chooseBid(v);
        const BidDecision q = againstShy.chooseBid(v);
        SCOPED_TRACE(seed);
        // Against the shy one a bid is as good as held: the worth is the holder's own.
        if (q.bid.level != 0 && e.bid.level != 0 && e.bid != q.bid)
            ++differ;
        if (q.bid.level != 0) {
            EXPECT_TRUE(e.bid.level == 0 || !bidHigher(q.bid, e.bid)) << "shy " << q.bid.level << " eager " << e.bid.level;
        }
    }
    EXPECT_GT(differ, 0);
}

// First to speak against an opponent taken to see what each deal holds: it beats some of my
// contracts and lets them stand, but a first pass hands it the contract it does best in, so the
// Expert passes first no more often than when it reads the answer by the opponent's count alone.
TEST(ExpertBid, FirstToSpeakAShrewdAnswerIsWeighedOnEitherWord)
{
    for (const double shrewdness : {0.5, 1.0}) {
        SCOPED_TRACE(shrewdness);
        int passes = 0;
        int plainPasses = 0;
        for (std::uint64_t seed = 1; seed <= 12; ++seed) {
            SeatView v;
            v.hand = dealCards(seed).hands[0];
            v.bidsFirst = true;
            ExpertSettings s = fixedCounts(24);
            s.answerShrewdness = shrewdness;
            ExpertPolicy shrewd(seed, s);
            s.answerShrewdness = 0;
            ExpertPolicy plain(seed, s);
            passes += shrewd.chooseBid(v).bid.level == 0 ? 1 : 0;
            plainPasses += plain.chooseBid(v).bid.level == 0 ? 1 : 0;
        }
        EXPECT_LE(passes, plainPasses + 1);
        // A hand that makes a heart contract on its own is opened.
        SeatView strong;
        strong.hand = kStrongHand;
        strong.bidsFirst = true;
        ExpertSettings s = fixedCounts(24);
        s.answerShrewdness = shrewdness;
        ExpertPolicy expert(3, s);
        EXPECT_NE(expert.chooseBid(strong).bid.level, 0);
    }
}

// First to speak against an eager opponent that sees my contract fail: where it fails it is
// let stand, or bid over when that does the opponent more good, so a contract that hardly ever
// makes is worth its failure at best, less than when the opponent answers by its count alone;
// a contract that nearly always makes is worth what it was.
TEST(ExpertBid, AnOpponentThatSeesMyContractFailLetsItStand)
{
    OpponentHabits eager;
    for (int hand = 0; hand < 4; ++hand)
        eager.learn(boughtOnLittle());
    const auto decide = [&eager](const std::vector<int>& hand, double sightSpread) {
        SeatView v;
        v.hand = hand;
        v.bidsFirst = true;
        ExpertSettings s = fixedCounts(24);
        s.answerShrewdness = 0;
        s.answerSightSpread = sightSpread;
        s.matchOdds = false; // worth in points, so that a failure's is plain
        ExpertPolicy expert(7, s);
        expert.setHabits(eager);
        return expert.chooseBid(v);
    };
    const auto byChance = [](const ContractEstimate& a, const ContractEstimate& b) { return a.makeChance < b.makeChance; };
    const auto of = [](const BidDecision& d, Bid b) {
        return *std::find_if(d.contracts.begin(), d.contracts.end(), [b](const ContractEstimate& e) { return e.bid == b; });
    };

    const std::vector<int> weak{heart(0), heart(1), club(0), club(2), spade(1), spade(3), diamond(0), diamond(2), diamond(4), club(4)};
    const BidDecision p = decide(weak, 0);
    const BidDecision q = decide(weak, 0.25);
    const Bid hopeless = std::min_element(p.contracts.begin(), p.contracts.end(), byChance)->bid;
    ASSERT_LT(of(p, hopeless).makeChance, 0.05);
    const SeatView fresh;
    const double failure = -pointsWorth(fresh.scoreTheirs, price(fresh.table, hopeless.level, hopeless.suit), fresh.target);
    EXPECT_LT(of(q, hopeless).worth, of(p, hopeless).worth - 1.0);
    EXPECT_LE(of(q, hopeless).worth, failure + 0.05 * std::abs(failure));

    const BidDecision ps = decide(kStrongHand, 0);
    const BidDecision qs = decide(kStrongHand, 0.25);
    const Bid sure = std::max_element(ps.contracts.begin(), ps.contracts.end(), byChance)->bid;
    ASSERT_GT(of(ps, sure).makeChance, 0.95);
    EXPECT_NEAR(of(qs, sure).worth, of(ps, sure).worth, 0.05 * std::abs(of(ps, sure).worth));
}

// A margin on the counts moves the word only: each contract's estimate (what a hint shows) is the
// same whatever the margin, the first word changes for some hands, and a margin for the first
// word leaves the second alone, as one for the second leaves the first.
TEST(ExpertBid, AMarginMovesTheWordNotTheEstimates)
{
    struct Case {
        const char* name;
        double opening;
        double answer;
    };
    const Case cases[] = {{"opening lowered", 1.0, 0}, {"opening raised", -1.0, 0}, {"answer lowered", 0, 1.0}, {"answer raised", 0, -1.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int changedFirst = 0;
        int changedSecond = 0;
        for (std::uint64_t seed = 1; seed <= 10; ++seed) {
            SCOPED_TRACE(seed);
            ExpertSettings s = fixedCounts(24);
            s.openingMargin = s.answerMargin = 0;
            ExpertSettings m = s;
            m.openingMargin = c.opening;
            m.answerMargin = c.answer;
            for (const bool first : {true, false}) {
                SeatView v;
                v.hand = dealCards(seed).hands[0];
                v.bidsFirst = first;
                if (!first)
                    v.opponentBid = Bid{7, kDiamond};
                ExpertPolicy plain(seed, s);
                ExpertPolicy margined(seed, m);
                const BidDecision p = plain.chooseBid(v);
                const BidDecision q = margined.chooseBid(v);
                ASSERT_EQ(p.contracts.size(), q.contracts.size());
                for (const ContractEstimate& e : p.contracts) {
                    const auto same = std::find_if(q.contracts.begin(), q.contracts.end(), [&e](const ContractEstimate& o) { return o.bid == e.bid; });
                    ASSERT_NE(same, q.contracts.end());
                    EXPECT_DOUBLE_EQ(same->expectedTricks, e.expectedTricks);
                    EXPECT_DOUBLE_EQ(same->makeChance, e.makeChance);
                }
                if (p.bid != q.bid)
                    ++(first ? changedFirst : changedSecond);
            }
        }
        EXPECT_EQ(changedFirst > 0, c.opening != 0);
        EXPECT_EQ(changedSecond > 0, c.answer != 0);
    }
}

TEST(ExpertStop, AStoppedDecisionEndsAtOnceWithALegalAnswer)
{
    const Deal deal = dealCards(42);
    SeatView bid;
    bid.hand = deal.hands[0];
    bid.bidsFirst = false;
    bid.opponentBid = Bid{}; // it must bid
    SeatView play;
    play.hand = deal.hands[0];
    play.trump = kHeart;
    play.level = 7;
    play.holdsContract = true;
    play.tricksNeeded = 7;
    SeatView discard = play;
    discard.hand.insert(discard.hand.end(), deal.kitty.begin(), deal.kitty.end());
    discard.kitty = deal.kitty;

    // Counts far beyond any budget: only the stop can end these decisions.
    ExpertSettings endless = fixedCounts(1000000);
    endless.maxSamples = 1000000;
    for (int kind = 0; kind < 3; ++kind) {
        SCOPED_TRACE(kind);
        ExpertPolicy expert(9, endless);
        ThinkLimits stop; // no deadline: only the stop ends it
        std::atomic<bool> done{false};
        Bid b;
        std::vector<int> out;
        int card = 0;
        std::thread worker([&] {
            if (kind == 0)
                b = expert.chooseBid(bid, &stop).bid;
            else if (kind == 1)
                out = expert.chooseDiscard(discard, &stop).discards;
            else
                card = expert.chooseCard(play, &stop).card;
            done = true;
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        EXPECT_FALSE(done);
        // The counts would take hours: only the stop ends it. How soon is a figure of the
        // thinking benchmark, not a timed test.
        stop.stop();
        worker.join();
        if (kind == 0) {
            EXPECT_NE(optionOf(b), 0); // after a pass it must bid
        } else if (kind == 1) {
            ASSERT_EQ(out.size(), 6u);
            for (const int c : out)
                EXPECT_NE(std::find(discard.hand.begin(), discard.hand.end(), c), discard.hand.end());
        } else {
            EXPECT_NE(std::find(play.hand.begin(), play.hand.end(), card), play.hand.end());
        }
    }

    // Stopped before it starts: the fallback at once.
    ThinkLimits already;
    already.stop();
    ExpertPolicy expert(9, endless);
    EXPECT_NE(optionOf(expert.chooseBid(bid, &already).bid), 0);
    EXPECT_EQ(expert.chooseDiscard(discard, &already).discards.size(), 6u);
    const int c = expert.chooseCard(play, &already).card;
    EXPECT_NE(std::find(play.hand.begin(), play.hand.end(), c), play.hand.end());
}

TEST(ExpertBudget, ABudgetedExpertPlaysLegalMatches)
{
    // A small budget, so that the time, not the counts, ends most decisions.
    ExpertSettings budgeted;
    budgeted.budgetMs = 2;
    for (std::uint64_t m = 0; m < 2; ++m) {
        ExpertPolicy a(m + 1, budgeted);
        ExpertPolicy b(m + 2, fixedCounts(4));
        EXPECT_NO_THROW(playMatch({&a, &b}, MatchRules{1, 300}, m + 5));
    }
}

} // namespace
} // namespace orvane
