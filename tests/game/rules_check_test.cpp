// The rules check: which cards of a hand may follow a lead, and the click's decision on
// that set (jokers are never compulsory).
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

// The rows fill these fields by position, so a field moved or inserted here shifts the values of
// every row.
struct CheckCase {
    // Becomes part of the test's name, so it must be unique among the rows and hold only letters,
    // digits or underscores.
    std::string name;
    std::vector<int> hand;
    // A code that is no card, such as 0, is allowed and is expected to leave the whole hand
    // playable.
    int led;
    int trump;
    bool checkOn;
    // Differs from playable when it is empty or holds just jokers. With 101, 130, 146 in hand and
    // 115 led at no trumps, legal is 146 alone, yet all three may be played.
    std::vector<int> legal;    // what the check writes into the legal cards, in hand order
    std::vector<int> playable; // what the click then lets through
};

// Carries the row to the TEST_P body. The plain TEST further down shares the suite name but not
// this class.
class RulesCheck : public testing::TestWithParam<CheckCase> {};

// Test listings show the case by its name rather than as raw bytes.
void PrintTo(const CheckCase& c, std::ostream* os)
{
    *os << c.name;
}

std::string caseName(const testing::TestParamInfo<CheckCase>& param)
{
    return param.param.name;
}

TEST_P(RulesCheck, LegalSetAndClick)
{
    const CheckCase& c = GetParam();
    // Vectors compare element by element, so the right cards in another order fail too.
    EXPECT_EQ(legalSet(c.hand, c.led, c.trump, c.checkOn), c.legal);
    // The click is tried on the set actually computed, not on the row's expected one, so the two
    // functions are tested as a chain.
    const auto legal = legalSet(c.hand, c.led, c.trump, c.checkOn);
    std::vector<int> playable;
    for (const int card : c.hand)
        if (mayPlay(card, legal))
            playable.push_back(card);
    EXPECT_EQ(playable, c.playable);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, RulesCheck, testing::Values(
    CheckCase{"CheckOffAdmitsAJokerToAPlainLead", {110, 116, 146}, 115, kNoTrumps, false, {110, 116, 146}, {110, 116, 146}},
    CheckCase{"CheckOffUnderTrumps", {101, 125, 145}, 130, kHeart, false, {101, 125, 145}, {101, 125, 145}},
    CheckCase{"NoTrumpsSpadeLedMustFollowNotJoker", {101, 116, 120, 146}, 115, kNoTrumps, true, {116, 120}, {116, 120}},
    CheckCase{"NoTrumpsVoidMayPlayAnything", {101, 130, 146}, 115, kNoTrumps, true, {146}, {101, 130, 146}},
    CheckCase{"NoTrumpsVoidWithoutJokers", {101, 130}, 115, kNoTrumps, true, {}, {101, 130}},
    CheckCase{"NoTrumpsJokerLedFreesAll", {101, 116, 145}, 146, kNoTrumps, true, {101, 116, 145}, {101, 116, 145}},
    CheckCase{"NoTrumpsJacksArePlain", {108, 119, 130}, 101, kNoTrumps, true, {108}, {108}},
    CheckCase{"HeartsLeftBowerOnlyDiamondMustBePlayed", {123, 108, 135, 146}, 101, kHeart, true, {108}, {108}},
    CheckCase{"HeartsLeftBowerFollowsDiamondsNotHearts", {130, 108, 102}, 101, kHeart, true, {108, 102}, {108, 102}},
    CheckCase{"HeartsVoidMustTrump", {123, 140, 145, 116}, 101, kHeart, true, {123, 145}, {123, 145}},
    CheckCase{"HeartsVoidOnlyJokerTrumpFreesAll", {145, 140, 116}, 101, kHeart, true, {145}, {145, 140, 116}},
    CheckCase{"HeartsLedLeftBowerWithDiamonds", {125, 102, 140, 110}, 108, kHeart, true, {102, 110}, {102, 110}},
    CheckCase{"HeartsLedLeftBowerWithoutDiamonds", {140, 125, 145, 116}, 108, kHeart, true, {125, 145}, {125, 145}},
    CheckCase{"HeartsLedLeftBowerOnlyJokerTrump", {140, 146, 116}, 108, kHeart, true, {146}, {140, 146, 116}},
    CheckCase{"SpadesJokerLedAsksForTrumps", {125, 112, 130, 141, 146, 133}, 145, kSpade, true, {112, 141, 146}, {112, 141, 146}},
    CheckCase{"SpadesJokerLedRightBower", {119, 125}, 145, kSpade, true, {119}, {119}},
    CheckCase{"ClubsTrumpLedWithoutTrumpsFreesAll", {101, 125, 113}, 136, kClub, true, {}, {101, 125, 113}},
    CheckCase{"ClubsTrumpLedLeftBowerAnswers", {101, 119, 125}, 136, kClub, true, {119}, {119}},
    CheckCase{"DiamondsRightBowerLedAsksForTrumps", {130, 101, 145, 112}, 108, kDiamond, true, {130, 101, 145}, {130, 101, 145}},
    CheckCase{"DiamondsPlainLedJackOfTheLedSuitFollows", {141, 119, 113}, 115, kDiamond, true, {119, 113}, {119, 113}},
    CheckCase{"KeepsHandOrder", {146, 123, 101, 108, 131}, 130, kHeart, true, {146, 123, 108, 131}, {146, 123, 108, 131}},
    CheckCase{"UnreadableLedCardBindsNothing", {101, 125}, 0, kHeart, true, {101, 125}, {101, 125}}
), caseName);
// clang-format on

