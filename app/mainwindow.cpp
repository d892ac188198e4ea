// The table window: its menus, start-up, and the guard that keeps one flow at a time and
// every exception of a flow away from Qt.
#include "app/mainwindow.h"

#include "app/aboutbox.h"
#include "app/tableview.h"
#include "app/twips.h"
#include "ui/backs.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>
#include <QTimer>

// The artwork lives in a static library's resources: nothing would pull them in unasked.
static void initResources()
{
    Q_INIT_RESOURCE(assets);
}

namespace orvane {

namespace {

QIcon programIcon()
{
    QSvgRenderer svg(QString::fromLatin1(kIconResource));
    if (!svg.isValid())
        return {};
    QIcon icon;
    for (int side : {16, 24, 32, 48, 64, 128}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        svg.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace

Form1::Form1(quint16 port, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      m_connection(port),
      m_view(new TableView(m_art, this)),
      m_screen([this] { sync(); }),
      m_dialogs(this, m_connection),
      m_table(m_screen, m_dialogs, m_random, &m_connection),
      m_splash(new AboutBox(this)),
      m_chooser(m_art, this)
{
    initResources();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Orvane v.1.10"));
    const QIcon icon = programIcon();
    if (!icon.isNull())
        setWindowIcon(icon);
    setCentralWidget(m_view);
    buildMenus();
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_view, &TableView::cardClicked, this, [this](int code) { runFlow([this, code] { m_table.cardClick(code); }); });
    connect(m_view, &TableView::debugRequested, this, [this] { runFlow([this] { m_table.openDebugView(); }); });
    connect(&m_screen.timer(), &QTimer::timeout, this, [this] {
        try {
            m_table.timerFired();
        } catch (...) {
            // Emptying the status line cannot fail; nothing may escape into Qt all the same.
        }
    });
    connect(m_splash, &QDialog::accepted, this, &Form1::showTable);
    sync();
}

Form1::~Form1()
{
    // The pictures draw from the card art, which goes before the widgets would.
    delete m_view;
    m_view = nullptr;
}

void Form1::buildMenus()
{
    m_mnu1 = menuBar()->addMenu(QStringLiteral("Game"));
    m_mnu1->setObjectName(QStringLiteral("mnu1"));
    QMenu* newGame = m_mnu1->addMenu(QStringLiteral("New game"));
    newGame->setObjectName(QStringLiteral("mnuStart2"));
    QAction* alone = newGame->addAction(QStringLiteral("Play against the computer"));
    alone->setObjectName(QStringLiteral("mnualone"));
    alone->setShortcut(QKeySequence(Qt::Key_F2));
    connect(alone, &QAction::triggered, this, [this] { runFlow([this] { m_table.playAgainstComputer(); }); });
    QAction* inter = newGame->addAction(QStringLiteral("Play in network over Internet"));
    inter->setObjectName(QStringLiteral("mnuinter"));
    inter->setShortcut(QKeySequence(Qt::Key_F3));
    connect(inter, &QAction::triggered, this, [this] { runFlow([this] { m_table.playInNetwork(); }); });
    m_rules = m_mnu1->addAction(QStringLiteral("Verify if the player follow the rules"));
    m_rules->setObjectName(QStringLiteral("mnuregles"));
    m_rules->setCheckable(true);
    connect(m_rules, &QAction::triggered, this, [this] { runFlow([this] { m_table.toggleRules(); }); });
    QAction* decks = m_mnu1->addAction(QStringLiteral("Cards decks"));
    decks->setObjectName(QStringLiteral("mnudecks"));
    connect(decks, &QAction::triggered, this, [this] { runFlow([this] { chooseBacks(); }); });
    m_mnu1->addSeparator()->setObjectName(QStringLiteral("mnusep2"));
    QAction* quit = m_mnu1->addAction(QStringLiteral("Exit"));
    quit->setObjectName(QStringLiteral("mnuQuit"));
    connect(quit, &QAction::triggered, this, [this] {
        runFlow([this] {
            if (m_table.confirmExit())
                m_quitRequested = true;
        });
    });

    m_mnu2 = menuBar()->addMenu(QStringLiteral("?"));
    m_mnu2->setObjectName(QStringLiteral("mnu2"));
    QAction* help = m_mnu2->addAction(QStringLiteral("Help"));
    help->setObjectName(QStringLiteral("mnuhelp"));
    help->setShortcut(QKeySequence(Qt::Key_F1));
    connect(help, &QAction::triggered, this, [this] { m_help.open(this); });
    m_mnu2->addSeparator()->setObjectName(QStringLiteral("mnusep"));
    QAction* credits = m_mnu2->addAction(QStringLiteral("About..."));
    credits->setObjectName(QStringLiteral("mnuCredits"));
    connect(credits, &QAction::triggered, this, [this] { runFlow([this] { m_splash->runModal(); }); });

    m_mnu3 = menuBar()->addAction(QStringLiteral("Minimize"));
    m_mnu3->setObjectName(QStringLiteral("mnu3"));
    connect(m_mnu3, &QAction::triggered, this, &QWidget::showMinimized);
}

void Form1::sync()
{
    if (!m_view)
        return;
    const TableState& s = m_table.state();
    m_view->sync(s);
    // While a flow runs the window answers no command, whatever the model says meanwhile.
    const bool enabled = s.menusEnabled && !m_busy;
    m_mnu1->menuAction()->setEnabled(enabled);
    m_mnu2->menuAction()->setEnabled(enabled);
    m_mnu3->setEnabled(enabled);
    m_rules->setChecked(s.rulesCheck);
}

template <class Flow>
void Form1::runFlow(Flow&& flow)
{
    if (m_busy)
        return;
    m_busy = true;
    sync();
    try {
        flow();
    } catch (const std::exception& e) {
        recover(e.what());
    } catch (...) {
        recover("An unexpected error stopped the game.");
    }
    m_busy = false;
    sync();
    if (m_quitRequested)
        QCoreApplication::quit();
}

// A flow broke (the connection, or a peer that broke the protocol): back to an idle table.
void Form1::recover(const char* why)
{
    if (m_quitRequested)
        return;
    try {
        m_table.abandon(why);
    } catch (...) {
        // Only the message box is left to fail; the table is idle already.
    }
}

// "Cards decks": the chosen design, or the imported picture, goes on all sixteen backs.
void Form1::chooseBacks()
{
    const std::optional<ChooserResult> chosen = m_chooser.run();
    if (!chosen)
        return;
    TableState& s = m_table.state();
    if (chosen->design > 0) {
        s.backDesign = chosen->design;
        s.backFile.clear();
    } else {
        s.backFile = chosen->file.toStdString();
        m_view->setImportedBack(s.backFile, chosen->picture);
    }
    sync();
}

void Form1::start()
{
    m_splash->showCentred();
}

void Form1::showTable()
{
    if (!m_shown) {
        m_shown = true;
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            adjustSize();
            move(screen->availableGeometry().center() - rect().center());
        }
        if (!m_art.ok()) {
            QTimer::singleShot(0, this, [this] {
                QMessageBox::warning(this, QStringLiteral("Orvane"), m_art.error());
            });
        }
    }
    show();
    raise();
    activateWindow();
}

void Form1::closeEvent(QCloseEvent* event)
{
    event->ignore();
    m_quitRequested = true;
    if (m_busy) {
        // The flow under way ends first; a wait for the peer ends when the connection closes.
        m_connection.close();
        return;
    }
    QCoreApplication::quit();
}

} // namespace orvane
