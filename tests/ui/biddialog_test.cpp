// The bid dialog: its 25 contracts in their places, the two answers, and the narrowing after
// the opponent's bid, where "I bid" may only send a bid higher than the opponent's.
#include "app/modal.h"
#include "rules/cards.h"
#include "rules/rules.h"
#include "game/table.h"
#include "ui/biddialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace orvane {
namespace {

using testing::clickChild;
using testing::ModalWatch;

QRadioButton* option(QWidget* dialog, int n)
{
    return dialog->findChild<QRadioButton*>(QString("bidOption%1").arg(n));
}

QPushButton* button(QWidget* dialog, const char* name)
{
    return dialog->findChild<QPushButton*>(name);
}

BidDialogState everythingOpen()
{
    BidDialogState bid;
    bid.enabled.fill(true);
    return bid;
}

TEST(BidDialog, ContractsInTheirColumnsAndRows)
{
    BidDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), "Orvane : Bid");
    EXPECT_EQ(dialog.size(), QSize(302, 249));
    auto* frame = dialog.findChild<QGroupBox*>();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->title(), "Bid");
    // Columns: 10 and 7 on the left, 9 and 6 in the middle, 8 on the right.
    const int left[] = {8, 112, 208, 8, 112};
    const int top[] = {16, 16, 16, 120, 120};
    for (int n = 1; n <= 25; ++n) {
        QRadioButton* o = option(&dialog, n);
        ASSERT_NE(o, nullptr) << n;
        const int level = 10 - (n - 1) / 5;
        const int suit = (n - 1) % 5;
        EXPECT_EQ(o->text().toStdString(), std::to_string(level) + " " + std::string(suitWord(suit))) << n;
        EXPECT_EQ(o->pos(), QPoint(left[(n - 1) / 5], top[(n - 1) / 5] + 16 * suit)) << n;
        EXPECT_EQ(o->parentWidget(), frame);
    }
    EXPECT_EQ(button(&dialog, "passButton")->text(), "I &pass"); // shown as "I pass", Alt+P
    EXPECT_EQ(button(&dialog, "bidButton")->text(), "I bid");
    EXPECT_TRUE(button(&dialog, "bidButton")->isDefault());
}

// The answer is left in the state with the selection, which the next showing keeps.
TEST(BidDialog, AnswersPassOrBidWithTheSelection)
{
    BidDialog dialog;
    BidDialogState bid = everythingOpen();
    {
        ModalWatch pass("bidDialog", [](QWidget* w) {
            EXPECT_TRUE(option(w, 1)->isChecked()); // "10 no trumps" at first
            option(w, 17)->click();
            clickChild(w, "passButton");
        });
        dialog.run(bid);
    }
    EXPECT_EQ(bid.answer, BidAnswer::Pass);
    EXPECT_EQ(bid.selected, 17);
    {
        ModalWatch take("bidDialog", [](QWidget* w) {
            EXPECT_TRUE(option(w, 17)->isChecked());
            QTest::keyClick(w, Qt::Key_Escape); // the dialog closes only through its buttons
            EXPECT_TRUE(w->isVisible());
            QTest::keyClick(w, Qt::Key_Return);
        });
        dialog.run(bid);
    }
    EXPECT_EQ(bid.answer, BidAnswer::Bid);
    EXPECT_EQ(bid.selected, 17);
}

// After the opponent's bid only higher ones stay open. A selection left on a closed option
// moves to the lowest open bid, so "I bid" never sends a bid that is not higher.
TEST(BidDialog, NarrowedDialogOnlyBidsHigher)
{
    struct Case {
        Bid opponent;
        int selectedBefore;
        int selectedShown;
    };
    const Case cases[] = {
        {{8, kDiamond}, 23, 12}, // 6 diamond was left selected: 8 heart is the lowest higher bid
        {{8, kDiamond}, 13, 12}, // the opponent's own bid
        {{8, kDiamond}, 4, 4},   // 10 club is higher: it stays
        {{6, kSpade}, 25, 24},
        {{10, kHeart}, 9, 1},    // only 10 no trumps beats 10 heart
    };
    for (const Case& c : cases) {
        BidDialog dialog;
        BidDialogState bid;
        bid.enabled = narrowedOptions(c.opponent);
        bid.selected = c.selectedBefore;
        ModalWatch take("bidDialog", [&c](QWidget* w) {
            for (int n = 1; n <= 25; ++n)
                EXPECT_EQ(option(w, n)->isEnabled(), bidHigher(bidOption(n), c.opponent)) << n;
            EXPECT_TRUE(option(w, c.selectedShown)->isChecked());
            EXPECT_TRUE(button(w, "bidButton")->isEnabled());
            QTest::keyClick(w, Qt::Key_Return);
        });
        dialog.run(bid);
        EXPECT_EQ(bid.answer, BidAnswer::Bid);
        EXPECT_EQ(bid.selected, c.selectedShown);
        EXPECT_TRUE(bidHigher(bidOption(bid.selected), c.opponent));
    }
}

