// The table at start, the reset and the deal, the options and the menu commands.
#include "game/scripted.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

namespace orvane {
namespace {

using testing::ScriptedDialogs;
using testing::ScriptedScreen;

// Runs table commands against a scripted screen and scripted dialogs, with fixed random seeds, and
// compares the resulting table state with what a player should see. The dialog callbacks run
// inside the command under test, so a fresh deal is inspected from within the bid callback, before
// any discard or play changes it. The state is held by reference and follows the table, so a test
// that needs earlier values copies them first. Members are built in the order declared: the table
// takes the screen, dialogs and random source, so it must come after them, and the state reference
// after the table.
struct TableFixture : ::testing::Test {
    ScriptedScreen screen;
    ScriptedDialogs dialogs;
    SeededRandom random{12345};
    Table table{screen, dialogs, random};
    const TableState& s = table.state();
};

using TableStart = TableFixture;

TEST_F(TableStart, LoadPutsTheBacksInPlaceAndLeavesTheClothBare)
{
    // Back i lies in the opponent's row at place i + 2 for 1 to 10, and in the kitty at i - 11 for
    // 11 to 16; the ends of both ranges are checked.
    EXPECT_EQ(s.back(1).at, inOpponentRow(3));
    EXPECT_EQ(s.back(10).at, inOpponentRow(12));
    EXPECT_EQ(s.back(11).at, inKitty(0));
    EXPECT_EQ(s.back(16).at, inKitty(5));
    EXPECT_TRUE(s.status.caption.empty());
    EXPECT_TRUE(s.menusEnabled);
    for (const Picture& p : s.faces)
        EXPECT_FALSE(p.visible);
    for (const Picture& p : s.backs)
        EXPECT_FALSE(p.visible);
    EXPECT_FALSE(s.localName.visible || s.localScore.visible || s.opponentTricks.visible || s.localToPlay || s.opponentToPlay);
    // Before any hand no click can do anything.
    table.cardClick(123);
    EXPECT_EQ(s.discardMarks.count(), 0);
}

// Deal invariants over many deals: 26 distinct cards, the other 20 nowhere, sorted layout.
struct DealSeeds : ::testing::TestWithParam<unsigned> {};

TEST_P(DealSeeds, DealsTwentySixDistinctCardsLaidOutInOrder)
{
    ScriptedScreen screen;
    ScriptedDialogs dialogs;
    SeededRandom random{GetParam()};
    Table table{screen, dialogs, random};
    const TableState& s = table.state();
    // Stays false if the bid dialog never opens, or if a failed ASSERT leaves the callback early.
    // Such an ASSERT ends only the lambda, not the test.
    bool checkedDuringBid = false;
    dialogs.onBid = [&](BidDialogState& b) {
        // The bidding starts on a fresh deal: menus off, "Dealing cards..." still shown.
        EXPECT_FALSE(s.menusEnabled);
        EXPECT_EQ(s.status.caption, "Dealing cards...");
        EXPECT_EQ(s.localName.caption, "You");
        EXPECT_EQ(s.opponentName.caption, "Computer");
        std::set<int> dealt;
        // Both counts must hold before the loops below read places 0 to 9 of each hand.
        ASSERT_EQ(s.localHand.count(), 10);
        ASSERT_EQ(s.opponentHand.count(), 10);
        for (int k = 0; k < 10; ++k) {
            const int c = s.localHand.value(k);
            dealt.insert(c);
            // Strictly rising codes prove the hand sorted and free of duplicates at once.
            if (k > 0) {
                EXPECT_LT(s.localHand.value(k - 1), c);
            }
            const Picture& p = s.card(c);
            EXPECT_TRUE(p.visible);
            EXPECT_EQ(p.at, inHand(k + 3));
            // Each card lies above its left neighbour, so overlapping cards stack from left to
            // right.
            if (k > 0) {
                EXPECT_GT(p.z, s.card(s.localHand.value(k - 1)).z);
            }
        }
        // A back's tag carries the number of the card it hides. The 16 backs and the 10 cards in
        // hand make 26, and the set reaches that size only if none repeats.
        for (int i = 1; i <= 16; ++i) {
            dealt.insert(numberOf(s.back(i).tag));
            EXPECT_TRUE(s.back(i).visible);
            if (i <= 10) {
                EXPECT_EQ(s.opponentHand.value(i - 1), numberOf(s.back(i).tag));
                EXPECT_EQ(s.back(i).at, inOpponentRow(i + 2));
            } else {
                EXPECT_EQ(s.back(i).at, inKitty(i - 11));
            }
        }
        EXPECT_EQ(dealt.size(), 26u);
        // The match holds the same 26 cards.
        const Deal& deal = table.match().hand().deal;
        std::set<int> inMatch(deal.kitty.begin(), deal.kitty.end());
        for (const auto& hand : deal.hands)
            inMatch.insert(hand.begin(), hand.end());
        EXPECT_EQ(inMatch, dealt);
        // Exactly the player's ten faces show; a visible face for any other code would give away a
        // hidden card.
        for (int c = kFirstCode; c <= kLastCode; ++c) {
            EXPECT_EQ(s.card(c).visible, s.localHand.find(c) >= 0) << c;
        }
        EXPECT_TRUE(s.localTricks.visible && s.opponentTricks.visible && s.localScore.visible && s.opponentScore.visible);
        EXPECT_TRUE(s.opponentTricksBox && s.localTricksBox);
        EXPECT_EQ(s.localTricks.caption, "0");
        EXPECT_EQ(s.nextOpponentBack, 1);
        checkedDuringBid = true;
        b.answer = BidAnswer::Bid;
        b.selected = testing::option(7, kHeart);
    };
    table.playAgainstComputer();
    EXPECT_TRUE(checkedDuringBid);
}

// The end of the range is excluded: seeds 1 to 40.
INSTANTIATE_TEST_SUITE_P(ManySeeds, DealSeeds, ::testing::Range(1u, 41u));

TEST_F(TableFixture, ANewGameInTheMiddleOfAHandResetsEverything)
{
    dialogs.onBid = testing::bidOf(7, kHeart);
    table.playAgainstComputer();
    // Discard six and play a few tricks to leave cards, gaps and counts on the table.
    for (int i = 0; i < 9 && testing::playOneStep(table); ++i) {
    }
    // Six of the nine steps go to the discard, so at most three are play and the hand is still
    // unfinished when the new game interrupts it.
    ASSERT_EQ(table.phase(), HandPhase::Playing);
    int checked = 0;
    dialogs.onBid = [&](BidDialogState& b) {
        int shownFaces = 0;
        for (const Picture& p : s.faces)
            shownFaces += p.visible;
        // Ten is the new hand alone: a face left from the old hand or its trick would raise the
        // count.
        EXPECT_EQ(shownFaces, 10);
        for (int i = 1; i <= 16; ++i)
            EXPECT_TRUE(s.back(i).visible);
        // A kitty back moves when the contract's holder takes the kitty, so it must be put back.
        EXPECT_EQ(s.back(16).at, inKitty(5));
        EXPECT_EQ(s.localTricks.caption, "0");
        EXPECT_EQ(s.opponentTricks.caption, "0");
        EXPECT_EQ(s.localScore.caption, " 0");
        EXPECT_EQ(s.trick.count(), 0);
        EXPECT_FALSE(s.localToPlay || s.opponentToPlay);
        EXPECT_EQ(s.localName.caption, "You"); // the old contract is gone from the name
        ++checked;
        b.answer = BidAnswer::Bid;
    };
    table.playAgainstComputer();
    EXPECT_EQ(checked, 1);
}

TEST_F(TableFixture, CancelledOptionsLeaveTheGameAsItWas)
{
    dialogs.onBid = testing::bidOf(8, kSpade);
    table.playAgainstComputer();
    // Copies, because the state itself would change along with the table and the comparison would
    // prove nothing.
    const auto hand = s.localHand.values();
    const auto status = s.status.caption;
    dialogs.onOptions = [](MatchSettings& m) {
        m.localName = "Edited";
        m.target = "700";
        return false;
    };
    table.playAgainstComputer();
    EXPECT_EQ(s.localHand.values(), hand);
    EXPECT_EQ(s.status.caption, status);
    EXPECT_EQ(s.mode, GameMode::Computer);
    EXPECT_EQ(s.settings.scoreTable, "1");
    // The edits stay in the dialog's controls, the store of the settings.
    EXPECT_EQ(s.settings.localName, "Edited");
}

TEST_F(TableFixture, EmptyNamesAreAcceptedAndShownEmpty)
{
    dialogs.onOptions = [](MatchSettings& m) {
        m.localName.clear();
        m.opponentName.clear();
        m.tableOption = 3;
        return true;
    };
    dialogs.onBid = testing::bidOf(6, kClub);
    table.playAgainstComputer();
    // An accepted dialog turns the chosen table option into the score table, here 3 into "3"; the
    // cancelled one above leaves "1".
    EXPECT_EQ(s.settings.scoreTable, "3");
    // The contract is appended to the name, so an empty name leaves the separator's leading space.
    EXPECT_EQ(s.localName.caption, " - 6 club");
    EXPECT_EQ(s.opponentName.caption, "");
}

TEST_F(TableFixture, RulesCheckWarnsOnlyWhenSwitchedOn)
{
    table.toggleRules();
    EXPECT_TRUE(s.rulesCheck);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.titles[0], "Orvane");
    EXPECT_NE(dialogs.messages[0].find("'You can't !'"), std::string::npos);
    table.toggleRules();
    EXPECT_FALSE(s.rulesCheck);
    // Switching off adds no message, so on, off, on gives counts of 1, 1 and 2.
    EXPECT_EQ(dialogs.messages.size(), 1u);
    table.toggleRules();
    EXPECT_EQ(dialogs.messages.size(), 2u);
}

TEST_F(TableFixture, ExitAsksAndNoChangesNothing)
{
    dialogs.answerYes = false;
    EXPECT_FALSE(table.confirmExit());
    EXPECT_EQ(dialogs.messages.back(), "Are you sure ?");
    dialogs.answerYes = true;
    EXPECT_TRUE(table.confirmExit());
}

TEST_F(TableFixture, DebugViewOpensOnlyForThePassword)
{
    // A value inherited from the environment would otherwise decide the outcome.
    unsetenv("ORVANE_DEBUG_PASSWORD");
    // Refusals are tried before the one success, since a view already open would hide them. Case
    // and a trailing space count, and an empty answer is no way in.
    for (const char* wrong : {"", "Pelumor", "pelumor "}) {
        dialogs.passwordAnswer = wrong;
        table.openDebugView();
        EXPECT_FALSE(s.debugView) << wrong;
    }
    // No answer at all, as distinct from the empty text tried above.
    dialogs.passwordAnswer.reset();
    table.openDebugView();
    EXPECT_FALSE(s.debugView);
    setenv("ORVANE_DEBUG_PASSWORD", "secret", 1);
    dialogs.passwordAnswer = "pelumor";
    table.openDebugView();
    EXPECT_FALSE(s.debugView);
    dialogs.passwordAnswer = "secret";
    table.openDebugView();
    EXPECT_TRUE(s.debugView);
    // The environment belongs to the whole process, so later tests would see the variable. The
    // checks above are EXPECTs, so a failure still reaches this line.
    unsetenv("ORVANE_DEBUG_PASSWORD");
}

TEST_F(TableFixture, CancelledNetworkDialogKeepsTheGameAgainstTheComputer)
{
    dialogs.onBid = testing::bidOf(7, kDiamond);
    table.playAgainstComputer();
    const auto hand = s.localHand.values();
    table.playInNetwork(); // the scripted dialog cancels
    EXPECT_EQ(s.mode, GameMode::Computer);
    EXPECT_EQ(s.localHand.values(), hand);
    // All six discards are still due, so the interrupted hand can go on from where it was.
    EXPECT_EQ(table.cardsToDiscard(), 6);
}

TEST_F(TableFixture, TimerEmptiesOnlyTheTextItWasStartedFor)
{
    dialogs.onBid = testing::bidOf(7, kDiamond);
    table.playAgainstComputer();
    // No timer was started for the discard's prompt.
    EXPECT_FALSE(s.status.caption.empty());
    // Fired by hand with no timer pending: the prompt must survive, or the player would no longer
    // see what to do.
    table.timerFired();
    EXPECT_EQ(s.status.caption, "Choose 6 cards to discard.");
}

} // namespace
} // namespace orvane
