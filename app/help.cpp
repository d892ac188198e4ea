// The help window: a text browser over the page in the resources, a Close button, and Escape
// or Ctrl+W to put it away.
#include "app/help.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

// The page is in a static library's resources: nothing would pull them into the program unasked.
static void initHelpResource()
{
    Q_INIT_RESOURCE(app);
}

namespace orvane {

HelpWindow::HelpWindow(QWidget* table) : QWidget(table, Qt::Window), m_browser(new QTextBrowser(this))
{
    initHelpResource();
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(tr("Orvane : Help"));
    m_browser->setObjectName(QStringLiteral("helpBrowser"));
    m_browser->setAccessibleName(tr("Help"));
    // The page links only within itself; nothing leaves the program.
    m_browser->setOpenExternalLinks(false);
    // The page in the window's language: each translation names its own.
    m_browser->setSource(QUrl(tr("qrc:/help.html", "the help page in this language")));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* close = buttons->button(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("closeButton"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, &QWidget::close);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_browser);
    layout->addWidget(buttons);
    resize(640, 640);
}

void HelpWindow::open()
{
    if (!m_placed) {
        m_placed = true;
        // On the table's screen, no larger than it: the page scrolls.
        if (const QScreen* screen = parentWidget()->screen() ? parentWidget()->screen() : QGuiApplication::primaryScreen()) {
            const QRect room = screen->availableGeometry();
            resize(size().boundedTo(room.size() * 9 / 10));
            QRect frame = frameGeometry();
            frame.moveCenter(room.center());
            move(frame.topLeft());
        }
    }
    show();
    raise();
    activateWindow();
    m_browser->setFocus(Qt::OtherFocusReason);
}

} // namespace orvane
