// The card-back chooser driven with real clicks on its modal pages: the page loop, the
// design behind every grid place, the page layout, and the import with its failures.
#include "ui/cardart.h"
#include "ui/chooser.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// The file dialog and the message boxes answer from the script.
class ScriptedChooser : public CardBackChooser {
public:
    using CardBackChooser::CardBackChooser;
    QString file;
    int asked = 0;
    QStringList messages;
    QList<bool> warnings;

protected:
    QString askFile() override
    {
        ++asked;
        return file;
    }
    void tell(const QString& text, bool warning) override
    {
        messages << text;
        warnings << warning;
    }
};

// Rendering the backs of a dozen installed decks takes a moment: the tests share one.
CardArt& art()
{
    static CardArt shared;
    return shared;
}

struct Outcome {
    std::optional<ChooserResult> result;
    QStringList pages; // the page each step was taken on
    bool scriptKept = true;
};

// Runs the chooser; each time a page is up, takes the next step on it: the objectName of
// a control to click, or "Escape". A script that runs short clicks "Import" to get out.
Outcome play(ScriptedChooser& chooser, QStringList steps)
{
    Outcome out;
    QTimer timer;
    timer.setInterval(2);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* page = qobject_cast<ChooserPage*>(QApplication::activeModalWidget());
        if (!page || !page->isVisible())
            return;
        const QString step = steps.isEmpty() ? QString() : steps.takeFirst();
        auto* control = page->findChild<QAbstractButton*>(step);
        if (step != "Escape" && (!control || !control->isEnabled())) {
            out.scriptKept = false;
            page->findChild<QAbstractButton*>("Command3")->click();
            return;
        }
        out.pages << page->objectName();
        if (step == "Escape")
            QTest::keyClick(page, Qt::Key_Escape);
        else
            QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
    });
    timer.start();
    out.result = chooser.run();
    timer.stop();
    return out;
}

struct GridCase {
    int page;
    int row;
    int column;
    const char* control;
    int design;
};

// The two pages as the users know them: design and picture control at each place.
const GridCase kGrid[] = {
    {1, 0, 0, "Image1", 1},   {1, 0, 1, "Image2", 13},  {1, 0, 2, "Image3", 31},  {1, 0, 3, "Image4", 11},
    {1, 1, 0, "Image5", 15},  {1, 1, 1, "Image6", 3},   {1, 1, 2, "Image7", 21},  {1, 1, 3, "Image8", 29},
    {1, 2, 0, "Image9", 27},  {1, 2, 1, "Image10", 25}, {1, 2, 2, "Image11", 5},  {1, 2, 3, "Image12", 23},
    {1, 3, 0, "Image13", 17}, {1, 3, 1, "Image14", 9},  {1, 3, 2, "Image15", 19}, {1, 3, 3, "Image16", 7},
    {2, 0, 0, "Image1", 2},   {2, 0, 1, "Image10", 4},  {2, 0, 2, "Image3", 16},  {2, 0, 3, "Image4", 14},
    {2, 1, 0, "Image5", 20},  {2, 1, 1, "Image11", 6},  {2, 1, 2, "Image15", 32}, {2, 1, 3, "Image8", 12},
    {2, 2, 0, "Image9", 26},  {2, 2, 1, "Image2", 18},  {2, 2, 2, "Image7", 24},  {2, 2, 3, "Image12", 10},
    {2, 3, 0, "Image13", 28}, {2, 3, 1, "Image14", 30}, {2, 3, 2, "Image6", 22},  {2, 3, 3, "Image16", 8},
};

void PrintTo(const GridCase& c, std::ostream* os)
{
    *os << "page " << c.page << " " << c.control << " (design " << c.design << ")";
}

class ChooserGrid : public ::testing::TestWithParam<GridCase> {};

} // namespace

TEST_P(ChooserGrid, EachPlaceShowsAndGivesItsDesign)
{
    const GridCase c = GetParam();
    ScriptedChooser chooser(art());
    ChooserPage& page = chooser.page(c.page);
    EXPECT_EQ(ChooserPage::designAt(c.page, c.row, c.column), c.design);
    EXPECT_EQ(ChooserPage::controlAt(c.page, c.row, c.column), QString(c.control));

    auto* picture = page.findChild<QAbstractButton*>(c.control);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->pos(), QPoint(c.column * 72, c.row * 96));
    EXPECT_EQ(picture->size(), c.design == 29 ? QSize(71, 95) : QSize(71, 96));
    EXPECT_EQ(picture->accessibleName(), QString("Card back design %1").arg(c.design));

    QStringList steps;
    if (c.page == 2)
        steps << "Command1";
    steps << c.control;
    const Outcome out = play(chooser, steps);
    EXPECT_TRUE(out.scriptKept);
    ASSERT_TRUE(out.result.has_value());
    EXPECT_EQ(out.result->design, c.design);
    EXPECT_TRUE(out.result->file.isEmpty());
    EXPECT_EQ(chooser.tag(), "0");
    EXPECT_EQ(chooser.asked, 0);
}

INSTANTIATE_TEST_SUITE_P(BothPages, ChooserGrid, ::testing::ValuesIn(kGrid), [](const ::testing::TestParamInfo<GridCase>& place) {
    return "Page" + std::to_string(place.param.page) + "_" + place.param.control;
});

