// The seat that sees every card. Its discard is the review's best discard against the real
// opponent hand; its bid weighs what it makes against what its opponent makes, both solved on
// the real cards.
#include "ai/cheat.h"

#include "ai/review.h"
#include "rules/match.h"
#include "rules/rules.h"

#include <algorithm>

namespace orvane {

CheatPolicy::CheatPolicy() = default;

void CheatPolicy::watch(const Match& match, Seat seat)
{
    m_match = &match;
    m_seat = seat;
}

CardMask CheatPolicy::opponentCards() const
{
    return m_match ? maskOf(m_match->holding(other(m_seat))) : 0;
}

int CheatPolicy::makes(CardMask sixteen, CardMask opponent, int suit)
{
    return bestMaking(cardsOf(sixteen), cardsOf(opponent), suit).tricks;
}

Bid CheatPolicy::bid(const SeatView& view)
{
    if (!m_match)
        return Bid{};
    const HandRecord& h = m_match->hand();
    const CardMask mine = maskOf(view.hand);
    const CardMask theirs = opponentCards();
    const CardMask kitty = maskOf(h.deal.kitty);
    std::array<int, 5> myTricks{}, theirTricks{};
    for (int suit = 0; suit < 5; ++suit) {
        myTricks[static_cast<std::size_t>(suit)] = makes(mine | kitty, theirs, suit);
        theirTricks[static_cast<std::size_t>(suit)] = makes(theirs | kitty, mine, suit);
    }
    const auto made = [](const std::array<int, 5>& tricks, Bid b) { return tricks[static_cast<std::size_t>(b.suit)] >= b.level; };
    const int table = view.table;

    // The dearest contract I make among those still open.
    const std::array<bool, kBidOptions> open = m_match->openBids();
    std::optional<Bid> mineBest;
    for (int n = 1; n <= kBidOptions; ++n) {
        const Bid b = bidOption(n);
        if (open[static_cast<std::size_t>(n - 1)] && made(myTricks, b) &&
            (!mineBest || price(table, b.level, b.suit) > price(table, mineBest->level, mineBest->suit)))
            mineBest = b;
    }

    // What a pass is worth: the opponent's contract stands (or, first to speak, the best it
    // could bid), and one side scores its price.
    std::optional<int> passWorth;
    if (!m_match->mustBid(m_seat)) {
        if (view.opponentBid && view.opponentBid->level > 0) {
            const Bid b = *view.opponentBid;
            passWorth = (made(theirTricks, b) ? -1 : 1) * price(table, b.level, b.suit);
        } else {
            int best = 0;
            for (int n = 1; n <= kBidOptions; ++n) {
                const Bid b = bidOption(n);
                if (made(theirTricks, b))
                    best = std::max(best, price(table, b.level, b.suit));
            }
            // With nothing it makes, its forced bid fails: at least the cheapest contract.
            passWorth = best > 0 ? -best : price(table, 6, 4);
        }
    }
    if (mineBest && (!passWorth || price(table, mineBest->level, mineBest->suit) >= *passWorth))
        return *mineBest;
    if (passWorth)
        return Bid{};
    // Forced to bid with nothing it makes: the cheapest open contract in its best suit.
    std::optional<Bid> cheapest;
    for (int n = kBidOptions; n >= 1; --n) {
        const Bid b = bidOption(n);
        if (!open[static_cast<std::size_t>(n - 1)])
            continue;
        const int shortBy = b.level - myTricks[static_cast<std::size_t>(b.suit)];
        if (!cheapest || shortBy < cheapest->level - myTricks[static_cast<std::size_t>(cheapest->suit)])
            cheapest = b;
    }
    return cheapest.value_or(bidOption(lowestOpenOption(open)));
}

std::vector<int> CheatPolicy::discard(const SeatView& view)
{
    return bestMaking(view.hand, cardsOf(opponentCards()), view.trump).discards;
}

int CheatPolicy::card(const SeatView& view)
{
    const std::vector<int> playable = playableCards(view);
    if (playable.size() == 1 || !m_match)
        return playable.front();
    const bool leading = view.trick.empty();
    const std::vector<int> values = m_solver.solveMoves(maskOf(view.hand), opponentCards(), leading ? 0 : 1,
                                                        leading ? 0 : view.trick.front(), view.trump, playable);
    return playable[static_cast<std::size_t>(std::max_element(values.begin(), values.end()) - values.begin())];
}

} // namespace orvane
