// Playing through the real window: F2, the options and bid dialogs answered as a user would,
// the hand laid out at its pixel places, card clicks, and clicks refused while a flow runs.
#include "app/cardpicture.h"
#include "app/mainwindow.h"
#include "app/tableview.h"
#include "game/rigged.h"
#include "rules/cards.h"
#include "game/table.h"
#include "modal.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

namespace orvane {
namespace {

using testing::clickChild;
using testing::ModalWatch;

constexpr int kHandRowY = 349; // 5235 twips

int slotPixels(int k)
{
    return (1110 + 210 * k) / 15;
}

// The hand as shown: the face pictures visible in the hand row, left to right.
std::vector<int> handRow(TableWindow& form)
{
    std::vector<std::pair<int, int>> shown;
    for (int code = kFirstCode; code <= kLastCode; ++code) {
        CardPicture* face = form.view().face(code);
        if (face->isVisible() && face->y() == kHandRowY)
            shown.emplace_back(face->x(), code);
    }
    std::sort(shown.begin(), shown.end());
    std::vector<int> codes;
    for (auto [x, code] : shown)
        codes.push_back(code);
    return codes;
}

void expectHandAt(TableWindow& form, int firstSlot)
{
    const TableState& s = form.table().state();
    ASSERT_EQ(handRow(form), s.localHand.values());
    for (int k = 0; k < s.localHand.count(); ++k) {
        CardPicture* face = form.view().face(s.localHand.value(k));
        EXPECT_EQ(face->pos(), QPoint(slotPixels(k + firstSlot), kHandRowY)) << k;
        // Each card lies over its left neighbour: its left edge shows.
        EXPECT_EQ(form.view().childAt(face->pos() + QPoint(2, 48)), face) << k;
    }
}

// The flow under way has run to where it waits for the player (its slides take their time).
void settle(TableWindow& form)
{
    ASSERT_TRUE(QTest::qWaitFor([&form] { return !form.busy(); }, 60'000));
}

// The table up, then F2, OK in the options dialog, and the bid dialog answered by `bid`.
void startGame(TableWindow& form, std::function<void(QWidget*)> bid)
{
    form.showTable();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    ModalWatch options("optionsDialog", [](QWidget* w) { clickChild(w, "okButton"); });
    ModalWatch bidding("bidDialog", std::move(bid));
    QTest::keyClick(&form, Qt::Key_F2);
    settle(form);
}

// Passing against the computer: the kitty slides away, the computer leads, and the ten dealt
// cards lie face up in the hand row.
TEST(Play, PassLeavesTenFacesInTheHandRow)
{
    TableWindow form;
    startGame(form, [](QWidget* w) { clickChild(w, "passButton"); });
    const TableState& s = form.table().state();
    EXPECT_EQ(s.mode, GameMode::Computer);
    EXPECT_EQ(s.localHand.count(), 10);
    expectHandAt(form, 3);
    EXPECT_EQ(s.trick.count(), 1); // the computer's lead
    EXPECT_EQ(form.view().face(s.trick.value(0))->pos(), QPoint(178, 114));
    EXPECT_TRUE(form.view().findChild<QWidget*>("localTurnMarker")->isVisible());
    EXPECT_TRUE(form.view().findChild<QLabel*>("opponentName")->text().startsWith("Computer -"));
    EXPECT_TRUE(form.findChild<QMenu*>("gameMenu")->menuAction()->isEnabled());
    EXPECT_FALSE(form.busy());
}

// Bidding: the kitty joins the hand, six clicks discard, and the ten left close up.
TEST(Play, BidThenDiscardSixByClicking)
{
    TableWindow form;
    startGame(form, [](QWidget* w) {
        w->findChild<QRadioButton*>("bidOption25")->click(); // 6 spade
        QTest::keyClick(w, Qt::Key_Return);
    });
    const TableState& s = form.table().state();
    ASSERT_EQ(s.localHand.count(), 16);
    expectHandAt(form, 0);
    EXPECT_EQ(form.view().findChild<QLabel*>("localName")->text(), "You - 6 spade");
    EXPECT_EQ(form.view().findChild<QLabel*>("status")->text(), "Choose 6 cards to discard.");

    const std::vector<int> sixteen = s.localHand.values();
    QTest::mouseClick(form.view().face(sixteen[0]), Qt::LeftButton, {}, QPoint(5, 50));
    EXPECT_EQ(form.view().face(sixteen[0])->y(), 340); // raised to 5100 twips
    EXPECT_EQ(form.view().findChild<QLabel*>("status")->text(), "Choose 5 cards to discard");
    for (int k = 1; k < 6; ++k)
        QTest::mouseClick(form.view().face(sixteen[static_cast<std::size_t>(k)]), Qt::LeftButton, {}, QPoint(5, 50));
    EXPECT_EQ(s.localHand.count(), 10);
    expectHandAt(form, 3);
    for (int k = 0; k < 6; ++k)
        EXPECT_FALSE(form.view().face(sixteen[static_cast<std::size_t>(k)])->isVisible());
    EXPECT_TRUE(form.view().findChild<QWidget*>("localTurnMarker")->isVisible());
}

// While a flow runs, its slides let the window paint; a click then must not start another
// flow, even at a moment when the model would take it (the local marker up, no discard).
TEST(Play, ClicksDuringAFlowAreIgnored)
{
    TableWindow form;
    startGame(form, [](QWidget* w) { clickChild(w, "passButton"); });
    const TableState& s = form.table().state();
    ASSERT_EQ(s.trick.count(), 1);
    ASSERT_TRUE(s.localToPlay);

    int clicksDuringFlow = 0;
    QTimer meddler;
    QObject::connect(&meddler, &QTimer::timeout, [&] {
        if (!form.busy() || !s.localToPlay || form.table().phase() != HandPhase::Playing)
            return;
        for (int k = 0; k < s.localHand.count(); ++k) {
            CardPicture* face = form.view().face(s.localHand.value(k));
            if (face->isVisible() && face->y() == kHandRowY) {
                face->click();
                ++clicksDuringFlow;
                return;
            }
        }
    });
    meddler.start(5);
    // Follow the computer's lead with the first card the rules allow (the check is off).
    const int played = s.localHand.value(0);
    QTest::mouseClick(form.view().face(played), Qt::LeftButton, {}, QPoint(5, 50));
    settle(form);
    meddler.stop();

    EXPECT_GT(clicksDuringFlow, 0);
    EXPECT_EQ(s.localHand.count(), 9); // only the card clicked outside the flow left the hand
    EXPECT_EQ(s.localHand.find(played), -1);
    EXPECT_EQ(numberOf(s.localTricks.caption) + numberOf(s.opponentTricks.caption), 1);
    EXPECT_FALSE(form.busy());
}

// Closing the window while the player's card slides stops the flow there: the trick is not
// finished, no next hand is dealt and no box comes up, neither the bid dialog nor the end of
// the match when that trick would have decided it.
TEST(Play, ClosingTheWindowStopsTheFlowWithoutAnotherBox)
{
    for (const bool endsMatch : {false, true}) {
        SCOPED_TRACE(endsMatch ? "the last trick of the match" : "the last trick of a hand");
        TableWindow form;
        form.showTable();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        // The computer holds 6 no trumps and has led the last trick; the player's answer ends
        // the hand, and with a target of 120 the match.
        Match m({1, endsMatch ? 120 : 500, BiddingOrder::Classic, Seat::Local});
        testing::playRiggedHand(m, {Seat::Opponent, {6, kNoTrumps}, 0}, true);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        ASSERT_EQ(m.toPlay(), Seat::Local);
        form.table().resume(m, {"You", "Computer", Opponent::Classic, 0});
        settle(form);
        const TableState& s = form.table().state();
        ASSERT_TRUE(s.localToPlay);
        ASSERT_EQ(s.localHand.count(), 1);
        const std::size_t scored = form.table().scoreSheet().hands().size();
        ModalWatch none(QString(), [](QWidget* w) {
            if (auto* dialog = qobject_cast<QDialog*>(w))
                dialog->done(QDialog::Rejected);
        });
        none.forbidden();
        QTimer::singleShot(40, &form, [&form] { form.close(); });
        QTest::mouseClick(form.view().face(s.localHand.value(0)), Qt::LeftButton, {}, QPoint(5, 50));
        settle(form);

        EXPECT_FALSE(none.done());
        EXPECT_FALSE(form.busy());
        EXPECT_EQ(s.localHand.count(), 0) << "no new hand was dealt";
        EXPECT_EQ(form.table().scoreSheet().hands().size(), scored) << "the hand was not scored";
    }
}

// Cancelling the options in the middle of a hand changes nothing on the table.
TEST(Play, CancelledOptionsLeaveTheHandAlone)
{
    TableWindow form;
    startGame(form, [](QWidget* w) { clickChild(w, "passButton"); });
    const std::vector<int> hand = form.table().state().localHand.values();
    const std::string score = form.table().state().opponentScore.caption;
    {
        ModalWatch cancel("optionsDialog", [](QWidget* w) { clickChild(w, "cancelButton"); });
        form.findChild<QAction*>("playComputerAction")->trigger();
    }
    EXPECT_EQ(form.table().state().localHand.values(), hand);
    EXPECT_EQ(form.table().state().opponentScore.caption, score);
    EXPECT_EQ(form.table().state().mode, GameMode::Computer);
    expectHandAt(form, 3);
}

} // namespace
} // namespace orvane
