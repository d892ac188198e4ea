// Taking back the player's last action against the computer: the match is replayed without it
// and without what the computer did after it, and the table draws the replayed match.
#include "game/table.h"

#include <stdexcept>

namespace orvane {

// The log's place of the player's last word, discard or card in the hand under way; nothing
// once the hand is scored, in a network game, or before the player has acted this hand.
std::optional<std::size_t> Table::undoPoint() const
{
    if (m_s.mode != GameMode::Computer || !m_handInMatch || !m_match.dealt())
        return std::nullopt;
    if (m_match.phase() == Phase::HandOver || m_match.phase() == Phase::MatchOver)
        return std::nullopt;
    const std::vector<Action>& log = m_match.log();
    for (std::size_t i = log.size(); i-- > 0;) {
        const Action& a = log[i];
        if (a.kind == ActionKind::Deal)
            return std::nullopt;
        // Taking the kitty follows the contract by itself: it is not the player's choice.
        const bool chosen = a.kind == ActionKind::Bid || a.kind == ActionKind::Discard || a.kind == ActionKind::Play ||
                            a.kind == ActionKind::Claim;
        if (a.seat == Seat::Local && chosen)
            return i;
    }
    return std::nullopt;
}

bool Table::canUndo() const
{
    // While the computer thinks the undo stops it first.
    return (!busy() || m_thinking) && undoPoint().has_value();
}

Task<> Table::undoFlow()
{
    const std::optional<std::size_t> cut = undoPoint();
    m_stalled = false; // the replayed match goes on from here
    if (!cut)
        co_return;
    // The hand that waits for the player gives way to the one replayed.
    supersede();
    const std::vector<Action> kept(m_match.log().begin(), m_match.log().begin() + static_cast<std::ptrdiff_t>(*cut));
    Refusal refusal;
    Match replayed = Match::replay(m_match.terms(), kept, &refusal);
    if (refusal)
        throw std::logic_error("The match refused its own log: " + *refusal + ".");
    // The computer draws again what it drew after this point.
    if (*cut > 0 && *cut <= m_randomMarks.size())
        m_random.rewind(m_randomMarks[*cut - 1]);
    m_randomMarks.resize(*cut);
    m_undoUsed = true;
    abandonDiscard();
    m_match = std::move(replayed);
    followRuleNow();
    if (m_onAction)
        m_onAction();
    co_await presentMatch();
}

} // namespace orvane
