// Undo through the real window: Ctrl+Z takes back the player's card with the computer's answer,
// and the table stands as it stood before the card.
#include "app/cardpicture.h"
#include "app/handfocus.h"
#include "app/mainwindow.h"
#include "app/matchkeeper.h"
#include "app/tableview.h"
#include "game/table.h"
#include "modal.h"
#include "played.h"

#include <QAction>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

namespace orvane {
namespace {

using testing::clickChild;
using testing::ModalWatch;

void settle(TableWindow& form)
{
    ASSERT_TRUE(QTest::qWaitFor([&form] { return !form.busy(); }, testing::kModalTimeoutMs));
}

// What the player sees of the table: every face shown and where, the captions, the turn.
struct Seen {
    std::map<int, QRect> faces;
    std::vector<std::string> captions;
    bool localToPlay = false;
    std::size_t actions = 0;
    bool operator==(const Seen&) const = default;
};

Seen seen(TableWindow& form)
{
    Seen out;
    const TableState& s = form.table().state();
    for (int code = kFirstCode; code <= kLastCode; ++code) {
        CardPicture* face = form.view().face(code);
        if (face->isVisible())
            out.faces[code] = face->geometry();
    }
    for (const Label* l : {&s.localName, &s.opponentName, &s.localTricks, &s.opponentTricks, &s.localScore,
                           &s.opponentScore, &s.status, &s.localWord, &s.opponentWord, &s.tricksToTake})
        out.captions.push_back(l->caption);
    out.localToPlay = s.localToPlay;
    out.actions = form.table().match().log().size();
    return out;
}

TEST(UndoWindow, CtrlZTakesBackTheCardWithTheComputersAnswer)
{
    TableWindow form;
    form.showTable();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    auto* undo = form.findChild<QAction*>("undoAction");
    ASSERT_NE(undo, nullptr);
    EXPECT_FALSE(undo->isEnabled()) << "nothing to undo before a game";
    {
        ModalWatch options("optionsDialog", [](QWidget* w) {
            EXPECT_TRUE(testing::activeForKeys(w));
            QTest::keyClick(w, Qt::Key_Return);
        });
        ModalWatch bidding("bidDialog", [](QWidget* w) { clickChild(w, "passButton"); });
        QTest::keyClick(&form, Qt::Key_F2);
        settle(form);
    }
    const Match& m = form.table().match();
    ASSERT_EQ(m.toPlay(), Seat::Local);
    // The word can be taken back already.
    EXPECT_TRUE(undo->isEnabled());
    const Seen before = seen(form);
    ASSERT_EQ(before.faces.size(), 11u); // ten in the hand row, the computer's lead

    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QWidget* focus = form.focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, Qt::Key_Return);
    settle(form);
    ASSERT_GE(m.hand().cardsPlayed(), 2);
    ASSERT_TRUE(undo->isEnabled());

    QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier);
    settle(form);
    EXPECT_EQ(seen(form), before);
    EXPECT_EQ(m.hand().cardsPlayed(), 1);
    EXPECT_TRUE(form.table().undoUsed());
    // The focus is back on a card the match takes.
    const int card = form.view().handFocus().focused();
    ASSERT_NE(card, 0);
    EXPECT_FALSE(m.check(Action::play(Seat::Local, card)));
}

// A match in which the player took an action back is counted apart, "with undo", and not
// against the computer that played it.
TEST(UndoWindow, AMatchWithUndoCountsApart)
{
    QTemporaryDir dir;
    const Match played = testing::playedMatch(11);
    MatchKeeper keeper(dir.filePath("match.json"), {});
    Match match(played.terms());
    const KeptTerms terms{GameMode::Computer, Opponent::Classic, "Ann", "Computer", {7u, 42u}, true};
    for (const Action& a : played.log()) {
        ASSERT_FALSE(match.apply(a));
        keeper.heard(match, terms);
    }
    const PlayerRecord& r = keeper.statistics().of(Against::WithUndo);
    EXPECT_EQ(r.matchesPlayed, 1);
    EXPECT_GT(r.handsPlayed, 0);
    EXPECT_EQ(keeper.statistics().of(Against::Classic), PlayerRecord{});
}

} // namespace
} // namespace orvane
