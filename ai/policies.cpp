// The Classic computer and the random seat.
#include "ai/policies.h"

#include "ai/computer.h"
#include "rules/cards.h"

#include <algorithm>

namespace orvane {

int ClassicPolicy::drawLevel(std::mt19937_64& rng)
{
    std::uniform_int_distribution<int> draw(1, 10);
    return computerContractLevel(draw(rng));
}

Bid ClassicPolicy::bid(const SeatView& view)
{
    // It only ever takes a contract when the other side has passed and it must.
    if (view.bidsFirst || !view.opponentBid || view.opponentBid->level != 0)
        return {};
    return {drawLevel(m_rng), kNoTrumps};
}

std::vector<int> ClassicPolicy::discard(const SeatView& view)
{
    // Never asked (it leaves the kitty), but a sound answer all the same: the kitty back.
    return view.kitty;
}

int ClassicPolicy::card(const SeatView& view)
{
    const ComputerChoice choice = view.trick.empty() ? computerLead(view.hand, view.trump)
                                                     : computerFollow(view.hand, view.trick.front(), view.trump);
    return view.hand[static_cast<std::size_t>(choice.index)];
}

Bid RandomPolicy::bid(const SeatView& view)
{
    std::uniform_int_distribution<int> coin(0, 1);
    std::uniform_int_distribution<int> option(1, kBidOptions);
    const bool mustBid = !view.bidsFirst && view.opponentBid && view.opponentBid->level == 0;
    if (!mustBid && coin(m_rng) == 0)
        return {};
    if (view.bidsFirst || mustBid)
        return bidOption(option(m_rng));
    std::vector<Bid> higher;
    for (int n = 1; n <= kBidOptions; ++n)
        if (bidHigher(bidOption(n), *view.opponentBid))
            higher.push_back(bidOption(n));
    if (higher.empty())
        return {};
    std::uniform_int_distribution<std::size_t> pick(0, higher.size() - 1);
    return higher[pick(m_rng)];
}

std::vector<int> RandomPolicy::discard(const SeatView& view)
{
    std::vector<int> hand = view.hand;
    std::shuffle(hand.begin(), hand.end(), m_rng);
    hand.resize(std::min<std::size_t>(hand.size(), 6));
    return hand;
}

int RandomPolicy::card(const SeatView& view)
{
    const std::vector<int> playable = playableCards(view);
    std::uniform_int_distribution<std::size_t> pick(0, playable.size() - 1);
    return playable[pick(m_rng)];
}

} // namespace orvane
