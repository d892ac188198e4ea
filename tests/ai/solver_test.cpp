// The exact solver against a plain minimax written over the rules' own functions, on small
// endings rich in jokers and bowers under every contract; and the search's follow rule
// against the rules check.
#include "ai/cardmask.h"
#include "ai/solver.h"
#include "rules/cards.h"
#include "rules/rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace orvane {
namespace {

// Checks the solver against a slow search that tries each allowed card, and its bitmask follow
// rule against the list-based one. Hands are lists of card codes here and become masks only when
// handed to the solver, and a led code of 0 means the trick has not begun. followable() and
// without() give minimax() its moves and the hands left after them, and values count tricks for
// side 0, whoever leads.
std::vector<int> followable(const std::vector<int>& hand, int led, int trump)
{
    if (led == 0)
        return hand;
    const std::vector<int> legal = legalSet(hand, led, trump, true);
    std::vector<int> out;
    for (const int c : hand)
        if (mayPlay(c, legal))
            out.push_back(c);
    return out;
}

// c must be in v, since erasing at end() is undefined. The caller's own hand stays whole for the
// next card it tries.
std::vector<int> without(std::vector<int> v, int c)
{
    v.erase(std::find(v.begin(), v.end(), c));
    return v;
}

// Tricks for side 0, both sides playing their best, by trying every card.
int minimax(const std::vector<int>& h0, const std::vector<int>& h1, int leader, int led, int trump)
{
    // Between tricks both hands are the same size, so one empty hand ends the count. In mid-trick
    // h0 may be empty while side 1 still has to answer.
    if (led == 0 && h0.empty())
        return 0;
    const int mover = led == 0 ? leader : 1 - leader;
    const std::vector<int>& own = mover == 0 ? h0 : h1;
    // Values run from 0 to the tricks left, at most 4 here, so -1 and 99 lose to the first card
    // tried.
    int best = mover == 0 ? -1 : 99;
    for (const int c : followable(own, led, trump)) {
        const std::vector<int> n0 = mover == 0 ? without(h0, c) : h0;
        const std::vector<int> n1 = mover == 1 ? without(h1, c) : h1;
        int v = 0;
        if (led == 0) {
            v = minimax(n0, n1, leader, c, trump);
        } else {
            // The mover here is the one who answers, so a trick the led card does not win goes to
            // it. With one card each and side 0 leading, a winning lead gives 1 + 0 = 1.
            const int winner = trickWinner(led, c, trump) == Winner::Led ? leader : mover;
            v = (winner == 0 ? 1 : 0) + minimax(n0, n1, winner, 0, trump);
        }
        best = mover == 0 ? std::max(best, v) : std::min(best, v);
    }
    return best;
}

// A small ending: about half its cards drawn from the jokers, the jacks and the aces.
std::vector<int> drawEnding(std::mt19937& rng, int count)
{
    const std::vector<int> special{kRedJoker, kBlackJoker, 108, 119, 130, 141, 111, 122, 133, 144, 107, 129};
    std::vector<int> cards;
    std::uniform_int_distribution<int> any(kFirstCode, kLastCode);
    std::uniform_int_distribution<std::size_t> pick(0, special.size() - 1);
    while (static_cast<int>(cards.size()) < count) {
        const int c = rng() % 2 == 0 ? special[pick(rng)] : any(rng);
        if (std::find(cards.begin(), cards.end(), c) == cards.end())
            cards.push_back(c);
    }
    return cards;
}

TEST(Solver, AgreesWithMinimaxOnSmallEndings)
{
    std::mt19937 rng(20261);
    Solver solver(12);
    int checked = 0;
    for (int round = 0; round < 1000; ++round) {
        // The cycles of 3 and 5 share no factor, so any 15 rounds in a row meet each hand size
        // under each contract.
        const int n = 2 + round % 3; // 2 to 4 cards each
        const int trump = round % 5;
        const std::vector<int> cards = drawEnding(rng, 2 * n);
        const std::vector<int> h0(cards.begin(), cards.begin() + n);
        const std::vector<int> h1(cards.begin() + n, cards.end());
        for (int leader = 0; leader < 2; ++leader) {
            const int expected = minimax(h0, h1, leader, 0, trump);
            ASSERT_EQ(solver.solve(maskOf(h0), maskOf(h1), leader, 0, trump), expected)
                << "trump " << trump << " leader " << leader << " round " << round;
            // Every lead, and every answer to it, valued on its own.
            const std::vector<int>& leaderHand = leader == 0 ? h0 : h1;
            // values[i] belongs to leaderHand[i], and counts for side 0 even when side 1 leads.
            const std::vector<int> values = solver.solveMoves(maskOf(h0), maskOf(h1), leader, 0, trump, leaderHand);
            for (std::size_t i = 0; i < leaderHand.size(); ++i) {
                const int c = leaderHand[i];
                const std::vector<int> n0 = leader == 0 ? without(h0, c) : h0;
                const std::vector<int> n1 = leader == 1 ? without(h1, c) : h1;
                ASSERT_EQ(values[i], minimax(n0, n1, leader, c, trump)) << "lead " << c << " round " << round;
                ASSERT_EQ(solver.solve(maskOf(n0), maskOf(n1), leader, c, trump), values[i]);
                ++checked;
            }
        }
    }
    // Each round adds 2n, so a full run reaches 2 * (334*2 + 333*3 + 333*4) = 5998.
    EXPECT_GT(checked, 1000);
}

TEST(Solver, FollowRuleMatchesTheRulesCheck)
{
    std::mt19937 rng(77);
    std::vector<int> deck;
    for (int c = kFirstCode; c <= kLastCode; ++c)
        deck.push_back(c);
    for (int round = 0; round < 4000; ++round) {
        std::shuffle(deck.begin(), deck.end(), rng);
        const int trump = round % 5;
        const int size = 1 + round % 10;
        // The led card is deck[0] and the hand starts at index 1, so a hand never holds the card
        // it answers.
        const std::vector<int> hand(deck.begin() + 1, deck.begin() + 1 + size);
        const int led = deck[0];
        const std::vector<int> expected = followable(hand, led, trump);
        EXPECT_EQ(legalMask(maskOf(hand), led, trumpTables(trump)), maskOf(expected))
            << "led " << led << " trump " << trump;
    }
}

} // namespace
} // namespace orvane
