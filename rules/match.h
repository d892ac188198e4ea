// The hand and the match as typed data. Every change is an action (deal, bid or pass, take the
// kitty, discard, play a card), checked against the rules before it is applied and kept in the
// log, so that replaying the log rebuilds the match exactly. Plain C++: no Qt, no I/O.
#pragma once

#include "rules/rules.h"
#include "rules/seatview.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

// The two seats. At a table in the window the local player is always Local; in the arena
// seat 0 is Local.
enum class Seat { Local = 0, Opponent = 1 };

constexpr Seat other(Seat s) { return s == Seat::Local ? Seat::Opponent : Seat::Local; }
constexpr std::size_t at(Seat s) { return static_cast<std::size_t>(s); }

// How a contract is settled.
// - Classic: the local player bids or passes; after its pass the opponent takes a no-trumps
//   contract, and after its bid nobody speaks again.
// - InTurn: the first bidder bids or passes; then the second must bid after a pass, and after a
//   bid may pass or bid higher. The first bidder changes every hand.
enum class BiddingOrder { Classic, InTurn };

struct MatchTerms {
    int table = 1;     // scoring table 1..3 (anything else prices every contract at 0)
    int target = 500;  // the first to reach it wins
    BiddingOrder order = BiddingOrder::InTurn;
    Seat firstBidder = Seat::Local; // of the first hand
    // By seat: must its card follow the led suit when it can (the rules check)? Off for the
    // Classic computer and over the network, where nobody checks the other side's cards.
    std::array<bool, 2> followRule{};
};

// The 26 cards in play: ten to each seat in the order dealt, six to the kitty.
struct Deal {
    std::array<std::vector<int>, 2> hands;
    std::vector<int> kitty;
    bool operator==(const Deal&) const = default;
};

enum class Phase {
    Bidding,   // words are being given (also before the first deal: see Match::dealt())
    Kitty,     // the contract is settled: its holder takes the kitty (or leaves it)
    Discard,   // the holder has the kitty and puts six cards away
    Play,      // tricks
    HandOver,  // ten tricks played and the hand scored; the next deal may come
    MatchOver, // a side reached the target
};

struct Trick {
    Seat leader = Seat::Local;
    int led = 0;    // 0 until led
    int second = 0; // 0 until answered
    Seat winner = Seat::Local; // once both cards lie
    bool complete() const { return second != 0; }
};

// Everything one hand holds, from the deal to its score.
struct HandRecord {
    int number = 0; // 1 for the first hand of the match
    Deal deal;
    Seat firstBidder = Seat::Local;
    std::array<std::optional<Bid>, 2> words; // by seat; level 0 a pass
    std::optional<Seat> holder;
    Bid contract;
    bool kittyTaken = false;
    bool discardSeen = false;   // false when the holder put its six away out of this table's sight
    std::vector<int> discards;  // the six, when seen
    std::array<std::vector<int>, 2> holding; // cards held now, in the order received
    std::vector<Trick> tricks;  // in order; the last may be incomplete
    std::array<int, 2> tricksWon{};
    // A seat that claimed the rest, and the tricks it took by the claim; tricks then holds
    // only those played, and holding the cards left unplayed.
    std::optional<Seat> claimant;
    int claimedTricks = 0;
    std::optional<Seat> scorer; // once scored
    int points = 0;
    std::array<int, 2> scoresBefore{};
    std::array<int, 2> scoresAfter{};

    // What a seat must take: the contract, or enough to defeat it; 0 before the contract.
    int tricksNeeded(Seat s) const;
    // The cards played, in order, with their seats.
    int cardsPlayed() const;
    const Trick* currentTrick() const;
};

// LeaveKitty: the holder plays with its ten and leaves the kitty out (the Classic computer).
// Claim: a seat about to lead takes every trick left at once and the hand is scored; the
// match keeps only claims the other side accepted, and cannot judge them itself.
enum class ActionKind { Deal, Bid, TakeKitty, LeaveKitty, Discard, Play, Claim };

