// The computer's choice of card: working codes, gaps, the lead, the follow and void play,
// each case with the gap values the debug view shows.
#include "ai/computer.h"
#include "rules/cards.h"
#include "rules/rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace orvane {
namespace {

// Under a suit contract the bowers and jokers are lifted onto the codes of the trump block's jack
// to ace, so that plain subtraction can compare them. With hearts, the jack of diamonds 108
// becomes 130, the jack of hearts 130 becomes 131, and the jokers 145 and 146 become 132 and 133.
TEST(WorkingCode, TopTrumpsTakeJackToAceOfTheTrumpBlock)
{
    // The four codes are the expected results of workingCode, not the printed codes that
    // leftBower() and rightBower() return.
    struct Row {
        int trump, leftBower, rightBower, red, black;
    };
    const Row rows[] = {
        {kHeart, 130, 131, 132, 133},
        {kDiamond, 108, 109, 110, 111},
        {kClub, 141, 142, 143, 144},
        {kSpade, 119, 120, 121, 122},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(workingCode(leftBower(r.trump), r.trump), r.leftBower) << r.trump;
        EXPECT_EQ(workingCode(rightBower(r.trump), r.trump), r.rightBower) << r.trump;
        EXPECT_EQ(workingCode(kRedJoker, r.trump), r.red) << r.trump;
        EXPECT_EQ(workingCode(kBlackJoker, r.trump), r.black) << r.trump;
        // Gaps on working codes: black joker 0, red 1, right bower 2, left bower 3.
        EXPECT_EQ(gap(workingCode(kBlackJoker, r.trump)), 0);
        EXPECT_EQ(gap(workingCode(kRedJoker, r.trump)), 1);
        EXPECT_EQ(gap(workingCode(rightBower(r.trump), r.trump)), 2);
        EXPECT_EQ(gap(workingCode(leftBower(r.trump), r.trump)), 3);
        // The remaining cards keep their codes, so two cards can share a working code: under
        // hearts the ace and the black joker both stand at 133. Code that compares working codes
        // has to settle such ties.
        for (int c = kFirstCode; c <= kLastCode; ++c)
            if (!isJoker(c) && c != leftBower(r.trump) && c != rightBower(r.trump)) {
                EXPECT_EQ(workingCode(c, r.trump), c) << c << " under " << r.trump;
            }
    }
    // No trumps has no bowers and lifts nothing; even the jokers stay at 145 and 146.
    for (int c = kFirstCode; c <= kLastCode; ++c)
        EXPECT_EQ(workingCode(c, kNoTrumps), c);
}

TEST(Gap, DistanceFromTheAceOfTheBlock)
{
    for (const int block : {kDiamonds, kSpades, kHearts, kClubs}) {
        for (int offset = 0; offset <= kAceOffset; ++offset)
            EXPECT_EQ(gap(block + offset), kAceOffset - offset) << block + offset;
    }
    // With printed codes the jokers run on past the ace of clubs, 144, which makes their gaps
    // negative. Only a suit contract brings them to 1 and 0.
    EXPECT_EQ(gap(kRedJoker), -1);
    EXPECT_EQ(gap(kBlackJoker), -2);
}

struct PlayCase {
    std::string name;
    std::vector<int> hand;
    int led; // 0 for a lead
    int trump;
    int played;
    // Expected gaps in hand order. The list is shorter than the hand when void play stops at a
    // joker, whose own gap is then not written.
    std::vector<int> gaps;
};

class ComputerPlay : public testing::TestWithParam<PlayCase> {};

// Test listings show the case by its name rather than as raw bytes.
void PrintTo(const PlayCase& c, std::ostream* os)
{
    *os << c.name;
}

// GoogleTest builds the test's name from this, so each name must be unique within its suite and
// hold only letters, digits and underscores.
std::string caseName(const testing::TestParamInfo<PlayCase>& param)
{
    return param.param.name;
}

TEST_P(ComputerPlay, ChoosesTheCardAndWritesDiff)
{
    const PlayCase& p = GetParam();
    // Zero can stand for a lead because card codes start at kFirstCode, well above it.
    const ComputerChoice choice = p.led == 0 ? computerLead(p.hand, p.trump) : computerFollow(p.hand, p.led, p.trump);
    // These two are ASSERTs because the index is used on the hand next; an index of -1 must end
    // the test here.
    ASSERT_GE(choice.index, 0);
    ASSERT_LT(choice.index, static_cast<int>(p.hand.size()));
    EXPECT_EQ(p.hand[static_cast<std::size_t>(choice.index)], p.played);
    EXPECT_EQ(choice.gaps, p.gaps);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Lead, ComputerPlay, testing::Values(
    PlayCase{"NoTrumpsAceBeforeJoker", {146, 104, 111}, 0, kNoTrumps, 111, {-2, 7, 0}},
    PlayCase{"NoTrumpsJokersAloneLeadItemZero", {145, 146}, 0, kNoTrumps, 145, {-1, -2}},
    PlayCase{"NoTrumpsJokerOnlyWhenNothingElse", {146, 101, 145}, 0, kNoTrumps, 101, {-2, 10, -1}},
    PlayCase{"HeartsAceOfSpadesDealtFirst", {122, 146}, 0, kHeart, 122, {0, 0}},
    PlayCase{"HeartsBlackJokerDealtFirst", {146, 122}, 0, kHeart, 146, {0, 0}},
    PlayCase{"ClubsKingBeforeBowers", {119, 141, 143}, 0, kClub, 143, {3, 2, 1}},
    PlayCase{"ClubsRightBowerBeforeLeft", {119, 141}, 0, kClub, 141, {3, 2}},
    PlayCase{"ClubsLeftBowerWithTheJacks", {108, 119}, 0, kClub, 108, {3, 3}},
    PlayCase{"HeartsRedJokerWithTheKings", {121, 145}, 0, kHeart, 121, {1, 1}},
    PlayCase{"LowestCardsLast", {101, 134, 113}, 0, kSpade, 113, {10, 10, 9}}
), caseName);

// When the hand can answer the lead, a gap is the led working code minus the card's own, so a
// negative one beats the lead. The nearest below zero is played: 107 on 105 gives -2 and is
// preferred to 109 with -4. With no winner the largest gap goes, as 102 with 3. A gap of 0 is no
// win, and a negative gap outside the block asked for does not count, as 140 with -7 against the
// black joker.
INSTANTIATE_TEST_SUITE_P(Follow, ComputerPlay, testing::Values(
    PlayCase{"NoTrumpsCheapestWinner", {109, 107, 102}, 105, kNoTrumps, 107, {-4, -2, 3}},
    PlayCase{"NoTrumpsLowestWhenNoWinner", {102, 104}, 105, kNoTrumps, 102, {3, 1}},
    PlayCase{"NoTrumpsUnderAnAce", {112, 121}, 122, kNoTrumps, 112, {10, 1}},
    PlayCase{"HeartsLeftBowerFollowsAsDiamond", {108, 110}, 104, kHeart, 108, {-4, -6}},
    PlayCase{"ClubsLedLeftBowerWorksAsJack", {142, 144}, 119, kClub, 142, {-1, -3}},
    PlayCase{"SpadesLedLeftBowerWorksAsJack", {120, 113}, 141, kSpade, 120, {-1, 6}},
    PlayCase{"HeartsLedLeftBowerQueenWins", {131, 133, 125}, 108, kHeart, 131, {-1, -3, 5}},
    PlayCase{"HeartsLedLeftBowerOwnRightBowerRuffs", {130, 101}, 108, kHeart, 130, {3, 32}},
    PlayCase{"HeartsLedRedJokerAnsweredByAce", {133, 123}, 145, kHeart, 133, {-1, 9}},
    PlayCase{"HeartsLedRedJokerSameWorkingCodeSkipped", {132, 125}, 145, kHeart, 125, {0, 7}},
    PlayCase{"HeartsLedBlackJokerLowestHeart", {140, 127, 124, 129}, 146, kHeart, 124, {-7, 6, 9, 4}},
    PlayCase{"HeartsLedBlackJokerAceRuffs", {140, 133}, 146, kHeart, 133, {-7, 0}},
    PlayCase{"HeartsTrumpLedLeftBowerNotUsed", {108, 140}, 133, kHeart, 140, {3, 4}}
), caseName);

// The order of the hand matters here. A joker met before any card of the trump block is played at
// once: {120, 145, 124, 133} stops after one gap. If 124 comes first, gaps are measured from the
// trump ace instead, 133 - 124 = 9 and 133 - 145 = -12, and the lowest card of the trump block
// ruffs. With neither, the largest gap is thrown, the first dealt on a tie.
INSTANTIATE_TEST_SUITE_P(Void, ComputerPlay, testing::Values(
    PlayCase{"NoTrumpsJokerPlayed", {101, 146, 134}, 115, kNoTrumps, 146, {10}},
    PlayCase{"HeartsJokerBeforeTrumpBlock", {120, 145, 124, 133}, 105, kHeart, 145, {2}},
    PlayCase{"HeartsTrumpBlockFirstRuffsLow", {124, 145, 133}, 105, kHeart, 124, {9, -12, 0}},
    PlayCase{"ClubsThrowLowestFirstDealt", {120, 101, 112}, 125, kClub, 101, {2, 10, 10}},
    PlayCase{"HeartsLeftBowerThrownAsDiamond", {108, 138, 143}, 115, kHeart, 138, {3, 6, 1}},
    PlayCase{"HeartsRuffSkipsBowerAndJoker", {133, 108, 126, 145}, 115, kHeart, 126, {0, 25, 7, -12}},
    PlayCase{"NoTrumpsJokerAnsweredByJoker", {120, 146, 101}, 145, kNoTrumps, 146, {2}},
    PlayCase{"NoTrumpsJokerAnsweredByLowest", {120, 101, 133}, 146, kNoTrumps, 101, {2, 10, 0}}
), caseName);
// clang-format on

TEST(ComputerPlay, EmptyHandGivesNoCard)
{
    EXPECT_EQ(computerLead({}, kHeart).index, -1);
    EXPECT_EQ(computerFollow({}, 105, kHeart).index, -1);
    // A joker led under no trumps is answered differently from a plain card, so the empty hand is
    // tried there too.
    EXPECT_EQ(computerFollow({}, 145, kNoTrumps).index, -1);
}

// Dealt hands: the choice is always a card of the hand, gaps has one value per card
// (void play stops early only at a joker), and where the rules check binds the computer
// to the led block it obeys.
TEST(ComputerPlay, DealtHandsGiveSoundChoices)
{
    // The fixed seed gives the same deals on each run with the same standard library, so a failing
    // round can be repeated.
    std::mt19937 rng(77031);
    std::vector<int> deck;
    for (int c = kFirstCode; c <= kLastCode; ++c)
        deck.push_back(c);
    for (int round = 0; round < 5000; ++round) {
        std::shuffle(deck.begin(), deck.end(), rng);
        const int trump = static_cast<int>(rng() % 5);
        const int led = deck[0];
        // The hand starts after deck[0], so it never holds the led card, and it has 1 to 10 cards:
        // a remainder of 0 takes deck[1] alone, 9 takes deck[1] to deck[10].
        const std::vector<int> hand(deck.begin() + 1, deck.begin() + 2 + static_cast<long>(rng() % 10));

        const ComputerChoice lead = computerLead(hand, trump);
        ASSERT_GE(lead.index, 0);
        ASSERT_LT(lead.index, static_cast<int>(hand.size()));
        EXPECT_EQ(lead.gaps.size(), hand.size());
        const int leadCard = hand[static_cast<std::size_t>(lead.index)];
        // Limited to no trumps, since under a suit contract a joker may be led from a mixed hand
        // when it ties for the smallest gap.
        if (trump == kNoTrumps && isJoker(leadCard)) {
            EXPECT_TRUE(std::all_of(hand.begin(), hand.end(), [](int c) { return isJoker(c); }));
        }

        const ComputerChoice follow = computerFollow(hand, led, trump);
        ASSERT_GE(follow.index, 0);
        ASSERT_LT(follow.index, static_cast<int>(hand.size()));
        const int card = hand[static_cast<std::size_t>(follow.index)];
        // A joker may have cut the list of gaps short; any other choice means the whole hand was
        // measured.
        if (!isJoker(card)) {
            EXPECT_EQ(follow.gaps.size(), hand.size()) << "led " << led << " played " << card;
        }

        const auto legal = legalSet(hand, led, trump, true);
        // The led left bower counts as a trump here, although legalSet takes it by its printed
        // block.
        const bool plainLed = !isTrump(led, trump) && !isJoker(led);
        // Other leads are left out because the choice can differ from the legal set. With hearts
        // trumps and 133 led, the hand {108, 140} has the legal set {108}, yet the computer plays
        // 140.
        if (trump == kNoTrumps || (plainLed && holdsBlock(hand, blockOf(led)))) {
            EXPECT_TRUE(mayPlay(card, legal)) << "led " << led << " played " << card << " trump " << trump;
        }
        // A ruff to a plain lead uses the lowest card of the trump block.
        if (plainLed && trump != kNoTrumps && !holdsBlock(hand, blockOf(led)) && inBlock(card, blockOfSuit(trump))) {
            // Printed codes are compared, so the left bower, which lies in its partner suit's
            // block, and the jokers take no part.
            for (const int c : hand) {
                if (inBlock(c, blockOfSuit(trump))) {
                    EXPECT_LE(card, c);
                }
            }
        }
    }
}

} // namespace
} // namespace orvane
