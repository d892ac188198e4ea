// The hand row from the keyboard, through the real window: the focus moves, the raised cards of
// the discard, a refused card, a hand of one card, the last trick laid over the row; what the
// accessibility tree reports; and the corner index on every card's strip.
#include "app/cardpicture.h"
#include "app/handfocus.h"
#include "app/lasttrickoverlay.h"
#include "app/mainwindow.h"
#include "app/scoresheetwindow.h"
#include "app/tableview.h"
#include "rules/cards.h"
#include "game/table.h"
#include "modal.h"
#include "table_access.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <set>

namespace orvane {
namespace {

using testing::clickChild;
using testing::ModalWatch;

constexpr int kHandRowY = 349; // 5235 twips
constexpr int kRaisedY = 340;  // 5100 twips

QString accessibleName(QWidget* w)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name) : QString();
}

int focusedCard(TableWindow& form)
{
    return form.view().handFocus().focused();
}

// The flow a key or a command started has run to where it waits for the player.
void settle(TableWindow& form)
{
    EXPECT_TRUE(QTest::qWaitFor([&form] { return !form.busy(); }, 60'000));
}

void key(TableWindow& form, Qt::Key k)
{
    QWidget* target = form.focusWidget() ? form.focusWidget() : &form.view();
    QTest::keyClick(target, k);
    settle(form);
}

void startGame(TableWindow& form, std::function<void(QWidget*)> bid)
{
    form.showTable();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // Keys reach a dialog's focus widget only once the dialog is the active window and holds
    // the focus, which a loaded machine may take a while to give it.
    const auto active = [](QWidget* w) { EXPECT_TRUE(testing::activeForKeys(w)) << w->objectName().toStdString(); };
    ModalWatch options("optionsDialog", [active](QWidget* w) {
        active(w);
        QTest::keyClick(w, Qt::Key_Return);
    });
    ModalWatch bidding("bidDialog", [active, bid = std::move(bid)](QWidget* w) {
        active(w);
        bid(w);
    });
    QTest::keyClick(&form, Qt::Key_F2);
    settle(form);
}

// Bid with the arrows and Enter, then mark and unmark with the keys; the raised cards stay in
// the row the arrows move over; the sixth mark ends the discard and the focus goes to the first
// card that may be played.
TEST(HandKeys, BidAndDiscardFromTheKeyboard)
{
    TableWindow form;
    startGame(form, [](QWidget* w) {
        QWidget* focus = w->focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_EQ(focus->objectName(), "bidOption1");
        QTest::keyClick(focus, Qt::Key_Down); // 10 heart
        QTest::keyClick(w->focusWidget(), Qt::Key_Right); // 9 heart, the next column
        EXPECT_TRUE(w->findChild<QRadioButton*>("bidOption7")->isChecked());
        QTest::keyClick(w->focusWidget(), Qt::Key_Return);
    });
    const TableState& s = form.table().state();
    ASSERT_EQ(s.localHand.count(), 16);
    EXPECT_EQ(s.localName.caption, "You - 9 heart");
    const std::vector<int> hand = s.localHand.values();
    TableView& view = form.view();
    EXPECT_EQ(focusedCard(form), hand[0]);
    EXPECT_EQ(form.focusWidget(), view.face(hand[0]));
    EXPECT_EQ(accessibleName(view.face(hand[0])).toStdString(), cardName(hand[0]));

    key(form, Qt::Key_Right);
    EXPECT_EQ(focusedCard(form), hand[1]);
    key(form, Qt::Key_Space);
    EXPECT_EQ(view.face(hand[1])->y(), kRaisedY);
    EXPECT_EQ(form.table().cardsToDiscard(), 5);
    EXPECT_EQ(accessibleName(view.face(hand[1])).toStdString(), cardName(hand[1]) + ", marked to discard");
    EXPECT_EQ(focusedCard(form), hand[1]);
    key(form, Qt::Key_Right);
    EXPECT_EQ(focusedCard(form), hand[2]);
    key(form, Qt::Key_Left);
    EXPECT_EQ(focusedCard(form), hand[1]); // the raised card is still in the row
    key(form, Qt::Key_Enter);
    EXPECT_EQ(view.face(hand[1])->y(), kHandRowY);
    EXPECT_EQ(form.table().cardsToDiscard(), 6);
    EXPECT_EQ(s.status.caption, "Choose 6 cards to discard");
    key(form, Qt::Key_Home);
    EXPECT_EQ(focusedCard(form), hand[0]);
    key(form, Qt::Key_Left);
    EXPECT_EQ(focusedCard(form), hand[0]); // the ends hold
    key(form, Qt::Key_End);
    EXPECT_EQ(focusedCard(form), hand[15]);
    key(form, Qt::Key_Right);
    EXPECT_EQ(focusedCard(form), hand[15]);

    for (int k = 0; k < 6; ++k) {
        key(form, Qt::Key_Return);
        if (k < 5)
            key(form, Qt::Key_Left);
    }
    ASSERT_EQ(s.localHand.count(), 10);
    ASSERT_TRUE(s.localToPlay);
    const int first = s.localHand.value(0);
    EXPECT_EQ(focusedCard(form), first);
    EXPECT_EQ(accessibleName(view.face(first)).toStdString(), cardName(first) + ", playable");

    // Enter plays it, as a click would; the computer answers and the trick is taken.
    key(form, Qt::Key_Return);
    EXPECT_EQ(s.localHand.count(), 9);
    EXPECT_EQ(s.localHand.find(first), -1);
    EXPECT_EQ(numberOf(s.localTricks.caption) + numberOf(s.opponentTricks.caption), 1);
    if (s.localToPlay) {
        EXPECT_EQ(focusedCard(form), s.localHand.value(0));
    }
    // The trick counts read as they show, with what they are as the description.
    for (const char* name : {"localTricks", "opponentTricks"}) {
        auto* label = view.findChild<QLabel*>(name);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(label);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(QAccessible::Name), label->text()) << name;
        EXPECT_FALSE(a->text(QAccessible::Description).isEmpty()) << name;
    }
}

// During the discard the keys a player reads the table with answer: H names six cards to put
// away, F1 the help, Ctrl+S the score sheet, L the last trick; F2 would start a new game over
// the hand and stays off.
TEST(HandKeys, TheDiscardAnswersHintHelpSheetAndLastTrick)
{
    TableWindow form;
    startGame(form, [](QWidget* w) { QTest::keyClick(w->focusWidget(), Qt::Key_Return); });
    const TableState& s = form.table().state();
    ASSERT_EQ(form.table().phase(), HandPhase::Discarding);
    ASSERT_TRUE(testing::activeForKeys(&form));
    for (const char* name : {"hintAction", "helpAction", "scoreSheetAction", "lastTrickAction"})
        EXPECT_TRUE(form.findChild<QAction*>(name)->isEnabled()) << name;
    EXPECT_FALSE(form.findChild<QAction*>("playComputerAction")->isEnabled());
    EXPECT_FALSE(form.findChild<QAction*>("playNetworkAction")->isEnabled());

    key(form, Qt::Key_H);
    EXPECT_EQ(s.status.caption.rfind("Hint: discard ", 0), 0u) << s.status.caption;
    EXPECT_EQ(form.table().cardsToDiscard(), 6) << "a hint marks nothing";
    {
        ModalWatch none("optionsDialog", [](QWidget* w) { clickChild(w, "cancelButton"); });
        none.forbidden();
        key(form, Qt::Key_F2);
        testing::pump(100);
    }
    ASSERT_TRUE(testing::activeForKeys(&form));
    QTest::keyClick(form.focusWidget(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(form.scoreSheet().isVisible());
    form.scoreSheet().close();
    ASSERT_TRUE(testing::activeForKeys(&form));
    QTest::keyClick(form.focusWidget(), Qt::Key_F1);
    EXPECT_TRUE(form.helpWindow().isVisible());
    form.helpWindow().close();
    EXPECT_EQ(form.table().phase(), HandPhase::Discarding) << "nothing of the hand changed";
    EXPECT_EQ(s.localHand.count(), 16);
}

// With the rules check on, a card that may not follow is named so and refused with "You can't !";
// the opponent's card on the trick is named with its player, even after a cancelled options
// dialog that held another name; a hand of one card keeps its focus on every key; the last card
// leaves the focus on the cloth, and the next hand starts it again.
TEST(HandKeys, RefusalsAndTheLastCard)
{
    TableWindow form;
    TableTestAccess::state(form.table()).rulesCheck = true;
    startGame(form, [](QWidget* w) { QTest::keyClick(w, Qt::Key_P, Qt::AltModifier); }); // "I &pass"
    const TableState& s = form.table().state();
    TableView& view = form.view();
    ASSERT_EQ(s.localHand.count(), 10);
    ASSERT_EQ(s.trick.count(), 1);
    const int lead = s.trick.value(0);
    EXPECT_EQ(accessibleName(view.face(lead)).toStdString(), cardName(lead) + ", played by Computer");
    {
        // A name typed into a cancelled options dialog is not the one this hand is played with.
        ModalWatch cancelled("optionsDialog", [](QWidget* w) {
            w->findChild<QLineEdit*>("opponentNameEdit")->setText(QStringLiteral("Zed"));
            clickChild(w, "cancelButton");
        });
        form.findChild<QAction*>("playComputerAction")->trigger();
        settle(form);
        ASSERT_TRUE(cancelled.done());
        ASSERT_EQ(s.trick.count(), 1);
        EXPECT_EQ(accessibleName(view.face(lead)).toStdString(), cardName(lead) + ", played by Computer");
    }

    bool refused = false;
    int firstLeadOfNextHand = 0;
    while (s.localHand.count() > 0 && s.localToPlay) {
        const std::vector<int> row = view.handFocus().hand();
        const int focus = focusedCard(form);
        ASSERT_NE(focus, 0);
        EXPECT_TRUE(accessibleName(view.face(focus)).endsWith(", playable")) << accessibleName(view.face(focus)).toStdString();
        for (int code : row) {
            if (refused || !accessibleName(view.face(code)).endsWith(", not playable"))
                continue;
            key(form, Qt::Key_Home);
            while (focusedCard(form) != code)
                key(form, Qt::Key_Right);
            key(form, Qt::Key_Space);
            EXPECT_EQ(s.status.caption, "You can't !");
            EXPECT_EQ(s.localHand.count(), static_cast<int>(row.size()));
            EXPECT_EQ(focusedCard(form), code);
            refused = true;
            key(form, Qt::Key_Home);
            while (focusedCard(form) != focus)
                key(form, Qt::Key_Right);
        }
        if (row.size() == 1) {
            for (Qt::Key k : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End})
                key(form, k);
            EXPECT_EQ(focusedCard(form), row[0]);
            ModalWatch next("bidDialog", [](QWidget* w) { clickChild(w, "passButton"); });
            key(form, Qt::Key_Return);
            ASSERT_TRUE(next.done());
            firstLeadOfNextHand = s.trick.count() == 1 ? s.trick.value(0) : 0;
            break;
        }
        key(form, Qt::Key_Return);
    }
    // The next hand: ten cards again, the focus on the first that may follow the computer's lead.
    ASSERT_EQ(s.localHand.count(), 10);
    ASSERT_NE(firstLeadOfNextHand, 0);
    ASSERT_NE(focusedCard(form), 0);
    EXPECT_TRUE(accessibleName(view.face(focusedCard(form))).endsWith(", playable"));
    if (!refused)
        GTEST_LOG_(INFO) << "this deal held no card the rules refuse";
}

// The last trick asked for while the computer answers is still up when the turn comes back:
// it keeps the keys, the first one puts it away without playing, and the turn's focus follows.
TEST(HandKeys, TheLastTrickKeepsTheKeysWhileItShows)
{
    TableWindow form;
    startGame(form, [](QWidget* w) { QTest::keyClick(w, Qt::Key_P, Qt::AltModifier); }); // "I &pass"
    const TableState& s = form.table().state();
    ASSERT_EQ(s.localHand.count(), 10);
    ASSERT_TRUE(s.localToPlay);
    LastTrickOverlay& overlay = form.lastTrickOverlay();
    auto* lastTrick = form.findChild<QAction*>("lastTrickAction");

    // Asked for again and again until the turn is back, so that it is still up then on a slow
    // machine too (each asking starts its time afresh).
    const int before = s.localHand.count();
    QTimer ask;
    QObject::connect(&ask, &QTimer::timeout, [&] {
        if (s.localHand.count() == before || !s.localToPlay)
            lastTrick->trigger();
    });
    ask.start(60);
    key(form, Qt::Key_Return);
    ask.stop();
    ASSERT_EQ(s.localHand.count(), before - 1);
    ASSERT_TRUE(s.localToPlay);
    ASSERT_TRUE(overlay.isVisible());
    EXPECT_EQ(form.focusWidget(), &overlay);
    EXPECT_EQ(focusedCard(form), 0);

    key(form, Qt::Key_Space);
    EXPECT_FALSE(overlay.isVisible());
    EXPECT_EQ(s.localHand.count(), before - 1);
    ASSERT_NE(focusedCard(form), 0);
    EXPECT_TRUE(accessibleName(form.view().face(focusedCard(form))).endsWith(", playable"));
    key(form, Qt::Key_Space);
    EXPECT_EQ(s.localHand.count(), before - 2);
}

// However the last trick goes, the card that had the focus gets it back: after a key (which
// does nothing else), a click, or its time running out while the score sheet is the active window.
TEST(HandKeys, TheLastTrickGivesTheFocusBack)
{
    TableWindow form;
    startGame(form, [](QWidget* w) { QTest::keyClick(w, Qt::Key_P, Qt::AltModifier); }); // "I &pass"
    const TableState& s = form.table().state();
    ASSERT_TRUE(s.localToPlay);
    const std::vector<int> row = form.view().handFocus().hand();
    ASSERT_EQ(row.size(), 10u);
    LastTrickOverlay& overlay = form.lastTrickOverlay();
    // The last card, not the first: that is where Qt's own tab order would put the focus.
    const int card = row.back();

    const std::vector<std::pair<const char*, std::function<void()>>> closings = {
        {"a key", [&] { key(form, Qt::Key_Left); }},
        {"a click", [&] { QTest::mouseClick(&overlay, Qt::LeftButton); }},
        {"its time, the score sheet active",
         [&] {
             form.findChild<QAction*>("scoreSheetAction")->trigger();
             ScoreSheetWindow& sheet = form.scoreSheet();
             sheet.activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
             ASSERT_TRUE(QTest::qWaitFor([&] { return !overlay.isVisible(); }, kLastTrickShownMs + 2000));
             EXPECT_EQ(focusedCard(form), card);
             sheet.close();
         }},
    };
    for (const auto& [how, close] : closings) {
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form)) << how;
        key(form, Qt::Key_End);
        ASSERT_EQ(focusedCard(form), card) << how;
        form.findChild<QAction*>("lastTrickAction")->trigger();
        ASSERT_TRUE(overlay.isVisible()) << how;
        close();
        EXPECT_FALSE(overlay.isVisible()) << how;
        EXPECT_EQ(s.localHand.count(), 10) << how;
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form)) << how;
        EXPECT_EQ(QApplication::focusWidget(), form.view().face(card)) << how;
    }
}

