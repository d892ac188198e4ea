// The table's match keeps every action it applied: its log, replayed on a fresh machine,
// rebuilds the same match, hand by hand, against the computer and over the network.
#include "game/pipe_side.h"
#include "game/scripted.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

// Replay is given only the terms and the log, so the deals, words, discards and scores compared
// below must all come out of those two.
void expectSameMatch(const Match& played)
{
    Refusal refusal;
    const Match again = Match::replay(played.terms(), played.log(), &refusal);
    // The message is streamed only when the check fails, so the refusal is dereferenced only when
    // there is one.
    EXPECT_FALSE(refusal) << *refusal;
    EXPECT_EQ(again.log(), played.log());
    EXPECT_EQ(again.scores(), played.scores());
    EXPECT_EQ(again.winner(), played.winner());
    EXPECT_EQ(again.phase(), played.phase());
    // The loop indexes both lists by the played match's count, so a replay with fewer hands must
    // stop here; the assertion leaves this helper, not the calling test.
    ASSERT_EQ(again.hands().size(), played.hands().size());
    for (std::size_t i = 0; i < played.hands().size(); ++i) {
        const HandRecord& a = again.hands()[i];
        const HandRecord& b = played.hands()[i];
        EXPECT_EQ(a.deal, b.deal) << "hand " << i + 1;
        EXPECT_EQ(a.words, b.words) << "hand " << i + 1;
        EXPECT_EQ(a.holder, b.holder) << "hand " << i + 1;
        EXPECT_EQ(a.discards, b.discards) << "hand " << i + 1;
        EXPECT_EQ(a.holding, b.holding) << "hand " << i + 1;
        EXPECT_EQ(a.tricksWon, b.tricksWon) << "hand " << i + 1;
        EXPECT_EQ(a.scorer, b.scorer) << "hand " << i + 1;
        EXPECT_EQ(a.scoresAfter, b.scoresAfter) << "hand " << i + 1;
    }
}

TEST(TableReplay, AWholeMatchAgainstEitherComputerReplaysFromItsLog)
{
    for (const Opponent opponent : {Opponent::Classic, Opponent::Expert}) {
        SCOPED_TRACE(opponent == Opponent::Classic ? "Classic" : "Expert");
        testing::ScriptedScreen screen;
        testing::ScriptedDialogs dialogs;
        SeededRandom random(91);
        Table table(screen, dialogs, random);
        table.chooseOpponent(opponent);
        int bids = 0;
        dialogs.onBid = [&bids](BidDialogState& b) {
            // The count advances even when passing is disabled: dialogs 1, 3 and 5 pass if they
            // may, while 2, 4 and any forced bid take the lowest open one.
            if (++bids % 2 && b.passEnabled)
                b.answer = BidAnswer::Pass;
            else
                testing::takeLowestOpenBid(b);
        };
        dialogs.onOptions = [](MatchSettings& m) {
            m.target = "300";
            return true;
        };
        table.playAgainstComputer();
        // Stepping also ends when no move can be made, so the assertion after the loop tells a
        // finished match from a stalled one.
        while (testing::playOneStep(table)) {
        }
        ASSERT_TRUE(table.match().over());
        EXPECT_EQ(static_cast<int>(table.scoreSheet().hands().size()), static_cast<int>(table.match().hands().size()));
        expectSameMatch(table.match());
    }
}

TEST(TableReplay, BothSidesOfANetworkMatchReplayFromTheirLogs)
{
    testing::PipeMatch match(12, 13);
    match.play();
    // Errors are checked first, so a side that failed is reported by its own message rather than
    // as an unfinished match.
    ASSERT_EQ(match.host.error, "");
    ASSERT_EQ(match.remote.error, "");
    ASSERT_TRUE(match.host.table.match().over());
    expectSameMatch(match.host.table.match());
    expectSameMatch(match.remote.table.match());
    // Each side's log is the other's seen from across the table.
    EXPECT_EQ(match.host.table.match().score(Seat::Local), match.remote.table.match().score(Seat::Opponent));
}

} // namespace
} // namespace orvane
