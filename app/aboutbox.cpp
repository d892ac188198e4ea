// The About box: icon, name, version and contact lines, and an OK button.
#include "app/aboutbox.h"

#include "app/twips.h"
#include "ui/backs.h"

#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSvgRenderer>

namespace orvane {

namespace {

// The program's icon, stretched over its bordered box.
class IconPicture : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // One pixel in on each side, which leaves room for the border drawn last.
        const QRectF inside = QRectF(rect()).adjusted(1, 1, -1, -1);
        QSvgRenderer icon(QString::fromLatin1(kIconResource));
        // If the icon cannot be loaded, a plain green card shape stands in, so the box does not
        // show an empty frame.
        if (icon.isValid()) {
            icon.render(&painter, inside);
        } else {
            painter.setPen(Qt::black);
            painter.setBrush(QColor(0, 128, 0));
            painter.drawRoundedRect(inside.adjusted(8, 4, -8, -4), 4, 4);
        }
        // Smoothing would blur the one-pixel border across neighbouring pixels.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(palette().color(QPalette::Shadow));
        painter.setBrush(Qt::NoBrush);
        // A one-pixel outline covers one pixel more than its rectangle each way, so without the -1
        // the right and bottom edges would fall outside the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

constexpr int kTitleMargin = 4;

// The title is Arial 36 bold when it fits its label; a narrower font otherwise.
QFont titleFont(int width)
{
    // The loop relies on a font sized in pixels: pixelSize() is -1 for one sized in points, and
    // nothing would shrink. It stops at 12 pixels even if the word is still too wide.
    QFont font = tableFont(36, true);
    while (font.pixelSize() > 12 && QFontMetrics(font).horizontalAdvance(QStringLiteral("Orvane")) > width)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

} // namespace

AboutBox::AboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::Tool)
{
    setObjectName(QStringLiteral("aboutBox"));
    setWindowTitle(tr("About Orvane"));
    setAccessibleName(tr("About Orvane"));
    // Children without a font of their own, the contact lines and the button, inherit this one.
    setFont(tableFont(kDialogPoints));
    // No layout manages the children: each has a fixed rectangle, so a new size means new
    // rectangles. The title, for one, ends at 1170 + 2205 = 3375 of 3465.
    setFixedSize(pixels(3465), pixels(2025));

    auto* icon = new IconPicture(this);
    icon->setObjectName(QStringLiteral("icon"));
    icon->setAccessibleName(QStringLiteral("Orvane"));
    icon->setGeometry(twipRect(45, 45, 1080, 1080));

    auto* title = new QLabel(QStringLiteral("Orvane"), this);
    title->setObjectName(QStringLiteral("titleLabel"));
    // Clear of the box's right edge, with a margin on either side of the word.
    title->setGeometry(twipRect(1170, 30, 2205, 750));
    title->setAlignment(Qt::AlignCenter);
    // Set after the geometry, because the font is fitted to the label's width.
    title->setFont(titleFont(title->width() - 2 * kTitleMargin));

    auto* version = new QLabel(QStringLiteral("v.1.10"), this);
    version->setObjectName(QStringLiteral("versionLabel"));
    version->setGeometry(twipRect(1680, 795, 1245, 360));
    version->setAlignment(Qt::AlignCenter);
    version->setFont(tableFont(14.25));

    auto* contact = new QLabel(tr("Orvane, a card game for two.\n"
                                   "Remarks and bug reports are welcome."),
                               this);
    contact->setObjectName(QStringLiteral("contactList"));
    contact->setGeometry(twipRect(45, 1170, 3360, 480));
    contact->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setGeometry(twipRect(75, 1695, 3330, 285));
    ok->setDefault(true);
    ok->setFocus();
    // Escape ends in accept() as well, through reject(), so the dialog closes with the same result
    // either way.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void AboutBox::showCentred()
{
    // Half the box is taken from the middle of the usable screen area to get its top left corner:
    // a box of 231 by 135 on 1920 by 1040 at the origin goes to 844, 452. With no screen it stays
    // where it is.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    show();
    raise();
    activateWindow();
}

void AboutBox::runModal()
{
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // Runs its own event loop and returns only when the box is closed, whereas showCentred()
    // returns at once.
    exec();
}

// Without a window frame the box draws its own border.
void AboutBox::paintEvent(QPaintEvent* event)
{
    // The base class paints first, so the border lies on top.
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace orvane
