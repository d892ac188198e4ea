// Worked back from the target: the chance at a score is the mean of the chances after each
// hand's outcome, weighed by how often it comes. The grid steps as the targets do, and every
// price is a multiple of that step.
#include "ai/matchodds.h"

#include "rules/cards.h"
#include "rules/numbers.h"
#include "rules/rules.h"

#include <algorithm>
#include <array>
#include <memory>

namespace orvane {

namespace {

// How often each contract is the hand's, by level (6 to 10) and suit (no trumps, hearts,
// diamonds, clubs, spades), over 1121 hands of the Expert against the Expert before it: the
// bidding settles on a seven or an eight nearly always.
constexpr std::array<std::array<double, kSpade + 1>, kHighestLevel - kLowestLevel + 1> kContractShare{{
    {0.0045, 0.0089, 0.0018, 0.0018, 0.0000},
    {0.1195, 0.1178, 0.0312, 0.0169, 0.0152},
    {0.0660, 0.1731, 0.1543, 0.1258, 0.0990},
    {0.0000, 0.0045, 0.0071, 0.0294, 0.0232},
    {0.0000, 0.0000, 0.0000, 0.0000, 0.0000},
}};

int cellsOf(int score) { return score <= 0 ? 0 : (score + kTargetStep - 1) / kTargetStep; }

} // namespace

MatchOdds::MatchOdds(int table, int target)
    : m_table(table), m_target(target), m_size(std::max(1, cellsOf(target)))
{
    struct Outcome {
        int cells;
        double share;
    };
    std::vector<Outcome> outcomes;
    double total = 0;
    for (int level = kLowestLevel; level <= kHighestLevel; ++level)
        for (int suit = kNoTrumps; suit <= kSpade; ++suit) {
            const double share = kContractShare[static_cast<std::size_t>(level - kLowestLevel)][static_cast<std::size_t>(suit)];
            const int points = price(table, level, suit);
            if (points > 0 && share > 0) {
                outcomes.push_back({cellsOf(points), share});
                total += share;
            }
        }
    const auto n = static_cast<std::size_t>(m_size);
    m_win.assign(n * n, 0.5);
    if (outcomes.empty() || total <= 0)
        return;
    // From the scores nearest the target down: every outcome raises one of the two scores.
    for (int i = m_size - 1; i >= 0; --i)
        for (int j = m_size - 1; j >= 0; --j) {
            double p = 0;
            for (const Outcome& o : outcomes) {
                const int mine = i + o.cells;
                const int theirs = j + o.cells;
                const double iScore = mine >= m_size ? 1.0 : m_win[static_cast<std::size_t>(mine) * n + static_cast<std::size_t>(j)];
                const double theyScore = theirs >= m_size ? 0.0 : m_win[static_cast<std::size_t>(i) * n + static_cast<std::size_t>(theirs)];
                p += o.share * (iScore + theyScore) / 2;
            }
            m_win[static_cast<std::size_t>(i) * n + static_cast<std::size_t>(j)] = p / total;
        }
}

double MatchOdds::win(int mine, int theirs) const
{
    if (mine >= m_target)
        return 1.0;
    if (theirs >= m_target)
        return 0.0;
    const auto i = static_cast<std::size_t>(std::max(0, mine) / kTargetStep);
    const auto j = static_cast<std::size_t>(std::max(0, theirs) / kTargetStep);
    const auto n = static_cast<std::size_t>(m_size);
    return m_win[std::min(i, n - 1) * n + std::min(j, n - 1)];
}

const MatchOdds& matchOdds(int table, int target)
{
    thread_local std::unique_ptr<MatchOdds> odds;
    if (!odds || odds->table() != table || odds->target() != target)
        odds = std::make_unique<MatchOdds>(table, target);
    return *odds;
}

} // namespace orvane
