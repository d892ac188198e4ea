// The Expert's card play, and the drawing and weighing of deals its three decisions share:
// every card it may play is scored by whether its side reaches what it needs (and, below that,
// by its tricks) when the rest of the hand is played out exactly, averaged over deals drawn by
// how well they fit the opponent's play.
#include "ai/expert.h"
#include "rules/numbers.h"

#include "ai/expert_reading.h"
#include "ai/expert_plan.h"
#include "ai/expert_search.h"
#include "ai/hidden.h"
#include "rules/cards.h"

#include <algorithm>
#include <cmath>

namespace orvane {

namespace {

// The upper-tail quantile of the normal law: P(Z > z) = p.
double upperQuantile(double p)
{
    double lo = -10;
    double hi = 40;
    for (int i = 0; i < 80; ++i) {
        const double mid = (lo + hi) / 2;
        if (normalCdf(-mid) > p)
            lo = mid;
        else
            hi = mid;
    }
    return (lo + hi) / 2;
}

} // namespace

std::vector<double> OptionSums::weights() const
{
    std::vector<double> w(m_weights.size());
    for (std::size_t i = 0; i < w.size(); ++i)
        w[i] = std::max(m_weights[i], m_floor);
    return w;
}

double OptionSums::mean(std::size_t option) const
{
    const std::vector<double>& v = m_values[option];
    const std::vector<double> w = weights();
    double sum = 0;
    double total = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        sum += w[i] * v[i];
        total += w[i];
    }
    return total > 0 ? sum / total : 0.0;
}

std::size_t OptionSums::best() const
{
    std::size_t best = 0;
    double bestMean = mean(0);
    for (std::size_t i = 1; i < m_values.size(); ++i) {
        const double m = mean(i);
        if (m > bestMean) {
            best = i;
            bestMean = m;
        }
    }
    return best;
}

bool OptionSums::settled(double indifference, double z) const
{
    const int n = deals();
    if (m_values.size() <= 1)
        return n > 0;
    if (n < 2)
        return false;
    const std::size_t b = best();
    const std::vector<double> w = weights();
    double total = 0;
    for (const double x : w)
        total += x;
    if (total <= 0)
        return false;
    for (std::size_t j = 0; j < m_values.size(); ++j) {
        if (j == b)
            continue;
        double mean = 0;
        for (int i = 0; i < n; ++i) {
            const auto k = static_cast<std::size_t>(i);
            mean += w[k] * (m_values[b][k] - m_values[j][k]);
        }
        mean /= total;
        // The spread of a weighted mean of paired differences: each deal counts once, by its weight.
        double spread = 0;
        for (int i = 0; i < n; ++i) {
            const auto k = static_cast<std::size_t>(i);
            const double d = m_values[b][k] - m_values[j][k] - mean;
            spread += w[k] * w[k] * d * d;
        }
        const double se = std::sqrt(spread / (total * total) * n / (n - 1));
        if (mean > z * se || z * se < indifference)
            continue;
        return false;
    }
    return true;
}

double lookThreshold(double risk, int look, std::size_t others)
{
    const double share = risk / (static_cast<double>(look) * (look + 1) * static_cast<double>(std::max<std::size_t>(1, others)));
    return upperQuantile(share);
}

DecisionClock::DecisionClock(const ExpertSettings& s, int least, const ThinkLimits* limits, Solver& solver)
    : m_settings(s), m_least(std::max(1, least)), m_risk(s.stopRisk),
      m_own(limits ? nullptr : std::make_unique<ThinkLimits>(s.budgetMs)),
      m_limits(limits ? limits : m_own.get()), m_solver(solver)
{
    m_solver.setLimits(m_limits);
    if (s.countsBudgetMs > 0 && m_limits->timed()) {
        // More time than the counts are meant for buys a surer choice over more deals.
        const double ms = std::chrono::duration<double, std::milli>(m_limits->deadline() - ThinkLimits::Clock::now()).count();
        const double scale = std::max(1.0, ms / s.countsBudgetMs);
        m_least = static_cast<int>(std::min<double>(s.maxSamples, std::ceil(m_least * scale)));
        m_risk = s.stopRisk / scale;
    }
}

