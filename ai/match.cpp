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

Seat seatOf(int index) { return index == 0 ? Seat::Local : Seat::Opponent; }

std::string seatName(const Policy& p, Seat seat)
{
    return "seat " + std::to_string(static_cast<int>(seat)) + " (" + std::string(p.name()) + ")";
}

Policy& policyOf(const std::array<Policy*, 2>& seats, Seat s)
{
    return *seats[at(s)];
}

void require(const Refusal& refusal, const Policy& p, Seat s, const std::string& what)
{
    if (refusal)
        throw MatchError(seatName(p, s) + " " + what + ": " + *refusal);
}

} // namespace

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

void playHand(const std::array<Policy*, 2>& seats, Match& match, const Deal& deal)
{
    // A seat that keeps the rules check is held to it by the match itself.
    for (const Seat s : {Seat::Local, Seat::Opponent})
        match.setFollowRule(s, policyOf(seats, s).followsRules());
    if (const Refusal r = match.apply(Action::dealOf(deal)))
        throw MatchError("the deal was refused: " + *r);
    for (const Seat s : {Seat::Local, Seat::Opponent})
        policyOf(seats, s).watch(match, s);
    while (const std::optional<Seat> s = match.toBid()) {
        Policy& p = policyOf(seats, *s);
        const Bid b = p.bid(match.view(*s));
        require(match.apply(Action::bidOf(*s, b)), p, *s, "made a bid the table refuses");
    }
    const Seat holder = *match.hand().holder;
    Policy& p = policyOf(seats, holder);
    if (!p.takesKitty()) {
        // The kitty stays out of play with the twenty cards nobody holds.
        require(match.apply(Action::leaveKitty(holder)), p, holder, "left the kitty");
    } else {
        require(match.apply(Action::takeKitty(holder)), p, holder, "took the kitty");
        std::vector<int> out = p.discard(match.view(holder));
        require(match.apply(Action::discardOf(holder, out)), p, holder, "did not discard six of its cards");
    }
    while (const std::optional<Seat> s = match.toPlay()) {
        Policy& q = policyOf(seats, *s);
        const SeatView view = match.view(*s);
        const int c = q.card(view);
        if (std::find(view.hand.begin(), view.hand.end(), c) == view.hand.end())
            throw MatchError(seatName(q, *s) + " played " + std::to_string(c) + ", a card it does not hold");
        const std::vector<int> legal = playableCards(view);
        if (q.followsRules() && std::find(legal.begin(), legal.end(), c) == legal.end())
            throw MatchError(seatName(q, *s) + " played " + cardName(c) + " against the rules");
        require(match.apply(Action::play(*s, c)), q, *s, "played out of turn");
    }
    for (const Seat s : {Seat::Local, Seat::Opponent})
        policyOf(seats, s).handOver(match.view(s));
}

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
    terms.followRule = {};
    Match again(terms);
    for (const Action& a : match.log()) {
        if (again.apply(a))
            return; // the log was checked when it was read; this cannot happen
        if ((a.kind == ActionKind::Play || a.kind == ActionKind::Claim) && again.hand().scorer)
            policy.handOver(again.view(seat));
    }
}

MatchRecord playMatch(const std::array<Policy*, 2>& seats, const MatchRules& rules, std::uint64_t dealSeed)
{
    if (rules.table < 1 || rules.table > 3 || rules.target <= 0)
        throw MatchError("the match needs a scoring table of 1 to 3 and a positive target");
    Match match({rules.table, rules.target, BiddingOrder::InTurn, Seat::Local});
    std::mt19937_64 seeds(dealSeed);
    while (!match.over())
        playHand(seats, match, dealCards(seeds()));
    MatchRecord record;
    record.hands = match.hands();
    record.scores = match.scores();
    record.winner = static_cast<int>(*match.winner());
    return record;
}

} // namespace orvane