// After 10 no trumps nothing is higher: "I bid" is off and only the pass remains.
TEST(BidDialog, NothingHigherLeavesOnlyThePass)
{
    BidDialog dialog;
    BidDialogState bid;
    bid.enabled = narrowedOptions({10, kNoTrumps});
    bid.selected = 3;
    ModalWatch pass("bidDialog", [](QWidget* w) {
        EXPECT_FALSE(button(w, "bidButton")->isEnabled());
        QTest::keyClick(w, Qt::Key_Return); // no default to press
        EXPECT_TRUE(w->isVisible());
        clickChild(w, "passButton");
    });
    dialog.run(bid);
    EXPECT_EQ(bid.answer, BidAnswer::Pass);
}

// After the opponent's pass the player must bid: "I pass" is off. A state with neither an
// option nor the pass open would never let the dialog close; the pass is offered then.
TEST(BidDialog, PassOffOnlyWhenABidIsPossible)
{
    struct Case {
        bool anyOption;
        bool passShown;
        BidAnswer answer;
    };
    for (const Case& c : {Case{true, false, BidAnswer::Bid}, Case{false, true, BidAnswer::Pass}}) {
        BidDialog dialog;
        BidDialogState bid;
        bid.enabled.fill(c.anyOption);
        bid.passEnabled = false;
        ModalWatch answer("bidDialog", [&c](QWidget* w) {
            EXPECT_EQ(button(w, "passButton")->isEnabled(), c.passShown);
            clickChild(w, c.passShown ? "passButton" : "bidButton");
        });
        dialog.run(bid);
        EXPECT_EQ(bid.answer, c.answer);
    }
}

// H asks for a hint: the suggested option is selected and the estimate shows in the dialog;
// a suggested pass moves the focus to "I pass". Without a hint on offer, H does nothing.
TEST(BidDialog, HintSelectsTheSuggestionAndShowsItsEstimate)
{
    struct Case {
        BidHint hint;
        int selected;
        const char* focused;
    };
    const Case cases[] = {
        {{BidAnswer::Bid, 17, "Hint: 7 heart, about 7.3 of the 10 tricks", {}}, 17, "bidOption17"},
        {{BidAnswer::Bid, 16, "Hint: 7 no trumps, about 7.1 of the 10 tricks", {}}, 16, "bidOption16"},
        {{BidAnswer::Pass, 1, "Hint: pass", {}}, 1, "passButton"},
    };
    for (const Case& c : cases) {
        BidDialog dialog;
        BidDialogState bid;
        bid.enabled.fill(true);
        int asked = 0;
        bid.hint = [&](const ThinkLimits&) {
            ++asked;
            return c.hint;
        };
        ModalWatch answer("bidDialog", [&c](QWidget* w) {
            auto* label = w->findChild<QLabel*>("hintLabel");
            EXPECT_FALSE(label->isVisible());
            // H is the dialog's shortcut: it answers once the dialog is the active window,
            // which takes a while on a busy machine.
            EXPECT_TRUE(QTest::qWaitForWindowActive(w));
            QTest::keyClick(w, Qt::Key_H);
            EXPECT_TRUE(label->isVisible());
            EXPECT_EQ(label->text().toStdString(), c.hint.text);
            // Every line of it shows, none cut off under "I bid".
            EXPECT_LE(label->heightForWidth(label->width()), label->height()) << c.hint.text;
            EXPECT_TRUE(option(w, c.selected)->isChecked());
            const QWidget* focused = QApplication::focusWidget();
            EXPECT_EQ(focused ? focused->objectName() : QString(), c.focused);
            clickChild(w, "passButton");
        });
        dialog.run(bid);
        EXPECT_EQ(asked, 1);
    }
    {
        // The Expert takes its time, and the player bids 10 no trumps meanwhile: that bid
        // goes out, not the hint's.
        BidDialog dialog;
        BidDialogState bid;
        bid.enabled.fill(true);
        QWidget* shown = nullptr;
        bid.hint = [&shown](const ThinkLimits&) {
            option(shown, 1)->setChecked(true);
            clickChild(shown, "bidButton");
            return BidHint{BidAnswer::Bid, 17, "Hint: 7 heart, about 7.3 tricks", {}};
        };
        ModalWatch answer("bidDialog", [&shown](QWidget* w) {
            shown = w;
            QTest::keyClick(w, Qt::Key_H);
        });
        dialog.run(bid);
        EXPECT_EQ(bid.answer, BidAnswer::Bid);
        EXPECT_EQ(bid.selected, 1);
    }
    BidDialog dialog;
    BidDialogState bid;
    bid.enabled.fill(true);
    ModalWatch answer("bidDialog", [](QWidget* w) {
        QTest::keyClick(w, Qt::Key_H);
        EXPECT_FALSE(w->findChild<QLabel*>("hintLabel")->isVisible());
        clickChild(w, "passButton");
    });
    dialog.run(bid);
}

} // namespace
} // namespace orvane