struct Action {
    ActionKind kind = ActionKind::Deal;
    Seat seat = Seat::Local;
    Deal deal;               // Deal
    Bid bid;                 // Bid: level 0 is a pass
    std::vector<int> cards;  // Discard: the six; empty when the table did not see them
    int card = 0;            // Play

    static Action dealOf(Deal d);
    static Action bidOf(Seat s, Bid b);
    static Action passOf(Seat s);
    static Action takeKitty(Seat s);
    static Action leaveKitty(Seat s);
    static Action discardOf(Seat s, std::vector<int> cards);
    static Action play(Seat s, int card);
    static Action claim(Seat s);
    bool operator==(const Action&) const = default;
};

// Why an action was refused; empty when it was applied.
using Refusal = std::optional<std::string>;

class Match {
public:
    explicit Match(MatchTerms terms = {});

    // Checks the action against the rules and the state; applies and logs it when it is sound.
    // A refused action changes nothing.
    [[nodiscard]] Refusal apply(const Action& action);
    // Would `action` be accepted now? Changes nothing.
    Refusal check(const Action& action) const;

    // Rebuilds a match from its terms and log; the refusal of the first action that does not
    // apply, if any (the match then holds what came before it).
    static Match replay(const MatchTerms& terms, const std::vector<Action>& log, Refusal* refusal = nullptr);

    const MatchTerms& terms() const { return m_terms; }
    // The rules check turned on or off in the middle of a match: cards played from now on
    // answer to it; those already played stand.
    void setFollowRule(Seat s, bool on) { m_terms.followRule[at(s)] = on; }
    const std::vector<Action>& log() const { return m_log; }
    Phase phase() const { return m_phase; }
    bool dealt() const { return !m_hands.empty(); }
    // The hand under way, or the last one scored. Only when dealt().
    const HandRecord& hand() const { return m_hands.back(); }
    const std::vector<HandRecord>& hands() const { return m_hands; }
    std::array<int, 2> scores() const { return m_scores; }
    int score(Seat s) const { return m_scores[at(s)]; }
    std::optional<Seat> winner() const { return m_winner; }
    bool over() const { return m_phase == Phase::MatchOver; }
    // Who bids first in the hand under way (or the next one, once a hand is over).
    Seat firstBidder() const { return m_nextFirstBidder; }

    // Whose word the bidding waits for, when it does.
    std::optional<Seat> toBid() const;
    // Must that seat bid (no pass open to it)?
    bool mustBid(Seat s) const;
    // The words still open to the seat that bids next, by bid option (index 0 is option 1):
    // everything at first, only what outranks a bid made before it.
    std::array<bool, kBidOptions> openBids() const;
    // Whose card the trick waits for, in the play.
    std::optional<Seat> toPlay() const;
    // Tricks still to play in the hand under way (0 outside the play).
    int tricksLeft() const;

    // The cards the seat holds now.
    const std::vector<int>& holding(Seat s) const { return hand().holding[at(s)]; }

    // What the seat has seen of the hand under way.
    SeatView view(Seat s) const;

private:
    Refusal checkDeal(const Deal& deal) const;
    Refusal checkBid(Seat s, Bid b) const;
    Refusal checkDiscard(Seat s, const std::vector<int>& cards) const;
    Refusal checkPlay(Seat s, int card) const;
    Refusal checkClaim(Seat s) const;
    void settleContract();
    void finishHand();

    MatchTerms m_terms;
    std::vector<Action> m_log;
    std::vector<HandRecord> m_hands;
    std::array<int, 2> m_scores{};
    Phase m_phase = Phase::Bidding;
    Seat m_nextFirstBidder = Seat::Local;
    std::optional<Seat> m_winner;
};

// The lowest bid still open among the options, 0 when none is (options run from 10 no trumps
// down to 6 spade).
int lowestOpenOption(const std::array<bool, kBidOptions>& open);

} // namespace orvane
