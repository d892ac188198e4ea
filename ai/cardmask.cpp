// Card masks and the per-suit tables the search reads: built from the rules' own functions
// so the search can never disagree with the table about a trick or a follow.
#include "ai/cardmask.h"

#include "rules/rules.h"

#include <algorithm>

namespace orvane {

CardMask maskOf(std::span<const int> cards)
{
    CardMask m = 0;
    for (const int c : cards)
        if (isCard(c))
            m |= bitOf(c);
    return m;
}

std::vector<int> cardsOf(CardMask m)
{
    std::vector<int> out;
    out.reserve(static_cast<std::size_t>(cardCount(m)));
    for (; m != 0; m &= m - 1)
        out.push_back(lowestCard(m));
    return out;
}

CardMask blockMask(int block)
{
    CardMask m = 0;
    for (int c = block; block != 0 && c <= aceOf(block); ++c)
        m |= bitOf(c);
    return m;
}

namespace {

TrumpTables build(int trump)
{
    TrumpTables t;
    t.trump = trump;
    for (int c = kFirstCode; c <= kLastCode; ++c)
        if (isTrump(c, trump))
            t.trumps |= bitOf(c);
    for (int led = kFirstCode; led <= kLastCode; ++led)
        for (int second = kFirstCode; second <= kLastCode; ++second)
            if (second != led && trickWinner(led, second, trump) == Winner::Second)
                t.beatenBy[static_cast<std::size_t>(led - kFirstCode)] |= bitOf(second);
    for (int c = kFirstCode; c <= kLastCode; ++c) {
        const int rank = trumpRank(c, trump);
        const int p = rank >= 0 ? 100 + rank : isJoker(c) ? 120 + (c - kRedJoker) : c - blockOf(c);
        t.power[static_cast<std::size_t>(c - kFirstCode)] = p;
    }

    const int trumpBlock = blockOfSuit(trump);
    const int left = leftBower(trump);
    for (const int block : {kDiamonds, kSpades, kHearts, kClubs}) {
        if (block == trumpBlock)
            continue;
        TrumpTables::Chain chain;
        for (int c = block; c <= aceOf(block); ++c) {
            chain.order.push_back(c);
            if (c != left)
                chain.members |= bitOf(c);
        }
        t.chains.push_back(std::move(chain));
    }
    TrumpTables::Chain jokers{{kRedJoker, kBlackJoker}, kJokers};
    if (trumpBlock != 0) {
        // The trump block by trump order, the left bower and the jokers standing between as
        // cards of other kinds (they follow differently), each kind a chain of its own.
        TrumpTables::Chain trumpsChain;
        for (int c = kFirstCode; c <= kLastCode; ++c)
            if (isTrump(c, trump))
                trumpsChain.order.push_back(c);
        std::sort(trumpsChain.order.begin(), trumpsChain.order.end(),
                  [trump](int a, int b) { return trumpRank(a, trump) < trumpRank(b, trump); });
        trumpsChain.members = blockMask(trumpBlock);
        t.chains.push_back(std::move(trumpsChain));
        t.chains.push_back({{left}, bitOf(left)});
    }
    t.chains.push_back(std::move(jokers));
    return t;
}

} // namespace

const TrumpTables& trumpTables(int trump)
{
    static const std::array<TrumpTables, 5> tables{build(0), build(1), build(2), build(3), build(4)};
    return tables[static_cast<std::size_t>(std::clamp(trump, 0, 4))];
}

CardMask legalMask(CardMask hand, int led, const TrumpTables& t)
{
    if (!isCard(led))
        return hand;
    const bool suitContract = t.trumps != 0;
    CardMask set = 0;
    if (isJoker(led)) {
        if (!suitContract)
            return hand;
        set = hand & t.trumps;
    } else if (suitContract && blockOf(led) == blockOfSuit(t.trump)) {
        set = hand & t.trumps;
    } else {
        // A led left bower asks for its printed block, as the rules check takes it.
        const CardMask block = blockMask(blockOf(led));
        if ((hand & block) != 0)
            set = hand & block;
        else
            set = hand & (suitContract ? t.trumps : kJokers);
    }
    // A joker is never compulsory: jokers alone, or nothing, free every card.
    return (set & ~kJokers) == 0 ? hand : set;
}

int runLeaders(CardMask legal, CardMask own, CardMask other, const TrumpTables& t, int* out)
{
    int n = 0;
    for (const TrumpTables::Chain& chain : t.chains) {
        if ((chain.members & legal) == 0)
            continue;
        bool runOpen = false;
        for (const int c : chain.order) {
            const CardMask b = bitOf(c);
            if ((other & b) != 0) {
                runOpen = false;
            } else if ((own & chain.members & b) != 0) {
                if (!runOpen && (legal & b) != 0)
                    out[n++] = c;
                runOpen = true;
            }
        }
    }
    return n;
}

} // namespace orvane
