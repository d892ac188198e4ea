// The headless table: two seats, one hand after another, each seat told only what it has seen
// through its own SeatView. The match machine keeps the rules; this only asks the seats.
#include "ai/match.h"
#include "rules/numbers.h"

#include "rules/cards.h"

#include <algorithm>
#include <random>
#include <string>

namespace orvane {

namespace {

// Turns a seed into deals and drives the match through them as a coroutine: a seat is asked, its
// answer becomes an Action, the umpire puts it to the match, and both seats and then the umpire
// hear of it. That path is shared by the deal, the bids, the kitty, the discard and the cards.
// PolicyPlayer fits a plain Policy to the awaited Player interface, so a policy's answers are
// ready at once. The Match holds the state, and the loops ask it again after each action whose
// turn it is. A refused answer ends the run as a MatchError.
Seat seatOf(int index) { return index == 0 ? Seat::Local : Seat::Opponent; }

std::string seatName(const Policy& p, Seat seat)
{
    return "seat " + std::to_string(static_cast<int>(seat)) + " (" + std::string(p.name()) + ")";
}

Policy& policyOf(const std::array<Policy*, 2>& seats, Seat s)
{
    return *seats[at(s)];
}

} // namespace

// The same seed gives the same deal on one standard library; std::shuffle may order the deck
// differently on another, though the generator's numbers are fixed by the standard. The cuts
// follow one another, so no card is dealt twice: with hands of ten and a kitty of six, positions
// 0-9, 10-19 and 20-25.
Deal dealCards(std::uint64_t seed)
{
    std::vector<int> deck;
    for (int c = kFirstCode; c <= kLastCode; ++c)
        deck.push_back(c);
    std::mt19937_64 rng(seed);
    std::shuffle(deck.begin(), deck.end(), rng);
    Deal deal;
    deal.hands[0].assign(deck.begin(), deck.begin() + kHandSize);
    deal.hands[1].assign(deck.begin() + kHandSize, deck.begin() + 2 * kHandSize);
    deal.kitty.assign(deck.begin() + 2 * kHandSize, deck.begin() + 2 * kHandSize + kKittySize);
    return deal;
}

namespace {

// Each phrase completes "seat N ...: reason" in the error that decided() throws.
const char* actionWords(ActionKind kind)
{
    switch (kind) {
    case ActionKind::Deal: return "dealt";
    case ActionKind::Bid: return "made a bid the table refuses";
    case ActionKind::TakeKitty: return "took the kitty";
    case ActionKind::LeaveKitty: return "left the kitty";
    case ActionKind::Discard: return "did not discard six of its cards";
    case ActionKind::Play: return "played a card the table refuses";
    case ActionKind::Claim: return "claimed the rest out of turn";
    }
    return "acted";
}

// Puts a seat's decision to the match, and tells the seats and the umpire once it stands.
Task<> decided(std::array<Player*, 2> players, Match& match, Umpire& umpire, Action action)
{
    // The refusal is thrown before anyone is told, so no seat hears of an action that did not
    // stand. Past this point the match has already moved on, and heard() sees the state after the
    // action.
    if (const Refusal why = umpire.put(match, action))
        throw MatchError("seat " + std::to_string(static_cast<int>(action.seat)) + " " + actionWords(action.kind) + ": " + *why);
    for (Player* p : players)
        co_await p->heard(match, action);
    co_await umpire.heard(match, action);
}

} // namespace

// The players are held by value because the coroutine can outlive the caller's array; the match,
// the umpire and the seats themselves must live until it ends. Each stage is entered only if the
// match stands in it, which lets a hand be resumed halfway.
Task<> playOn(std::array<Player*, 2> players, Match& match, Umpire& umpire)
{
    const auto player = [&players](Seat s) -> Player& { return *players[at(s)]; };
    while (const std::optional<Seat> s = match.toBid()) {
        // A bid of level 0 is a pass, whatever its suit.
        const Bid b = co_await player(*s).word(match, *s);
        co_await decided(players, match, umpire, b.level == 0 ? Action::passOf(*s) : Action::bidOf(*s, b));
    }
    if (match.phase() == Phase::Kitty) {
        const Seat holder = *match.hand().holder;
        const bool takes = co_await player(holder).takesKitty(match, holder);
        co_await decided(players, match, umpire, takes ? Action::takeKitty(holder) : Action::leaveKitty(holder));
    }
    if (match.phase() == Phase::Discard) {
        const Seat holder = *match.hand().holder;
        std::vector<int> six = co_await player(holder).discard(match, holder);
        co_await decided(players, match, umpire, Action::discardOf(holder, std::move(six)));
    }
    while (const std::optional<Seat> s = match.toPlay()) {
        const Action move = co_await player(*s).play(match, *s);
        // The other actions are built here for the seat that was asked, but a play arrives as a
        // whole Action, so its seat and kind are checked before the match sees it.
        if (move.seat != *s || (move.kind != ActionKind::Play && move.kind != ActionKind::Claim))
            throw MatchError("seat " + std::to_string(static_cast<int>(*s)) + " answered its turn with something else than a card");
        co_await decided(players, match, umpire, move);
    }
}

Task<Bid> PolicyPlayer::word(const Match& match, Seat seat)
{
    co_return m_policy.bid(match.view(seat));
}

Task<bool> PolicyPlayer::takesKitty(const Match&, Seat)
{
    co_return m_policy.takesKitty();
}

Task<std::vector<int>> PolicyPlayer::discard(const Match& match, Seat seat)
{
    co_return m_policy.discard(match.view(seat));
}

Task<Action> PolicyPlayer::play(const Match& match, Seat seat)
{
    const SeatView view = match.view(seat);
    const int c = m_policy.card(view);
    // Holding the card is required of every policy, even one that need not follow the rules. The
    // error gives the bare number, since the answer may be no card at all.
    if (std::find(view.hand.begin(), view.hand.end(), c) == view.hand.end())
        throw MatchError(seatName(m_policy, seat) + " played " + std::to_string(c) + ", a card it does not hold");
    const std::vector<int> legal = playableCards(view);
    if (m_policy.followsRules() && std::find(legal.begin(), legal.end(), c) == legal.end())
        throw MatchError(seatName(m_policy, seat) + " played " + cardName(c) + " against the rules");
    co_return Action::play(seat, c);
}

// Runs after the action is applied, so a scorer on the hand means this very card or claim ended
// it, and handOver comes once for each hand.
Task<> PolicyPlayer::heard(const Match& match, const Action& action)
{
    if (action.kind == ActionKind::Deal)
        m_policy.watch(match, m_seat);
    else if ((action.kind == ActionKind::Play || action.kind == ActionKind::Claim) && match.hand().scorer)
        m_policy.handOver(match.view(m_seat));
    co_return;
}

void playHand(const std::array<Policy*, 2>& seats, Match& match, const Deal& deal)
{
    // A seat that keeps the rules check is held to it by the match itself.
    for (const Seat s : {Seat::Local, Seat::Opponent})
        match.setFollowRule(s, policyOf(seats, s).followsRules());
    PolicyPlayer local(*seats[0], Seat::Local);
    PolicyPlayer opponent(*seats[1], Seat::Opponent);
    const std::array<Player*, 2> players{&local, &opponent};
    Umpire umpire;
    // Every decision is made at once: the loop has run its course when it returns.
    const auto hand = [&]() -> Task<> {
        // The deal goes through decided() like any other action, so both policies get their
        // watch() call before the first bid is asked for.
        co_await decided(players, match, umpire, Action::dealOf(deal));
        co_await playOn(players, match, umpire);
    };
    // The lambda captures by reference and stays named until the result is taken, so the coroutine
    // never reads captures that are gone.
    hand().result();
}

// Builds a fresh match for the one hand, and the record is returned by value because that match
// ends here.
HandRecord playHand(const std::array<Policy*, 2>& seats, const MatchRules& rules, int firstBidder, const Deal& deal)
{
    Match match({rules.table, rules.target, BiddingOrder::InTurn, seatOf(firstBidder)});
    playHand(seats, match, deal);
    return match.hand();
}

void retellHands(const Match& match, Seat seat, Policy& policy)
{
    // The log as it was accepted, whatever the follow rule says now.
    MatchTerms terms = match.terms();
    // With the follow rule in force, a card accepted from a seat once free of it could be refused
    // on replay, and the retelling would stop short.
    terms.followRule = {};
    Match again(terms);
    for (const Action& a : match.log()) {
        if (again.apply(a))
            return; // the log was checked when it was read; this cannot happen
        // The replay stands just after each hand's last action here, so the view is the one the
        // seat would have had then, not one of the present hand.
        if ((a.kind == ActionKind::Play || a.kind == ActionKind::Claim) && again.hand().scorer)
            policy.handOver(again.view(seat));
    }
}

MatchRecord playMatch(const std::array<Policy*, 2>& seats, const MatchRules& rules, std::uint64_t dealSeed)
{
    if (rules.table < 1 || rules.table > 3 || rules.target <= 0)
        throw MatchError("the match needs a scoring table of 1 to 3 and a positive target");
    Match match({rules.table, rules.target, BiddingOrder::InTurn, Seat::Local});
    // One generator supplies a seed for each hand, so deals depend on dealSeed and the hand's
    // number, not on how the seats play: two pairings given the same seed meet the same cards hand
    // by hand while both matches last.
    std::mt19937_64 seeds(dealSeed);
    while (!match.over())
        playHand(seats, match, dealCards(seeds()));
    MatchRecord record;
    record.hands = match.hands();
    record.scores = match.scores();
    // The winner can be read only because the loop above ends when the match is over.
    record.winner = static_cast<int>(*match.winner());
    return record;
}

} // namespace orvane
