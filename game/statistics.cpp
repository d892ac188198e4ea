// Counting hands and matches into the player's record.
#include "game/statistics.h"

namespace orvane {

void Statistics::handScored(Against against, const HandRecord& hand)
{
    if (!hand.scorer || !hand.holder)
        return;
    PlayerRecord& r = of(against);
    ++r.handsPlayed;
    const std::size_t holder = at(*hand.holder);
    ++r.contractsHeld[holder];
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
    if (!r.hasBestMatch() || scores[0] - scores[1] > r.bestMargin())
        r.bestMatch = scores;
}

} // namespace orvane