// Every face in the hand row shows rank and suit on the strip the next card leaves: the strips
// of all 46 cards differ, at scale 1 and at twice the pixels, and the index covers what the
// deck's own corner showed there.
TEST(HandKeys, EveryStripShowsItsIndex)
{
    TableWindow form;
    TableView& view = form.view();
    constexpr int kStrip = 210 / 15;
    for (const qreal dpr : {1.0, 2.0}) {
        std::set<QByteArray> strips;
        for (int code = kFirstCode; code <= kLastCode; ++code) {
            CardPicture* face = view.face(code);
            const auto grabStrip = [&] {
                QImage image(face->size() * dpr, QImage::Format_RGB32);
                image.setDevicePixelRatio(dpr);
                image.fill(Qt::green);
                static_cast<QWidget*>(face)->render(&image);
                const QImage strip = image.copy(0, 0, static_cast<int>(kStrip * dpr), static_cast<int>(40 * dpr));
                return QByteArray(reinterpret_cast<const char*>(strip.constBits()), strip.sizeInBytes());
            };
            face->setHandStrip(0);
            const QByteArray plain = grabStrip();
            face->setHandStrip(kStrip);
            const QByteArray indexed = grabStrip();
            face->setHandStrip(0);
            EXPECT_NE(plain, indexed) << code;
            strips.insert(indexed);
        }
        EXPECT_EQ(strips.size(), 46u) << "at ratio " << dpr;
    }
    EXPECT_EQ(rankText(107), "10");
    EXPECT_EQ(rankText(133), "A");
    EXPECT_EQ(suitSymbol(133), QStringLiteral("\u2665"));
}

