// Closing the window while the computer thinks, for the Expert's own word or for the bid
// dialog's hint: the window goes with nothing left thinking, and nothing reads what is gone.
// An undo or a new game meanwhile stops the thinking and comes first.
#include "app/mainwindow.h"
#include "game/table.h"
#include "modal.h"

#include <QAction>
#include <QApplication>
#include <QShortcut>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orvane {
namespace {

using testing::clickChild;
using testing::ModalWatch;

TEST(ThinkingWindow, ClosingWhileTheComputerThinksLeavesNothingRunning)
{
    struct Case {
        const char* name;
        // What the player does in the bid dialog just before the close.
        std::function<void(QWidget*)> act;
    };
    const Case cases[] = {
        // H, as the dialog's shortcut has it (offscreen a key does not always reach a window
        // shortcut of a window-modal dialog).
        {"the bid dialog's hint", [](QWidget* w) { emit w->findChild<QShortcut*>()->activated(); }},
        {"the Expert's word after the player's pass", [](QWidget* w) { clickChild(w, "passButton"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto form = std::make_unique<TableWindow>();
        form->showTable();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        form->findChild<QAction*>("expertAction")->trigger();
        bool closed = false;
        {
            ModalWatch options("optionsDialog", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); });
            ModalWatch bidding("bidDialog", [&](QWidget* w) {
                c.act(w);
                EXPECT_FALSE(form->thinking().idle()) << "the computer should be thinking now";
                form->close();
                closed = true;
            });
            QTest::keyClick(form.get(), Qt::Key_F2);
            ASSERT_TRUE(QTest::qWaitFor([&closed] { return closed; }, testing::kModalTimeoutMs));
        }
        ASSERT_TRUE(QTest::qWaitFor([&form] { return !form->busy(); }, testing::kModalTimeoutMs));
        form->thinking().waitIdle();
        EXPECT_TRUE(form->table().failure().empty()) << form->table().failure();
        // Nothing of the Expert's reached the table after the close.
        EXPECT_FALSE(form->table().match().hand().words[at(Seat::Opponent)].has_value());
        form.reset();
    }
}

// Game > Undo or New game while the Expert thinks of its word: the menus offer them, the
// thinking stops, and the bid dialog asks the player again with nothing of the Expert's said.
TEST(ThinkingWindow, UndoOrANewGameWhileTheExpertThinksComesFirst)
{
    for (const char* command : {"undoAction", "playComputerAction"}) {
        SCOPED_TRACE(command);
        TableWindow form;
        form.showTable();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        form.findChild<QAction*>("expertAction")->trigger();
        auto* action = form.findChild<QAction*>(command);
        ASSERT_NE(action, nullptr);
        std::vector<int> firstHand;
        bool done = false;
        {
            ModalWatch options("optionsDialog", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); });
            ModalWatch bidding("bidDialog", [&](QWidget* w) {
                firstHand = form.table().match().hand().deal.hands[0];
                clickChild(w, "passButton");
                ASSERT_TRUE(form.table().thinking());
                EXPECT_TRUE(action->isEnabled());
                // A new game asks for the options again.
                ModalWatch again("optionsDialog", [](QWidget* o) { QTest::keyClick(o, Qt::Key_Return); });
                if (std::string(command) == "undoAction")
                    again.forbidden();
                action->trigger();
                done = true;
            });
            QTest::keyClick(&form, Qt::Key_F2);
            ASSERT_TRUE(QTest::qWaitFor([&done] { return done; }, testing::kModalTimeoutMs));
        }
        ASSERT_TRUE(QTest::qWaitFor([] {
            const QWidget* modal = QApplication::activeModalWidget();
            return modal && modal->isVisible() && modal->objectName() == "bidDialog";
        }, testing::kModalTimeoutMs));
        const HandRecord& hand = form.table().match().hand();
        EXPECT_FALSE(hand.words[at(Seat::Opponent)].has_value());
        EXPECT_FALSE(hand.words[at(Seat::Local)].has_value());
        EXPECT_EQ(form.table().undoUsed(), std::string(command) == "undoAction");
        EXPECT_EQ(hand.deal.hands[0] == firstHand, std::string(command) == "undoAction");
        EXPECT_TRUE(form.table().failure().empty()) << form.table().failure();
        form.close();
        ASSERT_TRUE(QTest::qWaitFor([&form] { return !form.busy(); }, testing::kModalTimeoutMs));
    }
}

} // namespace
} // namespace orvane
