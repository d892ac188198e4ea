// What the keyboard and a screen reader get from the table: the hint's card takes the focus, and
// every card the opponent plays is named with its player for as long as it lies on the table.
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

// The flow a key or a click started has run to where it waits for the player.
void settle(TableWindow& form)
{
    EXPECT_TRUE(QTest::qWaitFor([&form] { return !form.busy(); }, 60'000));
}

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
    settle(form);
    const int hint = s.hintCard;
    ASSERT_NE(hint, 0);
    EXPECT_EQ(focus.focused(), hint);
    EXPECT_EQ(form.view().face(hint)->y(), pixels(kHintTop));

    // The focus goes elsewhere; the same hint again brings it back.
    QTest::keyClick(QApplication::focusWidget(), focus.hand().front() == hint ? Qt::Key_End : Qt::Key_Home);
    ASSERT_NE(focus.focused(), hint);
    QTest::keyClick(&form, Qt::Key_H);
    settle(form);
    ASSERT_EQ(s.hintCard, hint);
    EXPECT_EQ(focus.focused(), hint);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    settle(form);
    EXPECT_EQ(s.localHand.count(), 9);
    EXPECT_EQ(s.localHand.find(hint), -1);
    EXPECT_EQ(form.table().lastTrick().localCard(), hint);
}

// What a screen reader hears of one card when it asks: its name, and whether the card lay on
// the cloth then.
struct Heard {
    int code;
    QString name;
    bool onCloth;
};

// Asks every card's name as often as the window lets it, the way a screen reader reads a name
// some time after it was told of the change: a name that lasts no longer than one step of the
// flow is never heard.
class Listener {
public:
    explicit Listener(TableView& view) : m_view(view)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { ask(); });
        m_timer.start(1);
    }
    const std::vector<Heard>& heard() const { return m_heard; }

private:
    void ask()
    {
        for (int code = kFirstCode; code <= kLastCode; ++code) {
            CardPicture* card = m_view.face(code);
            const QString name = card->accessibleName();
            if (name == m_last[code])
                continue;
            m_last[code] = name;
            m_heard.push_back({code, name, card->isVisibleTo(&m_view) && m_view.rect().intersects(card->geometry())});
        }
    }

    TableView& m_view;
    QTimer m_timer;
    std::map<int, QString> m_last;
    std::vector<Heard> m_heard;
};

// A whole hand where the player holds the contract and leads: all ten of the opponent's cards,
// its answers to the player's leads too, are named "..., played by Computer", and keep that name
// until they have left the cloth, so a reader asking a moment later still hears it.
TEST(Speech, EveryCardTheOpponentPlaysIsHeard)
{
    TableWindow form;
    Listener listener(form.view());

    // 6 spade, the cheapest contract: the match goes on to the next hand, whoever scores.
    startGame(form, [](QWidget* w) {
        clickChild(w, "bidOption25");
        clickChild(w, "bidButton");
    });
    const TableState& s = form.table().state();
    ASSERT_EQ(s.localHand.count(), 16);
    // Six discards, then the player leads.
    const std::vector<int> sixteen = s.localHand.values();
    for (std::size_t k = 0; k < 6; ++k)
        form.view().face(sixteen[k])->click();
    ASSERT_EQ(s.localHand.count(), 10);
    std::set<int> opponentCards;
    bool answered = false; // the opponent followed a lead of the player's at least once
    std::optional<ModalWatch> nextHand;
    while (s.localHand.count() > 0) {
        ASSERT_TRUE(s.localToPlay);
        const bool leading = s.trick.count() == 0;
        const int before = s.localHand.count();
        if (before == 1) // the last card ends the hand, and the next one is dealt
            nextHand.emplace("bidDialog", [](QWidget* w) { clickChild(w, "passButton"); });
        for (int code : form.view().handFocus().hand()) {
            form.view().face(code)->click();
            settle(form);
            if (s.localHand.count() < before)
                break;
        }
        if (before == 1) {
            ASSERT_TRUE(nextHand->done());
            opponentCards.insert(form.table().lastTrick().opponentCard());
            break;
        }
        ASSERT_EQ(s.localHand.count(), before - 1) << "no card could be played";
        answered = answered || (leading && form.table().lastTrick().ledByLocal);
        opponentCards.insert(form.table().lastTrick().opponentCard());
    }
    ASSERT_EQ(opponentCards.size(), 10u);
    EXPECT_TRUE(answered);

    const QString by = QStringLiteral(", played by Computer");
    std::map<int, bool> named;
    std::map<int, QString> last;
    for (const Heard& h : listener.heard()) {
        if (h.name.endsWith(by))
            named[h.code] = true;
        // A played card's name goes back to the bare card only once it has left the cloth.
        if (last[h.code].endsWith(by) && !h.name.endsWith(by)) {
            EXPECT_FALSE(h.onCloth) << cardName(h.code) << ": its player was forgotten while it still lay on the table";
        }
        last[h.code] = h.name;
    }
    for (int code : opponentCards)
        EXPECT_TRUE(named[code]) << cardName(code) << " was never heard as the opponent's";
}

} // namespace
} // namespace orvane
