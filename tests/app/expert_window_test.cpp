// A whole match against the Expert played through the real window by clicks: the Opponent
// menu, the bid dialog in turn (narrowed when the Expert bid first), the discard and the
// cards; and a hint on the player's turn raising its card.
#include "app/cardpicture.h"
#include "app/mainwindow.h"
#include "app/tableview.h"
#include "game/table.h"
#include "modal.h"
#include "rules/cards.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>


namespace orvane {
namespace {

using testing::clickChild;
using testing::ModalWatch;

constexpr int kHandRowY = 349; // 5235 twips

TEST(ExpertWindow, AWholeMatchByClicksWithAHint)
{
    TableWindow form;
    form.showTable();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QAction* expert = form.findChild<QAction*>("expertAction");
    ASSERT_NE(expert, nullptr);
    EXPECT_TRUE(form.findChild<QAction*>("classicAction")->isChecked());
    expert->trigger();
    EXPECT_TRUE(expert->isChecked());

    // Every bid dialog: pass when allowed, else the bid the dialog offers first. The end of
    // the match: OK, then No to another match. Each dialog offers what the Expert's word left open: everything when the
    // player speaks first, no pass after its pass, only higher bids after its bid.
    int bidDialogs = 0;
    int afterExpert = 0;
    int narrowed = 0;
    bool matchOver = false;
    QString offer;
    bool finalTableBehind = false;
    bool hinted = false;
    int matches = 0;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (modal->objectName() == "bidDialog") {
            ++bidDialogs;
            auto* pass = modal->findChild<QPushButton*>("passButton");
            const std::optional<Bid> expertWord = form.table().match().hand().words[at(Seat::Opponent)];
            afterExpert += expertWord.has_value();
            // Options run from 10 no trumps (1) down to 6 spade: a bid leaves those above it.
            const int firstShut = expertWord && expertWord->level != 0 ? optionOf(*expertWord) : kBidOptions + 1;
            bool shut = !pass->isEnabled();
            for (int n = 1; n <= kBidOptions; ++n) {
                const bool open = modal->findChild<QWidget*>(QStringLiteral("bidOption%1").arg(n))->isEnabled();
                shut = shut || !open;
                EXPECT_EQ(open, n < firstShut) << "option " << n << " after the Expert's " << (expertWord ? expertWord->level : -1);
            }
            EXPECT_EQ(pass->isEnabled(), !expertWord || expertWord->level != 0);
            narrowed += shut;
            clickChild(modal, pass->isEnabled() ? "passButton" : "bidButton");
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            if (QAbstractButton* no = box->button(QMessageBox::No)) {
                ++matches;
                // The Expert may bid high and claim every trick before the player has a turn,
                // and a short match can end so; then another match, until a hint was asked.
                if (!hinted && matches < 5) {
                    matchOver = false;
                    box->button(QMessageBox::Yes)->click();
                    return;
                }
                offer = box->text();
                // The final scores still stand on the table behind the question.
                finalTableBehind = form.view().findChild<QLabel*>("localScore")->isVisible() &&
                                   form.view().findChild<QLabel*>("lastHand")->isVisible();
                no->click();
                return;
            }
            matchOver = true;
            box->button(QMessageBox::Ok)->click();
        }
    });
    answer.start(20);
    {
        ModalWatch options("optionsDialog", [](QWidget* w) {
            w->findChild<QLineEdit*>("targetEdit")->setText("200");
            clickChild(w, "okButton");
        });
        QTest::keyClick(&form, Qt::Key_F2);
    }

    const TableState& s = form.table().state();
    QElapsedTimer clock;
    clock.start();
    while ((!matchOver || offer.isEmpty() || form.busy()) && clock.elapsed() < 240'000) {
        QTest::qWait(20);
        if (form.busy())
            continue;
        if (form.table().phase() == HandPhase::Discarding) {
            for (int k = 0; k < s.localHand.count(); ++k) {
                const int c = s.localHand.value(k);
                if (s.card(c).at.place == Place::Hand) {
                    QTest::mouseClick(form.view().face(c), Qt::LeftButton, {}, QPoint(5, 50));
                    break;
                }
            }
            continue;
        }
        if (form.table().phase() != HandPhase::Playing || !s.localToPlay || s.localHand.count() == 0 || !s.localScore.visible)
            continue;
        if (!hinted) {
            hinted = true;
            // The menu item H is bound to (the menus test checks the key; offscreen, a key
            // press does not always reach a window shortcut after a modal dialog).
            form.findChild<QAction*>("hintAction")->trigger();
            ASSERT_TRUE(QTest::qWaitFor([&form] { return !form.busy(); }, 60'000)); // the Expert thinks
            ASSERT_NE(s.hintCard, 0) << s.status.caption;
            EXPECT_EQ(s.status.caption.rfind("Hint: ", 0), 0u) << s.status.caption;
            EXPECT_LT(form.view().face(s.hintCard)->y(), kHandRowY); // drawn a little raised
        }
        const std::vector<int> hand = s.localHand.values();
        QTest::mouseClick(form.view().face(hand.front()), Qt::LeftButton, {}, QPoint(5, 50));
    }
    answer.stop();
    EXPECT_TRUE(matchOver);
    EXPECT_EQ(offer, "Play another match ?");
    EXPECT_TRUE(finalTableBehind);
    // No leaves the final table: scores, names and the last result stay.
    for (const char* name : {"localScore", "opponentScore", "localName", "opponentName", "lastHand"})
        EXPECT_TRUE(form.view().findChild<QLabel*>(name)->isVisible()) << name;
    EXPECT_TRUE(form.findChild<QAction*>("playComputerAction")->isEnabled());
    EXPECT_TRUE(hinted);
    EXPECT_GE(bidDialogs, 1);
    EXPECT_TRUE(numberOf(s.localScore.caption) >= 200 || numberOf(s.opponentScore.caption) >= 200);
    EXPECT_EQ(s.opponent, Opponent::Expert);
    // Narrowed exactly when the Expert spoke first. It does from the second hand on (the first
    // bidder alternates), though a short match may end in its first hand.
    EXPECT_EQ(narrowed, afterExpert);
    if (form.table().match().hands().size() >= 2) {
        EXPECT_GE(narrowed, 1);
    }
}

} // namespace
} // namespace orvane
