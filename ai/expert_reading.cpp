// The opponent model: it bids the suit its quick count likes best at about the tricks it
// counts, bids over a contract the more often the better its best suit counts above it, wins
// a trick with its cheapest winner and otherwise plays low. Every factor is soft: a deal is made unlikely, never
// impossible, as the opponent may think otherwise than the model.
#include "ai/expert_reading.h"

#include "ai/handvalue.h"
#include "rules/numbers.h"
#include "rules/rules.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace orvane {

namespace {

// Measured on the plain sampling seat's bids: a first bid's level lay 0.9 trick under the
// quick count of its suit (spread 0.6), in the suit with the best count six times in ten.
constexpr double kSpread = 0.9;        // how far a bid strays from the quick count, in tricks
constexpr double kSuitTemper = 0.6;    // how firmly the suit with the best count is chosen
constexpr double kFloor = 0.02;        // the least a word can weigh: the model may be wrong
constexpr double kOpenCount = 6.0;     // the count at which a first bidder starts to bid
constexpr double kBidMargin = 0.9;     // a bidder of level L counts about L + this
// Over a bid the plain sampling seat bid four times in five when its best suit counted just
// the cheapest level above, still two times in five when it counted two and a half short:
// an eagerness of 1.6 tricks, spread 1.6.
constexpr double kOvercallSpread = 1.6;
// An opponent's eagerness is learnt over a grid; before a hand comes to light it is taken
// to bid over me rather less eagerly than the plain sampling seat does.
constexpr double kFirstEagerness = -1.0;
constexpr double kEagernessSpread = 1.5;
constexpr std::array<double, 15> kEagernessGrid{-4.0, -3.5, -3.0, -2.5, -2.0, -1.5, -1.0, -0.5,
                                                0.0,  0.5,  1.0,  1.5,  2.0,  2.5,  3.0};
constexpr double kDearWinner = 0.5;    // winning with more than the cheapest winner
constexpr double kDuck = 0.6;          // losing a trick it could have won
constexpr double kHighLoser = 0.6;     // losing with a card above a lower one of the same block
constexpr std::size_t kPlayedOut = 20;
// Before any hand comes to light the reading is trusted nineteen to one.
constexpr double kFirstTrust = 0.95;

} // namespace

const double OpponentHabits::Word::kFirstLogOdds = std::log(kFirstTrust / (1 - kFirstTrust));

double OpponentHabits::Word::trust() const { return 1.0 / (1.0 + std::exp(-logOdds)); }

double OpponentHabits::Word::passRate() const { return (passes + 1.0) / (words + 2.0); }

void OpponentHabits::Word::learn(bool passed, std::optional<double> modelPass)
{
    if (modelPass) {
        // The rate before this word: what a pass that says nothing foretold.
        const double rate = passRate();
        const double model = std::clamp(*modelPass, kFloor, 1.0 - kFloor);
        logOdds += passed ? std::log(model / rate) : std::log((1.0 - model) / (1.0 - rate));
    }
    ++words;
    if (passed)
        ++passes;
}

void OpponentHabits::learn(const SeatView& view)
{
    if (!view.opponentBid || view.played.size() != kPlayedOut)
        return;
    const bool passed = view.opponentBid->level == 0;
    CardMask theirs = 0; // the ten cards it played
    for (const PlayedCard& p : view.played)
        if (!p.mine)
            theirs |= bitOf(p.card);
    if (!view.bidsFirst) {
        // Its ten cards as dealt are the ten it played, unless it held and took the kitty.
        std::optional<double> model;
        if (view.holdsContract)
            model = openingPassChance(quickCounts(theirs));
        m_opening.learn(passed, model);
        return;
    }
    // Over my pass it had to bid, which says nothing of its habits.
    if (!view.ownBid || view.ownBid->level == 0)
        return;
    if (passed) {
        // It let my bid stand, so I held: its ten cards are the ten it was dealt.
        m_answers.push_back({likelyOvercall(quickCounts(theirs), *view.ownBid, 0).margin, false});
        return;
    }
    // It bid over me and played what it kept of its cards and the kitty.
    m_answers.push_back({quickTricks(theirs, view.trump, false) - view.level, true});
}

double OpponentHabits::eagerness() const
{
    std::array<double, kEagernessGrid.size()> logBelief{};
    for (std::size_t i = 0; i < kEagernessGrid.size(); ++i) {
        const double e = kEagernessGrid[i];
        logBelief[i] = -(e - kFirstEagerness) * (e - kFirstEagerness) / (2 * kEagernessSpread * kEagernessSpread);
        for (const Answer& a : m_answers) {
            const double bids = std::clamp(normalCdf((a.margin + e) / kOvercallSpread), kFloor, 1.0 - kFloor);
            logBelief[i] += std::log(a.bid ? bids : 1.0 - bids);
        }
    }
    const double top = *std::max_element(logBelief.begin(), logBelief.end());
    double sum = 0;
    double weighted = 0;
    for (std::size_t i = 0; i < kEagernessGrid.size(); ++i) {
        const double w = std::exp(logBelief[i] - top);
        sum += w;
        weighted += w * kEagernessGrid[i];
    }
    return weighted / sum;
}

double openingPassChance(const std::array<double, 5>& count)
{
    const double best = *std::max_element(count.begin(), count.end());
    return normalCdf((kOpenCount - best) / kSpread);
}

Bid likelyContract(CardMask dealt)
{
    Bid best{kLowestLevel, kNoTrumps};
    double bestCount = -1;
    for (int s = kNoTrumps; s <= kSpade; ++s) {
        const double c = quickTricks(dealt, s, true);
        if (c > bestCount) {
            bestCount = c;
            best.suit = s;
        }
    }
    best.level = std::clamp(static_cast<int>(bestCount - kBidMargin), kLowestLevel, kHighestLevel);
    return best;
}

