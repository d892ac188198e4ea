// Claims at the table against the computer: the player's claim accepted or refused on the
// real cards, the Expert's own claim, and no claim in a network game.
#include "claims.h"
#include "game/table.h"
#include "scripted.h"
#include "table_access.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace orvane {
namespace {

using testing::ScriptedDialogs;
using testing::ScriptedScreen;

struct ClaimFixture : ::testing::Test {
    ScriptedScreen screen;
    ScriptedDialogs dialogs;
    SeededRandom random{5};
    Table table{screen, dialogs, random};
    std::vector<std::string> statuses; // every status line shown, in order

    void SetUp() override
    {
        dialogs.onQuestion = testing::noRematch;
        screen.onChanged = [this] {
            const std::string& s = table.state().status.caption;
            if (!s.empty() && (statuses.empty() || statuses.back() != s))
                statuses.push_back(s);
        };
    }
    bool shown(const std::string& text) const
    {
        return std::find(statuses.begin(), statuses.end(), text) != statuses.end();
    }
};

TEST_F(ClaimFixture, APlayerClaimThatHoldsScoresTheHandAtOnce)
{
    const Match m = testing::matchAtFirstLead(Seat::Local, false, BiddingOrder::Classic);
    table.resume(m, {"You", "Computer", Opponent::Classic, 0});
    ASSERT_TRUE(table.canClaim());
    table.claim();
    ASSERT_GE(table.match().hands().size(), 1u);
    const HandRecord& h = table.match().hands().front();
    EXPECT_EQ(h.claimant, Seat::Local);
    EXPECT_EQ(h.tricksWon, (std::array<int, 2>{10, 0}));
    EXPECT_EQ(h.scorer, Seat::Local);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(shown("Computer accepts your claim."));
    EXPECT_TRUE(shown("You won 120 points."));
    // The next hand is under way, and the score sheet has the claimed one.
    EXPECT_EQ(table.match().hands().size(), 2u);
    ASSERT_EQ(table.scoreSheet().hands().size(), 1u);
    EXPECT_EQ(table.scoreSheet().hands().front().localTricks, 10);
}

TEST_F(ClaimFixture, AClaimShortByATrickIsRefusedAndChangesNothing)
{
    const Match m = testing::matchAtFirstLead(Seat::Local, true, BiddingOrder::Classic);
    table.resume(m, {"You", "Computer", Opponent::Classic, 0});
    const std::size_t actions = table.match().log().size();
    ASSERT_TRUE(table.canClaim());
    table.claim();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages.front(), "Computer refuses the claim: it can still take 1 trick.");
    EXPECT_EQ(table.match().log().size(), actions);
    EXPECT_EQ(table.match().phase(), Phase::Play);
    EXPECT_TRUE(table.state().localToPlay);
    EXPECT_TRUE(table.canClaim());
    EXPECT_FALSE(table.busy());
}

// The Expert, about to lead with every trick left its own, claims them; its lone cards show.
TEST_F(ClaimFixture, TheExpertClaimsWhatIsSurelyItsOwn)
{
    std::vector<int> shownCards;
    screen.onChanged = [&] {
        const std::string& s = table.state().status.caption;
        if (s == "Computer claims the rest." && shownCards.empty())
            for (int c = kFirstCode; c <= kLastCode; ++c)
                if (table.state().card(c).visible && table.state().card(c).at.place == Place::OpponentRow)
                    shownCards.push_back(c);
        if (!s.empty() && (statuses.empty() || statuses.back() != s))
            statuses.push_back(s);
    };
    const Match m = testing::matchAtFirstLead(Seat::Opponent, false, BiddingOrder::InTurn);
    table.resume(m, {"You", "Computer", Opponent::Expert, 9});
    const HandRecord& h = table.match().hands().front();
    EXPECT_EQ(h.claimant, Seat::Opponent);
    EXPECT_EQ(h.tricksWon, (std::array<int, 2>{0, 10}));
    EXPECT_TRUE(shown("Computer claims the rest."));
    EXPECT_TRUE(shown("I won 120 points."));
    std::vector<int> top = testing::topTen();
    std::sort(top.begin(), top.end());
    EXPECT_EQ(shownCards, top);
}

// The Classic computer plays its cards by its rule to the end, and a network game has no claim.
TEST_F(ClaimFixture, NoClaimFromTheClassicComputerNorInANetworkGame)
{
    Match m({1, 500, BiddingOrder::Classic, Seat::Local});
    Deal d = testing::claimDeal(false);
    std::swap(d.hands[0], d.hands[1]);
    ASSERT_FALSE(m.apply(Action::dealOf(d)));
    ASSERT_FALSE(m.apply(Action::passOf(Seat::Local)));
    ASSERT_FALSE(m.apply(Action::bidOf(Seat::Opponent, {6, kNoTrumps})));
    ASSERT_FALSE(m.apply(Action::leaveKitty(Seat::Opponent)));
    table.resume(m, {"You", "Computer", Opponent::Classic, 0});
    EXPECT_FALSE(table.match().hand().claimant.has_value());
    EXPECT_EQ(table.state().trick.count(), 1); // it led, and waits for the player's card
    EXPECT_TRUE(table.state().localToPlay);
    EXPECT_FALSE(table.canClaim());

    const Match mine = testing::matchAtFirstLead(Seat::Local, false, BiddingOrder::Classic);
    table.resume(mine, {"You", "Computer", Opponent::Classic, 0});
    ASSERT_TRUE(table.canClaim());
    TableTestAccess::state(table).mode = GameMode::Host;
    EXPECT_FALSE(table.canClaim());
}

} // namespace
} // namespace orvane
