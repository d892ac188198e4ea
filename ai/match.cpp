// The headless table: two seats, one hand after another, each seat told only what it
// has seen through its own SeatView.
#include "ai/match.h"

#include "rules/cards.h"

#include <algorithm>
#include <random>
#include <string>

namespace orvane {

namespace {

constexpr int kHandSize = 10;
constexpr int kKittySize = 6;
constexpr int kTricks = 10;

bool contains(const std::vector<int>& cards, int c)
{
    return std::find(cards.begin(), cards.end(), c) != cards.end();
}

std::string seatName(const Policy& p, int seat)
{
    return "seat " + std::to_string(seat) + " (" + std::string(p.name()) + ")";
}

// The table's state of one hand, from which each seat's view is cut.
struct HandState {
    const MatchRules& rules;
    std::array<int, 2> scores;
    int firstBidder = 0;
    std::array<std::vector<int>, 2> hands;
    std::vector<int> kitty;
    std::array<std::optional<Bid>, 2> bids;
    int holder = -1;
    Bid contract;
    bool kittyTaken = false;
    std::vector<int> discards;
    std::vector<std::pair<int, int>> played; // seat, card
    std::vector<int> trick;
    std::array<int, 2> tricks{};

    SeatView view(int seat) const
    {
        SeatView v;
        v.hand = hands[static_cast<std::size_t>(seat)];
        v.trump = contract.suit;
        v.level = contract.level;
        v.holdsContract = holder == seat;
        if (holder == seat && kittyTaken) {
            v.kitty = kitty;
            v.discards = discards;
        }
        for (const auto& [who, card] : played)
            v.played.push_back({card, who == seat});
        v.trick = trick;
        v.tricksMine = tricks[static_cast<std::size_t>(seat)];
        v.tricksTheirs = tricks[static_cast<std::size_t>(1 - seat)];
        if (holder >= 0)
            v.tricksNeeded = holder == seat ? contract.level : kTricks + 1 - contract.level;
        v.table = rules.table;
        v.target = rules.target;
        v.scoreMine = scores[static_cast<std::size_t>(seat)];
        v.scoreTheirs = scores[static_cast<std::size_t>(1 - seat)];
        v.bidsFirst = firstBidder == seat;
        v.opponentBid = bids[static_cast<std::size_t>(1 - seat)];
        return v;
    }
};

bool validBid(Bid b) { return b.level == 0 || optionOf(b) != 0; }

void bidding(HandState& s, const std::array<Policy*, 2>& seats)
{
    const int first = s.firstBidder;
    const int second = 1 - first;
    const Bid a = seats[static_cast<std::size_t>(first)]->bid(s.view(first));
    if (!validBid(a))
        throw MatchError(seatName(*seats[static_cast<std::size_t>(first)], first) + " made an unknown bid");
    s.bids[static_cast<std::size_t>(first)] = a.level == 0 ? Bid{} : a;
    const Bid b = seats[static_cast<std::size_t>(second)]->bid(s.view(second));
    if (!validBid(b))
        throw MatchError(seatName(*seats[static_cast<std::size_t>(second)], second) + " made an unknown bid");
    if (a.level == 0 && b.level == 0)
        throw MatchError(seatName(*seats[static_cast<std::size_t>(second)], second) + " passed after a pass");
    if (a.level != 0 && b.level != 0 && !bidHigher(b, a))
        throw MatchError(seatName(*seats[static_cast<std::size_t>(second)], second) + " bid no higher than the first bid");
    s.bids[static_cast<std::size_t>(second)] = b.level == 0 ? Bid{} : b;
    s.holder = b.level != 0 ? second : first;
    s.contract = b.level != 0 ? b : a;
}

void kittyAndDiscard(HandState& s, const std::array<Policy*, 2>& seats)
{
    Policy& p = *seats[static_cast<std::size_t>(s.holder)];
    if (!p.takesKitty())
        return; // the kitty stays out of play with the twenty cards nobody holds
    std::vector<int>& hand = s.hands[static_cast<std::size_t>(s.holder)];
    hand.insert(hand.end(), s.kitty.begin(), s.kitty.end());
    s.kittyTaken = true;
    std::vector<int> out = p.discard(s.view(s.holder));
    std::sort(out.begin(), out.end());
    const bool distinct = std::adjacent_find(out.begin(), out.end()) == out.end();
    const bool held = std::all_of(out.begin(), out.end(), [&](int c) { return contains(hand, c); });
    if (out.size() != kKittySize || !distinct || !held)
        throw MatchError(seatName(p, s.holder) + " did not discard six of its cards");
    std::erase_if(hand, [&](int c) { return std::binary_search(out.begin(), out.end(), c); });
    s.discards = out;
}

void playCard(HandState& s, const std::array<Policy*, 2>& seats, int seat)
{
    Policy& p = *seats[static_cast<std::size_t>(seat)];
    const SeatView view = s.view(seat);
    const int c = p.card(view);
    std::vector<int>& hand = s.hands[static_cast<std::size_t>(seat)];
    if (!contains(hand, c))
        throw MatchError(seatName(p, seat) + " played " + std::to_string(c) + ", a card it does not hold");
    if (p.followsRules() && !contains(playableCards(view), c))
        throw MatchError(seatName(p, seat) + " played " + cardName(c) + " against the rules");
    std::erase(hand, c);
    s.played.push_back({seat, c});
    s.trick.push_back(c);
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

HandRecord playHand(const std::array<Policy*, 2>& seats, const MatchRules& rules, std::array<int, 2> scores,
                    int firstBidder, const Deal& deal)
{
    HandState s{rules, scores, firstBidder, deal.hands, deal.kitty, {}, -1, {}, false, {}, {}, {}, {}};

    bidding(s, seats);
    kittyAndDiscard(s, seats);

    HandRecord record;
    record.deal = deal;
    record.firstBidder = firstBidder;
    for (int seat = 0; seat < 2; ++seat)
        record.bids[static_cast<std::size_t>(seat)] = s.bids[static_cast<std::size_t>(seat)].value_or(Bid{});
    record.holder = s.holder;
    record.contract = s.contract;
    record.kittyTaken = s.kittyTaken;

    int leader = s.holder;
    for (int t = 0; t < kTricks; ++t) {
        playCard(s, seats, leader);
        playCard(s, seats, 1 - leader);
        const Winner w = trickWinner(s.trick[0], s.trick[1], s.contract.suit);
        const int winner = w == Winner::Led ? leader : 1 - leader;
        record.tricks.push_back({leader, s.trick[0], s.trick[1], winner});
        ++s.tricks[static_cast<std::size_t>(winner)];
        s.trick.clear();
        leader = winner;
    }

    const int defender = 1 - s.holder;
    const bool made = s.tricks[static_cast<std::size_t>(s.holder)] >= s.contract.level;
    record.tricksTaken = s.tricks;
    record.scorer = made ? s.holder : defender;
    record.points = price(rules.table, s.contract.level, s.contract.suit);
    record.scoresAfter = scores;
    record.scoresAfter[static_cast<std::size_t>(record.scorer)] += record.points;
    return record;
}

MatchRecord playMatch(const std::array<Policy*, 2>& seats, const MatchRules& rules, std::uint64_t dealSeed)
{
    if (rules.table < 1 || rules.table > 3 || rules.target <= 0)
        throw MatchError("the match needs a scoring table of 1 to 3 and a positive target");
    MatchRecord match;
    std::mt19937_64 seeds(dealSeed);
    int firstBidder = 0;
    while (match.scores[0] < rules.target && match.scores[1] < rules.target) {
        match.hands.push_back(playHand(seats, rules, match.scores, firstBidder, dealCards(seeds())));
        match.scores = match.hands.back().scoresAfter;
        firstBidder = 1 - firstBidder;
    }
    match.winner = match.scores[0] >= rules.target ? 0 : 1;
    return match;
}

} // namespace orvane
