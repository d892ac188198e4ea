// What the keyboard gets from the table: the hint's card takes the focus.
#include "app/cardpicture.h"
#include "app/handfocus.h"
#include "app/mainwindow.h"
#include "app/tableview.h"
#include "rules/cards.h"
#include "game/table.h"
#include "modal.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>

namespace orvane {
namespace {

using testing::clickChild;
using testing::ModalWatch;

void startGame(TableWindow& form, std::function<void(QWidget*)> bid)
{
    form.showTable();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    ModalWatch options("optionsDialog", [](QWidget* w) { clickChild(w, "okButton"); });
    ModalWatch bidding("bidDialog", std::move(bid));
    QTest::keyClick(&form, Qt::Key_F2);
}

// H raises the Expert's card and moves the focus onto it, from wherever it was, also when
// asked again for the same card; Enter then plays that card.
TEST(HintFocus, TheHintedCardTakesTheFocusAndEnterPlaysIt)
{
    TableWindow form;
    startGame(form, [](QWidget* w) { clickChild(w, "passButton"); });
    const TableState& s = form.table().state();
    ASSERT_TRUE(s.localToPlay);
    ASSERT_EQ(s.localHand.count(), 10);
    HandFocus& focus = form.view().handFocus();
    // The bid dialog has gone: the keys reach the table once it is the active window again.
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &form; }));

    QTest::keyClick(&form, Qt::Key_H);
    const int hint = s.hintCard;
    ASSERT_NE(hint, 0);
    EXPECT_EQ(focus.focused(), hint);
    EXPECT_EQ(form.view().face(hint)->y(), pixels(kHintTop));

    // The focus goes elsewhere; the same hint again brings it back.
    QTest::keyClick(QApplication::focusWidget(), focus.hand().front() == hint ? Qt::Key_End : Qt::Key_Home);
    ASSERT_NE(focus.focused(), hint);
    QTest::keyClick(&form, Qt::Key_H);
    ASSERT_EQ(s.hintCard, hint);
    EXPECT_EQ(focus.focused(), hint);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(s.localHand.count(), 9);
    EXPECT_EQ(s.localHand.find(hint), -1);
    EXPECT_EQ(s.lastTrick.localCard(), hint);
}

} // namespace
} // namespace orvane
