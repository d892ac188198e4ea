// Claiming the rest of a hand against the computer: the player's claim, judged on the real
// cards, and the computer's own claim when every trick left is surely its own.
#include "ai/claim.h"
#include "game/table.h"
#include "rules/numbers.h"

#include <algorithm>

namespace orvane {

namespace {

// A claim of the last trick alone would only save a click.
constexpr int kLeastTricksClaimed = 2;

} // namespace

bool Table::canClaim() const
{
    return !busy() && m_windowPlayer.waiting() && m_s.mode == GameMode::Computer && m_handInMatch && phase() == HandPhase::Playing &&
           m_s.localToPlay && !m_match.check(Action::claim(Seat::Local));
}

Task<> Table::claimFlow()
{
    if (!m_windowPlayer.waiting() || m_s.mode != GameMode::Computer || !m_handInMatch || phase() != HandPhase::Playing ||
        !m_s.localToPlay || m_match.check(Action::claim(Seat::Local)))
        co_return;
    // The exact solve is the computer's thinking: the window keeps painting meanwhile.
    const Match position = m_match;
    int best = 0;
    co_await think(0, [&position, &best](const ThinkLimits&) { best = tricksWithBestPlay(position, Seat::Local); });
    const int theirs = m_match.tricksLeft() - best;
    const std::string& name = m_s.terms.opponentName;
    if (theirs > 0) {
        m_dialogs.tell(Message{.what = Say::RefusesClaim, .name = name, .number = theirs}, Icon::None, Buttons::Ok);
        co_return;
    }
    // The hand goes on from the claim, which the computer accepts.
    m_windowPlayer.answer(Action::claim(Seat::Local));
}

// The computer, about to lead, takes every trick left whatever the player does: it says so
// and the hand is scored. The Classic computer plays by its rule to the end.
Task<bool> Table::computerClaims()
{
    if (m_s.opponent != Opponent::Expert || !m_expert || m_s.network() || m_match.tricksLeft() < kLeastTricksClaimed)
        co_return false;
    const Match position = m_match;
    bool holds = false;
    co_await think(0, [&position, &holds](const ThinkLimits&) { holds = claimHolds(position, Seat::Opponent); });
    co_return holds;
}

Task<> Table::presentClaim(Seat claimant)
{
    const Message text{.what = claimant == Seat::Local ? Say::AcceptsClaim : Say::ClaimsRest, .name = m_s.terms.opponentName};
    m_statusIsHint = false;
    m_s.hintCard = 0;
    // The opponent's cards left come face up out of its backs, in the order a hand is shown.
    std::vector<int> left = m_match.holding(Seat::Opponent);
    std::sort(left.begin(), left.end());
    for (std::size_t i = 0; i < left.size(); ++i) {
        const int k = m_s.nextOpponentBack + static_cast<int>(i);
        if (k < 1 || k > 10)
            break;
        m_s.back(k).visible = false;
        Picture& p = m_s.card(left[i]);
        p.at = inOpponentRow(k + kFirstOpponentSlot - 1);
        p.visible = true;
        m_s.toFront(p);
    }
    m_s.localToPlay = m_s.opponentToPlay = false;
    showCounts();
    setMenus(true);
    setStatus(text);
    showChanges();
    co_await m_screen.pause(kResultPauseMs);
    showScored();
}

} // namespace orvane
