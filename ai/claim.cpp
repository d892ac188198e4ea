// A claim is judged as the review judges a card: both hands face up, the solver plays on.
#include "ai/claim.h"

#include "ai/cardmask.h"
#include "ai/solver.h"

namespace orvane {

int tricksWithBestPlay(const Match& match, Seat seat)
{
    const std::optional<Seat> next = match.toPlay();
    if (!next)
        return 0;
    const HandRecord& h = match.hand();
    const Trick* t = h.currentTrick();
    const int led = t ? t->led : 0;
    // The solver counts for its side 0: the seat judged.
    const int leader = (led != 0 ? t->leader : *next) == seat ? 0 : 1;
    Solver solver(12);
    return solver.solve(maskOf(match.holding(seat)), maskOf(match.holding(other(seat))), leader, led, h.contract.suit);
}

bool claimHolds(const Match& match, Seat seat)
{
    if (match.check(Action::claim(seat)))
        return false;
    return tricksWithBestPlay(match, seat) == match.tricksLeft();
}

} // namespace orvane
