// What must hold of a table whatever a peer sent: no card in two places at once, counts
// within their bounds. Used by the fuzz target and the soak.
#pragma once

#include "rules/cards.h"
#include "game/table.h"

#include <array>
#include <string>

namespace orvane::testing {

// Empty when the table is consistent, else what is wrong.
inline std::string inconsistency(const TableState& s)
{
    std::array<int, 46> seen{};
    for (const CardList* list : {&s.localHand, &s.trick}) {
        for (int c : list->values()) {
            if (!isCard(c))
                return "a list holds something that is not a card";
            if (++seen[static_cast<std::size_t>(c - kFirstCode)] > 1)
                return "a card is in two places";
        }
    }
    if (s.localHand.count() > 16 || s.opponentHand.count() > 10 || s.trick.count() > 2)
        return "a list holds too many cards";
    if (s.nextOpponentBack < 0 || s.nextOpponentBack > 11)
        return "a hand counter is out of bounds";
    const int tricks = numberOf(s.localTricks.caption) + numberOf(s.opponentTricks.caption);
    if (tricks < 0 || tricks > 10)
        return "the trick counts do not add up";
    if (s.discardMarks.count() > 6)
        return "the discard count is out of bounds";
    return {};
}

} // namespace orvane::testing