TEST(MayPlay, EmptyOrJokerOnlySetsFreeEveryCard)
{
    const std::vector<int> none;
    const std::vector<int> jokers{145, 146};
    const std::vector<int> some{102, 145};
    for (int c = kFirstCode; c <= kLastCode; ++c) {
        EXPECT_TRUE(mayPlay(c, none)) << c;
        EXPECT_TRUE(mayPlay(c, jokers)) << c;
        // One plain card is enough to bind the set: 102 and the listed joker 145 pass, while the
        // unlisted joker 146 is refused.
        EXPECT_EQ(mayPlay(c, some), c == 102 || c == 145) << c;
    }
}

// Over many dealt hands: the legal set is a subset of the hand in hand order, and a hand
// holding the led suit (other than trumps) is bound to it.
TEST(RulesCheck, DealtHandsKeepTheFollowRule)
{
    // A fixed seed repeats the same draws on each run, so a failing round can be replayed.
    std::mt19937 rng(20240611);
    std::vector<int> deck;
    for (int c = kFirstCode; c <= kLastCode; ++c)
        deck.push_back(c);
    for (int round = 0; round < 3000; ++round) {
        std::shuffle(deck.begin(), deck.end(), rng);
        const int trump = static_cast<int>(rng() % 5);
        const int led = deck[0];
        // Starts after the led card, so that card is never also in the hand. The size is 1 plus 0
        // to 9, giving 1 to 10 cards and never an empty hand.
        const std::vector<int> hand(deck.begin() + 1, deck.begin() + 1 + 1 + static_cast<long>(rng() % 10));
        const auto legal = legalSet(hand, led, trump, true);

        // Each search resumes where the last card was found. For hand 123, 101, 108, a legal set
        // of 108, 123 fails, because 123 no longer lies ahead.
        auto pos = hand.begin();
        for (const int c : legal) {
            pos = std::find(pos, hand.end(), c);
            ASSERT_NE(pos, hand.end()) << "legal card " << c << " out of hand order";
        }
        const int block = blockOf(led);
        // Goes by the printed block, so a led left bower does not count as a trump lead: 108 under
        // hearts asks for diamonds first.
        const bool trumpLed = isJoker(led) || (trump != kNoTrumps && block == blockOfSuit(trump));
        // The equality works both ways: cards of the block must pass and all others, jokers and
        // trumps included, must be refused.
        if (!trumpLed && holdsBlock(hand, block)) {
            for (const int c : hand)
                EXPECT_EQ(mayPlay(c, legal), blockOf(c) == block) << "led " << led << " card " << c;
        }
        // Looks at the legal set rather than at mayPlay, since an empty or joker-only set lets
        // plain cards through. No trumps is left out because isTrump is false there even for
        // jokers.
        if (trump != kNoTrumps && (trumpLed || !holdsBlock(hand, block))) {
            for (const int c : legal)
                EXPECT_TRUE(isTrump(c, trump)) << "led " << led << " card " << c;
        }
    }
}

} // namespace
} // namespace orvane
