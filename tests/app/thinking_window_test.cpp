// Closing the window while the computer thinks, for the Expert's own word or for the bid
// dialog's hint: the window goes with nothing left thinking, and nothing reads what is gone.
#include "app/mainwindow.h"
#include "game/table.h"
#include "modal.h"

#include <QAction>
#include <QShortcut>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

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

} // namespace
} // namespace orvane
