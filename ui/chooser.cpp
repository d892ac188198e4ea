// The two chooser pages, laid out in twips like the table (15 twips a pixel), and the
// loop that moves between them until the user picks a design or imports a picture.
#include "ui/chooser.h"

#include "ui/backs.h"
#include "ui/cardart.h"
#include "ui/facedialog.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace orvane {

namespace {

constexpr int kTwips = 15;
// The heading over the grid, and the row of Faces and Cancel under the arrows.
constexpr int kHeadingTwips = 300;
constexpr int kSecondRowTwips = 405;
constexpr QColor kCloth{0, 128, 0};
const char* const kCaption = "Orvane : Choose a card deck";

// Design and picture control at each place, row by row.
struct Place {
    int design;
    int control; // ImageN
};
// Indexed by page - 1, row and column. Page 1 holds the odd designs and page 2 the even ones, each
// of the 32 once. The control number only names the widget: on page 2 the second place is
// "backPicture10" but answers with design 4.
constexpr Place kGrid[2][4][4]{
    {{{1, 1}, {13, 2}, {31, 3}, {11, 4}},
     {{15, 5}, {3, 6}, {21, 7}, {29, 8}},
     {{27, 9}, {25, 10}, {5, 11}, {23, 12}},
     {{17, 13}, {9, 14}, {19, 15}, {7, 16}}},
    {{{2, 1}, {4, 10}, {16, 3}, {14, 4}},
     {{20, 5}, {6, 11}, {32, 15}, {12, 8}},
     {{26, 9}, {18, 2}, {24, 7}, {10, 12}},
     {{28, 13}, {30, 14}, {22, 6}, {8, 16}}},
};

const Place* placeOf(int page, int row, int column)
{
    // The public lookups may be asked for any place, so one outside the grid gives null, which
    // designAt() turns into 0 and controlAt() into an empty name.
    if (page < 1 || page > 2 || row < 0 || row >= 4 || column < 0 || column >= 4)
        return nullptr;
    return &kGrid[page - 1][row][column];
}

QRect twips(int left, int top, int width, int height)
{
    // Integer division drops any remainder. The measures passed in here are multiples of 15, so
    // nothing is lost: 2205 twips are 147 pixels.
    return {left / kTwips, top / kTwips, width / kTwips, height / kTwips};
}

// A grid picture: shows its design and answers a click with it; keyboard users move to it
// with the arrows (or Tab) and pick it with Enter or Space.
class BackPicture : public QAbstractButton {
public:
    // Keeps a reference to the card art, which must therefore outlive the picture.
    BackPicture(CardArt& art, int design, QWidget* parent) : QAbstractButton(parent), m_art(art), m_design(design)
    {
        setAccessibleName(ChooserPage::tr("Card back design %1").arg(design));
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // Comes from the art's cache after the first time, so a repaint for a change of focus does
        // not render the design again.
        p.drawPixmap(0, 0, m_art.back(m_design, size(), devicePixelRatioF()));
        if (hasFocus()) {
            p.setPen(QPen(Qt::yellow, 2, Qt::DotLine));
            // The pen is two pixels wide, so one pixel inwards keeps the whole frame inside the
            // widget.
            p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
        }
    }

private:
    CardArt& m_art;
    int m_design;
};

QPushButton* arrowButton(const char* name, const char* icon, const QString& accessible, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(QIcon(QString::fromLatin1(icon)));
    button->setIconSize(QSize(32, 16));
    // The button shows only an icon; this name gives a screen reader something to say.
    button->setAccessibleName(accessible);
    button->setToolTip(accessible);
    return button;
}

} // namespace

