// The status line while the Expert holds the contract: it names the player who discards, not
// the name label with the contract appended to it.
#include "game/scripted.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace orvane {
namespace {

using testing::ScriptedDialogs;
using testing::ScriptedScreen;

TEST(ExpertStatus, WhileTheExpertDiscardsTheStatusNamesItAlone)
{
    ScriptedScreen screen;
    ScriptedDialogs dialogs;
    SeededRandom random{11};
    Table table{screen, dialogs, random};
    TableState& s = table.state();
    s.chosenOpponent = Opponent::Expert;
    // The player bids first and passes: the Expert must bid, takes the kitty and discards.
    dialogs.onBid = [](BidDialogState& b) { b.answer = BidAnswer::Pass; };
    std::set<std::string> discardStatus;
    screen.onChanged = [&] {
        if (s.status.caption.find("discards") != std::string::npos)
            discardStatus.insert(s.status.caption);
    };
    table.playAgainstComputer();
    ASSERT_TRUE(s.opponentHoldsContract);
    // The name label shows the contract meanwhile; the status line does not.
    EXPECT_EQ(s.opponentName.caption.rfind("Computer - ", 0), 0u) << s.opponentName.caption;
    EXPECT_EQ(discardStatus, std::set<std::string>{"Wait while Computer discards."});
}

} // namespace
} // namespace orvane
