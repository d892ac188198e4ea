// The reader's card play and its drawing of deals, frozen as the Expert had them.
#include "ai/reader.h"
#include "rules/numbers.h"

#include "ai/reader_reading.h"
#include "ai/reader_search.h"
#include "ai/hidden.h"
#include "rules/cards.h"

#include <algorithm>
#include <cmath>

namespace orvane::reader {

namespace {

// Weighed deals to draw from: enough that the likely ones come up many times over.
constexpr int kPoolSize = 600;
// Two cards whose averages surely differ by less than this are as good as each other.
constexpr double kCardIndifference = 0.05;
// Solved open-handed, the rest of a hand looks better to the side choosing than it plays:
// over arena hands a card's estimate ran this much high for each trick still to play.
constexpr double kOpenHandOptimism = 0.09;
// How many standard errors make a lead sure.
constexpr double kSure = 2.0;

} // namespace

double OptionSums::mean(std::size_t option) const
{
    const std::vector<double>& v = m_values[option];
    double sum = 0;
    for (const double x : v)
        sum += x;
    return v.empty() ? 0.0 : sum / static_cast<double>(v.size());
}

std::size_t OptionSums::best() const
{
    std::size_t best = 0;
    for (std::size_t i = 1; i < m_values.size(); ++i)
        if (mean(i) > mean(best))
            best = i;
    return best;
}

bool OptionSums::settled(double indifference) const
{
    const int n = deals();
    if (m_values.size() <= 1)
        return n > 0;
    if (n < 2)
        return false;
    const std::size_t b = best();
    for (std::size_t j = 0; j < m_values.size(); ++j) {
        if (j == b)
            continue;
        double sum = 0;
        double squares = 0;
        for (int i = 0; i < n; ++i) {
            const double d = m_values[b][static_cast<std::size_t>(i)] - m_values[j][static_cast<std::size_t>(i)];
            sum += d;
            squares += d * d;
        }
        const double mean = sum / n;
        const double variance = std::max(0.0, squares / n - mean * mean) / (n - 1);
        const double se = std::sqrt(variance);
        if (mean > kSure * se || kSure * se < indifference)
            continue;
        return false;
    }
    return true;
}

DecisionClock::DecisionClock(const ReaderSettings& s, int least, const ThinkLimits* limits, Solver& solver)
    : m_settings(s), m_least(std::max(1, least)),
      m_own(limits ? nullptr : std::make_unique<ThinkLimits>(s.budgetMs)),
      m_limits(limits ? limits : m_own.get()), m_solver(solver)
{
    m_solver.setLimits(m_limits);
}

DecisionClock::~DecisionClock() { m_solver.clearLimits(); }

bool DecisionClock::more(const OptionSums& sums, double indifference) const
{
    if (stopped())
        return false;
    const int n = sums.deals();
    if (n >= m_settings.maxSamples)
        return false;
    if (!m_limits->timed())
        return n < m_least;
    if (ThinkLimits::Clock::now() >= m_limits->deadline())
        return false;
    // Settling is looked at every few deals: the test runs over all of them.
    return n < m_least || n % 4 != 0 || !sums.settled(indifference);
}

DealDraw::DealDraw(std::vector<ReaderPolicy::WeightedDeal> deals) : m_deals(std::move(deals))
{
    double sum = 0;
    for (const ReaderPolicy::WeightedDeal& d : m_deals) {
        sum += d.weight;
        m_cumulative.push_back(sum);
    }
}

const ReaderPolicy::WeightedDeal& DealDraw::next(std::mt19937_64& rng) const
{
    return m_deals[drawWeighted(m_cumulative, rng)];
}

ReaderPolicy::ReaderPolicy(std::uint64_t seed, ReaderSettings settings)
    : m_settings(settings), m_rng(seed), m_solver(16)
{
    m_settings.playSamples = std::max(1, m_settings.playSamples);
    m_settings.bidSamples = std::max(1, m_settings.bidSamples);
    m_settings.discardSamples = std::max(1, m_settings.discardSamples);
    m_settings.maxSamples = std::max(1, m_settings.maxSamples);
}

std::vector<ReaderPolicy::WeightedDeal> ReaderPolicy::weighDeals(const SeatView& view, int count)
{
    const TableReading reading(view, m_habits);
    const bool weigh = m_settings.reads && reading.readsAnything();
    std::vector<WeightedDeal> deals;
    deals.reserve(static_cast<std::size_t>(count));
    const CardMask hand = maskOf(view.hand);
    if (view.level == 0 || view.hand.size() > kTricks) {
        // Bidding or discarding: nothing played yet; while bidding the kitty is unseen too.
        const CardMask unseen = kAllCards & ~hand;
        const bool bidding = view.level == 0;
        for (int i = 0; i < count; ++i) {
            WeightedDeal d;
            d.opponent = drawCards(unseen, kTricks, m_rng);
            if (bidding)
                d.kitty = drawCards(unseen & ~d.opponent, kKittySize, m_rng);
            d.weight = weigh ? reading.wordWeight(d.opponent) : 1.0;
            deals.push_back(d);
        }
        return deals;
    }
    const HiddenCards hidden(view);
    for (int i = 0; i < count; ++i) {
        WeightedDeal d;
        d.opponent = hidden.sampleOpponent(m_rng);
        d.weight = weigh ? reading.playWeight(d.opponent) : 1.0;
        deals.push_back(d);
    }
    return deals;
}

CardDecision ReaderPolicy::chooseCard(const SeatView& view, const ThinkLimits* limits)
{
    const std::vector<int> playable = playableCards(view);
    CardDecision decision;
    decision.expectedTricks = view.tricksMine;
    if (playable.empty())
        return decision;
    decision.card = playable.front();
    const TrumpTables& t = trumpTables(view.trump);
    const CardMask mine = maskOf(view.hand);
    const bool leading = view.trick.empty();
    const int led = leading ? 0 : view.trick.front();

    // Cards that no hidden card separates are worth the same in every deal: try one of each.
    std::vector<int> candidates(playable.size());
    const CardMask otherSide = HiddenCards(view).unseen() | (leading ? 0 : bitOf(led));
    candidates.resize(static_cast<std::size_t>(runLeaders(maskOf(playable), mine, otherSide, t, candidates.data())));
    if (candidates.empty())
        candidates = playable;

    // A lone candidate needs deals only for the estimate.
    const int least = candidates.size() == 1 ? std::max(1, m_settings.playSamples / 4) : m_settings.playSamples;
    const DecisionClock clock(m_settings, least, limits, m_solver);
    const DealDraw draw(weighDeals(view, kPoolSize));
    OptionSums sums(candidates.size());
    while (clock.more(sums, kCardIndifference)) {
        const WeightedDeal& deal = draw.next(m_rng);
        const std::vector<int> values = m_solver.solveMoves(mine, deal.opponent, leading ? 0 : 1, led, view.trump, candidates);
        if (m_solver.aborted())
            break;
        for (std::size_t i = 0; i < values.size(); ++i)
            sums.add(i, values[i]);
    }
    if (sums.deals() == 0) {
        decision.card = candidates.front();
        return decision;
    }
    // Ties go to the first candidate, the cheapest card of its kind.
    const std::size_t best = sums.best();
    decision.card = candidates[best];
    const double left = static_cast<double>(view.hand.size());
    decision.expectedTricks = view.tricksMine + std::max(0.0, sums.mean(best) - kOpenHandOptimism * left);
    return decision;
}

} // namespace orvane::reader
