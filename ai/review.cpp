// The review of a hand: every card weighed by the exact solver against the best card its seat
// had, and the kitty's worth in each suit by a discard the solver searches for.
#include "ai/review.h"

#include "ai/cardmask.h"
#include "ai/solver.h"
#include "rules/numbers.h"
#include "rules/cards.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace orvane {

namespace {

constexpr int kKeep = 10;

std::string trickWord(int n) { return n == 1 ? "trick" : "tricks"; }

// The part of a trick's line for one card.
std::string cardPart(const CardReview& r)
{
    const std::string name = cardInSentence(r.card);
    if (r.cost() > 0)
        return name + " cost " + std::to_string(r.cost()) + " " + trickWord(r.cost());
    return name + " kept " + std::to_string(r.kept);
}

// Strength of a card to keep under the trump: every trump above every other card.
int keepValue(int card, const TrumpTables& t)
{
    const int rank = trumpRank(card, t.trump);
    return rank >= 0 ? 1000 + rank : t.power[static_cast<std::size_t>(card - kFirstCode)];
}

// "the ace of spades, 9 of hearts and the red joker".
std::string cardsInSentence(const std::vector<int>& cards)
{
    std::string out;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (i > 0)
            out += i + 1 == cards.size() ? " and " : ", ";
        out += cardInSentence(cards[i]);
    }
    return out;
}

// The holder's six put away against the best six, both judged with every card known from the
// first lead on. Only for a discard the reviewer saw, and a defender's ten it knows.
std::optional<DiscardJudgement> judgeDiscard(const HandRecord& hand, const ReviewSight& sight, const ThinkLimits* limits)
{
    if (!hand.kittyTaken || !hand.discardSeen || !hand.holder)
        return std::nullopt;
    const Seat holder = *hand.holder;
    // The defender's ten are the cards it played; the holder's sixteen need the kitty seen,
    // and for the opponent its ten as dealt.
    if (!sight.kitty || (holder == Seat::Opponent && !sight.opponentDeal))
        return std::nullopt;
    const int trump = hand.contract.suit;
    std::vector<int> sixteen = hand.deal.hands[at(holder)];
    sixteen.insert(sixteen.end(), hand.deal.kitty.begin(), hand.deal.kitty.end());
    const std::vector<int>& defender = hand.deal.hands[at(other(holder))];
    const CardMask kept = maskOf(sixteen) & ~maskOf(hand.discards);
    Solver solver;
    solver.setLimits(limits);
    const int made = solver.solve(kept, maskOf(defender), 0, 0, trump);
    const SuitMaking best = bestMaking(sixteen, defender, trump, limits);
    if (solver.aborted() || (limits && limits->due()))
        return std::nullopt;
    DiscardJudgement judged;
    judged.made = made;
    judged.best = std::max(best.tricks, made);
    if (best.tricks > made) {
        const CardMask bestKept = maskOf(sixteen) & ~maskOf(best.discards);
        judged.bestKept = cardsOf(bestKept & ~kept);
        judged.putAway = cardsOf(kept & ~bestKept);
    }
    return judged;
}

std::string discardLine(const DiscardJudgement& d)
{
    if (d.best <= d.made)
        return "The discard kept " + std::to_string(d.made) + " " + trickWord(d.made) +
               ", as many as the best discard with every card known.";
    const int cost = d.best - d.made;
    return "The discard cost " + std::to_string(cost) + " " + trickWord(cost) + ": keeping " +
           cardsInSentence(d.bestKept) + " instead of " + cardsInSentence(d.putAway) +
           ", the ten would have made " + std::to_string(d.best) + "; the ten kept made " + std::to_string(d.made) + ".";
}

// What the claim of the rest was worth with every card known: the claimant, about to lead,
// takes `best` of the tricks left with best play by both.
std::string claimLine(const HandRecord& hand, int best)
{
    const int n = hand.claimedTricks;
    const std::string tricks = n == 1 ? "the last trick" : "the " + std::to_string(n) + " tricks left";
    if (best >= n)
        return "The claim of " + tricks + " holds against any defence.";
    return "The claim of " + tricks + " does not hold: with best play by both the claimant takes " + std::to_string(best) +
           " of them.";
}

} // namespace

std::string cardInSentence(int card)
{
    std::string name = cardName(card);
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name.front())))
        return name;
    name.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(name.front())));
    return "the " + name;
}

ReviewSight sightOf(const HandRecord& hand, bool network)
{
    if (!network)
        return {};
    const bool localTook = hand.holder == Seat::Local && hand.kittyTaken;
    const bool opponentTook = hand.holder == Seat::Opponent && hand.kittyTaken;
    return {localTook, !opponentTook};
}

