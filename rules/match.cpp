// The match machine: each action checked, applied and logged; the seat views cut from it.
#include "rules/match.h"
#include "rules/numbers.h"

#include "rules/cards.h"

#include <algorithm>

namespace orvane {

namespace {


// A linear scan is enough here: a seat holds at most sixteen cards, its ten and the kitty.
bool contains(const std::vector<int>& cards, int c)
{
    return std::find(cards.begin(), cards.end(), c) != cards.end();
}

// Level 0 is a pass whatever its suit says; any other word needs an option number from optionOf.
bool validWord(Bid b)
{
    return b.level == 0 || optionOf(b) != 0;
}

std::string seatText(Seat s)
{
    return s == Seat::Local ? "the local player" : "the opponent";
}

} // namespace

int HandRecord::tricksNeeded(Seat s) const
{
    if (!holder)
        return 0;
    // The defender needs one trick more than the holder can spare: with ten tricks, a contract of
    // 7 is defeated by 10 + 1 - 7 = 4.
    return *holder == s ? contract.level : kTricks + 1 - contract.level;
}

int HandRecord::cardsPlayed() const
{
    int n = 0;
    // Each comparison adds 0 or 1, so three complete tricks and one just led count 7, and a trick
    // opened but not yet led adds nothing.
    for (const Trick& t : tricks)
        n += (t.led != 0) + (t.second != 0);
    return n;
}

// A trick nobody has led to yet also counts as current, so callers test led before using it. Null
// means there is no trick or the last one is complete. The pointer goes into tricks and does not
// outlive a change to that list.
const Trick* HandRecord::currentTrick() const
{
    return tricks.empty() || tricks.back().complete() ? nullptr : &tricks.back();
}

// The seat stays at its default, which check does not read for a deal.
Action Action::dealOf(Deal d)
{
    Action a;
    a.kind = ActionKind::Deal;
    a.deal = std::move(d);
    return a;
}

Action Action::bidOf(Seat s, Bid b)
{
    Action a;
    a.kind = ActionKind::Bid;
    a.seat = s;
    a.bid = b;
    return a;
}

// A pass is a bid action with an empty bid, so it goes through checkBid and the log like any other
// word.
Action Action::passOf(Seat s)
{
    return bidOf(s, Bid{});
}

Action Action::takeKitty(Seat s)
{
    Action a;
    a.kind = ActionKind::TakeKitty;
    a.seat = s;
    return a;
}

Action Action::leaveKitty(Seat s)
{
    Action a = takeKitty(s);
    a.kind = ActionKind::LeaveKitty;
    return a;
}

Action Action::discardOf(Seat s, std::vector<int> cards)
{
    Action a;
    a.kind = ActionKind::Discard;
    a.seat = s;
    a.cards = std::move(cards);
    return a;
}

Action Action::play(Seat s, int card)
{
    Action a;
    a.kind = ActionKind::Play;
    a.seat = s;
    a.card = card;
    return a;
}

Action Action::claim(Seat s)
{
    Action a;
    a.kind = ActionKind::Claim;
    a.seat = s;
    return a;
}

Match::Match(MatchTerms terms) : m_terms(terms), m_nextFirstBidder(terms.firstBidder)
{
    // In the Classic order the local player opens every hand, whatever the terms say;
    // settleContract then leaves this seat alone.
    if (m_terms.order == BiddingOrder::Classic)
        m_nextFirstBidder = Seat::Local;
}

Match Match::replay(const MatchTerms& terms, const std::vector<Action>& log, Refusal* refusal)
{
    // The follow rule may have been turned on after some of these cards were played: the log
    // is replayed as it was accepted, and the terms hold again from its end on.
    MatchTerms lenient = terms;
    lenient.followRule = {};
    Match match(lenient);
    // Both ways out pass through here, so the caller's terms, follow rule included, are back in
    // force even when the replay stops early. On success the refusal is written too, as empty.
    const auto done = [&match, &terms](Refusal r, Refusal* out) {
        match.m_terms = terms;
        if (out)
            *out = std::move(r);
        return match;
    };
    for (const Action& a : log) {
        // Stops at the first refused action; since apply changes nothing when it refuses, the
        // match holds exactly the actions before it.
        if (Refusal r = match.apply(a))
            return done(std::move(r), refusal);
    }
    return done(std::nullopt, refusal);
}

// Worked out from the phase and the words already stored, with no turn counter to keep in step.
// Empty once the bidding is complete, which is the signal apply uses to settle the contract.
std::optional<Seat> Match::toBid() const
{
    if (!dealt() || m_phase != Phase::Bidding)
        return std::nullopt;
    const HandRecord& h = hand();
    const Seat first = h.firstBidder;
    if (!h.words[at(first)])
        return first;
    if (m_terms.order == BiddingOrder::Classic) {
        // After the local player's bid nobody speaks again; after its pass the opponent must.
        if (h.words[at(first)]->level != 0)
            return std::nullopt;
    }
    // Reached when the first word is in: the second seat is due until it has spoken too.
    return h.words[at(other(first))] ? std::nullopt : std::optional<Seat>(other(first));
}

// True for the second seat after a pass, so two passes cannot end the bidding without a holder.
// The first bidder finds no word from the other seat and is free to pass.
bool Match::mustBid(Seat s) const
{
    if (toBid() != s)
        return false;
    const HandRecord& h = hand();
    const auto& first = h.words[at(other(s))];
    return first && first->level == 0;
}

std::array<bool, kBidOptions> Match::openBids() const
{
    std::array<bool, kBidOptions> open;
    open.fill(true);
    if (const std::optional<Seat> s = toBid()) {
        const auto& before = hand().words[at(other(*s))];
        // After a pass, or before any word, the options stay all open; a bid narrows them.
        if (before && before->level != 0)
            open = narrowedOptions(*before);
    }
    return open;
}

std::optional<Seat> Match::toPlay() const
{
    if (!dealt() || m_phase != Phase::Play)
        return std::nullopt;
    const HandRecord& h = hand();
    if (const Trick* t = h.currentTrick())
        return t->led == 0 ? t->leader : other(t->leader);
    if (h.tricks.empty())
        return h.holder;
    // Between tricks the next one has not been opened yet, so the winner of the last is the one to
    // lead.
    return h.tricks.back().winner;
}

int Match::tricksLeft() const
{
    if (!dealt() || m_phase != Phase::Play)
        return 0;
    int complete = 0;
    for (const Trick& t : hand().tricks)
        complete += t.complete();
    // A trick under way still counts as left: with three complete and the fourth led, the answer
    // is 7.
    return kTricks - complete;
}

Refusal Match::check(const Action& a) const
{
    switch (a.kind) {
    case ActionKind::Deal:
        return checkDeal(a.deal);
    case ActionKind::Bid:
        return checkBid(a.seat, a.bid);
    case ActionKind::TakeKitty:
    case ActionKind::LeaveKitty:
        // The phase starts as Bidding, so dealt() must also hold before hand() may be read.
        if (m_phase != Phase::Kitty || !dealt())
            return "the kitty is not to be taken now";
        if (hand().holder != a.seat)
            return "only the holder of the contract takes the kitty";
        return std::nullopt;
    case ActionKind::Discard:
        return checkDiscard(a.seat, a.cards);
    case ActionKind::Play:
        return checkPlay(a.seat, a.card);
    case ActionKind::Claim:
        return checkClaim(a.seat);
    }
    // Each case above returns, so this is reached only by a kind outside the enumeration.
    return "an unknown action";
}

Refusal Match::checkDeal(const Deal& deal) const
{
    if (m_phase == Phase::MatchOver)
        return "the match is over";
    // Before the first deal the phase is already Bidding, so dealt() is what tells a fresh match
    // from a hand in progress.
    if (dealt() && m_phase != Phase::HandOver)
        return "a hand is under way";
    if (deal.hands[0].size() != std::size_t{kHandSize} || deal.hands[1].size() != std::size_t{kHandSize} || deal.kitty.size() != std::size_t{kKittySize})
        return "a deal is ten cards to each seat and six to the kitty";
    // One flag for each of the 46 codes, shared by both hands and the kitty, so a card repeated
    // across them is found as well as one repeated within a hand. Code 101 uses index 0 and 146
    // index 45.
    std::array<bool, kCardCount> seen{};
    for (const auto* cards : {&deal.hands[0], &deal.hands[1], &deal.kitty})
        for (int c : *cards) {
            if (!isCard(c))
                return "a deal holds card codes 101 to 146 only";
            bool& s = seen[static_cast<std::size_t>(c - kFirstCode)];
            if (s)
                return "a deal holds each card once";
            s = true;
        }
    return std::nullopt;
}

Refusal Match::checkBid(Seat s, Bid b) const
{
    if (!validWord(b))
        return "no such bid";
    // An empty answer also covers a match with no hand dealt, which makes the hand() call below
    // valid.
    const std::optional<Seat> next = toBid();
    if (!next)
        return "no word is due now";
    if (*next != s)
        return "it is not " + seatText(s) + "'s word";
    const auto& before = hand().words[at(other(s))];
    if (b.level == 0) {
        if (mustBid(s))
            return "a pass after a pass";
        return std::nullopt;
    }
    // In the Classic order the opponent speaks only after the local player's pass, so it must bid,
    // and in no trumps.
    if (m_terms.order == BiddingOrder::Classic && s == Seat::Opponent && b.suit != kNoTrumps)
        return "the computer takes a no-trumps contract";
    // An equal bid is refused too, since the new one has to be higher.
    if (before && before->level != 0 && !bidHigher(b, *before))
        return "a bid no higher than the one before";
    return std::nullopt;
}

Refusal Match::checkDiscard(Seat s, const std::vector<int>& cards) const
{
    if (m_phase != Phase::Discard)
        return "no discard is due now";
    const HandRecord& h = hand();
    if (h.holder != s)
        return "only the holder of the contract discards";
    // An empty list is accepted as a discard this table did not see; apply then records it as
    // unseen.
    if (cards.empty())
        return std::nullopt; // put away out of this table's sight
    if (cards.size() != std::size_t{kKittySize})
        return "a discard is six cards";
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (!contains(h.holding[at(s)], cards[i]))
            return "a discard is of cards held";
        // Looks only at the cards after this one, which is enough to catch each pair once.
        if (std::find(cards.begin() + static_cast<std::ptrdiff_t>(i) + 1, cards.end(), cards[i]) != cards.end())
            return "a discard is of six different cards";
    }
    return std::nullopt;
}

