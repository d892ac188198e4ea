// The match kept between runs, through the real window: offered once the table is up, put back
// as it stood on Yes, let go on No, a damaged file set aside with a word; the match written
// again after the next card; and what the window offers of the hands played: the review from
// the score sheet, the hand records and the statistics.
#include "app/cardpicture.h"
#include "app/mainwindow.h"
#include "app/reviewwindow.h"
#include "app/scoresheetwindow.h"
#include "app/tableview.h"
#include "game/handrecords.h"
#include "modal.h"
#include "played.h"

#include <QAction>
#include <QFile>
#include <QMessageBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace orvane {
namespace {

using testing::clickChild;
using testing::ModalWatch;

// A match against the Expert cut in its second hand or later, where the Expert has led and
// the player is to answer: a card lies on the table and nothing runs until the player plays.
SavedMatch keptMatch()
{
    const Match played = testing::playedMatch(4);
    Match match(played.terms());
    for (const Action& a : played.log()) {
        EXPECT_FALSE(match.apply(a));
        const Trick* trick = match.dealt() ? match.hand().currentTrick() : nullptr;
        if (match.hands().size() >= 2 && trick && !trick->complete() && trick->leader == Seat::Opponent
            && match.hand().tricks.size() <= 5)
            break;
    }
    return {played.terms(), "Ann", "Computer", Opponent::Expert, {99u, 1000u}, match.log()};
}

std::vector<int> sorted(std::vector<int> cards)
{
    std::sort(cards.begin(), cards.end());
    return cards;
}

struct Store {
    QTemporaryDir dir;
    QString ini = dir.filePath("settings.ini");
    QString file = dir.filePath("settings-match.json");

    void write(const QByteArray& bytes) const
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
};

// Shows the table and answers the box that comes up at start with `button`.
void startWith(TableWindow& form, QMessageBox::StandardButton button, QString* text = nullptr)
{
    ModalWatch box("QMessageBox", [button, text](QWidget* w) {
        auto* message = qobject_cast<QMessageBox*>(w);
        if (text)
            *text = message->text();
        message->button(button)->click();
    });
    form.showTable();
    ASSERT_TRUE(QTest::qWaitFor([&] { return box.done() && !form.busy(); }, testing::kModalTimeoutMs));
}

TEST(KeptMatchWindow, AtStartTheKeptMatchIsOfferedOrLetGoOrSetAside)
{
    const SavedMatch saved = keptMatch();
    const Match match = saved.match();
    struct Case {
        const char* name;
        QByteArray file;
        QMessageBox::StandardButton button;
        bool resumed;
        bool left;  // the file is still there
        bool aside; // kept as FILE.damaged
        const char* says;
    };
    const Case cases[] = {
        {"Yes", savedMatchJson(saved), QMessageBox::Yes, true, true, false, "Resume the match against Expert (Ann "},
        {"No", savedMatchJson(saved), QMessageBox::No, false, false, false, "Resume the match against Expert"},
        {"damaged", savedMatchJson(saved).left(200), QMessageBox::Ok, false, false, true, "cannot be used"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Store store;
        store.write(c.file);
        TableWindow form(Settings::open(store.ini));
        QString said;
        startWith(form, c.button, &said);
        EXPECT_TRUE(said.contains(QString::fromLatin1(c.says))) << said.toStdString();
        EXPECT_EQ(QFile::exists(store.file), c.left);
        EXPECT_EQ(QFile::exists(store.file + ".damaged"), c.aside);
        const TableState& s = form.table().state();
        if (!c.resumed) {
            EXPECT_EQ(s.mode, GameMode::None);
            EXPECT_TRUE(form.table().match().log().empty());
            continue;
        }
        // Everything as it stood: the log, the cards in each hand, the card led, the scores.
        EXPECT_EQ(form.table().match().log(), saved.log);
        EXPECT_EQ(s.mode, GameMode::Computer);
        EXPECT_EQ(s.opponent, Opponent::Expert);
        EXPECT_EQ(sorted(s.localHand.values()), sorted(match.holding(Seat::Local)));
        ASSERT_EQ(s.trick.count(), 1);
        EXPECT_EQ(s.trick.value(0), match.hand().currentTrick()->led);
        EXPECT_TRUE(form.view().face(s.trick.value(0))->isVisible());
        EXPECT_EQ(s.localScore.caption, numberText(match.score(Seat::Local)));
        EXPECT_EQ(s.opponentScore.caption, numberText(match.score(Seat::Opponent)));
        EXPECT_EQ(form.table().scoreSheet().hands().size(), match.hands().size() - 1);
        EXPECT_TRUE(s.localToPlay);
    }
}

// The kept match resumed on Yes in a window of the same settings.
struct ResumedWindow : ::testing::Test {
    const SavedMatch saved = keptMatch();
    Store store;
    TableWindow form{Settings::open(store.ini)};

    void SetUp() override
    {
        store.write(savedMatchJson(saved));
        startWith(form, QMessageBox::Yes);
    }
};

// The player's card, then the Expert's answer: the file holds the match after each action.
TEST_F(ResumedWindow, TheResumedMatchGoesOnAndIsKeptAfterEachCard)
{
    const Match& match = form.table().match();
    const std::vector<int>& held = match.holding(Seat::Local);
    const auto legal = std::find_if(held.begin(), held.end(),
                                    [&match](int c) { return !match.check(Action::play(Seat::Local, c)); });
    ASSERT_NE(legal, held.end());
    const int card = *legal;
    QTest::mouseClick(form.view().face(card), Qt::LeftButton, {}, QPoint(20, 40));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.table().match().log().size() > saved.log.size() && !form.busy(); },
                                testing::kModalTimeoutMs));
    const Action& played = form.table().match().log()[saved.log.size()];
    EXPECT_EQ(played.kind, ActionKind::Play);
    EXPECT_EQ(played.card, card);
    const SavedMatchRead read = readSavedMatch(store.file);
    ASSERT_TRUE(read.saved) << read.error.toStdString();
    EXPECT_EQ(read.saved->log, form.table().match().log());
}

