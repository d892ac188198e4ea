// The card-back chooser driven with real clicks on its modal pages: the page loop, the
// design behind every grid place, the page layout, and the import with its failures.
#include "stuck_pipe.h"
#include "ui/backs.h"
#include "ui/cardart.h"
#include "ui/chooser.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace orvane;

namespace {

// The file dialog and the message boxes answer from the script.
class ScriptedChooser : public CardBackChooser {
public:
    using CardBackChooser::CardBackChooser;
    // Left empty, it stands for a file dialog that was cancelled.
    QString file;
    int asked = 0;
    // Filled together with warnings: entry i of one belongs to entry i of the other. Neither list
    // is cleared between runs, so a test that reuses a chooser must clear what it counts.
    QStringList messages;
    QList<bool> warnings;
    QString faceDeck;
    int facesAsked = 0;
    qint64 readMs = -1; // from the file's choice to the message about it

protected:
    QString askFile() override
    {
        ++asked;
        // Started before the path is handed back, so the time the page was up is left out and only
        // the handling of the file is measured.
        m_sinceAsked.start();
        return file;
    }
    QString askFaceDeck() override
    {
        ++facesAsked;
        return faceDeck;
    }
    void tell(const QString& text, bool warning) override
    {
        readMs = m_sinceAsked.isValid() ? m_sinceAsked.elapsed() : -1;
        messages << text;
        warnings << warning;
    }

private:
    QElapsedTimer m_sinceAsked;
};

// Rendering the backs of a dozen installed decks takes a moment: the tests share one.
CardArt& art()
{
    // Built by the first test that asks and kept to the end of the program, so the reference given
    // to each chooser stays valid.
    static CardArt shared;
    return shared;
}

struct Outcome {
    // Empty when the chooser ended without an answer, as after Escape, Cancel or a refused import.
    std::optional<ChooserResult> result;
    QStringList pages; // the page each step was taken on
    // Turns false when a step named a control that the page lacked or had disabled. Tests check it
    // because the result alone may look right although the script went astray.
    bool scriptKept = true;
};

// Runs the chooser; each time a page is up, takes the next step on it: the objectName of
// a control to click, or "Escape". A script that runs short clicks "Import" to get out.
Outcome play(ScriptedChooser& chooser, QStringList steps)
{
    Outcome out;
    // run() does not return until the chooser is done, so the steps have to come from a timer that
    // fires inside the modal page's own event loop.
    QTimer timer;
    timer.setInterval(2);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* page = qobject_cast<ChooserPage*>(QApplication::activeModalWidget());
        // Between two pages there is a moment with no visible page. Leaving here takes no step
        // from the script, so the step waits for a later tick.
        if (!page || !page->isVisible())
            return;
        const QString step = steps.isEmpty() ? QString() : steps.takeFirst();
        auto* control = page->findChild<QAbstractButton*>(step);
        // "Escape" is a key and has no control to look up. Any other step needs an enabled
        // control; otherwise Import is clicked so that run() can end and the test fails instead of
        // hanging.
        if (step != "Escape" && (!control || !control->isEnabled())) {
            out.scriptKept = false;
            page->findChild<QAbstractButton*>("importButton")->click();
            return;
        }
        // Noted before the click, which may close this page and bring up the other one.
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

// One place in the grid, with row and column counted from 0 and the page from 1. The control is
// kept apart from the place because page 2 does not number its pictures in reading order:
// backPicture10 sits at row 0, column 1.
struct GridCase {
    int page;
    int row;
    int column;
    const char* control;
    int design;
};

// The two pages as the users know them: design and picture control at each place.
const GridCase kGrid[] = {
    {1, 0, 0, "backPicture1", 1},   {1, 0, 1, "backPicture2", 13},  {1, 0, 2, "backPicture3", 31},  {1, 0, 3, "backPicture4", 11},
    {1, 1, 0, "backPicture5", 15},  {1, 1, 1, "backPicture6", 3},   {1, 1, 2, "backPicture7", 21},  {1, 1, 3, "backPicture8", 29},
    {1, 2, 0, "backPicture9", 27},  {1, 2, 1, "backPicture10", 25}, {1, 2, 2, "backPicture11", 5},  {1, 2, 3, "backPicture12", 23},
    {1, 3, 0, "backPicture13", 17}, {1, 3, 1, "backPicture14", 9},  {1, 3, 2, "backPicture15", 19}, {1, 3, 3, "backPicture16", 7},
    {2, 0, 0, "backPicture1", 2},   {2, 0, 1, "backPicture10", 4},  {2, 0, 2, "backPicture3", 16},  {2, 0, 3, "backPicture4", 14},
    {2, 1, 0, "backPicture5", 20},  {2, 1, 1, "backPicture11", 6},  {2, 1, 2, "backPicture15", 32}, {2, 1, 3, "backPicture8", 12},
    {2, 2, 0, "backPicture9", 26},  {2, 2, 1, "backPicture2", 18},  {2, 2, 2, "backPicture7", 24},  {2, 2, 3, "backPicture12", 10},
    {2, 3, 0, "backPicture13", 28}, {2, 3, 1, "backPicture14", 30}, {2, 3, 2, "backPicture6", 22},  {2, 3, 3, "backPicture16", 8},
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of GridCase.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const GridCase& c, std::ostream* os)
{
    *os << "page " << c.page << " " << c.control << " (design " << c.design << ")";
}

class ChooserGrid : public ::testing::TestWithParam<GridCase> {};

} // namespace

// Checks each place twice: first the static lookups and the widget's geometry, then a real run
// that clicks the same control. A picture drawn in one place but answering for another fails here.
TEST_P(ChooserGrid, EachPlaceShowsAndGivesItsDesign)
{
    const GridCase c = GetParam();
    ScriptedChooser chooser(art());
    ChooserPage& page = chooser.page(c.page);
    EXPECT_EQ(ChooserPage::designAt(c.page, c.row, c.column), c.design);
    EXPECT_EQ(ChooserPage::controlAt(c.page, c.row, c.column), QString(c.control));

    auto* picture = page.findChild<QAbstractButton*>(c.control);
    ASSERT_NE(picture, nullptr);
    // Cells are 72 by 96 below a heading 20 high. Row 2, column 3 is at (216, 212), and the last
    // row ends at 20 + 4 * 96 = 404, just above the buttons at 406.
    EXPECT_EQ(picture->pos(), QPoint(c.column * 72, 20 + c.row * 96)); // under the heading
    // Design 29 is one pixel shorter than the others, yet its cell keeps the full 96, so the row
    // below it does not move.
    EXPECT_EQ(picture->size(), c.design == 29 ? QSize(71, 95) : QSize(71, 96));
    EXPECT_EQ(picture->accessibleName(), QString("Card back design %1").arg(c.design));

    // Every run starts on page 1, so a place on page 2 needs the arrow first. The same control
    // name exists on both pages and would otherwise give the design of page 1.
    QStringList steps;
    if (c.page == 2)
        steps << "nextPageButton";
    steps << c.control;
    const Outcome out = play(chooser, steps);
    EXPECT_TRUE(out.scriptKept);
    ASSERT_TRUE(out.result.has_value());
    EXPECT_EQ(out.result->design, c.design);
    EXPECT_TRUE(out.result->file.isEmpty());
    EXPECT_EQ(chooser.tag(), "0");
    EXPECT_EQ(chooser.asked, 0);
}

// Test names must be unique and may hold only letters, digits and underscores. The page is part of
// the name because both pages have a backPicture1, giving Page1_backPicture1 and
// Page2_backPicture1.
INSTANTIATE_TEST_SUITE_P(BothPages, ChooserGrid, ::testing::ValuesIn(kGrid), [](const ::testing::TestParamInfo<GridCase>& place) {
    return "Page" + std::to_string(place.param.page) + "_" + place.param.control;
});

TEST(Chooser, ArrowsGoBackAndForthThenADesignIsTaken)
{
    ScriptedChooser chooser(art());
    // One chooser serves all these runs, so a page left over from an earlier run would show up as
    // a wrong first page. With rounds = 1 the pages are 1, 2, and then 1 again for the pick.
    for (int rounds : {0, 1, 4}) {
        QStringList steps;
        QStringList pages;
        for (int k = 0; k < rounds; ++k) {
            steps << "nextPageButton" << "previousPageButton";
            pages << "backChooserPage1" << "backChooserPage2";
        }
        // This control gives design 5 on page 1 but 6 on page 2, so the design also proves which
        // page took the click.
        steps << "backPicture11";
        pages << "backChooserPage1";
        const Outcome out = play(chooser, steps);
        EXPECT_TRUE(out.scriptKept);
        EXPECT_EQ(out.pages, pages);
        ASSERT_TRUE(out.result.has_value());
        EXPECT_EQ(out.result->design, 5);
        EXPECT_EQ(chooser.tag(), "0") << "the next run starts on page 1";
    }
    // Ending on page 2 after going back once.
    const Outcome out = play(chooser, {"nextPageButton", "previousPageButton", "nextPageButton", "backPicture15"});
    EXPECT_EQ(out.pages, QStringList({"backChooserPage1", "backChooserPage2", "backChooserPage1", "backChooserPage2"}));
    ASSERT_TRUE(out.result.has_value());
    // On page 1 the same control would have given 19.
    EXPECT_EQ(out.result->design, 32);
}

// Escape and Cancel, on either page, change nothing and end the chooser.
TEST(Chooser, EscapeAndCancelChangeNothing)
{
    const QStringList scripts[] = {{"Escape"}, {"cancelButton"}, {"nextPageButton", "Escape"}, {"nextPageButton", "cancelButton"}};
    for (const QStringList& script : scripts) {
        ScriptedChooser chooser(art());
        const Outcome out = play(chooser, script);
        EXPECT_TRUE(out.scriptKept) << script.join(' ').toStdString();
        // One page for each step means that the last step ended the chooser and no further page
        // came up.
        EXPECT_EQ(out.pages.size(), script.size()) << script.join(' ').toStdString();
        EXPECT_FALSE(out.result.has_value()) << script.join(' ').toStdString();
        EXPECT_EQ(chooser.tag(), "0");
    }
}

// "Card faces..." asks for a deck; the one chosen is the whole answer, none chosen is none.
TEST(Chooser, CardFacesAnswersWithTheDeckChosen)
{
    // The null string plays the user who closes the deck dialog without choosing.
    for (const QString& folder : {QStringLiteral("/decks/svg-fine"), QString()}) {
        ScriptedChooser chooser(art());
        chooser.faceDeck = folder;
        const Outcome out = play(chooser, {"facesButton"});
        EXPECT_TRUE(out.scriptKept);
        EXPECT_EQ(chooser.facesAsked, 1);
        ASSERT_EQ(out.result.has_value(), !folder.isEmpty());
        if (out.result) {
            EXPECT_EQ(out.result->faceDeck, folder);
            // Designs count from 1, so 0 says that no back was picked and the answer lies in
            // another field.
            EXPECT_EQ(out.result->design, 0);
            EXPECT_TRUE(out.result->file.isEmpty());
        }
    }
}

TEST(Chooser, PagesAreLaidOutAsTheTableIs)
{
    ScriptedChooser chooser(art());
    for (int n : {1, 2}) {
        ChooserPage& page = chooser.page(n);
        EXPECT_EQ(page.page(), n);
        EXPECT_EQ(page.objectName(), n == 1 ? "backChooserPage1" : "backChooserPage2");
        EXPECT_EQ(page.windowTitle(), "Orvane : Choose a card deck");
        EXPECT_EQ(page.size(), QSize(288, 460));
        // Equal limits mean that the page cannot be resized, which the fixed positions below rely
        // on.
        EXPECT_EQ(page.minimumSize(), page.maximumSize());
        EXPECT_EQ(page.palette().color(QPalette::Window), QColor(0, 128, 0));
        EXPECT_FALSE(page.windowFlags() & Qt::WindowCloseButtonHint);

        auto* import = page.findChild<QPushButton*>("importButton");
        auto* previous = page.findChild<QPushButton*>("previousPageButton");
        auto* next = page.findChild<QPushButton*>("nextPageButton");
        // The pointers are used right below, so a missing button has to end the test here.
        ASSERT_TRUE(import && previous && next);
        EXPECT_EQ(import->text(), "Import");
        // The two button rows share their edges: Import ends at 151, the arrows run from 152 to
        // 219 and on to 286, and Cancel spans both arrows with 67 + 67 = 134.
        EXPECT_EQ(import->geometry(), QRect(4, 406, 147, 25));
        EXPECT_EQ(previous->geometry(), QRect(152, 406, 67, 25));
        EXPECT_EQ(next->geometry(), QRect(219, 406, 67, 25));
        // A heading says what the page is for; Cancel and the faces sit under the arrows.
        auto* heading = page.findChild<QLabel*>("heading");
        EXPECT_TRUE(heading->text().startsWith("Choose a card back (page"));
        // The width depends on the font in use, so it is measured instead of being compared with a
        // fixed number.
        EXPECT_LE(heading->fontMetrics().horizontalAdvance(heading->text()), heading->width()); // never cut
        EXPECT_EQ(page.findChild<QPushButton*>("facesButton")->geometry(), QRect(4, 433, 147, 25));
        EXPECT_EQ(page.findChild<QPushButton*>("cancelButton")->geometry(), QRect(152, 433, 134, 25));
        EXPECT_EQ(previous->accessibleName(), "Previous page");
        EXPECT_EQ(next->accessibleName(), "Next page");
        EXPECT_FALSE(previous->icon().isNull());
        EXPECT_FALSE(next->icon().isNull());
        EXPECT_EQ(previous->isEnabled(), n == 2);
        EXPECT_EQ(next->isEnabled(), n == 1);

        // A set drops duplicates, so a size of 16 proves that no design appears twice on the page.
        // Page 1 holds the odd designs and page 2 the even ones, so the pages cannot share one
        // either.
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
    // The script's file stays empty, so the import is asked for a file and gets none. The chooser
    // is reused: messages are cleared for each run, while asked adds up to 2.
    ScriptedChooser chooser(art());
    for (const QStringList& steps : {QStringList{"importButton"}, QStringList{"nextPageButton", "importButton"}}) {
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
        // The inner block closes the file at its end, which flushes the text to disk before the
        // chooser reads it.
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("Dear friend, this is not a bitmap.");
    }
    ScriptedChooser chooser(art());
    chooser.file = file;
    const Outcome out = play(chooser, {"importButton"});
    EXPECT_FALSE(out.result.has_value());
    ASSERT_EQ(chooser.messages.size(), 1);
    EXPECT_TRUE(chooser.messages[0].startsWith(CardBackChooser::kNotAPicture)) << chooser.messages[0].toStdString();
    // The user is told which file was refused, not just the reason.
    EXPECT_TRUE(chooser.messages[0].contains("letter.bmp"));
    EXPECT_TRUE(chooser.warnings[0]);
    EXPECT_EQ(chooser.tag(), "0");
}

// What is no picture file at all, named like a picture: the import refuses it at once with the
// usual message and the backs stay. A pipe used to block the window in open() for ever.
TEST(Chooser, WhatIsNoPictureFileIsRefusedAtOnce)
{
    QTemporaryDir dir;
    // Declared after dir and therefore destroyed before it, while the folder that holds the pipe
    // still exists.
    std::unique_ptr<orvane::testing::StuckPipe> pipe;
    const struct {
        const char* what;
        // A function, so that each file is made only when its turn comes; the pipe does not exist
        // before its own case runs.
        std::function<QString()> make;
    } cases[] = {
        {"a named pipe", [&] {
             const QString path = dir.filePath("back.png");
             pipe = std::make_unique<orvane::testing::StuckPipe>(path);
             EXPECT_TRUE(pipe->made());
             return path;
         }},
        {"a folder", [&] {
             const QString path = dir.filePath("folder.png");
             EXPECT_TRUE(QDir().mkpath(path));
             return path;
         }},
        {"a device", [] { return QStringLiteral("/dev/zero"); }},
        {"a file over 64 MB", [&] {
             // A PNG's signature, then a hole: it takes no room on the disk.
             QFile out(dir.filePath("huge.png"));
             EXPECT_TRUE(out.open(QIODevice::WriteOnly));
             out.write("\x89PNG\r\n\x1a\n");
             // One byte more than the limit, the smallest size that must be refused.
             EXPECT_TRUE(out.resize(kLargestBackFile + 1));
             return out.fileName();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedChooser chooser(art());
        chooser.file = c.make();
        const Outcome out = play(chooser, {"importButton"});
        EXPECT_FALSE(out.result.has_value());
        ASSERT_EQ(chooser.messages.size(), 1);
        EXPECT_TRUE(chooser.messages[0].startsWith(CardBackChooser::kNotAPicture)) << chooser.messages[0].toStdString();
        EXPECT_LT(chooser.readMs, 1000);
        // Only the first case makes a pipe. It is dropped after its check so that the later cases
        // do not test it again.
        if (pipe) {
            EXPECT_FALSE(pipe->rescued()) << "the import opened the pipe and waited on it";
            pipe.reset();
        }
    }
}

// A picture that shows nothing would leave every back blank: refused with a word of its own.
TEST(Chooser, BlankPictureIsRefusedWithAMessage)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("clear.png");
    // The format needs an alpha channel and PNG keeps it; without alpha the picture would come
    // back opaque and not count as blank.
    QImage clear(40, 50, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    ASSERT_TRUE(clear.save(file, "PNG"));
    ScriptedChooser chooser(art());
    chooser.file = file;
    const Outcome out = play(chooser, {"importButton"});
    EXPECT_FALSE(out.result.has_value());
    ASSERT_EQ(chooser.messages.size(), 1);
    EXPECT_TRUE(chooser.messages[0].startsWith(CardBackChooser::kBlankPicture)) << chooser.messages[0].toStdString();
    EXPECT_TRUE(chooser.messages[0].contains("clear.png"));
    EXPECT_TRUE(chooser.warnings[0]);
}

TEST(Chooser, ImportedBitmapComesBackReadOnce)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("mine.bmp");
    // An odd, small size shows that the picture comes back as it was and is not scaled to a card.
    // BMP loses nothing, so the colour can be compared exactly.
    QImage image(12, 7, QImage::Format_RGB32);
    image.fill(QColor(10, 20, 200));
    ASSERT_TRUE(image.save(file, "BMP"));

    ScriptedChooser chooser(art());
    chooser.file = file;
    const Outcome out = play(chooser, {"nextPageButton", "importButton"});
    ASSERT_TRUE(out.result.has_value());
    EXPECT_EQ(out.result->design, 0);
    // The path comes along with the picture already read, so the caller has both; design stays 0
    // as no place in the grid was picked.
    EXPECT_EQ(out.result->file, file);
    ASSERT_FALSE(out.result->picture.isNull());
    EXPECT_EQ(out.result->picture.size(), QSize(12, 7));
    EXPECT_EQ(out.result->picture.toImage().pixelColor(3, 3), QColor(10, 20, 200));
    EXPECT_TRUE(chooser.messages.isEmpty());
    EXPECT_EQ(chooser.asked, 1);
}

namespace {

// Runs the chooser with the keyboard alone: on each page shown, the next group of keys goes
// to the control with the focus. Gives the design picked, and where each page's focus started.
std::pair<std::optional<ChooserResult>, QStringList> playKeys(ScriptedChooser& chooser, QList<QList<Qt::Key>> pages)
{
    QStringList starts;
    QTimer timer;
    timer.setInterval(2);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* page = qobject_cast<ChooserPage*>(QApplication::activeModalWidget());
        if (!page || !page->isVisible() || !page->focusWidget())
            return;
        // No keys are left although a page is still up: Import is clicked to let run() return, and
        // the test then sees a missing design.
        if (pages.isEmpty()) {
            page->findChild<QAbstractButton*>("importButton")->click();
            return;
        }
        // Noted before any key is sent, since the arrows move the focus away from where the page
        // put it.
        starts << page->objectName() + "/" + page->focusWidget()->objectName();
        for (Qt::Key key : pages.takeFirst())
            QTest::keyClick(page->focusWidget(), key);
    });
    timer.start();
    auto result = chooser.run();
    return {result, starts};
}

} // namespace

// Arrows over the grid (held at its edges), Enter picks, Page Down and Page Up turn the page.
TEST(ChooserKeys, ArrowsEnterAndPageKeys)
{
    struct Case {
        QList<QList<Qt::Key>> pages;
        int design;
        QStringList starts;
    };
    const QString first1 = "backChooserPage1/" + ChooserPage::controlAt(1, 0, 0);
    const QString first2 = "backChooserPage2/" + ChooserPage::controlAt(2, 0, 0);
    // In the first case two Rights and two Downs lead from (0, 0) to row 2, column 2, which is
    // design 5. In the third, Left and Up in the corner must stay there and give design 1. The
    // last presses Down and Right four times each, one more than the grid has room for, and must
    // stop at row 3, column 3 without wrapping round.
    const Case cases[] = {
        {{{Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}}, ChooserPage::designAt(1, 2, 2), {first1}},
        {{{Qt::Key_PageDown}, {Qt::Key_Right, Qt::Key_Down, Qt::Key_Enter}}, ChooserPage::designAt(2, 1, 1), {first1, first2}},
        {{{Qt::Key_PageDown}, {Qt::Key_PageUp}, {Qt::Key_Left, Qt::Key_Up, Qt::Key_Return}}, 1, {first1, first2, first1}},
        {{{Qt::Key_End, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right,
           Qt::Key_Right, Qt::Key_Return}},
         ChooserPage::designAt(1, 3, 3), {first1}},
    };
    for (const Case& c : cases) {
        ScriptedChooser chooser(art());
        const auto [result, starts] = playKeys(chooser, c.pages);
        ASSERT_TRUE(result.has_value()) << c.design;
        EXPECT_EQ(result->design, c.design);
        EXPECT_EQ(starts, c.starts) << c.design;
    }
}
