// The table at any window size: scaled whole and centred, cards drawn at the size shown, the
// default size exactly as laid out, and the window's place remembered between runs.
#include "app/cardpicture.h"
#include "app/mainwindow.h"
#include "app/settings.h"
#include "app/tableview.h"
#include "rules/cards.h"
#include "ui/cardart.h"
#include "table_access.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

namespace orvane {
namespace {

// Every child of the cloth with its place and font size, to compare one layout with another.
std::map<QString, std::pair<QRect, int>> layoutOf(TableView& view)
{
    std::map<QString, std::pair<QRect, int>> places;
    for (QWidget* w : view.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        places[w->objectName()] = {w->geometry(), w->font().pixelSize()};
    return places;
}

// A card in the hand row, one on the trick and one back in the opponent's row.
void layCards(TableWindow& form)
{
    TableState& s = TableTestAccess::state(form.table());
    s.card(133) = {inHand(0), true, 90, "1"};
    s.card(112) = {onTrick(Seat::Opponent), true, 91, "1"};
    s.back(3).visible = true;
    s.status.caption = "Wait...";
    s.status.visible = true;
    s.localScore.caption = " 120";
    s.localScore.visible = true;
    form.sync();
}

void resizeCloth(TableWindow& form, QSize cloth)
{
    form.resize(cloth.width(), cloth.height() + form.menuBar()->height());
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.view().size() == cloth; })) << form.view().size().width() << "x"
                                                                                 << form.view().size().height();
}

// 1200 x 1000: the table more than twice as large, centred across, its cards drawn from the
// deck at that size; back at the default size every place and font is as it was.
TEST(Scale, TheTableGrowsWithTheWindowAndComesBackExactly)
{
    TableWindow form;
    form.showTable();
    layCards(form);
    TableView& view = form.view();
    const auto before = layoutOf(view);
    ASSERT_EQ(view.face(133)->size(), QSize(71, 96));
    ASSERT_EQ(view.face(133)->pos(), QPoint(74, 349));

    resizeCloth(form, QSize(1200, 1000));
    const TableScale& scale = view.scale();
    EXPECT_DOUBLE_EQ(scale.factor, 1000.0 / 464);
    EXPECT_NEAR(scale.origin.x(), (1200 - 459 * scale.factor) / 2, 1e-9);
    CardPicture* ace = view.face(133);
    EXPECT_GE(ace->width(), 2 * 71);
    EXPECT_EQ(ace->size(), view.back(3)->size());
    EXPECT_EQ(ace->pos(), scale.card(1110, kHandTop));
    EXPECT_EQ(view.face(112)->pos(), scale.card(kTrickLeft, kYourTrickTop));
    // Sharp: what the card shows is the face rendered at its own size, not a small one stretched.
    CardArt art;
    QImage shown(ace->size(), QImage::Format_ARGB32_Premultiplied);
    shown.fill(Qt::transparent);
    ace->setHandStrip(0);
    static_cast<QWidget*>(ace)->render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_EQ(shown, art.face(133, ace->size(), 1).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied));
    // Texts grow with the table; the status line runs along the bottom, the whole width.
    auto* status = view.findChild<QLabel*>("status");
    EXPECT_EQ(status->geometry().bottom(), 999);
    EXPECT_EQ(status->width(), 1200);
    EXPECT_GE(status->font().pixelSize(), 2 * 13);
    EXPECT_GE(view.findChild<QLabel*>("localScore")->font().pixelSize(), 2 * 9);

    resizeCloth(form, QSize(459, 464));
    EXPECT_EQ(view.scale().factor, 1.0);
    EXPECT_EQ(layoutOf(view), before);
}