// The hands of the resumed match: reviewed from the score sheet, written as hand records; the
// statistics dialog opens from the Game menu.
TEST_F(ResumedWindow, TheHandsPlayedCanBeReviewedAndSaved)
{
    const std::size_t scored = form.table().scoreSheet().hands().size();
    ASSERT_GE(scored, 1u);

    // The score sheet's Review goes through the row chosen, hand 1 here.
    form.findChild<QAction*>("scoreSheetAction")->trigger();
    QTableWidget& rows = form.scoreSheet().rows();
    rows.setCurrentCell(0, 0);
    clickChild(&form.scoreSheet(), "reviewButton");
    ASSERT_NE(form.reviewWindow(), nullptr);
    EXPECT_TRUE(form.reviewWindow()->isVisible());
    EXPECT_EQ(form.reviewWindow()->handShown(), 0);
    EXPECT_EQ(form.reviewWindow()->handCount(), static_cast<int>(scored));
    // Game > "Review last hand": the last one scored.
    form.findChild<QAction*>("reviewAction")->trigger();
    EXPECT_EQ(form.reviewWindow()->handShown(), static_cast<int>(scored) - 1);

    const QString records = store.dir.filePath("hands.txt");
    form.setRecordsFileChooser([&records] { return records; });
    form.findChild<QAction*>("saveRecordsAction")->trigger();
    QFile file(records);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    const HandRecordsRead read = readHandRecords(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    ASSERT_TRUE(read.records) << read.error;
    EXPECT_EQ(read.records->hands.size(), scored);
    EXPECT_EQ(read.records->localName, "Ann");

    ModalWatch statistics("statisticsDialog", [](QWidget* w) { w->close(); });
    form.findChild<QAction*>("statisticsAction")->trigger();
    EXPECT_TRUE(statistics.done());
}

} // namespace
} // namespace orvane
