// The Expert's bid and discard. For the bid it deals the opponent's hand and the kitty from
// the unseen cards, weighs each deal by how well the opponent's word fits it, takes the kitty
// and discards by rule in each suit, and solves each deal with itself leading; over a bid it
// also defends the opponent's contract. First to speak, a contract is held only when the
// opponent lets it stand: its likely answer, as eager as it has shown itself, is defended in
// each deal too. A setting blends in the answer of a shrewd opponent that sees what the deal
// holds: it lets my contract stand where it beats it, and bids where that does it more good; a
// first pass leaves it the contract it does best in. Each contract's worth is what its points,
// scored by either side, do to my chance of winning the match. Over a bid the second word ends
// the bidding: a level above the cheapest of its suit is bid only when it is clearly worth
// more, never as a needless jump.
#include "ai/expert.h"

#include "ai/expert_reading.h"
#include "ai/expert_search.h"
#include "ai/handvalue.h"
#include "ai/matchodds.h"
#include "rules/numbers.h"
#include "rules/cards.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace orvane {

namespace {

double makeCredit(int tricks, int level, double exactMakeCredit)
{
    return tricks > level ? 1.0 : tricks == level ? exactMakeCredit : 0.0;
}

// The credit of a deal whose solved count is first lowered by `margin` tricks; a part of a
// trick takes that part of the way from one whole count's credit to the next.
double makeCredit(int tricks, int level, double exactMakeCredit, double margin)
{
    if (margin == 0)
        return makeCredit(tricks, level, exactMakeCredit);
    const double lowered = tricks - margin;
    const double whole = std::floor(lowered);
    const double part = lowered - whole;
    const int below = static_cast<int>(whole);
    return (1 - part) * makeCredit(below, level, exactMakeCredit) + part * makeCredit(below + 1, level, exactMakeCredit);
}

// Whether a defence that takes `defence` tricks beats a contract of `level`; a deal the
// holder makes exactly, solved open-handed, is beaten in play this share of the time.
double beats(int defence, int level, double exactBeatCredit)
{
    const int need = kTricks + 1 - level;
    return defence >= need ? 1.0 : defence == need - 1 ? exactBeatCredit : 0.0;
}

// What a hand's `points` are worth to me, scored by me or by the opponent: by the points near
// the target, or by the chance of winning the match they add or take, in points of the
// match's scale.
double scoredWorth(const SeatView& view, bool mine, int points, bool odds)
{
    if (!odds)
        return mine ? pointsWorth(view.scoreMine, points, view.target) : -pointsWorth(view.scoreTheirs, points, view.target);
    const MatchOdds& m = matchOdds(view.table, view.target);
    const double now = m.win(view.scoreMine, view.scoreTheirs);
    const double after = mine ? m.win(view.scoreMine + points, view.scoreTheirs) : m.win(view.scoreMine, view.scoreTheirs + points);
    return 2.0 * view.target * (after - now);
}

// What defending the opponent's contract is worth to me, by the points at stake near the target.
double defendingWorth(const SeatView& view, Bid theirs, int defence, double exactBeatCredit, bool odds)
{
    const int stake = price(view.table, theirs.level, theirs.suit);
    const double beaten = beats(defence, theirs.level, exactBeatCredit);
    return beaten * scoredWorth(view, true, stake, odds) + (1 - beaten) * scoredWorth(view, false, stake, odds);
}

// The contracts worth weighing: over a bid every one that outranks it, each suit's cheapest
// first; otherwise every contract.
std::vector<Bid> contractsToWeigh(const std::optional<Bid>& over)
{
    std::vector<Bid> out;
    if (over) {
        for (int suit = kNoTrumps; suit <= kSpade; ++suit)
            for (int level = kLowestLevel; level <= kHighestLevel; ++level)
                if (bidHigher(Bid{level, suit}, *over))
                    out.push_back({level, suit});
        return out;
    }
    for (int level = kLowestLevel; level <= kHighestLevel; ++level)
        for (int suit = kNoTrumps; suit <= kSpade; ++suit)
            out.push_back({level, suit});
    return out;
}

} // namespace

