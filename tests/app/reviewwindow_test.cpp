// The review window: the keys step through the tricks (whatever has the focus) and Escape
// closes it, every card and button is named for a screen reader, a records file opens in it
// (as Game > "Save hand records..." writes it, or it says which line is wrong), and a network
// hand shows only what the player saw.
#include "app/cardpicture.h"
#include "app/recordsfile.h"
#include "app/reviewwindow.h"
#include "claims.h"
#include "game/handrecords.h"
#include "played.h"
#include "ui/cardart.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <utility>

#include <gtest/gtest.h>

namespace orvane {
namespace {

QString text(const ReviewWindow& w, const char* label)
{
    const auto* l = w.findChild<QLabel*>(QLatin1String(label));
    return l ? l->text() : QString();
}

// The accessible names of the cards shown in a row, in order.
QStringList row(const ReviewWindow& w, const char* name)
{
    QStringList names;
    const auto* box = w.findChild<QWidget*>(QLatin1String(name));
    if (!box)
        return {QStringLiteral("no row")};
    for (const CardPicture* c : box->findChildren<CardPicture*>(Qt::FindDirectChildrenOnly))
        names << c->accessibleName();
    return names;
}

QStringList names(const std::vector<int>& cards)
{
    QStringList out;
    for (int c : cards)
        out << QString::fromStdString(cardName(c));
    return out;
}

TEST(ReviewWindow, TheKeysGoThroughTheTricksAndEveryPartIsNamed)
{
    CardArt art;
    const Match match = testing::playedMatch(61);
    const HandRecord& hand = match.hands().back();
    const HandReview review = reviewHand(hand);
    ReviewWindow window(art);
    window.review(match.hands(), QStringLiteral("Ann"), QStringLiteral("Computer"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(window.handShown(), window.handCount() - 1); // the last hand first
    EXPECT_EQ(window.step(), 0);
    EXPECT_EQ(text(window, "reviewLine"), review.discardLine.empty()
                                              ? QStringLiteral("Right arrow: the next trick.")
                                              : QString::fromStdString(review.discardLine) + " Right arrow: the next trick.");
    EXPECT_EQ(row(window, "reviewLocalCards").size() + row(window, "reviewOpponentCards").size(), 20);
    EXPECT_TRUE(row(window, "reviewTrickCards").isEmpty());
    EXPECT_TRUE(text(window, "reviewBids").startsWith("Bids: "));

    for (int t = 1; t <= 10; ++t) {
        SCOPED_TRACE(t);
        QTest::keyClick(&window, Qt::Key_Right);
        ASSERT_EQ(window.step(), t);
        const Trick& trick = hand.tricks[static_cast<std::size_t>(t - 1)];
        EXPECT_EQ(row(window, "reviewTrickCards"), names({trick.led, trick.second}));
        EXPECT_EQ(text(window, "reviewLine"), QString::fromStdString(review.lines[static_cast<std::size_t>(t - 1)]));
        EXPECT_TRUE(text(window, "reviewTrick").startsWith(QStringLiteral("Trick %1 of 10").arg(t)));
        EXPECT_EQ(row(window, "reviewLocalCards").size(), 10 - t);
    }
    QTest::keyClick(&window, Qt::Key_Right); // no trick after the tenth
    EXPECT_EQ(window.step(), 10);
    auto* previous = window.findChild<QPushButton*>("reviewPrevious");
    auto* next = window.findChild<QPushButton*>("reviewNext");
    ASSERT_TRUE(previous && next);
    EXPECT_FALSE(next->isEnabled());
    // With a button holding the focus the arrows still step through the tricks.
    previous->setFocus();
    QTest::keyClick(&window, Qt::Key_Left);
    QTest::keyClick(&window, Qt::Key_Left);
    EXPECT_EQ(window.step(), 8);
    previous->click();
    EXPECT_EQ(window.step(), 7);

    // Every card, button, row and choice has a name; every label shows its text and says what it is.
    for (const CardPicture* c : window.findChildren<CardPicture*>())
        EXPECT_FALSE(c->accessibleName().isEmpty() || c->accessibleName() == "Card back");
    for (const QPushButton* b : window.findChildren<QPushButton*>())
        EXPECT_FALSE(b->accessibleName().isEmpty() && b->text().isEmpty()) << b->objectName().toStdString();
    for (const char* r : {"reviewLocalCards", "reviewOpponentCards", "reviewTrickCards", "reviewKittyCards", "reviewDiscardCards"})
        EXPECT_FALSE(window.findChild<QWidget*>(r)->accessibleName().isEmpty()) << r;
    for (const QLabel* l : window.findChildren<QLabel*>()) {
        EXPECT_FALSE(l->accessibleDescription().isEmpty()) << l->objectName().toStdString();
        EXPECT_TRUE(l->accessibleName().isEmpty()); // the screen reader reads the label's own text
    }
    EXPECT_EQ(window.findChild<QComboBox*>("reviewHandChoice")->accessibleName(), "Hand");

    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

// Each seat's cards in the order the table sorts a hand, and the leader's verb agrees with
// the name: "You lead.", "Computer leads.".
TEST(ReviewWindow, HandsAreSortedAndTheLeaderIsNamedInGoodGrammar)
{
    CardArt art;
    const Match match = testing::playedMatch(61);
    for (const QString& local : {QStringLiteral("You"), QStringLiteral("Ann")}) {
        SCOPED_TRACE(local.toStdString());
        ReviewWindow window(art);
        window.review(match.hands(), local, QStringLiteral("Computer"));
        const HandRecord& hand = match.hands().back();
        const Seat leader = hand.tricks.front().leader;
        const QString expected = leader == Seat::Opponent ? QStringLiteral("Computer leads.")
                                 : local == QStringLiteral("You") ? QStringLiteral("You lead.")
                                                                  : QStringLiteral("Ann leads.");
        EXPECT_EQ(text(window, "reviewTrick"), QStringLiteral("Before the first trick: ") + expected);
        for (const auto& [rowName, seat] : {std::pair{"reviewLocalCards", Seat::Local}, std::pair{"reviewOpponentCards", Seat::Opponent}}) {
            std::vector<int> cards;
            for (const Trick& t : hand.tricks)
                cards.push_back(t.leader == seat ? t.led : t.second);
            std::sort(cards.begin(), cards.end());
            EXPECT_EQ(row(window, rowName), names(cards)) << rowName;
        }
    }
}

// A hand claimed after one trick: the trick, then the claim with the cards each side held.
TEST(ReviewWindow, AClaimIsTheLastStep)
{
    CardArt art;
    Match m = testing::matchAtFirstLead(Seat::Local, false, BiddingOrder::InTurn);
    ASSERT_FALSE(m.apply(Action::play(Seat::Local, testing::card(kDiamonds, 10))));
    ASSERT_FALSE(m.apply(Action::play(Seat::Opponent, testing::card(kDiamonds, 0))));
    ASSERT_FALSE(m.apply(Action::claim(Seat::Local)));
    ReviewWindow window(art);
    window.review(m.hands(), QStringLiteral("You"), QStringLiteral("Computer"));
    ASSERT_EQ(window.handCount(), 1);
    EXPECT_EQ(row(window, "reviewLocalCards").size(), 10);
    auto* next = window.findChild<QPushButton*>("reviewNext");
    ASSERT_NE(next, nullptr);
    next->click();
    next->click();
    EXPECT_FALSE(next->isEnabled()); // nothing after the claim
    EXPECT_EQ(window.step(), 2);
    EXPECT_EQ(text(window, "reviewTrick"), "Tricks 2 to 10: You claimed the rest.");
    EXPECT_EQ(text(window, "reviewLine"), "The claim of the 9 tricks left holds against any defence.");
    EXPECT_EQ(row(window, "reviewLocalCards").size(), 9);
    EXPECT_EQ(row(window, "reviewOpponentCards").size(), 9);
    EXPECT_TRUE(row(window, "reviewTrickCards").isEmpty());
}

TEST(ReviewWindow, ANetworkHandShowsWhatThePlayerSaw)
{
    CardArt art;
    // A hand of each kind: the opponent took the kitty, the local player took it.
    std::optional<HandRecord> theirs, mine;
    for (std::uint64_t seed = 62; seed < 80 && !(theirs && mine); ++seed) {
        const Match match = testing::playedMatch(seed);
        for (const HandRecord& h : match.hands()) {
            if (h.kittyTaken && h.holder == Seat::Opponent && !theirs)
                theirs = h;
            if (h.kittyTaken && h.holder == Seat::Local && !mine)
                mine = h;
        }
    }
    ASSERT_TRUE(theirs && mine);
    ReviewWindow window(art);
    window.review({*theirs}, "Ann", "Bob", true);
    EXPECT_TRUE(row(window, "reviewKittyCards").isEmpty());
    EXPECT_EQ(text(window, "reviewKitty"), "Kitty: not seen.");
    EXPECT_TRUE(text(window, "reviewMakings").contains("not known"));
    window.review({*mine}, "Ann", "Bob", true);
    EXPECT_EQ(row(window, "reviewKittyCards"), names(mine->deal.kitty));
    EXPECT_EQ(row(window, "reviewDiscardCards"), names(mine->discards));
    EXPECT_TRUE(text(window, "reviewMakings").contains("no trumps"));
}

TEST(ReviewWindow, OpensAFileOfHandRecordsOrSaysWhichLineIsWrong)
{
    CardArt art;
    const Match match = testing::playedMatch(63);
    HandRecords records;
    records.table = match.terms().table;
    records.localName = "Ann";
    records.opponentName = "Bob";
    records.hands = match.hands();
    QTemporaryDir dir;
    const QString file = dir.filePath("hands.txt");
    QString error;
    ASSERT_TRUE(saveHandRecords(file, records, &error)) << error.toStdString();
    EXPECT_FALSE(saveHandRecords(dir.filePath("no such folder/hands.txt"), records, &error));
    EXPECT_FALSE(error.isEmpty());
    ReviewWindow window(art);
    EXPECT_EQ(window.openRecords(file), QString());
    EXPECT_EQ(window.handCount(), static_cast<int>(match.hands().size()));
    EXPECT_EQ(window.handShown(), 0);
    EXPECT_TRUE(text(window, "reviewHeading").startsWith("Hand 1: "));
    EXPECT_EQ(text(window, "reviewLocalName"), "Ann");
    window.showHand(1);
    EXPECT_TRUE(text(window, "reviewHeading").startsWith("Hand 2: "));

    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write("orvane hand records 1\ntable: 9\n");
    }
    EXPECT_TRUE(window.openRecords(file).startsWith("line 2: "));
    EXPECT_FALSE(window.openRecords(dir.filePath("none.txt")).isEmpty());
    EXPECT_EQ(window.handCount(), static_cast<int>(match.hands().size())); // what was shown stays
}

// Worked out on the thinking worker, as the table window has it: the window answers at once and
// the review's lines come when they are known, the same as worked out in place; a review no
// longer wanted (another hand chosen, the window gone) stops and leaves nothing running.
TEST(ReviewWindow, OnTheThinkingWorkerTheSameReviewComesLater)
{
    CardArt art;
    const Match match = testing::playedMatch(61);
    ASSERT_GE(match.hands().size(), 2u);
    Thinking thinking;
    {
        ReviewWindow window(art, nullptr, &thinking);
        window.review(match.hands(), QStringLiteral("Ann"), QStringLiteral("Computer"));
        const int last = window.handShown();
        // Nothing comes before the event loop turns: the last hand is still being worked out.
        EXPECT_FALSE(window.reviewed());
        EXPECT_TRUE(text(window, "reviewMakings").isEmpty());
        window.showHand(0); // the last hand's review gives way
        ASSERT_TRUE(QTest::qWaitFor([&window] { return window.reviewed(); }, 60'000));
        ReviewWindow inPlace(art);
        inPlace.review(match.hands(), QStringLiteral("Ann"), QStringLiteral("Computer"), false, 0);
        for (int step = 0; step <= 10; ++step) {
            SCOPED_TRACE(step);
            window.showStep(step);
            inPlace.showStep(step);
            EXPECT_EQ(text(window, "reviewLine"), text(inPlace, "reviewLine"));
        }
        EXPECT_EQ(text(window, "reviewMakings"), text(inPlace, "reviewMakings"));
        window.showHand(last);
        EXPECT_FALSE(window.reviewed());
        EXPECT_FALSE(thinking.idle());
        // Gone while it works the last hand out.
    }
    EXPECT_TRUE(thinking.idle());
}

} // namespace
} // namespace orvane
