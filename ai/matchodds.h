// The chance of winning the match from a score. Every hand one side scores the price of the
// contract, made or beaten; between two players of equal strength either side scores it as
// often as the other, and the contracts come as often as they do between strong players. From
// that, the chance at every score is worked back from the target.
#pragma once

#include <vector>

namespace orvane {

class MatchOdds {
public:
    MatchOdds(int table, int target);
    // The chance that the side at `mine` wins against the side at `theirs`; 1 once `mine`
    // reaches the target, 0 once `theirs` does.
    double win(int mine, int theirs) const;
    int target() const { return m_target; }
    int table() const { return m_table; }

private:
    int m_table;
    int m_target;
    int m_size; // scores below the target, in steps of the grid
    std::vector<double> m_win;
};

// The odds of one table and target, worked out once for each thread.
const MatchOdds& matchOdds(int table, int target);

} // namespace orvane
