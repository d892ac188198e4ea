// The seats of the window's table: how each one comes to its decisions, and what the table
// says while it waits for them.
#include "game/seats.h"

#include "ai/computer.h"
#include "ai/expert.h"
#include "game/table.h"
#include "rules/cards.h"
#include "rules/numbers.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace orvane {

// The player at the window.

Task<Bid> WindowPlayer::word(const Match&, Seat)
{
    // Against the computer the dialog offers a hint; a network game has none.
    if (!m_table.m_s.network())
        m_table.m_s.bid.hint = m_table.bidHintWork();
    struct Unhinted {
        BidDialogState& bid;
        ~Unhinted() { bid.hint = nullptr; }
    } unhinted{m_table.m_s.bid};
    co_return co_await m_table.askLocalWord();
}

Task<bool> WindowPlayer::takesKitty(const Match&, Seat)
{
    co_return true;
}

Task<std::vector<int>> WindowPlayer::discard(const Match&, Seat)
{
    const Action six = co_await Decision{*this};
    co_return six.cards;
}

Task<Action> WindowPlayer::play(const Match&, Seat)
{
    co_return co_await Decision{*this};
}

void WindowPlayer::Decision::await_suspend(std::coroutine_handle<> waiting)
{
    player.m_waiter = waiting;
    player.m_answer.reset();
    // The table waits for nobody else now: the window may take commands again.
    if (!player.m_table.busy())
        player.m_table.m_screen.idle();
}

Action WindowPlayer::Decision::await_resume()
{
    if (!player.m_answer)
        throw Superseded();
    return *std::exchange(player.m_answer, std::nullopt);
}

void WindowPlayer::answer(Action action)
{
    if (!m_waiter)
        return;
    m_answer = std::move(action);
    std::exchange(m_waiter, {}).resume();
}

void WindowPlayer::cancel()
{
    if (!m_waiter)
        return;
    m_answer.reset();
    std::exchange(m_waiter, {}).resume();
}

// The Classic computer.

Task<Bid> ClassicPlayer::word(const Match&, Seat)
{
    // It takes a no-trumps contract at random, without a look at its cards.
    co_return Bid{computerContractLevel(m_table.m_random.below(10) + 1), kNoTrumps};
}

Task<bool> ClassicPlayer::takesKitty(const Match&, Seat)
{
    // The kitty stays out of play with the twenty cards nobody holds.
    co_return false;
}

Task<std::vector<int>> ClassicPlayer::discard(const Match&, Seat)
{
    throw std::logic_error("The Classic computer never takes the kitty.");
    co_return std::vector<int>{};
}

Task<Action> ClassicPlayer::play(const Match& match, Seat seat)
{
    TableState& s = m_table.m_s;
    const std::vector<int> hand = match.holding(seat);
    const Trick* trick = match.hand().currentTrick();
    const int led = trick ? trick->led : 0;
    const int trump = match.hand().contract.suit;
    const ComputerChoice choice = led == 0 ? computerLead(hand, trump) : computerFollow(hand, led, trump);
    // The debug view shows its working values while it chooses.
    if (led != 0)
        s.computerGaps.clear();
    for (int v : choice.gaps)
        s.computerGaps.add(std::to_string(v));
    const int index = choice.index >= 0 && choice.index < static_cast<int>(hand.size()) ? choice.index : 0;
    m_table.showChanges();
    co_return Action::play(seat, hand[static_cast<std::size_t>(index)]);
}

// The Expert.

Task<Bid> ExpertPlayer::word(const Match& match, Seat seat)
{
    m_table.setStatus(Say::WaitBid, m_table.m_s.terms.opponentName);
    m_table.setMenus(false);
    m_table.showChanges();
    Bid bid;
    const SeatView view = match.view(seat);
    ExpertPolicy& expert = *m_table.m_expert;
    co_await m_table.think(expert.settings().budgetMs, [&](const ThinkLimits& limits) { bid = expert.chooseBid(view, &limits).bid; });
    co_return bid;
}

Task<bool> ExpertPlayer::takesKitty(const Match&, Seat)
{
    co_return true;
}

Task<std::vector<int>> ExpertPlayer::discard(const Match& match, Seat seat)
{
    // Six cards go, all out of the player's sight.
    const SeatView view = match.view(seat);
    std::vector<int> discards;
    ExpertPolicy& expert = *m_table.m_expert;
    co_await m_table.think(expert.settings().budgetMs,
                           [&](const ThinkLimits& limits) { discards = expert.chooseDiscard(view, &limits).discards; });
    co_return discards;
}

Task<Action> ExpertPlayer::play(const Match& match, Seat seat)
{
    // About to lead, it claims the rest when every trick left is surely its own.
    const Trick* trick = match.hand().currentTrick();
    if ((!trick || trick->led == 0) && co_await m_table.computerClaims())
        co_return Action::claim(seat);
    m_table.setMenus(false);
    m_table.showChanges();
    const SeatView view = match.view(seat);
    int card = 0;
    ExpertPolicy& expert = *m_table.m_expert;
    co_await m_table.think(expert.settings().budgetMs, [&](const ThinkLimits& limits) { card = expert.chooseCard(view, &limits).card; });
    co_return Action::play(seat, card);
}

Task<> ExpertPlayer::heard(const Match& match, const Action& action)
{
    const bool scored = (action.kind == ActionKind::Play || action.kind == ActionKind::Claim) && match.hand().scorer;
    if (scored && m_table.m_expert)
        m_table.m_expert->handOver(match.view(Seat::Opponent));
    co_return;
}

// The peer over the network.

Task<Bid> RemotePlayer::word(const Match& match, Seat)
{
    // Speaking first, the peer holds the menus until its word has come.
    const bool first = !match.hand().words[at(Seat::Local)];
    m_table.setStatus(Say::WaitBid, m_table.m_s.opponentName.caption);
    if (first)
        m_table.setMenus(false);
    m_table.showChanges();
    const Bid word = co_await m_table.receiveWord();
    if (first)
        m_table.setMenus(true);
    co_return word;
}

Task<bool> RemotePlayer::takesKitty(const Match&, Seat)
{
    co_return true;
}

Task<std::vector<int>> RemotePlayer::discard(const Match&, Seat)
{
    // The holder puts six away on its own table, out of our sight: any of the sixteen may
    // come back in play.
    co_await m_table.expectOki(6);
    co_return std::vector<int>{};
}

Task<Action> RemotePlayer::play(const Match&, Seat seat)
{
    m_table.setMenus(false);
    m_table.setStatus(Say::Wait);
    m_table.showChanges();
    m_table.m_peer->setReceiveLength(3);
    const int code = co_await m_table.receivePlayedCard();
    m_table.setStatus(Say::Nothing);
    co_return Action::play(seat, code);
}

Task<> RemotePlayer::heard(const Match& match, const Action& action)
{
    if (action.seat != Seat::Local)
        co_return;
    switch (action.kind) {
    case ActionKind::Bid:
        // The first word is acknowledged with check 4, the answer to the peer's with 5.
        co_await m_table.sendLocalWord(match.hand().firstBidder == Seat::Local ? 4 : 5);
        break;
    case ActionKind::Discard:
        m_table.m_peer->send("oki");
        break;
    case ActionKind::Play:
        // The card goes out as soon as it is played; a network game has no rules check.
        m_table.m_peer->send(std::to_string(action.card));
        break;
    default:
        break;
    }
}

} // namespace orvane