Refusal Match::checkPlay(Seat s, int card) const
{
    const std::optional<Seat> next = toPlay();
    if (!next)
        return "no card is due now";
    if (*next != s)
        return "it is not " + seatText(s) + "'s turn";
    if (!contains(holding(s), card))
        return "a card that is not held";
    // Without the follow rule for this seat, any held card passes. With it, the led card and the
    // trump suit limit the answer, while a lead is free because there is nothing to follow.
    if (m_terms.followRule[at(s)]) {
        const Trick* t = hand().currentTrick();
        if (t && t->led != 0 && !mayPlay(card, legalSet(holding(s), t->led, hand().contract.suit, true)))
            return "a card that does not follow";
    }
    return std::nullopt;
}

// The claimant must be the seat due to play and no card may lie in the trick. Whether it could
// really take the rest is not judged here.
Refusal Match::checkClaim(Seat s) const
{
    const std::optional<Seat> next = toPlay();
    if (!next)
        return "no card is due now";
    if (*next != s)
        return "it is not " + seatText(s) + "'s turn";
    if (const Trick* t = hand().currentTrick(); t && t->led != 0)
        return "a claim is made before leading to a trick";
    return std::nullopt;
}

Refusal Match::apply(const Action& a)
{
    // Everything that can be refused is refused here, before the first change, so the steps below
    // may rely on the phase, the seat and the cards being right.
    if (Refusal r = check(a))
        return r;
    switch (a.kind) {
    case ActionKind::Deal: {
        HandRecord h;
        h.number = static_cast<int>(m_hands.size()) + 1;
        h.deal = a.deal;
        h.firstBidder = m_nextFirstBidder;
        // A copy that shrinks as cards are played; the deal itself stays whole for the record and
        // the kitty.
        h.holding = a.deal.hands;
        h.scoresBefore = h.scoresAfter = m_scores;
        m_hands.push_back(std::move(h));
        m_phase = Phase::Bidding;
        break;
    }
    case ActionKind::Bid: {
        HandRecord& h = m_hands.back();
        // A pass is stored in one form, so a stray suit in the action does not reach the record.
        h.words[at(a.seat)] = a.bid.level == 0 ? Bid{0, 0} : a.bid;
        // The word must be stored first, since toBid reads it to see whether anyone is still due.
        if (!toBid())
            settleContract();
        break;
    }
    case ActionKind::TakeKitty: {
        HandRecord& h = m_hands.back();
        auto& cards = h.holding[at(a.seat)];
        // The holder now has sixteen cards, the kitty last, and deal.kitty keeps its copy for the
        // view.
        cards.insert(cards.end(), h.deal.kitty.begin(), h.deal.kitty.end());
        h.kittyTaken = true;
        m_phase = Phase::Discard;
        break;
    }
    case ActionKind::LeaveKitty: {
        HandRecord& h = m_hands.back();
        m_phase = Phase::Play;
        // Opens the first trick with the holder to lead, so the play finds a trick in place; led
        // and second stay 0 until cards lie.
        h.tricks.push_back({*h.holder, 0, 0, *h.holder});
        break;
    }
    case ActionKind::Discard: {
        HandRecord& h = m_hands.back();
        h.discardSeen = !a.cards.empty();
        h.discards = a.cards;
        auto& cards = h.holding[at(a.seat)];
        // After an unseen discard nothing is removed: the holder's list keeps all sixteen cards,
        // and its plays are checked against those.
        std::erase_if(cards, [&](int c) { return contains(a.cards, c); });
        m_phase = Phase::Play;
        h.tricks.push_back({*h.holder, 0, 0, *h.holder});
        break;
    }
    case ActionKind::Play: {
        HandRecord& h = m_hands.back();
        std::erase(h.holding[at(a.seat)], a.card);
        Trick* t = &h.tricks.back();
        // The next trick is opened only when its first card comes. checkPlay has made sure this
        // seat won the last one, so it becomes the leader.
        if (t->complete()) {
            h.tricks.push_back({a.seat, 0, 0, a.seat});
            t = &h.tricks.back();
        }
        if (t->led == 0) {
            t->led = a.card;
        } else {
            t->second = a.card;
            // trickWinner answers by position, led or second, and that is turned back into a seat
            // through the leader.
            t->winner = trickWinner(t->led, t->second, h.contract.suit) == Winner::Led ? t->leader : other(t->leader);
            ++h.tricksWon[at(t->winner)];
            // The tenth trick has just been completed, so the hand is scored in the same action.
            if (static_cast<int>(h.tricks.size()) == kTricks)
                finishHand();
        }
        break;
    }
    case ActionKind::Claim: {
        // Counted while the phase is still Play; finishHand ends that phase, after which
        // tricksLeft gives 0.
        const int left = tricksLeft();
        HandRecord& h = m_hands.back();
        if (!h.tricks.empty() && !h.tricks.back().complete())
            h.tricks.pop_back(); // the trick nobody led to
        h.claimant = a.seat;
        h.claimedTricks = left;
        // A seat with 4 tricks won that claims with 3 left ends on 7, and the contract is judged
        // on that total.
        h.tricksWon[at(a.seat)] += left;
        finishHand();
        break;
    }
    }
    // Logged last, so a refused action never enters the log and a replay meets the same sequence.
    m_log.push_back(a);
    return std::nullopt;
}

