// The status line while the Expert holds the contract: it names the player who discards, not
// the name label with the contract appended to it. The story of each hand as the table tells
// it, against both computers and over the network: the opponent's words, each side's last
// word by its name, the tricks that defeat a contract, the last hand's result.
#include "game/pipe_side.h"
#include "game/scripted.h"
#include "table_access.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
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
    TableState& s = TableTestAccess::state(table);
    s.chosenOpponent = Opponent::Expert;
    // The player bids first and passes: the Expert must bid, takes the kitty and discards.
    dialogs.onBid = [](BidDialogState& b) { b.answer = BidAnswer::Pass; };
    std::set<std::string> discardStatus;
    screen.onChanged = [&] {
        if (s.status.caption.find("discards") != std::string::npos)
            discardStatus.insert(s.status.caption);
    };
    table.playAgainstComputer();
    ASSERT_EQ(table.match().hand().holder, Seat::Opponent);
    // The name label shows the contract meanwhile; the status line does not.
    EXPECT_EQ(s.opponentName.caption.rfind("Computer - ", 0), 0u) << s.opponentName.caption;
    EXPECT_EQ(discardStatus, std::set<std::string>{"Wait while Computer discards."});
}


enum class Across { Classic, Expert, Host, Remote };

std::string spoken(const std::string& name, Bid word)
{
    return word.level == 0 ? name + " passes." : name + " bids " + contractText(word.level, word.suit) + ".";
}

std::string byName(Bid word)
{
    return word.level == 0 ? std::string("Passed") : "Bid " + contractText(word.level, word.suit);
}

// Watches one table through a whole match and notes every way its story goes wrong.
struct StoryWatch {
    StoryWatch(const Table& t, std::string name) : table(t), opponentName(std::move(name)) {}

    const Table& table;
    std::string opponentName;
    std::vector<std::string> faults;
    int wordsHeard = 0;
    int defended = 0;
    int held = 0;
    std::map<int, bool> heard; // hand number: the opponent's word has shown

    void fault(const std::string& what) { faults.push_back(what); }

    void look()
    {
        const TableState& s = table.state();
        const Match& m = table.match();
        if (s.mode == GameMode::None || !m.dealt())
            return;
        const HandRecord& h = m.hand();
        const bool bidding = m.phase() == Phase::Bidding || m.phase() == Phase::Kitty;
        const auto& word = h.words[at(Seat::Opponent)];
        if (bidding && word && !heard[h.number]) {
            heard[h.number] = true;
            ++wordsHeard;
            // The word is on the status line the moment it is given, and by the name.
            if (s.status.caption != spoken(opponentName, *word))
                fault("hand " + std::to_string(h.number) + ": status \"" + s.status.caption + "\"");
            if (!s.opponentWord.visible || s.opponentWord.caption != byName(*word))
                fault("hand " + std::to_string(h.number) + ": opponent's word \"" + s.opponentWord.caption + "\"");
            const auto& mine = h.words[at(Seat::Local)];
            if (mine && (!s.localWord.visible || s.localWord.caption != byName(*mine)))
                fault("hand " + std::to_string(h.number) + ": own word \"" + s.localWord.caption + "\"");
        }
        if ((m.phase() == Phase::Play || m.phase() == Phase::Discard) && (s.localWord.visible || s.opponentWord.visible))
            fault("hand " + std::to_string(h.number) + ": words still shown once the contract is settled");
        // While the contract is played the defender sees what defeats it, the holder what makes it.
        if (m.phase() == Phase::Play && !h.tricks.empty()) {
            const bool defending = h.holder == Seat::Opponent;
            const std::string wanted = defending ? std::to_string(11 - h.contract.level) + " to defeat"
                                                 : std::to_string(h.contract.level) + " to make";
            if (!s.tricksToTake.visible || s.tricksToTake.caption != wanted)
                fault("hand " + std::to_string(h.number) + ": \"" + s.tricksToTake.caption + "\"");
            defended += defending;
            held += !defending;
        }
        // The last hand's result stays until the next is scored.
        const ScoreSheet sheet = table.scoreSheet();
        const auto& rows = sheet.hands();
        if (!rows.empty()) {
            const ScoreRow& r = rows.back();
            const int tricks = r.localHolds ? r.localTricks : r.opponentTricks;
            // An item a line, so the column breaks between them.
            const std::string wanted = "Last hand:\n" + r.holderName + " " + contractText(r.level, r.suit) + ",\n" +
                                       std::to_string(tricks) + (tricks == 1 ? " trick,\n" : " tricks,\n") + r.scorerName +
                                       " +" + std::to_string(r.points);
            if (!s.lastHand.visible || s.lastHand.caption != wanted)
                fault("after hand " + std::to_string(r.number) + ": \"" + s.lastHand.caption + "\"");
        } else if (s.lastHand.visible) {
            fault("a result shown before any hand is scored");
        }
    }

