// Undo against the computer: the table after an undo stands as a table that takes up the match
// replayed to the same point, and the Classic computer draws again what it drew before.
#include "game/resumablerandom.h"
#include "game/table.h"
#include "scripted.h"
#include "table_access.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace orvane {
namespace {

using testing::ScriptedDialogs;
using testing::ScriptedScreen;

void expectSamePicture(const Picture& a, const Picture& b, const std::string& what)
{
    EXPECT_EQ(a.visible, b.visible) << what;
    if (!a.visible || !b.visible)
        return;
    EXPECT_EQ(a.at, b.at) << what;
}

void expectSameLabel(const Label& a, const Label& b, const std::string& what)
{
    EXPECT_EQ(a.caption, b.caption) << what;
    EXPECT_EQ(a.visible, b.visible) << what;
}

// Everything the window draws from the table: pictures and places, captions, the debug view's
// lists, the marks, the counts, the turn and the status line.
void expectSameTable(const TableState& a, const TableState& b)
{
    for (int code = kFirstCode; code <= kLastCode; ++code)
        expectSamePicture(a.card(code), b.card(code), cardName(code));
    for (int k = 1; k <= 16; ++k)
        expectSamePicture(a.back(k), b.back(k), "back " + std::to_string(k));
    const std::vector<std::pair<const CardList TableState::*, const char*>> lists{
        {&TableState::localHand, "localHand"}, {&TableState::opponentHand, "opponentHand"},
        {&TableState::trick, "trick"},         {&TableState::computerGaps, "computerGaps"},
        {&TableState::discardMarks, "discardMarks"}, {&TableState::legalCards, "legalCards"}};
    for (const auto& [list, name] : lists)
        EXPECT_EQ((a.*list).items(), (b.*list).items()) << name;
    const std::vector<std::pair<Label TableState::*, const char*>> labels{
        {&TableState::localName, "localName"},       {&TableState::opponentName, "opponentName"},
        {&TableState::localTricks, "localTricks"},   {&TableState::opponentTricks, "opponentTricks"},
        {&TableState::localScore, "localScore"},     {&TableState::opponentScore, "opponentScore"},
        {&TableState::status, "status"},             {&TableState::localWord, "localWord"},
        {&TableState::opponentWord, "opponentWord"}, {&TableState::tricksToTake, "tricksToTake"},
        {&TableState::lastHand, "lastHand"}};
    for (const auto& [label, name] : labels)
        expectSameLabel(a.*label, b.*label, name);
    EXPECT_EQ(a.localToPlay, b.localToPlay);
    EXPECT_EQ(a.opponentToPlay, b.opponentToPlay);
    EXPECT_EQ(a.menusEnabled, b.menusEnabled);
    EXPECT_EQ(a.nextOpponentBack, b.nextOpponentBack);
    EXPECT_EQ(a.hintCard, b.hintCard);
}

// A table against the Classic computer with the rules check on, and what it shows each time
// the bid dialog comes up.
struct Rig {
    explicit Rig(std::uint32_t seed) : random(seed)
    {
        TableTestAccess::state(table).rulesCheck = true;
        dialogs.onBid = [this](BidDialogState& b) {
            asked.push_back(table.state());
            askedMarks.push_back(random.mark());
            askedAt.push_back(table.match().log().size());
            answer(b);
        };
    }
    ScriptedScreen screen;
    ScriptedDialogs dialogs;
    ResumableRandom random;
    Table table{screen, dialogs, random};
    std::function<void(BidDialogState&)> answer = [](BidDialogState& b) { b.answer = BidAnswer::Pass; };
    std::vector<TableState> asked;
    std::vector<std::uint64_t> askedMarks; // where the random source stood at each
    std::vector<std::size_t> askedAt;      // and how long the match's log was
};

// The player's move as the match allows it: the first card it may play, or the first card to
// mark for the discard.
void step(Table& table)
{
    const Match& m = table.match();
    if (table.phase() == HandPhase::Discarding) {
        for (int c : m.holding(Seat::Local))
            if (table.state().discardMarks.find(c) < 0) {
                table.cardClick(c);
                return;
            }
    }
    for (int c : m.holding(Seat::Local))
        if (!m.check(Action::play(Seat::Local, c))) {
            table.cardClick(c);
            return;
        }
    FAIL() << "the player has no move";
}

void discardSix(Table& table)
{
    for (int i = 0; i < 6; ++i)
        step(table);
}

struct UndoCase {
    const char* name;
    bool bid;   // the player bids (and discards) instead of passing
    // Plays from the deal to the point of the undo; false when this deal never gets there.
    // `undos`: how many times Undo is chosen.
    std::function<bool(Rig&)> play;
    int undos = 1;
};

void PrintTo(const UndoCase& c, std::ostream* out)
{
    *out << c.name;
}

class Undo : public ::testing::TestWithParam<UndoCase> {};

TEST_P(Undo, TheTableStandsAsTheReplayedMatchShowsIt)
{
    const UndoCase& c = GetParam();
    int reached = 0;
    for (std::uint32_t seed : {3u, 11u, 29u, 41u}) {
        SCOPED_TRACE(seed);
        Rig rig(seed);
        if (c.bid)
            rig.answer = testing::bidOf(8, kNoTrumps);
        rig.table.playAgainstComputer();
        const bool there = c.play(rig);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        if (!there)
            continue;
        ++reached;
        const std::vector<Action> before = rig.table.match().log();
        const std::size_t askedBefore = rig.asked.size();
        for (int i = 0; i < c.undos; ++i) {
            ASSERT_TRUE(rig.table.canUndo());
            rig.table.undo();
            ASSERT_FALSE(rig.table.busy());
        }
        const Match& undone = rig.table.match();
        // Taken back into the bidding, the table asked for the word again at once; the same
        // answer then brought the computer's same word, kitty and lead.
        const bool bidding = rig.asked.size() > askedBefore;
        if (bidding) {
            ASSERT_EQ(rig.asked.size(), askedBefore + 1);
            EXPECT_EQ(undone.log(), before);
        }
        const std::size_t cut = bidding ? rig.askedAt.back() : undone.log().size();
        ASSERT_LT(cut, before.size());
        // The log is the old one cut short, before one of the player's own actions.
        EXPECT_TRUE(std::equal(undone.log().begin(), undone.log().begin() + static_cast<std::ptrdiff_t>(cut), before.begin()));
        EXPECT_EQ(before[cut].seat, Seat::Local);

        // Another table takes up the match replayed to the same point.
        const std::vector<Action> kept(before.begin(), before.begin() + static_cast<std::ptrdiff_t>(cut));
        const Match replayed = Match::replay(undone.terms(), kept);
        Rig fresh(seed);
        fresh.answer = rig.answer;
        fresh.random.rewind(bidding ? rig.askedMarks.back() : rig.random.mark());
        fresh.table.resume(replayed, {"You", "Computer", Opponent::Classic, 0});
        if (bidding) {
            ASSERT_EQ(fresh.asked.size(), 1u);
            expectSameTable(rig.asked.back(), fresh.asked.back());
        }
        expectSameTable(rig.table.state(), fresh.table.state());
        EXPECT_EQ(rig.table.lastTrick().led, fresh.table.lastTrick().led);
        EXPECT_EQ(rig.table.lastTrick().followed, fresh.table.lastTrick().followed);
        EXPECT_EQ(rig.table.match().log(), fresh.table.match().log());
        EXPECT_TRUE(rig.table.undoUsed());
    }
    EXPECT_GT(reached, 0) << "no deal came to the point the case needs";
}

// Plays cards until `done` says the table stands where the case wants it; false when the hand
// ended first.
bool playUntil(Rig& rig, const std::function<bool(const Match&)>& done)
{
    while (!done(rig.table.match())) {
        if (rig.table.match().phase() != Phase::Play || rig.table.match().hands().size() != 1)
            return false;
        step(rig.table);
        if (::testing::Test::HasFatalFailure())
            return false;
    }
    return rig.table.match().hands().size() == 1;
}

bool lastIs(const Match& m, ActionKind kind, Seat seat)
{
    const Action& a = m.log().back();
    return a.kind == kind && a.seat == seat && m.phase() == Phase::Play;
}

int completeTricks(const Match& m)
{
    int n = 0;
    for (const Trick& t : m.hand().tricks)
        n += t.complete();
    return n;
}

const UndoCase kCases[] = {
    // The player answers the computer's lead and takes the trick: its card completed it.
    {"AfterACardThatCompletesATrick", false,
     [](Rig& rig) {
         return playUntil(rig, [](const Match& m) {
             return completeTricks(m) >= 1 && m.hand().tricks.back().complete() && lastIs(m, ActionKind::Play, Seat::Local);
         });
     }},
    // The computer took the trick and led again: its lead goes with the player's card.
    {"AfterTheComputersLead", false,
     [](Rig& rig) {
         return playUntil(rig, [](const Match& m) {
             const Trick* t = m.hand().currentTrick();
             return completeTricks(m) >= 2 && t && t->leader == Seat::Opponent && lastIs(m, ActionKind::Play, Seat::Opponent);
         });
     }},
    {"AfterTheDiscard", true,
     [](Rig& rig) {
         discardSix(rig.table);
         return true;
     }},
    // The player passed: the computer's contract, its kitty and its lead go with the word.
    {"AfterAWord", false, [](Rig&) { return true; }},
    {"TwiceInARow", true,
     [](Rig& rig) {
         discardSix(rig.table);
         return playUntil(rig, [](const Match& m) { return completeTricks(m) >= 3; });
     },
     2},
    {"AtTheFirstCardOfAHand", true,
     [](Rig& rig) {
         discardSix(rig.table);
         step(rig.table);
         return true;
     }},
};

INSTANTIATE_TEST_SUITE_P(Cases, Undo, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<UndoCase>& param) { return std::string(param.param.name); });