std::array<double, 5> quickCounts(CardMask dealt)
{
    std::array<double, 5> count{};
    for (int s = kNoTrumps; s <= kSpade; ++s)
        count[static_cast<std::size_t>(s)] = quickTricks(dealt, s, true);
    return count;
}

Overcall likelyOvercall(const std::array<double, 5>& count, Bid mine, double eagerness)
{
    Overcall answer;
    double margin = -99;
    for (int s = kNoTrumps; s <= kSpade; ++s) {
        int level = kLowestLevel;
        while (level <= kHighestLevel && !bidHigher(Bid{level, s}, mine))
            ++level;
        if (level <= kHighestLevel && count[static_cast<std::size_t>(s)] - level > margin) {
            margin = count[static_cast<std::size_t>(s)] - level;
            answer.bid = {level, s};
        }
    }
    answer.margin = margin;
    if (answer.bid.level != 0)
        answer.chance = normalCdf((margin + eagerness) / kOvercallSpread);
    return answer;
}

TableReading::TableReading(const SeatView& view, const OpponentHabits& habits)
    : m_openingTrust(habits.openingTrust()), m_openingPassRate(habits.openingPassRate()),
      m_eagerness(habits.eagerness())
{
    m_trump = view.trump;
    if (view.opponentBid) {
        m_word = *view.opponentBid;
        m_spokeFirst = !view.bidsFirst;
        // It spoke second and passed: what it passed over is the contract I hold.
        if (view.bidsFirst && m_word->level == 0 && view.level != 0 && view.holdsContract)
            m_overMine = Bid{view.level, view.trump};
        m_holdsContract = view.level != 0 && !view.holdsContract;
    }
    // Its cards played second to my lead; the later cards it played go back into its hand.
    std::vector<std::pair<std::size_t, int>> seconds; // index in played, card
    for (std::size_t i = 0; i + 1 < view.played.size(); i += 2) {
        const PlayedCard& led = view.played[i];
        const PlayedCard& second = view.played[i + 1];
        if (led.mine && !second.mine)
            m_follows.push_back({led.card, second.card, 0});
    }
    for (const PlayedCard& p : view.played)
        if (!p.mine)
            m_played |= bitOf(p.card);
    for (Follow& f : m_follows) {
        bool after = false;
        for (const PlayedCard& p : view.played) {
            if (!p.mine && p.card == f.card)
                after = true;
            else if (after && !p.mine)
                f.playedSince |= bitOf(p.card);
        }
    }
}

double TableReading::word(CardMask hand, bool kittyToCome) const
{
    if (!m_word)
        return 1.0;
    std::array<double, 5> count{};
    for (int s = kNoTrumps; s <= kSpade; ++s)
        count[static_cast<std::size_t>(s)] = quickTricks(hand, s, kittyToCome);
    // With the kitty in its hand a holder counts what it kept, which the bid already expected.
    const double margin = kittyToCome ? kBidMargin : 0.0;

    if (m_word->level == 0) {
        if (!m_overMine)
            return passWeight(openingPassChance(count));
        // It let my contract stand.
        return std::max(kFloor, 1.0 - likelyOvercall(count, *m_overMine, m_eagerness).chance);
    }
    // A bid: the suit by how its count stands against the others', the level by the count.
    double norm = 0;
    for (const double c : count)
        norm += std::exp((c - count[0]) / kSuitTemper);
    const double suit = std::exp((count[static_cast<std::size_t>(m_word->suit)] - count[0]) / kSuitTemper) / norm;
    const double gap = count[static_cast<std::size_t>(m_word->suit)] - (m_word->level + margin);
    // A first bidder names its level; a second one bids what it must, so only a count
    // well short of the level speaks against the deal.
    const double level = m_spokeFirst ? std::exp(-gap * gap / (2 * kSpread * kSpread)) : normalCdf(gap / kSpread + 1.0);
    return std::max(kFloor, suit * level);
}

double TableReading::passWeight(double model) const
{
    // As far as the opponent's passes have not borne the reading out, a pass says nothing.
    return std::max(kFloor, m_openingTrust * model + (1.0 - m_openingTrust) * m_openingPassRate);
}

double TableReading::wordWeight(CardMask dealt) const { return word(dealt, true); }

double TableReading::follow(const Follow& f, CardMask hand) const
{
    const TrumpTables& t = trumpTables(m_trump);
    const CardMask legal = legalMask(hand, f.led, t);
    const CardMask winners = legal & t.beatenBy[static_cast<std::size_t>(f.led - kFirstCode)];
    const auto power = [&t](int c) { return t.power[static_cast<std::size_t>(c - kFirstCode)]; };
    const CardMask played = bitOf(f.card);
    if ((winners & played) != 0) {
        for (const int w : cardsOf(winners))
            if (power(w) < power(f.card))
                return kDearWinner;
        return 1.0;
    }
    if (winners != 0)
        return kDuck;
    if (blockOf(f.card) != 0)
        for (const int c : cardsOf(legal & blockMask(blockOf(f.card)) & ~winners))
            if (power(c) < power(f.card) && (t.trumps & bitOf(c)) == (t.trumps & played))
                return kHighLoser;
    return 1.0;
}

double TableReading::playWeight(CardMask now) const
{
    const CardMask original = now | m_played;
    double w = word(original, !m_holdsContract);
    for (const Follow& f : m_follows)
        w *= follow(f, now | f.playedSince | bitOf(f.card));
    return w;
}

} // namespace orvane