    // Every opponent's word was heard, and the sheet holds both sides' words of every hand.
    void finish()
    {
        const Match& m = table.match();
        int spokenWords = 0;
        const ScoreSheet sheet = table.scoreSheet();
        ASSERT_EQ(sheet.hands().size(), m.hands().size());
        for (std::size_t i = 0; i < m.hands().size(); ++i) {
            const HandRecord& h = m.hands()[i];
            const ScoreRow& r = sheet.hands()[i];
            spokenWords += h.words[at(Seat::Opponent)].has_value();
            EXPECT_EQ(r.localWord, h.words[at(Seat::Local)]) << "hand " << h.number;
            EXPECT_EQ(r.opponentWord, h.words[at(Seat::Opponent)]) << "hand " << h.number;
            EXPECT_TRUE(r.localWord.has_value()) << "the local player speaks in every hand";
        }
        EXPECT_EQ(wordsHeard, spokenWords);
        EXPECT_GT(m.hands().size(), 1u);
        for (const std::string& f : faults)
            ADD_FAILURE() << f;
    }
};

struct Story : ::testing::TestWithParam<Across> {};

TEST_P(Story, EveryWordAndResultIsToldAndStays)
{
    // Now a bid, now a pass, so both sides hold contracts and both words show.
    const auto bidding = [](int& bids) {
        return [&bids](BidDialogState& b) {
            if (b.passEnabled && ++bids % 3 != 0)
                b.answer = BidAnswer::Pass;
            else
                testing::takeLowestOpenBid(b);
        };
    };
    if (GetParam() == Across::Classic || GetParam() == Across::Expert) {
        ScriptedScreen screen;
        ScriptedDialogs dialogs;
        SeededRandom random{5};
        Table table{screen, dialogs, random};
        table.chooseOpponent(GetParam() == Across::Expert ? Opponent::Expert : Opponent::Classic);
        dialogs.onOptions = [](MatchSettings& m) {
            m.opponentName = "Marple";
            m.target = "600";
            return true;
        };
        int bids = 0;
        dialogs.onBid = bidding(bids);
        StoryWatch watch{table, "Marple"};
        screen.onChanged = [&] { watch.look(); };
        table.playAgainstComputer();
        while (testing::playOneStep(table)) {
        }
        watch.finish();
        if (GetParam() == Across::Classic) {
            EXPECT_GT(watch.wordsHeard, 0) << "the computer speaks after a pass";
        }
        EXPECT_GT(watch.defended, 0);
        if (GetParam() == Across::Classic) {
            EXPECT_GT(watch.held, 0) << "the player holds some contracts";
        }
        return;
    }
    testing::PipeMatch match(7, 8);
    int hostBids = 0;
    int remoteBids = 0;
    for (auto* side : {&match.host, &match.remote}) {
        const std::string name = side == &match.host ? "Ann" : "Bob";
        const auto earlier = side->dialogs.onNetwork;
        side->dialogs.onNetwork = [earlier, name](MatchSettings& m) {
            m.localName = name;
            m.networkTarget = "600";
            return earlier(m);
        };
        side->dialogs.onBid = bidding(side == &match.host ? hostBids : remoteBids);
    }
    testing::PipeSide& watched = GetParam() == Across::Host ? match.host : match.remote;
    StoryWatch watch{watched.table, GetParam() == Across::Host ? "Bob" : "Ann"};
    watched.screen.onChanged = [&] { watch.look(); };
    match.play();
    EXPECT_EQ(match.host.error, "");
    EXPECT_EQ(match.remote.error, "");
    watch.finish();
    EXPECT_GT(watch.defended, 0);
    EXPECT_GT(watch.held, 0);
}