HandReview reviewHand(const HandRecord& hand, const ReviewSight& sight, const ThinkLimits* limits)
{
    HandReview review;
    const bool claimed = hand.claimant && hand.scorer;
    if (!hand.holder || (!claimed && (hand.tricks.size() != kTricks || !hand.tricks.back().complete())))
        return review;
    const int trump = hand.contract.suit;
    const TrumpTables& tables = trumpTables(trump);
    // The cards each side had in play are the cards it played, and those it held at a claim.
    std::array<CardMask, 2> left{maskOf(hand.holding[0]), maskOf(hand.holding[1])};
    for (const Trick& t : hand.tricks) {
        left[at(t.leader)] |= bitOf(t.led);
        left[at(other(t.leader))] |= bitOf(t.second);
    }
    Solver solver;
    solver.setLimits(limits);
    std::array<int, 2> won{};
    for (std::size_t n = 0; n < hand.tricks.size(); ++n) {
        const Trick& t = hand.tricks[n];
        std::string line = "Trick " + std::to_string(n + 1) + ": ";
        for (const bool leading : {true, false}) {
            const Seat s = leading ? t.leader : other(t.leader);
            const int card = leading ? t.led : t.second;
            const int led = leading ? 0 : t.led;
            // The solver counts for its side 0: the seat of the card.
            const CardMask own = left[at(s)];
            const CardMask theirs = left[at(other(s))];
            std::vector<int> moves = cardsOf(legalMask(own, led, tables));
            if (std::find(moves.begin(), moves.end(), card) == moves.end())
                moves.push_back(card); // played against the rules check
            const std::vector<int> values = solver.solveMoves(own, theirs, leading ? 0 : 1, led, trump, moves);
            if (solver.aborted())
                return {};
            CardReview r;
            r.trick = static_cast<int>(n) + 1;
            r.seat = s;
            r.card = card;
            r.best = won[at(s)] + *std::max_element(values.begin(), values.end());
            r.kept = won[at(s)] + values[static_cast<std::size_t>(std::find(moves.begin(), moves.end(), card) - moves.begin())];
            review.cards.push_back(r);
            left[at(s)] &= ~bitOf(card);
            line += cardPart(r) + (leading ? "; " : ".");
        }
        ++won[at(t.winner)];
        review.lines.push_back(line);
    }
    if (claimed) {
        review.claimBest = solver.solve(left[at(*hand.claimant)], left[at(other(*hand.claimant))], 0, 0, trump);
        review.lines.push_back(claimLine(hand, *review.claimBest));
    }
    review.discard = judgeDiscard(hand, sight, limits);
    review.discardLine = review.discard ? discardLine(*review.discard) : std::string();
    if (sight.kitty && sight.opponentDeal) {
        std::vector<int> sixteen = hand.deal.hands[0];
        sixteen.insert(sixteen.end(), hand.deal.kitty.begin(), hand.deal.kitty.end());
        for (int suit = 0; suit <= 4; ++suit)
            review.makings.push_back(bestMaking(sixteen, hand.deal.hands[1], suit, limits));
    }
    if (limits && limits->due())
        return {};
    return review;
}

SuitMaking bestMaking(const std::vector<int>& sixteen, const std::vector<int>& opponentTen, int suit,
                      const ThinkLimits* limits)
{
    const TrumpTables& tables = trumpTables(suit);
    std::vector<int> cards = sixteen;
    std::stable_sort(cards.begin(), cards.end(), [&](int a, int b) { return keepValue(a, tables) > keepValue(b, tables); });
    CardMask kept = maskOf(std::span<const int>(cards.data(), kKeep));
    CardMask away = maskOf(cards) & ~kept;
    const CardMask theirs = maskOf(opponentTen);
    Solver solver;
    solver.setLimits(limits);
    int tricks = solver.solve(kept, theirs, 0, 0, suit);
    // Swap one card kept for one put away while the best such swap gains a trick.
    while (tricks < kTricks && !solver.aborted()) {
        int bestTricks = tricks;
        CardMask bestKept = kept;
        for (const int in : cardsOf(away))
            for (const int out : cardsOf(kept)) {
                const CardMask tryKept = (kept & ~bitOf(out)) | bitOf(in);
                const int v = solver.solve(tryKept, theirs, 0, 0, suit);
                if (solver.aborted())
                    return {suit, tricks, cardsOf(away)};
                if (v > bestTricks) {
                    bestTricks = v;
                    bestKept = tryKept;
                }
            }
        if (bestTricks == tricks)
            break;
        away = (away | kept) & ~bestKept;
        kept = bestKept;
        tricks = bestTricks;
    }
    return {suit, tricks, cardsOf(away)};
}

} // namespace orvane