// After an undo the player's cards stand where they stood before the card taken back: the
// cards played earlier in the hand have left their gaps in the row, as before.
TEST(UndoHand, TheCardsStandWhereTheyStoodBeforeTheCard)
{
    int reached = 0;
    for (std::uint32_t seed : {3u, 11u, 29u, 41u}) {
        SCOPED_TRACE(seed);
        Rig rig(seed);
        rig.answer = testing::bidOf(8, kNoTrumps);
        rig.table.playAgainstComputer();
        discardSix(rig.table);
        // Three tricks played, and the player to play: its row has gaps now.
        if (!playUntil(rig, [](const Match& m) { return completeTricks(m) >= 3 && m.toPlay() == Seat::Local; }))
            continue;
        ++reached;
        const TableState before = rig.table.state();
        const std::vector<int> held = rig.table.match().holding(Seat::Local);
        step(rig.table);
        ASSERT_TRUE(rig.table.canUndo());
        rig.table.undo();
        ASSERT_EQ(rig.table.match().holding(Seat::Local), held);
        for (int c : held)
            expectSamePicture(rig.table.state().card(c), before.card(c), cardName(c));
    }
    EXPECT_GT(reached, 0) << "no deal came to the point the test needs";
}

// Undo takes back nothing before the player has acted in a hand, nothing across a scored hand,
// and nothing in a network game; the Classic computer's word after an undone pass is the one
// it gave before.
TEST(UndoLimits, NothingBeforeTheFirstActionNorAcrossAScoredHandAndTheSameDraws)
{
    Rig rig(5);
    rig.dialogs.onBid = [](BidDialogState& b) { b.answer = BidAnswer::Pass; };
    rig.table.playAgainstComputer();
    const Bid computer = rig.table.match().hand().contract;
    const std::uint64_t mark = rig.random.mark();
    ASSERT_TRUE(rig.table.canUndo());
    rig.table.undo();
    EXPECT_EQ(rig.table.match().hand().contract, computer);
    EXPECT_EQ(rig.random.mark(), mark);

    // A whole hand, then the next deal: its first action is not the player's yet.
    rig.dialogs.onBid = [&rig](BidDialogState& b) {
        if (rig.table.match().hands().size() > 1) {
            EXPECT_FALSE(rig.table.canUndo());
        }
        b.answer = BidAnswer::Pass;
    };
    while (rig.table.match().hands().size() == 1) {
        step(rig.table);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
    }
    // The next hand was dealt and the player passed again; undo goes no further back than its
    // deal: the word is asked again, and the computer answers it as before.
    const std::vector<Action> before = rig.table.match().log();
    int asked = 0;
    rig.dialogs.onBid = [&](BidDialogState& b) {
        ++asked;
        EXPECT_EQ(rig.table.match().log().back().kind, ActionKind::Deal);
        b.answer = BidAnswer::Pass;
    };
    ASSERT_TRUE(rig.table.canUndo());
    rig.table.undo();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(rig.table.match().hands().size(), 2u);
    EXPECT_EQ(rig.table.match().log(), before);
}

} // namespace
} // namespace orvane
