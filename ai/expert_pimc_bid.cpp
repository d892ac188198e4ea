// The plain sampling seat's bid and discard. For the bid it deals the opponent's hand and the kitty from
// the unseen cards many times, takes the kitty and discards by rule in each suit, and solves
// each deal with itself leading; the share of deals reaching each level, against the points
// at stake near the target, gives each contract its worth.
#include "ai/expert_pimc.h"

#include "ai/handvalue.h"
#include "ai/hidden.h"
#include "rules/cards.h"
#include "rules/numbers.h"

#include <algorithm>

namespace orvane {

namespace {

constexpr int kFirstLevel = kLowestLevel;
constexpr int kLastLevel = kHighestLevel;

// A deal solved open-handed flatters the holder, who in play cannot see the defender's
// cards: a deal that makes the level exactly counts only this much.
constexpr double kExactMakeCredit = 0.5;

double makeShare(const std::vector<int>& tricks, int level)
{
    double made = 0;
    for (const int t : tricks)
        made += t > level ? 1.0 : t == level ? kExactMakeCredit : 0.0;
    return tricks.empty() ? 0.0 : made / static_cast<double>(tricks.size());
}

double mean(const std::vector<int>& v)
{
    double sum = 0;
    for (const int x : v)
        sum += x;
    return v.empty() ? 0.0 : sum / static_cast<double>(v.size());
}

} // namespace

std::array<std::vector<int>, 5> PimcPolicy::holderTricks(CardMask hand, CardMask unseen)
{
    std::array<std::vector<int>, 5> bySuit;
    const auto end = budgetEnd(0.7);
    for (int s = 0; more(s, m_settings.bidSamples, end); ++s) {
        const CardMask opponent = drawCards(unseen, kTricks, m_rng);
        const CardMask kitty = drawCards(unseen & ~opponent, kKittySize, m_rng);
        for (int trump = kNoTrumps; trump <= kSpade; ++trump) {
            const CardMask keep = keepByRule(hand | kitty, trump, kLengthWeights[0]);
            bySuit[static_cast<std::size_t>(trump)].push_back(m_solver.solve(keep, opponent, 0, 0, trump));
        }
    }
    return bySuit;
}

std::pair<double, double> PimcPolicy::defence(CardMask hand, CardMask unseen, Bid contract)
{
    int defeated = 0;
    int tricks = 0;
    int samples = 0;
    const auto end = budgetEnd(0.3);
    for (; more(samples, m_settings.bidSamples, end); ++samples) {
        const CardMask dealt = drawCards(unseen, kTricks + kKittySize, m_rng);
        const CardMask holder = keepByRule(dealt, contract.suit, kLengthWeights[0]);
        const int mine = m_solver.solve(hand, holder, 1, 0, contract.suit);
        defeated += mine >= kTricks + 1 - contract.level ? 1 : 0;
        tricks += mine;
    }
    return {static_cast<double>(defeated) / samples, static_cast<double>(tricks) / samples};
}

BidDecision PimcPolicy::chooseBid(const SeatView& view)
{
    const CardMask hand = maskOf(view.hand);
    const CardMask unseen = kAllCards & ~hand;
    const std::array<std::vector<int>, 5> bySuit = holderTricks(hand, unseen);

    BidDecision decision;
    for (int level = kFirstLevel; level <= kLastLevel; ++level)
        for (int suit = kNoTrumps; suit <= kSpade; ++suit) {
            const Bid b{level, suit};
            if (view.opponentBid && view.opponentBid->level != 0 && !bidHigher(b, *view.opponentBid))
                continue;
            const std::vector<int>& tricks = bySuit[static_cast<std::size_t>(suit)];
            const int points = price(view.table, level, suit);
            ContractEstimate e;
            e.bid = b;
            e.makeChance = makeShare(tricks, level);
            e.expectedTricks = mean(tricks);
            e.worth = e.makeChance * pointsWorth(view.scoreMine, points, view.target) -
                      (1 - e.makeChance) * pointsWorth(view.scoreTheirs, points, view.target);
            decision.contracts.push_back(e);
        }
    std::stable_sort(decision.contracts.begin(), decision.contracts.end(),
                     [](const ContractEstimate& a, const ContractEstimate& b) { return a.worth > b.worth; });

    const bool mustBid = !view.bidsFirst && view.opponentBid && view.opponentBid->level == 0;
    // Passing first leaves the opponent a contract it must take; an even chance is worth nothing.
    double passWorth = 0;
    double passTricks = 0;
    if (!view.bidsFirst && view.opponentBid && view.opponentBid->level != 0) {
        const Bid theirs = *view.opponentBid;
        const auto [defeat, tricks] = defence(hand, unseen, theirs);
        const int points = price(view.table, theirs.level, theirs.suit);
        passWorth = defeat * pointsWorth(view.scoreMine, points, view.target) -
                    (1 - defeat) * pointsWorth(view.scoreTheirs, points, view.target);
        passTricks = tricks;
    }
    if (!decision.contracts.empty() && (mustBid || decision.contracts.front().worth > passWorth)) {
        decision.bid = decision.contracts.front().bid;
        decision.expectedTricks = decision.contracts.front().expectedTricks;
    } else {
        decision.bid = {};
        decision.expectedTricks = passTricks;
    }
    return decision;
}

DiscardDecision PimcPolicy::chooseDiscard(const SeatView& view)
{
    const CardMask hand = maskOf(view.hand);
    const CardMask unseen = kAllCards & ~hand;
    std::vector<CardMask> keeps;
    for (const int w : kLengthWeights) {
        const CardMask keep = keepByRule(hand, view.trump, w);
        if (std::find(keeps.begin(), keeps.end(), keep) == keeps.end())
            keeps.push_back(keep);
    }
    // The same deals for every way of discarding, so the comparison is fair.
    std::vector<long> totals(keeps.size(), 0);
    const auto end = budgetEnd(1.0);
    int samples = 0;
    for (; more(samples, m_settings.discardSamples, end); ++samples) {
        const CardMask opponent = drawCards(unseen, kTricks, m_rng);
        for (std::size_t k = 0; k < keeps.size(); ++k)
            totals[k] += m_solver.solve(keeps[k], opponent, 0, 0, view.trump);
    }
    const auto best = static_cast<std::size_t>(std::max_element(totals.begin(), totals.end()) - totals.begin());
    DiscardDecision decision;
    decision.discards = cardsOf(hand & ~keeps[best]);
    decision.expectedTricks = static_cast<double>(totals[best]) / samples;
    return decision;
}

} // namespace orvane