BidDecision ExpertPolicy::chooseBid(const SeatView& view, const ThinkLimits* limits)
{
    const CardMask hand = maskOf(view.hand);
    const bool mustBid = !view.bidsFirst && view.opponentBid && view.opponentBid->level == 0;
    std::optional<Bid> over;
    if (!view.bidsFirst && view.opponentBid && view.opponentBid->level != 0)
        over = *view.opponentBid;
    const std::vector<Bid> contracts = contractsToWeigh(over);
    // First to speak, a contract is held only when the opponent lets it stand.
    const bool answered = view.bidsFirst && !view.opponentBid;
    const double eagerness = m_habits.eagerness();
    // An opponent whose first passes have said nothing of its hand is not read by its answers either.
    const double trust = m_habits.openingTrust();
    // A contract the opponent lets stand is the one its hand beats most often.
    const double margin = answered ? m_settings.openingMargin : m_settings.answerMargin;
    const double beatCredit = m_settings.exactBeatCredit;
    const bool odds = m_settings.matchOdds;
    // Option 0 is the pass when it is allowed; the contracts follow.
    const std::size_t first = mustBid ? 0 : 1;

    DecisionClock clock(m_settings, m_settings.bidSamples, limits, m_solver);
    DealDraw draw(weighDeals(view, m_settings.bidPoolSize), m_rng);
    OptionSums sums(contracts.size() + first);
    std::vector<std::array<int, 5>> tricksSeen; // by deal solved, the tricks in each suit
    std::vector<int> defenceSeen;               // and in defence
    while (clock.more(sums, m_settings.bidIndifference)) {
        const WeightedDeal* next = draw.next();
        if (!next)
            break; // every distinct deal of the pool is solved
        const WeightedDeal& deal = *next;
        std::array<int, 5> tricks{};
        for (int trump = kNoTrumps; trump <= kSpade; ++trump) {
            const CardMask keep = keepByRule(hand | deal.kitty, trump, kLengthWeights[0]);
            tricks[static_cast<std::size_t>(trump)] = m_solver.solve(keep, deal.opponent, 0, 0, trump);
        }
        // Passing leaves the opponent its bid, or a contract it must take after a first pass.
        int defence = 0;
        const std::optional<Bid> theirs = over ? over : first == 1 ? std::optional<Bid>(likelyContract(deal.opponent)) : std::nullopt;
        if (theirs) {
            const CardMask holder = keepByRule(deal.opponent | deal.kitty, theirs->suit, kLengthWeights[0]);
            defence = m_solver.solve(hand, holder, 1, 0, theirs->suit);
        }
        // Its likely answer to each contract, and my defence of the answers it may give.
        std::vector<Overcall> answers;
        std::array<int, 5> answerDefence{};
        std::array<bool, 5> answerSolved{};
        const bool shrewd = answered && m_settings.answerShrewdness > 0;
        if (shrewd) {
            // The shrewd answer weighs every suit the opponent may bid.
            for (int suit = kNoTrumps; suit <= kSpade; ++suit) {
                const CardMask holder = keepByRule(deal.opponent | deal.kitty, suit, kLengthWeights[0]);
                answerDefence[static_cast<std::size_t>(suit)] = m_solver.solve(hand, holder, 1, 0, suit);
                answerSolved[static_cast<std::size_t>(suit)] = true;
            }
        }
        if (answered) {
            const std::array<double, 5> count = quickCounts(deal.opponent);
            for (const Bid b : contracts) {
                Overcall o = likelyOvercall(count, b, eagerness);
                o.chance *= trust;
                const auto suit = static_cast<std::size_t>(o.bid.suit);
                if (o.chance > 0 && !answerSolved[suit]) {
                    const CardMask holder = keepByRule(deal.opponent | deal.kitty, o.bid.suit, kLengthWeights[0]);
                    answerDefence[suit] = m_solver.solve(hand, holder, 1, 0, o.bid.suit);
                    answerSolved[suit] = true;
                }
                answers.push_back(o);
            }
        }
        if (m_solver.aborted())
            break;
        std::vector<double> values(contracts.size() + first);
        if (first == 1) {
            double pass = 0;
            if (theirs)
                pass = defendingWorth(view, *theirs, defence, beatCredit, odds);
            if (shrewd) {
                // Passing first, the shrewd opponent must bid and takes the contract it does best in.
                double shrewdPass = std::numeric_limits<double>::max();
                for (int suit = kNoTrumps; suit <= kSpade; ++suit)
                    for (int level = kLowestLevel; level <= kHighestLevel; ++level)
                        shrewdPass = std::min(shrewdPass, defendingWorth(view, {level, suit}, answerDefence[static_cast<std::size_t>(suit)], beatCredit, odds));
                pass = m_settings.answerShrewdness * shrewdPass + (1 - m_settings.answerShrewdness) * pass;
            }
            values[0] = pass;
        }
        for (std::size_t i = 0; i < contracts.size(); ++i) {
            const Bid b = contracts[i];
            const int points = price(view.table, b.level, b.suit);
            const double made = makeCredit(tricks[static_cast<std::size_t>(b.suit)], b.level, m_settings.exactMakeCredit, margin);
            double worth = made * scoredWorth(view, true, points, odds) + (1 - made) * scoredWorth(view, false, points, odds);
            // What I get from the shrewd answer: it passes, or bids the cheapest contract of
            // the suit where I then lose the most.
            double shrewdWorth = worth;
            if (shrewd) {
                for (int suit = kNoTrumps; suit <= kSpade; ++suit) {
                    int level = kLowestLevel;
                    while (level <= kHighestLevel && !bidHigher(Bid{level, suit}, b))
                        ++level;
                    if (level <= kHighestLevel)
                        shrewdWorth = std::min(shrewdWorth, defendingWorth(view, {level, suit}, answerDefence[static_cast<std::size_t>(suit)], beatCredit, odds));
                }
            }
            if (answered && answers[i].chance > 0) {
                // It bids over me: I defend its contract instead.
                const Bid answer = answers[i].bid;
                const double defending = defendingWorth(view, answer, answerDefence[static_cast<std::size_t>(answer.suit)], beatCredit, odds);
                const double byCount = (1 - answers[i].chance) * worth + answers[i].chance * defending;
                if (m_settings.answerSightSpread > 0) {
                    // Where it sees my contract fail, it lets it stand and beats it, unless its
                    // own contract does it more good.
                    const double shortfall = b.level - tricks[static_cast<std::size_t>(b.suit)] - 0.5;
                    const double sees = normalCdf(shortfall / m_settings.answerSightSpread);
                    worth = sees * std::min(worth, defending) + (1 - sees) * byCount;
                } else {
                    worth = byCount;
                }
            }
            values[first + i] = shrewd ? m_settings.answerShrewdness * shrewdWorth + (1 - m_settings.answerShrewdness) * worth : worth;
        }
        sums.addDeal(deal.weight, values);
        sums.setFloor(draw.floor());
        tricksSeen.push_back(tricks);
        defenceSeen.push_back(defence);
    }

    BidDecision decision;
    const int n = sums.deals();
    // Each deal counts in the estimates as the sums weigh it.
    const std::vector<double> weight = sums.weights();
    double total = 0;
    for (const double w : weight)
        total += w;
    const double scale = total > 0 ? 1.0 / total : 0.0;
    double defenceTricks = 0;
    for (std::size_t d = 0; d < defenceSeen.size(); ++d)
        defenceTricks += weight[d] * defenceSeen[d];
    defenceTricks *= scale;
    for (std::size_t i = 0; i < contracts.size(); ++i) {
        ContractEstimate e;
        e.bid = contracts[i];
        e.worth = sums.mean(first + i);
        const auto suit = static_cast<std::size_t>(e.bid.suit);
        for (std::size_t d = 0; d < tricksSeen.size(); ++d) {
            e.makeChance += weight[d] * makeCredit(tricksSeen[d][suit], e.bid.level, m_settings.exactMakeCredit);
            e.expectedTricks += weight[d] * tricksSeen[d][suit];
        }
        // A share of the total, within [0, 1] whatever the rounding.
        e.makeChance = std::min(1.0, e.makeChance * scale);
        e.expectedTricks = std::min(static_cast<double>(kTricks), e.expectedTricks * scale);
        decision.contracts.push_back(e);
    }
    std::stable_sort(decision.contracts.begin(), decision.contracts.end(),
                     [](const ContractEstimate& a, const ContractEstimate& b) { return a.worth > b.worth; });

    if (n == 0) {
        // Stopped before one deal: pass when allowed, else the cheapest contract.
        if (mustBid)
            decision.bid = {kLowestLevel, kSpade};
        return decision;
    }
    // The best of the pass and each suit's cheapest contract, or a jump that earns its risk.
    std::size_t best = 0;
    std::size_t cheapest = 0; // of the suit of contract i
    for (std::size_t i = 0; i < contracts.size(); ++i) {
        if (i == 0 || contracts[i - 1].suit != contracts[i].suit)
            cheapest = i;
        else if (sums.mean(first + i) < sums.mean(first + cheapest) + m_settings.jumpGain)
            continue;
        if (sums.mean(first + i) > sums.mean(best))
            best = first + i;
    }
    if (best < first) {
        decision.bid = {};
        decision.expectedTricks = over ? defenceTricks : 0.0;
    } else {
        decision.bid = contracts[best - first];
        for (const ContractEstimate& e : decision.contracts)
            if (e.bid.level == decision.bid.level && e.bid.suit == decision.bid.suit)
                decision.expectedTricks = e.expectedTricks;
    }
    return decision;
}