// However tall or wide the window, the whole table stays in view, one factor both ways.
TEST(Scale, TheWholeTableFitsAnyShape)
{
    struct Case {
        QSize cloth;
        double factor;
    };
    const Case cases[] = {
        {{459, 464}, 1.0},           // the default size
        {{918, 928}, 2.0},           // twice the size both ways
        {{1600, 464}, 1.0},          // wide: the height decides, green at the sides
        {{459, 1400}, 1.0},          // tall: the width decides, green above and below
        {{1840, 1040}, 1040.0 / 464}, // a full-HD screen under its menu bar
    };
    TableWindow form;
    form.showTable();
    layCards(form);
    // One side took every trick: "10" is the widest count there is.
    TableState& s = TableTestAccess::state(form.table());
    s.localTricks.caption = "10";
    s.opponentTricks.caption = "0";
    s.localTricks.visible = s.opponentTricks.visible = true;
    form.sync();
    TableView& view = form.view();
    for (const Case& c : cases) {
        resizeCloth(form, c.cloth);
        const QString size = QStringLiteral("%1x%2").arg(c.cloth.width()).arg(c.cloth.height());
        EXPECT_DOUBLE_EQ(view.scale().factor, c.factor) << size.toStdString();
        for (QWidget* w : view.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            // The debug corner reaches past the cloth's edge even at the default size.
            if (w->isVisible() && w->objectName() != QLatin1String("debugCorner")) {
                EXPECT_TRUE(view.rect().contains(w->geometry())) << size.toStdString() << " " << w->objectName().toStdString();
            }
        const QRect table = view.scale().rect(QRect(QPoint(0, 0), kDefaultCloth));
        EXPECT_LE(std::abs(table.center().x() - view.rect().center().x()), 1) << size.toStdString();
        for (const char* name : {"localTricks", "opponentTricks"}) {
            const auto* count = view.findChild<QLabel*>(name);
            EXPECT_LE(QFontMetrics(count->font()).horizontalAdvance(count->text()), count->contentsRect().width())
                << size.toStdString() << " " << name;
        }
        // The kitty on its way off the bottom passes under the status line.
        s.back(16) = {inKitty(5), true, 99, ""};
        view.sync(s, form.table().match(), false, {{backOf(16), QPoint(4470, 6600)}});
        const QWidget* status = view.findChild<QLabel*>("status");
        const QPoint under(view.back(16)->geometry().center().x(), status->geometry().center().y());
        EXPECT_EQ(view.childAt(under), status) << size.toStdString();
        s.back(16).visible = false;
        form.sync();
    }
}

// Size, place and full screen come back at the next start; a value that is no geometry is
// ignored and the window opens at its default size.
TEST(Scale, TheWindowPlaceIsRemembered)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("orvane.ini"));
    {
        TableWindow form(Settings::open(file));
        form.showTable();
        resizeCloth(form, QSize(600, 520));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !Settings::open(file).windowGeometry().isEmpty(); }));
        ASSERT_TRUE(QTest::qWaitFor([&] {
            TableWindow probe(Settings::open(file));
            return probe.restoreGeometry(Settings::open(file).windowGeometry()) && probe.size() == form.size();
        }));
    }
    {
        TableWindow form(Settings::open(file));
        form.showTable();
        EXPECT_EQ(form.view().size(), QSize(600, 520));
        form.findChild<QAction*>(QStringLiteral("fullScreenAction"))->trigger();
        ASSERT_TRUE(QTest::qWaitFor([&] { return form.isFullScreen(); }));
        EXPECT_TRUE(form.findChild<QAction*>(QStringLiteral("fullScreenAction"))->isChecked());
    }
    {
        TableWindow form(Settings::open(file));
        form.showTable();
        EXPECT_TRUE(QTest::qWaitFor([&] { return form.isFullScreen(); }));
        form.findChild<QAction*>(QStringLiteral("fullScreenAction"))->trigger();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !form.isFullScreen(); }));
    }
    {
        QSettings raw(file, QSettings::IniFormat);
        raw.setValue(QStringLiteral("window/geometry"), QStringLiteral("not a geometry"));
    }
    TableWindow form(Settings::open(file));
    form.showTable();
    EXPECT_EQ(form.view().size(), QSize(459, 464));
}

} // namespace
} // namespace orvane