// Any page number but 2 counts as page 1, so the grid lookups below stay in range. The tag belongs
// to the chooser and is shared by both pages: a page writes its answer there, and
// CardBackChooser::run() reads it once the page has closed.
ChooserPage::ChooserPage(int page, CardArt& art, QString& tag, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      m_page(page == 2 ? 2 : 1), m_tag(tag)
{
    setObjectName(m_page == 1 ? "backChooserPage1" : "backChooserPage2");
    setWindowTitle(kCaption);
    setModal(true);
    // 6195 + 300 + 405 = 6900 twips make a height of 460 pixels; the width is 288.
    setFixedSize(4320 / kTwips, (6195 + kHeadingTwips + kSecondRowTwips) / kTwips);
    QPalette cloth = palette();
    cloth.setColor(QPalette::Window, kCloth);
    setPalette(cloth);
    setAutoFillBackground(true);

    auto* heading = new QLabel(m_page == 1 ? tr("Choose a card back (page 1 of 2)")
                                           : tr("Choose a card back (page 2 of 2)"),
                               this);
    heading->setObjectName(QStringLiteral("heading"));
    heading->setGeometry(twips(60, 0, 4200, kHeadingTwips));
    heading->setAlignment(Qt::AlignCenter);
    QPalette white = heading->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    heading->setPalette(white);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    constexpr int top = kHeadingTwips / kTwips;

    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            // Dereferenced without a check, since the page is 1 or 2 and the loops keep to the
            // grid.
            const Place& place = *placeOf(m_page, row, column);
            auto* picture = new BackPicture(art, place.design, this);
            picture->setObjectName(QStringLiteral("backPicture%1").arg(place.control));
            const QSize size = backPictureSize(place.design);
            // Places are 72 pixels apart across and 96 down, below a heading of 20: row 1, column
            // 2 starts at (144, 116).
            picture->setGeometry(QRect(QPoint(column * 1080 / kTwips, top + row * 1440 / kTwips), size));
            connect(picture, &QAbstractButton::clicked, this,
                    [this, design = place.design] { answer(QString::number(design)); });
            // Lets eventFilter() see the arrow keys and Enter before the picture handles them
            // itself.
            picture->installEventFilter(this);
            // Stored row by row; eventFilter() works the row and column back out of this index.
            m_grid[static_cast<std::size_t>(row * kColumns + column)] = picture;
        }

    auto* import = new QPushButton(tr("Import"), this);
    import->setObjectName("importButton");
    import->setGeometry(twips(60, 5790 + kHeadingTwips, 2205, 375));
    connect(import, &QPushButton::clicked, this, [this] { answer(QStringLiteral("99")); });

    auto* previous = arrowButton("previousPageButton", kArrowLeftResource, tr("Previous page"), this);
    previous->setGeometry(twips(2280, 5790 + kHeadingTwips, 1005, 375));
    previous->setEnabled(m_page == 2);
    connect(previous, &QPushButton::clicked, this, [this] { answer(QStringLiteral("0")); });

    auto* next = arrowButton("nextPageButton", kArrowRightResource, tr("Next page"), this);
    next->setGeometry(twips(3285, 5790 + kHeadingTwips, 1005, 375));
    next->setEnabled(m_page == 1);
    connect(next, &QPushButton::clicked, this, [this] { answer(QStringLiteral("-1")); });

    auto* faces = new QPushButton(tr("Card faces..."), this);
    faces->setObjectName("facesButton");
    faces->setGeometry(twips(60, 5790 + kHeadingTwips + kSecondRowTwips, 2205, 375));
    connect(faces, &QPushButton::clicked, this, [this] { answer(QStringLiteral("98")); });
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName("cancelButton");
    cancel->setGeometry(twips(2280, 5790 + kHeadingTwips + kSecondRowTwips, 2010, 375));
    connect(cancel, &QPushButton::clicked, this, &ChooserPage::reject);
}

int ChooserPage::designAt(int page, int row, int column)
{
    const Place* place = placeOf(page, row, column);
    return place ? place->design : 0;
}

QString ChooserPage::controlAt(int page, int row, int column)
{
    const Place* place = placeOf(page, row, column);
    return place ? QStringLiteral("backPicture%1").arg(place->control) : QString();
}

// Each way out that counts as an answer ends here. The tag then holds a design's number, "99" to
// import, "98" for the card faces, "0" for page 1, "-1" for page 2, or the cancel mark. The flag
// tells run() that the tag was written in this showing and is not left over.
void ChooserPage::answer(const QString& value)
{
    m_tag = value;
    m_answered = true;
    accept();
}

void ChooserPage::showEvent(QShowEvent* event)
{
    // The page is shown again and again, so the answer of an earlier showing must not count for
    // this one.
    m_answered = false;
    if (const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen()) {
        // The frame with its title bar is what gets centred, and move() places that same frame's
        // corner. The available area leaves out panels and task bars.
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    QDialog::showEvent(event);
    m_grid[0]->setFocus(Qt::OtherFocusReason); // the keyboard starts on the top-left design
}

void ChooserPage::closeEvent(QCloseEvent* event)
{
    // The window system's close (Alt+F4) is Cancel. A close from the program itself ends the
    // showing without an answer, and the chooser then changes nothing.
    if (event->spontaneous()) {
        // Ignored, so that the window does not also close by the default route; reject() ends the
        // dialog with its answer written.
        event->ignore();
        reject();
        return;
    }
    QDialog::closeEvent(event);
}

void ChooserPage::reject()
{
    // Cancel is an answer like the others, which lets run() tell it from a page closed by the
    // program. The Cancel button, Escape and the window system's close all arrive here.
    answer(QString::fromLatin1(CardBackChooser::kCancelled));
}

bool ChooserPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto at = std::find(m_grid.begin(), m_grid.end(), watched);
    if (at == m_grid.end())
        return QDialog::eventFilter(watched, event);
    // The reverse of the constructor's numbering: with four columns, index 6 is row 1, column 2.
    const int index = static_cast<int>(at - m_grid.begin());
    int row = index / kColumns;
    int column = index % kColumns;
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Left:
        // Held at the edge rather than wrapped: on the first column the left arrow leaves the
        // focus where it is.
        column = std::max(0, column - 1);
        break;
    case Qt::Key_Right:
        column = std::min(kColumns - 1, column + 1);
        break;
    case Qt::Key_Up:
        row = std::max(0, row - 1);
        break;
    case Qt::Key_Down:
        row = std::min(kRows - 1, row + 1);
        break;
    // Handled here and not passed on, because QDialog would otherwise take Enter as a press of its
    // default button.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        (*at)->click();
        return true;
    // Space is left to the picture, which presses itself. Page Up and Page Down mean nothing to it
    // and travel on to keyPressEvent() of the page.
    default:
        return QDialog::eventFilter(watched, event);
    }
    m_grid[static_cast<std::size_t>(row * kColumns + column)]->setFocus(Qt::TabFocusReason);
    return true;
}