std::string acrossName(const ::testing::TestParamInfo<Across>& info)
{
    const std::array<const char*, 4> names{"Classic", "Expert", "Host", "Remote"};
    return names[static_cast<std::size_t>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Opponents, Story, ::testing::Values(Across::Classic, Across::Expert, Across::Host, Across::Remote),
                         acrossName);

// Another match against the computer: the end box with no turn marker beside it, then the offer;
// Yes starts a match from blank scores and no result; No leaves the final table as it ended.
TEST(ComputerRematch, YesStartsAFreshMatchAndNoLeavesTheFinalTable)
{
    ScriptedScreen screen;
    ScriptedDialogs dialogs;
    SeededRandom random{3};
    Table table{screen, dialogs, random};
    const TableState& s = table.state();
    dialogs.onOptions = [](MatchSettings& m) {
        m.target = "300";
        return true;
    };
    dialogs.onBid = testing::bidOf(6, kSpade);
    std::vector<std::string> asked;
    struct Start {
        std::string localScore, opponentScore, lastHand;
        std::size_t rows;
    };
    std::vector<Start> starts;
    bool fresh = true;
    dialogs.onBid = [&](BidDialogState& b) {
        if (std::exchange(fresh, false))
            starts.push_back({s.localScore.caption, s.opponentScore.caption, s.lastHand.visible ? s.lastHand.caption : "",
                              table.scoreSheet().hands().size()});
        testing::bidOf(7, kNoTrumps)(b);
    };
    dialogs.onMessage = [&](const std::string& text) {
        if (text == "Bravo ! You won !" || text == "Yeah ! I won !") {
            EXPECT_FALSE(s.localToPlay || s.opponentToPlay) << "no turn marker beside the end box";
        }
    };
    dialogs.onQuestion = [&](const std::string& question) {
        asked.push_back(question);
        // The final table still stands behind the question.
        EXPECT_TRUE(s.localScore.visible && s.opponentScore.visible && s.localName.visible && s.lastHand.visible);
        fresh = true;
        return asked.size() == 1;
    };
    table.playAgainstComputer();
    while (testing::playOneStep(table)) {
    }
    ASSERT_EQ(asked, (std::vector<std::string>{"Play another match ?", "Play another match ?"}));
    ASSERT_EQ(starts.size(), 2u);
    for (const Start& start : starts) {
        EXPECT_EQ(start.localScore, " 0");
        EXPECT_EQ(start.opponentScore, " 0");
        EXPECT_EQ(start.lastHand, "");
        EXPECT_EQ(start.rows, 0u);
    }
    // After No: the final scores, names, counts and result stay; nothing waits for the player.
    EXPECT_TRUE(s.localScore.visible && s.localName.visible && s.localTricks.visible && s.lastHand.visible);
    EXPECT_TRUE(numberOf(s.localScore.caption) >= 300 || numberOf(s.opponentScore.caption) >= 300);
    EXPECT_FALSE(s.localToPlay || s.opponentToPlay);
    EXPECT_TRUE(s.menusEnabled);
    EXPECT_FALSE(table.busy());
}

} // namespace
} // namespace orvane
