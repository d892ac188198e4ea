// The rules check as a seat sees it.
#include "rules/seatview.h"

#include "rules/cards.h"

namespace orvane {

std::vector<int> playableCards(const SeatView& view)
{
    if (view.trick.empty())
        return view.hand;
    const std::vector<int> legal = legalSet(view.hand, view.trick.front(), view.trump, /*checkOn*/ true);
    std::vector<int> out;
    for (const int c : view.hand)
        if (mayPlay(c, legal))
            out.push_back(c);
    return out;
}

} // namespace orvane
