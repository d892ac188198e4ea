// Alpha-beta over two open hands. Values are tricks for side 0; the table keeps bounds per
// position at the start of a trick, and stays valid across deals of the same contract.
#include "ai/solver.h"

#include <algorithm>

namespace orvane {

namespace {

// Room for the moves of one node. runLeaders gets the array without its size, so a hand must not
// yield more than 16 moves.
constexpr int kMaxMoves = 16;

// Each step, an xor-shift or a multiplication by an odd constant, can be undone, so two different
// inputs never come out equal. High bits are folded into the low ones, which are what slot()
// keeps.
std::uint64_t mix(std::uint64_t x)
{
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ULL;
    x ^= x >> 33;
    return x;
}

// Takes a child's value into the node's best and window; true on a cut-off.
bool improve(bool maximise, int v, int& best, int& alpha, int& beta)
{
    // Both sides work on one scale, tricks for side 0: side 0 raises alpha, side 1 lowers beta,
    // and nothing is negated between nodes.
    if (maximise) {
        best = std::max(best, v);
        alpha = std::max(alpha, v);
    } else {
        best = std::min(best, v);
        beta = std::min(beta, v);
    }
    return alpha >= beta;
}

} // namespace

// A power of two lets a mask turn a hash into an index: 16 bits give 65536 entries and the mask
// 65535. Fresh entries carry generation 0 while the solver starts at 1, so they do not pass for
// hits.
Solver::Solver(int tableBits)
    : m_table(std::size_t{1} << tableBits), m_mask((std::uint64_t{1} << tableBits) - 1)
{
}

void Solver::useTrump(int trump)
{
    const TrumpTables* t = &trumpTables(trump);
    if (t != m_tables) {
        m_tables = t;
        ++m_generation; // entries of another contract say nothing about this one
    }
}

void Solver::setLimits(const ThinkLimits* limits)
{
    // Only the pointer is kept: the limits must outlive their use here, or be cleared first.
    m_limits = limits;
    m_aborted = false;
}

bool Solver::stopDue()
{
    // Looked at every 256 nodes: a few microseconds apart, cheap beside the search.
    if (m_aborted)
        return true;
    // The count runs on from one search to the next, so a series of short searches is checked too.
    if (++m_sinceCheck < 256)
        return false;
    m_sinceCheck = 0;
    if (m_limits != nullptr && m_limits->due())
        m_aborted = true;
    return m_aborted;
}

Solver::Entry& Solver::slot(CardMask hand0, CardMask hand1, int leader)
{
    // One entry per index, with no probing: positions that share an index push each other out, so
    // a reader must compare the whole key.
    const std::uint64_t h = mix(hand0 * 0x9e3779b97f4a7c15ULL ^ mix(hand1) ^ static_cast<std::uint64_t>(leader));
    return m_table[h & m_mask];
}

int Solver::solve(CardMask hand0, CardMask hand1, int leader, int led, int trump)
{
    useTrump(trump);
    // The side that has not led still holds one card per trick to come: with 4 cards against 5
    // after a lead, 5 tricks are open. The window 0..left shuts out no possible value, so the
    // result is exact.
    const int left = cardCount(leader == 0 ? hand1 : hand0);
    if (isCard(led))
        return followNode(hand0, hand1, leader, led, 0, left);
    return leadNode(hand0, hand1, leader, 0, left);
}

std::vector<int> Solver::solveMoves(CardMask hand0, CardMask hand1, int leader, int led, int trump,
                                    const std::vector<int>& candidates)
{
    useTrump(trump);
    std::vector<int> values;
    values.reserve(candidates.size());
    const bool leading = !isCard(led);
    const int mover = leading ? leader : 1 - leader;
    for (const int c : candidates) {
        CardMask h0 = hand0;
        CardMask h1 = hand1;
        (mover == 0 ? h0 : h1) &= ~bitOf(c);
        if (leading) {
            // Each candidate gets a full window of its own, so the values are exact and can be
            // compared, not mere bounds.
            values.push_back(followNode(h0, h1, mover, c, 0, cardCount(mover == 0 ? h1 : h0)));
        } else {
            const int winner = secondWins(led, c, *m_tables) ? mover : leader;
            // The candidate completes this trick, so it is counted here; leadNode counts only the
            // tricks after it.
            const int won = winner == 0 ? 1 : 0;
            values.push_back(won + leadNode(h0, h1, winner, 0, cardCount(h0)));
        }
    }
    return values;
}

int Solver::leadNode(CardMask hand0, CardMask hand1, int leader, int alpha, int beta)
{
    ++m_nodes;
    if (stopDue())
        return 0;
    const int left = cardCount(hand0);
    if (left == 0)
        return 0;
    // The last trick is forced on both sides, so it is scored directly and takes no place in the
    // table.
    if (left == 1) {
        const int a = lowestCard(hand0);
        const int b = lowestCard(hand1);
        const int led = leader == 0 ? a : b;
        const int second = leader == 0 ? b : a;
        const int winner = secondWins(led, second, *m_tables) ? 1 - leader : leader;
        return winner == 0 ? 1 : 0;
    }
    // The value lies in 0..left: a window outside it is settled without a search.
    if (alpha >= left)
        return left;
    if (beta <= 0)
        return 0;
    alpha = std::max(alpha, 0);
    beta = std::min(beta, left);
    Entry& e = slot(hand0, hand1, leader);
    // The generation is part of the key: the same hands under another trump are a different
    // position.
    const bool hit = e.generation == m_generation && e.hand0 == hand0 && e.hand1 == hand1 && e.leader == leader;
    int lower = 0;
    int upper = left;
    if (hit) {
        lower = e.lower;
        upper = e.upper;
        if (lower >= beta)
            return lower;
        if (upper <= alpha || lower == upper)
            return upper;
        alpha = std::max(alpha, lower);
        beta = std::min(beta, upper);
    }
    // The window as narrowed by the table. improve() moves alpha and beta during the loop, and the
    // kind of bound to store depends on where they started.
    const int alpha0 = alpha;
    const int beta0 = beta;

    const CardMask own = leader == 0 ? hand0 : hand1;
    const CardMask other = leader == 0 ? hand1 : hand0;
    int list[kMaxMoves];
    const int n = runLeaders(own, own, other, *m_tables, list);
    // Strong cards first: a lead that wins at once often settles the bound early.
    std::sort(list, list + n, [this](int a, int b) {
        return m_tables->power[static_cast<std::size_t>(a - kFirstCode)] >
               m_tables->power[static_cast<std::size_t>(b - kFirstCode)];
    });
    const bool maximise = leader == 0;
    // Just outside 0..left, so the first finished move replaces it.
    int best = maximise ? -1 : left + 1;
    for (int i = 0; i < n; ++i) {
        const CardMask b = bitOf(list[i]);
        const int v = leader == 0 ? followNode(hand0 & ~b, hand1, 0, list[i], alpha, beta)
                                  : followNode(hand0, hand1 & ~b, 1, list[i], alpha, beta);
        // The abort is tested first, so that a worthless value does not reach best.
        if (m_aborted || improve(maximise, v, best, alpha, beta))
            break;
    }
    if (m_aborted)
        return 0; // a cut search leaves no bound behind

    // Looked up afresh because the search below may have given this slot to another position. If
    // so, the entry starts again from the widest bounds, 0..left.
    Entry& s = slot(hand0, hand1, leader);
    if (!(s.generation == m_generation && s.hand0 == hand0 && s.hand1 == hand1 && s.leader == leader)) {
        s = Entry{hand0, hand1, m_generation, 0, static_cast<std::int8_t>(left), static_cast<std::uint8_t>(leader)};
    }
    // With a starting window of 2..4, a best of 2 proves only "at most 2", a best of 4 only "at
    // least 4", and 3 is exact. This holds whichever side leads.
    if (best <= alpha0)
        s.upper = static_cast<std::int8_t>(std::min<int>(s.upper, best));
    else if (best >= beta0)
        s.lower = static_cast<std::int8_t>(std::max<int>(s.lower, best));
    else
        s.lower = s.upper = static_cast<std::int8_t>(best);
    return best;
}

// The second half of a trick. Its values are not stored, and it leaves the stop check to leadNode.
// The follower must have a legal card, or best would come back as its starting value.
int Solver::followNode(CardMask hand0, CardMask hand1, int leader, int led, int alpha, int beta)
{
    ++m_nodes;
    const int follower = 1 - leader;
    const CardMask own = follower == 0 ? hand0 : hand1;
    // The led card has left its hand but still matters here: a card just above it wins the trick
    // and one just below loses, so the two must not count as one run.
    const CardMask other = (follower == 0 ? hand1 : hand0) | bitOf(led);
    int list[kMaxMoves];
    const int n = runLeaders(legalMask(own, led, *m_tables), own, other, *m_tables, list);
    // The cheapest winner first, then the cheapest loser.
    const CardMask winners = m_tables->beatenBy[static_cast<std::size_t>(led - kFirstCode)];
    std::sort(list, list + n, [&](int a, int b) {
        const bool wa = (winners & bitOf(a)) != 0;
        const bool wb = (winners & bitOf(b)) != 0;
        if (wa != wb)
            return wa;
        return m_tables->power[static_cast<std::size_t>(a - kFirstCode)] <
               m_tables->power[static_cast<std::size_t>(b - kFirstCode)];
    });
    const bool maximise = follower == 0;
    int best = maximise ? -1 : 99;
    for (int i = 0; i < n; ++i) {
        const CardMask b = bitOf(list[i]);
        const CardMask h0 = follower == 0 ? hand0 & ~b : hand0;
        const CardMask h1 = follower == 1 ? hand1 & ~b : hand1;
        const int winner = (winners & b) != 0 ? follower : leader;
        const int won = winner == 0 ? 1 : 0;
        // The child counts only later tricks, so the window shifts by the one just won. With 2..5
        // and a trick for side 0 it searches 1..4; a 4 coming back makes v 5, a cut-off.
        const int v = won + leadNode(h0, h1, winner, alpha - won, beta - won);
        if (m_aborted || improve(maximise, v, best, alpha, beta))
            break;
    }
    return best;
}

} // namespace orvane