TEST(Chooser, ArrowsGoBackAndForthThenADesignIsTaken)
{
    ScriptedChooser chooser(art());
    for (int rounds : {0, 1, 4}) {
        QStringList steps;
        QStringList pages;
        for (int k = 0; k < rounds; ++k) {
            steps << "Command1" << "Command2";
            pages << "Form4" << "Form6";
        }
        steps << "Image11";
        pages << "Form4";
        const Outcome out = play(chooser, steps);
        EXPECT_TRUE(out.scriptKept);
        EXPECT_EQ(out.pages, pages);
        ASSERT_TRUE(out.result.has_value());
        EXPECT_EQ(out.result->design, 5);
        EXPECT_EQ(chooser.tag(), "0") << "the next run starts on page 1";
    }
    // Ending on page 2 after going back once.
    const Outcome out = play(chooser, {"Command1", "Command2", "Command1", "Image15"});
    EXPECT_EQ(out.pages, QStringList({"Form4", "Form6", "Form4", "Form6"}));
    ASSERT_TRUE(out.result.has_value());
    EXPECT_EQ(out.result->design, 32);
}

TEST(Chooser, EscapeIsNoWayOut)
{
    ScriptedChooser chooser(art());
    const Outcome out = play(chooser, {"Escape", "Image1"});
    EXPECT_TRUE(out.scriptKept);
    EXPECT_EQ(out.pages, QStringList({"Form4", "Form4"}));
    ASSERT_TRUE(out.result.has_value());
    EXPECT_EQ(out.result->design, 1);
}

TEST(Chooser, PagesAreLaidOutAsTheTableIs)
{
    ScriptedChooser chooser(art());
    for (int n : {1, 2}) {
        ChooserPage& page = chooser.page(n);
        EXPECT_EQ(page.page(), n);
        EXPECT_EQ(page.objectName(), n == 1 ? "Form4" : "Form6");
        EXPECT_EQ(page.windowTitle(), "Orvane : Choose a card deck");
        EXPECT_EQ(page.size(), QSize(288, 413));
        EXPECT_EQ(page.minimumSize(), page.maximumSize());
        EXPECT_EQ(page.palette().color(QPalette::Window), QColor(0, 128, 0));
        EXPECT_FALSE(page.windowFlags() & Qt::WindowCloseButtonHint);

        auto* import = page.findChild<QPushButton*>("Command3");
        auto* previous = page.findChild<QPushButton*>("Command2");
        auto* next = page.findChild<QPushButton*>("Command1");
        ASSERT_TRUE(import && previous && next);
        EXPECT_EQ(import->text(), "Import");
        EXPECT_EQ(import->geometry(), QRect(4, 386, 147, 25));
        EXPECT_EQ(previous->geometry(), QRect(152, 386, 67, 25));
        EXPECT_EQ(next->geometry(), QRect(219, 386, 67, 25));
        EXPECT_EQ(previous->accessibleName(), "Previous page");
        EXPECT_EQ(next->accessibleName(), "Next page");
        EXPECT_FALSE(previous->icon().isNull());
        EXPECT_FALSE(next->icon().isNull());
        EXPECT_EQ(previous->isEnabled(), n == 2);
        EXPECT_EQ(next->isEnabled(), n == 1);

        QSet<int> designs;
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column)
                designs.insert(ChooserPage::designAt(n, row, column));
        EXPECT_EQ(designs.size(), 16);
        for (int design : designs)
            EXPECT_EQ(design % 2, n == 1 ? 1 : 0) << design;
    }
}

TEST(Chooser, CancelledImportSaysNoFileAndChangesNothing)
{
    ScriptedChooser chooser(art());
    for (const QStringList& steps : {QStringList{"Command3"}, QStringList{"Command1", "Command3"}}) {
        chooser.messages.clear();
        const Outcome out = play(chooser, steps);
        EXPECT_TRUE(out.scriptKept);
        EXPECT_FALSE(out.result.has_value());
        EXPECT_EQ(chooser.messages, QStringList{"No file"});
        EXPECT_EQ(chooser.warnings.last(), false);
        EXPECT_EQ(chooser.tag(), "0");
    }
    EXPECT_EQ(chooser.asked, 2);
}

TEST(Chooser, FileThatIsNoPictureIsRefusedWithAMessage)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("letter.bmp");
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("Dear friend, this is not a bitmap.");
    }
    ScriptedChooser chooser(art());
    chooser.file = file;
    const Outcome out = play(chooser, {"Command3"});
    EXPECT_FALSE(out.result.has_value());
    ASSERT_EQ(chooser.messages.size(), 1);
    EXPECT_TRUE(chooser.messages[0].startsWith(CardBackChooser::kNotAPicture)) << chooser.messages[0].toStdString();
    EXPECT_TRUE(chooser.messages[0].contains("letter.bmp"));
    EXPECT_TRUE(chooser.warnings[0]);
    EXPECT_EQ(chooser.tag(), "0");
}

TEST(Chooser, ImportedBitmapComesBackReadOnce)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("mine.bmp");
    QImage image(12, 7, QImage::Format_RGB32);
    image.fill(QColor(10, 20, 200));
    ASSERT_TRUE(image.save(file, "BMP"));

    ScriptedChooser chooser(art());
    chooser.file = file;
    const Outcome out = play(chooser, {"Command1", "Command3"});
    ASSERT_TRUE(out.result.has_value());
    EXPECT_EQ(out.result->design, 0);
    EXPECT_EQ(out.result->file, file);
    ASSERT_FALSE(out.result->picture.isNull());
    EXPECT_EQ(out.result->picture.size(), QSize(12, 7));
    EXPECT_EQ(out.result->picture.toImage().pixelColor(3, 3), QColor(10, 20, 200));
    EXPECT_TRUE(chooser.messages.isEmpty());
    EXPECT_EQ(chooser.asked, 1);
}