void ChooserPage::keyPressEvent(QKeyEvent* event)
{
    // The arrow buttons' answers: the right arrow of page 1, the left arrow of page 2.
    if (event->key() == Qt::Key_PageDown && m_page == 1)
        answer(QStringLiteral("-1"));
    else if (event->key() == Qt::Key_PageUp && m_page == 2)
        answer(QStringLiteral("0"));
    else
        QDialog::keyPressEvent(event);
}

CardBackChooser::CardBackChooser(CardArt& art, QWidget* parent) : m_art(art), m_parent(parent)
{
    initArtResources();
    // Both pages get the same tag and are children of `parent`, which may delete them before the
    // chooser goes; hence the guarded pointers.
    m_pages[0] = new ChooserPage(1, art, m_tag, parent);
    m_pages[1] = new ChooserPage(2, art, m_tag, parent);
}

CardBackChooser::~CardBackChooser()
{
    // Null when the parent has already deleted the page, and deleting null does nothing.
    for (const QPointer<ChooserPage>& page : m_pages)
        delete page.data();
}

// Shows pages until the tag is something other than a page change. For example "0" shows page 1,
// its right arrow writes "-1", page 2 is shown, and a click on design 4 writes "4", which ends the
// loop and returns design 4. No value means that nothing is to change.
std::optional<ChooserResult> CardBackChooser::run()
{
    struct TagBack { // whatever happens, the next run starts on page 1
        QString& tag;
        ~TagBack() { tag = QStringLiteral("0"); }
    } tagBack{m_tag};

    m_tag = QStringLiteral("0");
    do {
        // exec() runs an event loop in which the page can be deleted along with its parent, so it
        // is held by a guarded pointer and tested again afterwards.
        const QPointer<ChooserPage> shown = m_pages.at(m_tag == QLatin1String("-1") ? 1 : 0);
        if (!shown)
            return std::nullopt;
        shown->exec();
        // A page that closed without a click leaves the tag as it was; showing it again
        // would never end if the program is closing, so the chooser gives up instead.
        if (!shown || !shown->answered())
            return std::nullopt;
    } while (m_tag == QLatin1String("0") || m_tag == QLatin1String("-1"));

    // Text that is no number gives 0, which the range check below turns into no result.
    const int n = m_tag.toInt();
    if (n == 99)
        return import();
    if (n == 98)
        return chooseFaces();
    if (n < 1 || n > kBackDesignCount)
        return std::nullopt;
    return ChooserResult{n, {}, {}, {}};
}

std::optional<ChooserResult> CardBackChooser::import()
{
    // Empty when the file dialog was cancelled.
    const QString file = askFile();
    if (file.isEmpty()) {
        tell(QString::fromLatin1(kNoFile), false);
        return std::nullopt;
    }
    // One read serves all sixteen backs; a file that is no picture (a pipe, a folder, a device,
    // a huge file, one that takes too long to read) or a picture that shows nothing changes nothing.
    bool blank = false;
    QPixmap picture = loadBackPicture(file, nullptr, &blank);
    if (picture.isNull()) {
        // `blank` tells a picture that was read but shows nothing from a file that could not be
        // used as a picture.
        const char* why = blank ? kBlankPicture : kNotAPicture;
        // Both texts go in through one arg() call, so a "%1" inside a file name is not taken for a
        // place to fill.
        tell(QStringLiteral("%1\n\n%2").arg(QString::fromLatin1(why), QDir::toNativeSeparators(file)), true);
        return std::nullopt;
    }
    // Design 0 marks an imported picture, as the grid's designs start at 1. The picture already
    // read goes along, so the file need not be opened again.
    return ChooserResult{0, file, std::move(picture), {}};
}

std::optional<ChooserResult> CardBackChooser::chooseFaces()
{
    const QString folder = askFaceDeck();
    if (folder.isEmpty())
        return std::nullopt;
    // Only the folder is set; the deck is not applied here but left to whoever receives the
    // result.
    ChooserResult result;
    result.faceDeck = folder;
    return result;
}

QString CardBackChooser::askFaceDeck()
{
    return FaceDeckDialog::choose(m_art, m_parent);
}

QString CardBackChooser::askFile()
{
    return QFileDialog::getOpenFileName(m_parent, ChooserPage::tr("Importer"), QString(), ChooserPage::tr("Bitmap (*.bmp)"));
}

void CardBackChooser::tell(const QString& text, bool warning)
{
    QMessageBox box(warning ? QMessageBox::Warning : QMessageBox::NoIcon, QStringLiteral("Orvane"), text,
                    QMessageBox::Ok, m_parent);
    box.exec();
}

} // namespace orvane
