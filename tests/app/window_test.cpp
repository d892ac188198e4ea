// The table window: its frame, the empty table at start, and how the cloth draws the model
// (places, stacking, labels as plain text, accessible names).
#include "app/cardpicture.h"
#include "app/mainwindow.h"
#include "app/tableview.h"
#include "rules/cards.h"
#include "modal.h"
#include "table_access.h"

#include <QFontMetrics>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

namespace orvane {
namespace {

using testing::ModalWatch;

// It opens at the table's own size, and may be resized and maximised from there.
TEST(Window, TitleDefaultSizeClientAreaAndCloth)
{
    TableWindow form;
    form.showTable();
    EXPECT_EQ(form.windowTitle(), "Orvane v.1.10");
    EXPECT_EQ(form.centralWidget()->size(), QSize(459, 464)); // 6885 x 6960 twips
    EXPECT_EQ(form.size(), QSize(459, 464 + form.menuBar()->height()));
    EXPECT_NE(form.minimumSize(), form.maximumSize());
    EXPECT_TRUE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(form.view().scale().factor, 1.0);
    EXPECT_EQ(form.view().palette().color(QPalette::Window), QColor(0, 128, 0));
    EXPECT_FALSE(form.windowIcon().isNull());
}

// Before the first game: the cloth, the empty status line and the debug corner's small box, nothing else.
TEST(Window, EmptyTableBeforeTheFirstGame)
{
    TableWindow form;
    form.showTable();
    QStringList shown;
    for (QWidget* w : form.view().findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisible())
            shown << w->objectName();
    shown.sort();
    EXPECT_EQ(shown, QStringList({"debugCorner", "status"}));
    auto* status = form.view().findChild<QLabel*>("status");
    EXPECT_TRUE(status->text().isEmpty());
    EXPECT_EQ(status->geometry(), QRect(0, 445, 459, 19));
}

TEST(Window, PicturesHaveNamesPlacesAndTips)
{
    TableWindow form;
    TableView& view = form.view();
    for (int code = kFirstCode; code <= kLastCode; ++code) {
        CardPicture* face = view.face(code);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->objectName(), QString("face%1").arg(code));
        EXPECT_EQ(face->accessibleName().toStdString(), cardName(code));
        EXPECT_EQ(face->size(), QSize(71, 96));
    }
    EXPECT_EQ(view.face(133)->accessibleName(), "Ace of hearts");
    for (int k = 1; k <= 16; ++k) {
        CardPicture* back = view.back(k);
        EXPECT_EQ(back->objectName(), QString("back%1").arg(k));
        EXPECT_EQ(back->accessibleName(), "Card back");
        EXPECT_EQ(back->toolTip(), k > 10 ? "Mise" : "") << k;
        EXPECT_EQ(back->accessibleDescription(), k > 10 ? "Kitty" : "") << k;
    }
}

// One pixel per 15 twips, the cards off the table included; the higher z lies in front.
TEST(Window, ModelPlacesAndStacksThePictures)
{
    TableWindow form;
    form.showTable();
    TableState& s = TableTestAccess::state(form.table());
    Picture& low = s.card(101);
    Picture& high = s.card(146);
    low = {inHand(7), true, 50, "1"};
    high = {inHand(8), true, 60, "1"};
    Picture& off = s.card(120);
    off = {trickTakenBy(Seat::Opponent), true, 70, "1"};
    form.sync();
    EXPECT_EQ(form.view().face(101)->pos(), QPoint(172, 349));
    EXPECT_EQ(form.view().face(146)->pos(), QPoint(186, 349));
    EXPECT_EQ(form.view().face(120)->pos(), QPoint(178, -96));
    const QPoint overlap(190, 380);
    EXPECT_EQ(form.view().childAt(overlap), form.view().face(146));
    low.z = 80; // brought to the front
    form.sync();
    EXPECT_EQ(form.view().childAt(overlap), form.view().face(101));
}

// Names come from the network peer: a label shows them as they are, never as markup, and keeps
// its text as its accessible name, with a description of what it is.
TEST(Window, LabelsShowPlainTextAndDescribeThemselves)
{
    TableWindow form;
    form.showTable();
    TableState& s = TableTestAccess::state(form.table());
    s.opponentName.caption = "<b>Eve</b> <img src=x>";
    s.opponentName.visible = true;
    s.localScore.caption = " 120";
    s.localScore.visible = true;
    s.status.caption = "You won 120 points.";
    s.status.visible = true;
    form.sync();
    auto* opponentName = form.view().findChild<QLabel*>("opponentName");
    EXPECT_EQ(opponentName->textFormat(), Qt::PlainText);
    EXPECT_EQ(opponentName->text(), "<b>Eve</b> <img src=x>");
    EXPECT_TRUE(opponentName->accessibleName().isEmpty()); // the text itself is read out
    const std::pair<const char*, const char*> described[] = {
        {"status", "Status line"}, {"localScore", "Your score"}, {"opponentScore", "Opponent's score"},
        {"localTricks", "Your tricks"}, {"opponentTricks", "Opponent's tricks"}};
    for (auto [name, description] : described)
        EXPECT_EQ(form.view().findChild<QLabel*>(name)->accessibleDescription(), description) << name;
    EXPECT_EQ(form.view().findChild<QLabel*>("localScore")->text(), " 120");
    EXPECT_TRUE(form.view().findChild<QLabel*>("localScore")->isVisible());
    EXPECT_FALSE(form.view().findChild<QLabel*>("opponentScore")->isVisible());
}

// A double-click on the debug corner asks for the password; the right one shows the six lists.
TEST(Window, DebugViewOpensWithThePassword)
{
    qputenv("ORVANE_DEBUG_PASSWORD", "open sesame");
    TableWindow form;
    form.showTable();
    TableTestAccess::state(form.table()).localHand.add("123");
    auto* debugCorner = form.view().findChild<QLabel*>("debugCorner");
    const auto lists = form.view().findChildren<QListWidget*>();
    ASSERT_EQ(lists.size(), 6);

    for (const char* typed : {"pelumor", "open sesame"}) {
        ModalWatch answer({}, [typed](QWidget* box) {
            auto* input = qobject_cast<QInputDialog*>(box);
            ASSERT_NE(input, nullptr);
            EXPECT_EQ(input->windowTitle(), "password?");
            EXPECT_EQ(input->labelText(), "password?");
            EXPECT_EQ(input->textEchoMode(), QLineEdit::Password);
            input->setTextValue(QString::fromLatin1(typed));
            input->accept();
        });
        QTest::mouseDClick(debugCorner, Qt::LeftButton);
        EXPECT_TRUE(answer.done());
        const bool open = std::string(typed) == "open sesame";
        for (QListWidget* list : lists)
            EXPECT_EQ(list->isVisible(), open) << list->objectName().toStdString() << " after " << typed;
    }
    auto* localHand = form.view().findChild<QListWidget*>("localHand");
    ASSERT_EQ(localHand->count(), 1);
    EXPECT_EQ(localHand->item(0)->text(), "123");
    EXPECT_EQ(localHand->geometry(), QRect(34, 122, 41, 175));
    qunsetenv("ORVANE_DEBUG_PASSWORD");
}

// A contract beside the opponent's name stays on one line at the default size; a name too long
// for the corner still wraps, in letters of their own width.
TEST(Window, TheContractStaysOnOneLine)
{
    struct Case {
        const char* caption;
        bool oneLine;
    };
    const Case cases[] = {
        {"Computer - 6 no trumps", true},
        {"Computer - 10 no trumps", true},
        {"Computer - 7 diamond", true},
        {"Bartholomew Montgomery-Featherstonehaugh - 8 heart", false},
    };
    TableWindow form;
    form.showTable();
    TableState& s = TableTestAccess::state(form.table());
    auto* label = form.view().findChild<QLabel*>("opponentName");
    for (const Case& c : cases) {
        s.opponentName.caption = c.caption;
        s.opponentName.visible = true;
        form.sync();
        EXPECT_EQ(label->text(), c.caption);
        const int width = QFontMetrics(label->font()).horizontalAdvance(label->text());
        EXPECT_EQ(width <= label->contentsRect().width(), c.oneLine) << c.caption;
        if (!c.oneLine) {
            EXPECT_EQ(label->font().stretch(), QFont::Unstretched) << c.caption;
        }
        // Clear of the first back of the opponent's row.
        EXPECT_LE(label->geometry().right(), pixels(1110 + 210 * 3) - 1);
    }
}

} // namespace
} // namespace orvane