DecisionClock::~DecisionClock() { m_solver.clearLimits(); }

bool DecisionClock::more(const OptionSums& sums, double indifference)
{
    if (stopped())
        return false;
    const int n = sums.deals();
    if (n >= m_settings.maxSamples)
        return false;
    if (!m_limits->timed())
        return n < m_least;
    const auto now = ThinkLimits::Clock::now();
    if (now >= m_limits->deadline() || now >= m_samplingEnd)
        return false;
    if (n < m_least || n < m_nextLook)
        return true;
    ++m_looks;
    m_nextLook = std::max(n + 4, static_cast<int>(std::ceil(n * 1.25)));
    return !sums.settled(indifference, lookThreshold(m_risk, m_looks, sums.options() - 1));
}

ThinkLimits::Clock::time_point DecisionClock::shareOfTimeLeft(double share) const
{
    if (!m_limits->timed())
        return ThinkLimits::Clock::time_point::max();
    const auto now = ThinkLimits::Clock::now();
    const auto left = m_limits->deadline() - now;
    return now + std::chrono::duration_cast<ThinkLimits::Clock::duration>(left * std::clamp(share, 0.0, 1.0));
}

DealDraw::DealDraw(const std::vector<ExpertPolicy::WeightedDeal>& pool, std::mt19937_64& rng)
{
    // A deal drawn k times into a uniform pool stands for k times its share of the deals.
    std::vector<ExpertPolicy::WeightedDeal> merged = pool;
    std::sort(merged.begin(), merged.end(), [](const auto& a, const auto& b) {
        return a.opponent != b.opponent ? a.opponent < b.opponent : a.kitty < b.kitty;
    });
    std::vector<ExpertPolicy::WeightedDeal> distinct;
    for (const ExpertPolicy::WeightedDeal& d : merged) {
        if (!distinct.empty() && distinct.back().opponent == d.opponent && distinct.back().kitty == d.kitty)
            distinct.back().weight += d.weight;
        else
            distinct.push_back(d);
    }
    // Priority sampling: the priority of a deal is its weight over a uniform draw in (0, 1].
    std::uniform_real_distribution<double> u(0.0, 1.0);
    std::vector<std::pair<double, std::size_t>> order;
    order.reserve(distinct.size());
    for (std::size_t i = 0; i < distinct.size(); ++i)
        order.emplace_back(distinct[i].weight / (1.0 - u(rng)), i);
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [priority, i] : order) {
        m_deals.push_back(distinct[i]);
        m_priority.push_back(priority);
    }
}

const ExpertPolicy::WeightedDeal* DealDraw::next()
{
    return m_next < m_deals.size() ? &m_deals[m_next++] : nullptr;
}

ExpertPolicy::ExpertPolicy(std::uint64_t seed, ExpertSettings settings)
    : m_settings(settings), m_rng(seed), m_solver(16)
{
    m_settings.playSamples = std::max(1, m_settings.playSamples);
    m_settings.bidSamples = std::max(1, m_settings.bidSamples);
    m_settings.discardSamples = std::max(1, m_settings.discardSamples);
    m_settings.maxSamples = std::max(1, m_settings.maxSamples);
}

std::vector<ExpertPolicy::WeightedDeal> ExpertPolicy::weighDeals(const SeatView& view, int count)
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

