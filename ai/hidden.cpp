// What a failure to follow tells: no card of the led block, and under a trump contract no
// trump other than a joker when the card played was no trump either.
#include "ai/hidden.h"

#include "rules/rules.h"

namespace orvane {

CardMask drawCards(CardMask pool, int count, std::mt19937_64& rng)
{
    std::vector<int> cards = cardsOf(pool);
    CardMask out = 0;
    const int n = static_cast<int>(cards.size());
    for (int i = 0; i < count && i < n; ++i) {
        std::uniform_int_distribution<int> pick(i, n - 1);
        std::swap(cards[static_cast<std::size_t>(i)], cards[static_cast<std::size_t>(pick(rng))]);
        out |= bitOf(cards[static_cast<std::size_t>(i)]);
    }
    return out;
}

HiddenCards::HiddenCards(const SeatView& view)
{
    CardMask seen = maskOf(view.hand) | maskOf(view.discards) | maskOf(view.kitty);
    int opponentPlayed = 0;
    for (const PlayedCard& p : view.played) {
        seen |= bitOf(p.card);
        opponentPlayed += p.mine ? 0 : 1;
    }
    m_unseen = kAllCards & ~seen;
    // Both hands start at ten once the kitty is settled.
    m_opponentCount = 10 - opponentPlayed;

    const TrumpTables& t = trumpTables(view.trump);
    const bool suitContract = t.trumps != 0;
    const CardMask plainTrumps = t.trumps & ~kJokers;
    // Walk the tricks: a card played second by the opponent to my lead.
    for (std::size_t i = 0; i + 1 < view.played.size(); i += 2) {
        const PlayedCard& led = view.played[i];
        const PlayedCard& second = view.played[i + 1];
        if (!led.mine || second.mine)
            continue;
        const int l = led.card;
        const int c = second.card;
        if (isJoker(l)) {
            if (suitContract && (t.trumps & bitOf(c)) == 0)
                m_excluded |= plainTrumps;
            continue;
        }
        if (suitContract && blockOf(l) == blockOfSuit(view.trump)) {
            if ((t.trumps & bitOf(c)) == 0)
                m_excluded |= plainTrumps;
            continue;
        }
        const CardMask block = blockMask(blockOf(l));
        if ((block & bitOf(c)) != 0)
            continue;
        m_excluded |= block;
        if (suitContract && (t.trumps & bitOf(c)) == 0)
            m_excluded |= plainTrumps;
    }
    m_excluded &= m_unseen;
}

CardMask HiddenCards::sampleOpponent(std::mt19937_64& rng) const
{
    const CardMask allowed = m_unseen & ~m_excluded;
    if (cardCount(allowed) >= m_opponentCount)
        return drawCards(allowed, m_opponentCount, rng);
    return drawCards(m_unseen, m_opponentCount, rng);
}

} // namespace orvane