DiscardDecision ExpertPolicy::chooseDiscard(const SeatView& view, const ThinkLimits* limits)
{
    const CardMask hand = maskOf(view.hand);
    const TrumpTables& t = trumpTables(view.trump);
    std::vector<CardMask> keeps;
    const auto consider = [&keeps](CardMask keep) {
        if (std::find(keeps.begin(), keeps.end(), keep) == keeps.end())
            keeps.push_back(keep);
    };
    for (const int w : kLengthWeights)
        consider(keepByRule(hand, view.trump, w));
    // Beside the rule's ways, the first one with one of its weakest side cards changed for
    // one of the strongest it puts away: an honour kept over a long suit's small card.
    const auto power = [&t](int c) { return t.power[static_cast<std::size_t>(c - kFirstCode)]; };
    const auto byPower = [&power](CardMask m) {
        std::vector<int> cards = cardsOf(m);
        std::stable_sort(cards.begin(), cards.end(), [&power](int a, int b) { return power(a) < power(b); });
        return cards;
    };
    const CardMask base = keeps.front();
    const std::vector<int> kept = byPower(base & ~t.trumps & ~kJokers);
    std::vector<int> out = byPower(hand & ~base);
    std::reverse(out.begin(), out.end());
    for (std::size_t a = 0; a < kept.size() && a < 3; ++a)
        for (std::size_t b = 0; b < out.size() && b < 3; ++b)
            consider((base & ~bitOf(kept[a])) | bitOf(out[b]));

    DiscardDecision decision;
    decision.discards = cardsOf(hand & ~keeps.front());
    DecisionClock clock(m_settings, m_settings.discardSamples, limits, m_solver);
    DealDraw draw(weighDeals(view, m_settings.bidPoolSize), m_rng);
    // The same deals for every way of discarding, so the comparison is fair.
    // Each way is chosen by what it is worth to the contract, and estimated by its tricks.
    const ContractAim aim(m_settings.contractWeight, view.level, kTricks);
    OptionSums sums(keeps.size());
    OptionSums tricks(keeps.size());
    while (clock.more(sums, m_settings.discardIndifference)) {
        const WeightedDeal* deal = draw.next();
        if (!deal)
            break; // every distinct deal of the pool is solved
        std::vector<int> values;
        std::vector<double> worth;
        for (const CardMask keep : keeps) {
            values.push_back(m_solver.solve(keep, deal->opponent, 0, 0, view.trump));
            worth.push_back(aim(values.back()));
        }
        if (m_solver.aborted())
            break;
        sums.addDeal(deal->weight, worth);
        sums.setFloor(draw.floor());
        tricks.addDeal(deal->weight, values);
        tricks.setFloor(draw.floor());
    }
    if (sums.deals() == 0)
        return decision;
    const std::size_t best = sums.best();
    decision.discards = cardsOf(hand & ~keeps[best]);
    decision.expectedTricks = tricks.mean(best);
    return decision;
}

} // namespace orvane