// The second word stands when it was a bid; otherwise the first.
void Match::settleContract()
{
    HandRecord& h = m_hands.back();
    const Seat first = h.firstBidder;
    const auto& second = h.words[at(other(first))];
    if (second && second->level != 0) {
        h.holder = other(first);
        h.contract = *second;
    } else {
        h.holder = first;
        h.contract = *h.words[at(first)];
    }
    m_phase = Phase::Kitty;
    // Changes the opener of the next hand only; this hand keeps its own firstBidder. In the
    // Classic order nothing moves.
    if (m_terms.order == BiddingOrder::InTurn)
        m_nextFirstBidder = other(first);
}

// Exactly one side scores: the holder when it took its contract, else the defender.
void Match::finishHand()
{
    HandRecord& h = m_hands.back();
    const Seat holder = *h.holder;
    // A holder with 6 tricks on a contract of 7 fails, and the defender, with the other 4, gets
    // the points.
    const bool made = h.tricksWon[at(holder)] >= h.contract.level;
    h.scorer = made ? holder : other(holder);
    // The price depends on the contract and the table, not on which side scores or by how many
    // tricks.
    h.points = price(m_terms.table, h.contract.level, h.contract.suit);
    m_scores[at(*h.scorer)] += h.points;
    h.scoresAfter = m_scores;
    // Only the scorer's total has changed, so only it can have reached the target now.
    if (m_scores[at(*h.scorer)] >= m_terms.target) {
        m_winner = h.scorer;
        m_phase = Phase::MatchOver;
    } else {
        m_phase = Phase::HandOver;
    }
}