CardDecision ExpertPolicy::chooseCard(const SeatView& view, const ThinkLimits* limits)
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
    DecisionClock clock(m_settings, least, limits, m_solver);
    // With a later card of its own to choose there is something to plan.
    const bool plans = m_settings.planMoves >= 2 && candidates.size() > 1 && view.hand.size() >= 3;
    if (plans)
        clock.endSamplingAt(clock.shareOfTimeLeft(m_settings.planShare));
    DealDraw draw(weighDeals(view, m_settings.poolSize), m_rng);
    const int left = static_cast<int>(view.hand.size());
    const ContractAim aim(m_settings.contractWeight, view.tricksNeeded - view.tricksMine, left);
    OptionSums sums(candidates.size());   // what each card is worth, by which it is chosen
    OptionSums tricks(candidates.size()); // and the tricks it takes, for the estimate
    std::vector<CardMask> solved; // the opponent's hand in each deal solved, in order
    std::vector<double> worth(candidates.size());
    while (clock.more(sums, m_settings.cardIndifference)) {
        const WeightedDeal* deal = draw.next();
        if (!deal)
            break; // every distinct deal of the pool is solved
        const std::vector<int> values = m_solver.solveMoves(mine, deal->opponent, leading ? 0 : 1, led, view.trump, candidates);
        if (m_solver.aborted())
            break;
        for (std::size_t i = 0; i < values.size() && i < worth.size(); ++i)
            worth[i] = aim(values[i]);
        sums.addDeal(deal->weight, worth);
        sums.setFloor(draw.floor());
        tricks.addDeal(deal->weight, values);
        tricks.setFloor(draw.floor());
        solved.push_back(deal->opponent);
    }
    if (sums.deals() == 0) {
        decision.card = candidates.front();
        return decision;
    }
    std::vector<double> score(candidates.size());
    for (std::size_t i = 0; i < score.size(); ++i)
        score[i] = sums.mean(i);
    if (plans && !clock.due())
        planPenalties(view, candidates, sums, solved, clock, aim, score);
    // Ties go to the first candidate, the cheapest card of its kind.
    const std::size_t best = static_cast<std::size_t>(std::max_element(score.begin(), score.end()) - score.begin());
    decision.card = candidates[best];
    // Planned, the score is what the card is worth once it is played as it must be; otherwise
    // its tricks tell what it takes.
    const double taken = aim.aims() || !plans ? tricks.mean(best) : score[best];
    decision.expectedTricks = view.tricksMine + std::max(0.0, taken - m_settings.openHandOptimism * left);
    return decision;
}

void ExpertPolicy::planPenalties(const SeatView& view, const std::vector<int>& candidates, const OptionSums& sums,
                                 const std::vector<CardMask>& solved, const DecisionClock& clock, const ContractAim& aim,
                                 std::vector<double>& score)
{
    // Over the likeliest deals first, then twice as many while time is left: the penalties of
    // the last plan finished stand.
    const std::vector<double> weights = sums.weights();
    const int most = std::min(sums.deals(), std::clamp(m_settings.planDeals, 1, kMaxPlanDeals));
    PlanPosition p;
    p.mine = maskOf(view.hand);
    p.leader = view.trick.empty() ? 0 : 1;
    p.led = view.trick.empty() ? 0 : view.trick.front();
    p.trump = view.trump;
    for (int count = std::min(4, most);; count = std::min(2 * count, most)) {
        p.opponents.assign(solved.begin(), solved.begin() + count);
        p.weights.assign(weights.begin(), weights.begin() + count);
        const std::vector<std::vector<int>> planned = planMoves(m_solver, p, candidates, m_settings.planMoves);
        if (planned.empty())
            return; // out of time: the penalties of the plan before stand
        double total = 0;
        for (int k = 0; k < count; ++k)
            total += weights[static_cast<std::size_t>(k)];
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            double lost = 0;
            for (int k = 0; k < count; ++k)
                lost += weights[static_cast<std::size_t>(k)] * (sums.value(i, k) - aim(planned[i][static_cast<std::size_t>(k)]));
            score[i] = sums.mean(i) - (total > 0 ? lost / total : 0.0);
        }
        if (count == most || clock.due())
            return;
    }
}

} // namespace orvane
