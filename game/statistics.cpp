// Counting hands and matches into the player's record.
#include "game/statistics.h"

#include <algorithm>
#include <limits>

namespace orvane {

void Statistics::handScored(Against against, const HandRecord& hand)
{
    // Both optionals are read below, so a hand lacking either leaves the record untouched. Nothing
    // marks a hand as counted: a second call would count it again.
    if (!hand.scorer || !hand.holder)
        return;
    PlayerRecord& r = of(against);
    ++r.handsPlayed;
    const std::size_t holder = at(*hand.holder);
    ++r.contractsHeld[holder];
    // A contract is made when its holder scores the hand; otherwise only the held count rises, and
    // the points go to the other side.
    if (*hand.scorer == *hand.holder)
        ++r.contractsMade[holder];
    r.points[at(*hand.scorer)] += hand.points;
}

void Statistics::matchOver(Against against, const Match& match)
{
    if (!match.over() || !match.winner())
        return;
    PlayerRecord& r = of(against);
    ++r.matchesPlayed;
    if (*match.winner() != Seat::Local)
        return;
    ++r.matchesWon;
    const std::array<int, 2> scores = match.scores();
    // The strict comparison keeps the earlier match on equal margins: 520 to 400 does not replace
    // 500 to 380.
    if (!r.hasBestMatch() || scores[0] - scores[1] > r.bestMargin())
        r.bestMatch = scores;
}

namespace {

// A count read from a file edited by hand may stand near the top of int: it stays there.
void addTo(int& count, int more)
{
    // The sum is taken in long long, so it cannot overflow before the clamp; a negative sum
    // becomes 0.
    count = static_cast<int>(std::clamp<long long>(static_cast<long long>(count) + more, 0, std::numeric_limits<int>::max()));
}

} // namespace

void Statistics::add(const Statistics& more)
{
    for (std::size_t i = 0; i < m_records.size(); ++i) {
        PlayerRecord& r = m_records[i];
        const PlayerRecord& m = more.m_records[i];
        addTo(r.matchesPlayed, m.matchesPlayed);
        addTo(r.matchesWon, m.matchesWon);
        addTo(r.handsPlayed, m.handsPlayed);
        for (std::size_t s = 0; s < 2; ++s) {
            addTo(r.contractsHeld[s], m.contractsHeld[s]);
            addTo(r.contractsMade[s], m.contractsMade[s]);
            addTo(r.points[s], m.points[s]);
        }
        // On equal margins the match already here stays.
        if (m.hasBestMatch() && (!r.hasBestMatch() || m.bestMargin() > r.bestMargin()))
            r.bestMatch = m.bestMatch;
    }
}

} // namespace orvane
