// Hands dealt from a chosen pack: one side takes every trick.
#include "game/scripted.h"
#include "table_access.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <set>

namespace orvane {
namespace {

using testing::ScriptedDialogs;
using testing::ScriptedScreen;

// A random source that deals the cards asked for, then anything.
struct RiggedRandom : Random {
    std::deque<int> next;
    int below(int n) override
    {
        if (next.empty())
            return m_spare++ % n;
        const int v = next.front();
        next.pop_front();
        return v % n;
    }
    int m_spare = 0;
    void deal(std::initializer_list<int> codes)
    {
        for (int c : codes)
            next.push_back(c - kFirstCode);
    }
};

struct Rigged : ::testing::Test {
    ScriptedScreen screen;
    ScriptedDialogs dialogs;
    RiggedRandom random;
    Table table{screen, dialogs, random};
    TableState& s = TableTestAccess::state(table);
    std::string scoredStatus;
    std::string tricksAtScore[2];
    int bids = 0;

    void SetUp() override
    {
        screen.onChanged = [this] {
            if (scoredStatus.empty() && s.status.caption.find(" points.") != std::string::npos) {
                scoredStatus = s.status.caption;
                tricksAtScore[0] = s.localTricks.caption;
                tricksAtScore[1] = s.opponentTricks.caption;
            }
        };
    }
};

TEST_F(Rigged, TheLocalPlayerTakesAllTenTricks)
{
    // Local: all four aces and kings and both jokers. Computer: low cards. Kitty: fours.
    random.deal({111, 109, 122, 120, 133, 131, 144, 142, 145, 146,
                 102, 103, 113, 114, 124, 125, 135, 136, 104, 115,
                 101, 112, 123, 134, 105, 116});
    dialogs.onBid = [this](BidDialogState& b) {
        if (++bids == 1) {
            b.answer = BidAnswer::Bid;
            b.selected = testing::option(10, kNoTrumps);
        } else {
            b.answer = BidAnswer::Pass;
        }
    };
    table.playAgainstComputer();
    for (int c : {101, 112, 123, 134, 105, 116})
        table.cardClick(c);
    ASSERT_EQ(table.phase(), HandPhase::Playing);
    for (int trick = 0; trick < 10; ++trick) {
        ASSERT_TRUE(s.localToPlay);
        ASSERT_TRUE(testing::playOneStep(table));
    }
    EXPECT_EQ(tricksAtScore[0], " 10");
    EXPECT_EQ(tricksAtScore[1], "0");
    EXPECT_EQ(scoredStatus, "You won 520 points.");
    EXPECT_EQ(s.localScore.caption, " 520");
    // 520 passes the target of 500: the match is over, no hand follows.
    EXPECT_EQ(bids, 1);
    // The end box, then the offer of another match, which the script declines.
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[1], "Play another match ?");
    EXPECT_EQ(dialogs.messages[0], "Bravo ! You won !");
}

TEST_F(Rigged, TheComputerTakesAllTenAndLeadsAfterEachTrickButTheLast)
{
    // Local: low cards. Computer: every ace, king and queen it can lead, and both jokers.
    random.deal({101, 102, 103, 112, 113, 114, 123, 124, 134, 135,
                 111, 122, 133, 144, 110, 121, 132, 143, 145, 146,
                 104, 115, 126, 137, 105, 116});
    random.next.push_back(0); // the computer's draw: 7 no trumps
    dialogs.onBid = [this](BidDialogState& b) {
        ++bids;
        b.answer = BidAnswer::Pass;
    };
    // Every card the table shows alone on the trick in the first hand, up to its score, is a
    // lead: the computer's when the card was dealt to it. A lead the screen never showed, or
    // one of the local player's, changes what is counted here.
    std::set<int> computerLeads;
    int otherLeads = 0;
    const auto scored = screen.onChanged;
    screen.onChanged = [&] {
        scored();
        const Match& m = table.match();
        if (!scoredStatus.empty() || !m.dealt() || m.hand().number != 1 || s.trick.count() != 1)
            return;
        const int led = s.trick.value(0);
        const std::vector<int>& dealt = m.hand().deal.hands[at(Seat::Opponent)];
        if (std::find(dealt.begin(), dealt.end(), led) != dealt.end())
            computerLeads.insert(led);
        else
            ++otherLeads;
    };
    table.playAgainstComputer();
    EXPECT_EQ(table.match().hand().contract.level, 7);
    for (int trick = 0; trick < 10; ++trick) {
        // The computer has led; the local player follows.
        ASSERT_EQ(s.trick.count(), 1) << trick;
        ASSERT_TRUE(testing::playOneStep(table));
        if (trick < 9) {
            EXPECT_EQ(s.opponentTricks.caption, numberText(trick + 1));
        }
    }
    // The opening lead, then one after each trick the computer took but the last.
    EXPECT_EQ(computerLeads.size(), 10u);
    EXPECT_EQ(otherLeads, 0);
    EXPECT_EQ(tricksAtScore[0], "0");
    EXPECT_EQ(tricksAtScore[1], " 10");
    EXPECT_EQ(scoredStatus, "I won 220 points.");
    EXPECT_EQ(bids, 2);
}

} // namespace
} // namespace orvane
