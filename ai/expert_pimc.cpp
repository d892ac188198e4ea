// The plain sampling seat's card play: every card it may play is scored by the tricks its side
// takes when the rest of the hand is played out exactly, summed over uniform deals of the hidden cards.
#include "ai/expert_pimc.h"

#include "ai/hidden.h"
#include "rules/cards.h"

#include <algorithm>

namespace orvane {

PimcPolicy::PimcPolicy(std::uint64_t seed, PimcSettings settings)
    : m_settings(settings), m_rng(seed), m_solver(16)
{
    m_settings.playSamples = std::max(1, m_settings.playSamples);
    m_settings.bidSamples = std::max(1, m_settings.bidSamples);
    m_settings.discardSamples = std::max(1, m_settings.discardSamples);
}

bool PimcPolicy::more(int done, int count, std::chrono::steady_clock::time_point end) const
{
    return done < count || (m_settings.budgetMs > 0 && std::chrono::steady_clock::now() < end);
}

std::chrono::steady_clock::time_point PimcPolicy::budgetEnd(double share) const
{
    return std::chrono::steady_clock::now() +
           std::chrono::microseconds(static_cast<long>(share * 1000.0 * m_settings.budgetMs));
}

CardDecision PimcPolicy::chooseCard(const SeatView& view)
{
    const auto end = budgetEnd(1.0);
    const std::vector<int> playable = playableCards(view);
    const TrumpTables& t = trumpTables(view.trump);
    const CardMask mine = maskOf(view.hand);
    const HiddenCards hidden(view);
    const bool leading = view.trick.empty();
    const int led = leading ? 0 : view.trick.front();

    // Cards that no hidden card separates are worth the same in every deal: try one of each.
    std::vector<int> candidates(playable.size());
    const CardMask otherSide = hidden.unseen() | (leading ? 0 : bitOf(led));
    candidates.resize(static_cast<std::size_t>(runLeaders(maskOf(playable), mine, otherSide, t, candidates.data())));
    if (candidates.empty())
        candidates = playable;

    std::vector<long> totals(candidates.size(), 0);
    const int least = candidates.size() == 1 ? std::max(1, m_settings.playSamples / 4) : m_settings.playSamples;
    int samples = 0;
    for (; more(samples, least, end); ++samples) {
        const CardMask opponent = hidden.sampleOpponent(m_rng);
        const std::vector<int> values = m_solver.solveMoves(mine, opponent, leading ? 0 : 1, led, view.trump, candidates);
        for (std::size_t i = 0; i < values.size(); ++i)
            totals[i] += values[i];
    }
    // Ties go to the first candidate, the cheapest card of its kind.
    const auto best = static_cast<std::size_t>(std::max_element(totals.begin(), totals.end()) - totals.begin());
    CardDecision decision;
    decision.card = candidates[best];
    decision.expectedTricks = view.tricksMine + static_cast<double>(totals[best]) / samples;
    return decision;
}

} // namespace orvane