// A whole hand by keys with the rules check on, the player bidding so that it leads and wins
// tricks: at every turn, the leads after a won trick included, each card of the row is named
// playable exactly when the match would take it, the focus starts on one the match takes, and
// Return plays it.
TEST(HandKeys, EveryTurnMarksWhatTheMatchTakesAndReturnPlaysIt)
{
    TableWindow form;
    TableTestAccess::state(form.table()).rulesCheck = true;
    startGame(form, [](QWidget* w) {
        // 6 spade: the player holds the contract, and one hand is far from the target.
        w->findChild<QRadioButton*>("bidOption25")->setChecked(true);
        clickChild(w, "bidButton");
    });
    const TableState& s = form.table().state();
    const Match& m = form.table().match();
    TableView& view = form.view();
    // Six marks for the discard, by keys.
    while (form.table().cardsToDiscard() > 0) {
        const int before = form.table().cardsToDiscard();
        key(form, Qt::Key_Home);
        while (s.discardMarks.find(focusedCard(form)) >= 0)
            key(form, Qt::Key_Right);
        key(form, Qt::Key_Space);
        ASSERT_EQ(form.table().cardsToDiscard(), before - 1);
    }
    int turns = 0;
    int leadsAfterAWonTrick = 0;
    while (m.phase() == Phase::Play && m.hands().size() == 1) {
        ASSERT_EQ(m.toPlay(), Seat::Local);
        const HandRecord& h = m.hand();
        if (!h.tricks.empty() && h.tricks.back().complete() && h.tricks.back().winner == Seat::Local)
            ++leadsAfterAWonTrick;
        for (int code : view.handFocus().hand()) {
            const bool takes = !m.check(Action::play(Seat::Local, code));
            const std::string name = accessibleName(view.face(code)).toStdString();
            EXPECT_EQ(name, cardName(code) + (takes ? ", playable" : ", not playable")) << "turn " << turns;
        }
        const int focus = focusedCard(form);
        ASSERT_NE(focus, 0) << "turn " << turns;
        EXPECT_FALSE(m.check(Action::play(Seat::Local, focus))) << "turn " << turns;
        const int played = h.cardsPlayed();
        if (m.holding(Seat::Local).size() == 1) {
            // The last card ends the hand, and the next one opens with the bid dialog.
            ModalWatch next("bidDialog", [](QWidget* w) { clickChild(w, "passButton"); });
            key(form, Qt::Key_Return);
            ASSERT_TRUE(next.done());
            EXPECT_EQ(m.hands().front().cardsPlayed(), 20);
            break;
        }
        key(form, Qt::Key_Return);
        ASSERT_GT(m.hand().cardsPlayed(), played) << "Return played nothing at turn " << turns;
        ++turns;
    }
    EXPECT_EQ(turns, 9);
    GTEST_LOG_(INFO) << leadsAfterAWonTrick << " leads after a won trick";
}

} // namespace
} // namespace orvane