// Builds a fresh copy from one seat's side: the other seat's held cards are never put in, and mine
// and theirs swap with the seat.
SeatView Match::view(Seat s) const
{
    SeatView v;
    v.table = std::clamp(m_terms.table, 1, 3);
    v.target = m_terms.target;
    v.scoreMine = m_scores[at(s)];
    v.scoreTheirs = m_scores[at(other(s))];
    // With no hand dealt there is nothing to read through hand(), so the view carries the table,
    // target and scores alone.
    if (!dealt())
        return v;
    const HandRecord& h = hand();
    // A hand already scored still shows the scores it was played at.
    if (h.scorer) {
        v.scoreMine = h.scoresBefore[at(s)];
        v.scoreTheirs = h.scoresBefore[at(other(s))];
    }
    v.hand = h.holding[at(s)];
    if (h.holder) {
        v.trump = h.contract.suit;
        v.level = h.contract.level;
        v.holdsContract = *h.holder == s;
        v.tricksNeeded = h.tricksNeeded(s);
    }
    // The kitty and the discards go to the holder that took the kitty; the defender's view leaves
    // both empty.
    if (v.holdsContract && h.kittyTaken) {
        v.kitty = h.deal.kitty;
        v.discards = h.discards;
    }
    for (const Trick& t : h.tricks) {
        // Each card is paired with whether this seat played it: the led card belongs to the
        // leader, the second to the other seat.
        if (t.led != 0)
            v.played.push_back({t.led, t.leader == s});
        if (t.second != 0)
            v.played.push_back({t.second, t.leader != s});
    }
    // A complete trick is no longer current, so its cards appear among those played but not on the
    // table.
    if (const Trick* t = h.currentTrick(); t && t->led != 0)
        v.trick.push_back(t->led);
    v.tricksMine = h.tricksWon[at(s)];
    v.tricksTheirs = h.tricksWon[at(other(s))];
    v.bidsFirst = h.firstBidder == s;
    v.opponentBid = h.words[at(other(s))];
    v.ownBid = h.words[at(s)];
    v.opponentFollows = m_terms.followRule[at(other(s))];
    return v;
}

int lowestOpenOption(const std::array<bool, kBidOptions>& open)
{
    // Options run from the highest bid to the lowest, so the search starts at the end. Option n
    // sits at index n - 1, which leaves 0 free to mean that none is open.
    for (int n = kBidOptions; n >= 1; --n)
        if (open[static_cast<std::size_t>(n - 1)])
            return n;
    return 0;
}

} // namespace orvane
