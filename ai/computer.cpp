// The computer's choice of card: lead the highest card, follow as cheaply as possible
// inside the led block, otherwise a joker, a ruff with the lowest trump, or the lowest card.
#include "ai/computer.h"

#include "rules/cards.h"
#include "rules/rules.h"

namespace orvane {

namespace {

constexpr bool isSuitContract(int trump) { return trump >= kHeart && trump <= kSpade; }

// Lead values outside this range (the jokers under no trumps) are never chosen while
// the hand holds anything else.
constexpr int kHighestLeadGap = 100;

// What the index is when there is no card at all; callers never ask with an empty hand.
constexpr int kNoCard = -1;

// No card of the led block to play, or a joker led under no trumps.
ComputerChoice voidPlay(std::span<const int> hand, int trump)
{
    ComputerChoice choice;
    choice.index = kNoCard;
    choice.gaps.reserve(hand.size());
    const int trumpBlock = isSuitContract(trump) ? blockOfSuit(trump) : 0;
    int lowestGap = 0;
    for (std::size_t i = 0; i < hand.size(); ++i) {
        const int c = hand[i];
        if (trumpBlock != 0 && inBlock(c, trumpBlock)) {
            // Ruff as cheaply as the trump block allows; the bowers and jokers are kept.
            choice.gaps.clear();
            const int ace = aceOf(trumpBlock);
            int best = kNoCard;
            for (std::size_t j = 0; j < hand.size(); ++j) {
                choice.gaps.push_back(ace - hand[j]);
                if (inBlock(hand[j], trumpBlock) && (best == kNoCard || hand[j] < hand[static_cast<std::size_t>(best)]))
                    best = static_cast<int>(j);
            }
            choice.index = best;
            return choice;
        }
        if (blockOf(c) != 0) {
            const int g = gap(c);
            choice.gaps.push_back(g);
            if (choice.index == kNoCard || g > lowestGap) {
                choice.index = static_cast<int>(i);
                lowestGap = g;
            }
        }
        if (isJoker(c)) {
            choice.index = static_cast<int>(i);
            return choice;
        }
    }
    if (choice.index == kNoCard && !hand.empty())
        choice.index = 0;
    return choice;
}

} // namespace

int workingCode(int c, int trump)
{
    if (!isSuitContract(trump))
        return c;
    const int jack = blockOfSuit(trump) + kJackOffset;
    if (c == leftBower(trump))
        return jack;
    if (c == rightBower(trump))
        return jack + 1;
    if (c == kRedJoker)
        return jack + 2;
    if (c == kBlackJoker)
        return jack + 3;
    return c;
}

int gap(int code)
{
    const int block = blockOf(code);
    return (block != 0 ? aceOf(block) : aceOf(kClubs)) - code;
}

ComputerChoice computerLead(std::span<const int> hand, int trump)
{
    ComputerChoice choice;
    choice.index = hand.empty() ? kNoCard : 0;
    choice.gaps.reserve(hand.size());
    int best = kNoCard;
    for (std::size_t i = 0; i < hand.size(); ++i) {
        const int g = gap(workingCode(hand[i], trump));
        choice.gaps.push_back(g);
        if (g >= 0 && g <= kHighestLeadGap && (best == kNoCard || g < choice.gaps[static_cast<std::size_t>(best)]))
            best = static_cast<int>(i);
    }
    if (best != kNoCard)
        choice.index = best;
    return choice;
}

ComputerChoice computerFollow(std::span<const int> hand, int led, int trump)
{
    // Only the led card is seen through its working code; the computer's own cards follow
    // by their printed block, so a led top trump may be answered by a card it does not beat.
    const int l = workingCode(led, trump);
    const int block = blockOf(l);
    if (block == 0)
        return voidPlay(hand, trump);

    ComputerChoice choice;
    choice.gaps.reserve(hand.size());
    int above = kNoCard; // the cheapest card that wins inside the block
    int below = kNoCard; // else the lowest card of the block
    for (std::size_t i = 0; i < hand.size(); ++i) {
        const int c = hand[i];
        choice.gaps.push_back(l - c);
        if (!inBlock(c, block))
            continue;
        int& slot = c > l ? above : below;
        if (c != l && (slot == kNoCard || c < hand[static_cast<std::size_t>(slot)]))
            slot = static_cast<int>(i);
    }
    if (above != kNoCard || below != kNoCard) {
        choice.index = above != kNoCard ? above : below;
        return choice;
    }
    return voidPlay(hand, trump);
}

} // namespace orvane
