// The table window: its menus, start-up, and the guard that keeps one flow at a time and
// every exception of a flow away from Qt.
#include "app/mainwindow.h"

#include "app/aboutbox.h"
#include "app/handfocus.h"
#include "app/lasttrickoverlay.h"
#include "app/scoresheetwindow.h"
#include "app/tableview.h"
#include "app/twips.h"
#include "ui/backs.h"

#include <QActionGroup>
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

#include <cstdio>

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

// Long enough for the About box to be drawn before the table is made behind it.
constexpr int kPrepareAfterMs = 100;

} // namespace

TableWindow::TableWindow(quint16 port, QWidget* parent) : TableWindow(Settings(), port, parent) {}

TableWindow::TableWindow(Settings settings, quint16 port, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      m_settings(std::move(settings)),
      m_connection(port),
      m_screen([this] { sync(); }),
      m_dialogs(this, m_connection),
      m_table(m_screen, m_dialogs, m_random, &m_connection),
      m_splash(new AboutBox(this)),
      m_sheet(new ScoreSheetWindow(this))
{
    initResources();
    setObjectName(QStringLiteral("TableWindow"));
    setWindowTitle(QStringLiteral("Orvane v.1.10"));
    m_settings.load(m_table.state());
    // A choice that cannot be kept is still the player's for this run: a word, and play goes on.
    m_settings.onUnsaved([this](const QString& text) {
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        m_table.state().status.caption = text.toStdString();
        sync();
    });
    m_dialogs.remember(&m_settings);
    buildMenus();
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(&m_screen.timer(), &QTimer::timeout, this, [this] {
        try {
            m_table.timerFired();
        } catch (...) {
            // Emptying the status line cannot fail; nothing may escape into Qt all the same.
        }
    });
    connect(m_splash, &QDialog::accepted, this, &TableWindow::showTable);
    // The flow's waits for the peer offer "Leave the match" for as long as they last.
    connect(&m_connection, &Connection::waiting, this, [this] { updateMenus(); });
    sync();
}

TableWindow::~TableWindow()
{
    // The pictures draw from the card art, which goes before the widgets would.
    delete m_view;
    m_view = nullptr;
}

// Every caption carries a mnemonic (Alt+G, Alt+?, Alt+M on the bar); its letters stay as shown.

TableView& TableWindow::view()
{
    if (!m_view) {
        m_view = new TableView(m_art, this);
        setCentralWidget(m_view);
        connect(m_view, &TableView::cardClicked, this, [this](int code) { runFlow([this, code] { m_table.cardClick(code); }); });
        connect(m_view, &TableView::debugRequested, this, [this] { runFlow([this] { m_table.openDebugView(); }); });
        // A click on either trick count shows the last trick.
        for (const char* count : {"localTricks", "opponentTricks"})
            if (auto* label = m_view->findChild<QWidget*>(QString::fromLatin1(count)))
                label->installEventFilter(this);
        m_lastTrick = new LastTrickOverlay(m_art, m_view);
        HandFocus* hand = &m_view->handFocus();
        connect(m_lastTrick, &LastTrickOverlay::opened, hand, &HandFocus::cover);
        connect(m_lastTrick, &LastTrickOverlay::closed, hand, &HandFocus::uncover);
        sync();
    }
    return *m_view;
}

void TableWindow::prepareTable()
{
    if (m_prepared)
        return;
    m_prepared = true;
    view();
    if (const QIcon icon = programIcon(); !icon.isNull())
        setWindowIcon(icon);
    m_art.ok(); // reads the deck now rather than at the first deal
}

void TableWindow::buildMenus()
{
    m_gameMenu = menuBar()->addMenu(QStringLiteral("&Game"));
    m_gameMenu->setObjectName(QStringLiteral("gameMenu"));
    QMenu* newGame = m_gameMenu->addMenu(QStringLiteral("&New game"));
    newGame->setObjectName(QStringLiteral("newGameMenu"));
    QAction* alone = newGame->addAction(QStringLiteral("Play against the &computer"));
    alone->setObjectName(QStringLiteral("playComputerAction"));
    alone->setShortcut(QKeySequence(Qt::Key_F2));
    connect(alone, &QAction::triggered, this, [this] { runFlow([this] { m_table.playAgainstComputer(); }); });
    QAction* inter = newGame->addAction(QStringLiteral("Play in &network over Internet"));
    inter->setObjectName(QStringLiteral("playNetworkAction"));
    inter->setShortcut(QKeySequence(Qt::Key_F3));
    connect(inter, &QAction::triggered, this, [this] { runFlow([this] { m_table.playInNetwork(); }); });
    m_rules = m_gameMenu->addAction(QStringLiteral("&Verify if the player follow the rules"));
    m_rules->setObjectName(QStringLiteral("rulesCheckAction"));
    m_rules->setCheckable(true);
    connect(m_rules, &QAction::triggered, this, [this] {
        runFlow([this] { m_table.toggleRules(); });
        m_settings.saveRulesCheck(m_table.state().rulesCheck);
    });
    QAction* decks = m_gameMenu->addAction(QStringLiteral("Cards &decks"));
    decks->setObjectName(QStringLiteral("cardBacksAction"));
    connect(decks, &QAction::triggered, this, [this] { runFlow([this] { chooseBacks(); }); });
    buildOpponentMenu();
    // Reading the match starts no flow: these answer even while the table waits.
    QAction* sheet = m_scoreSheet = m_gameMenu->addAction(QStringLiteral("&Score sheet"));
    sheet->setObjectName(QStringLiteral("scoreSheetAction"));
    sheet->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(sheet, &QAction::triggered, this, [this] { m_sheet->open(m_table.state().sheet); });
    QAction* lastTrick = m_lastTrickAction = m_gameMenu->addAction(QStringLiteral("&Last trick"));
    lastTrick->setObjectName(QStringLiteral("lastTrickAction"));
    lastTrick->setShortcut(QKeySequence(Qt::Key_L));
    connect(lastTrick, &QAction::triggered, this, &TableWindow::showLastTrick);
    m_leave = m_gameMenu->addAction(QStringLiteral("Leave the &match"));
    m_leave->setObjectName(QStringLiteral("leaveMatchAction"));
    m_leave->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(m_leave, &QAction::triggered, this, &TableWindow::leaveMatch);
    m_gameMenu->addSeparator()->setObjectName(QStringLiteral("gameSeparator"));
    QAction* quit = m_gameMenu->addAction(QStringLiteral("E&xit"));
    quit->setObjectName(QStringLiteral("exitAction"));
    connect(quit, &QAction::triggered, this, [this] {
        runFlow([this] {
            if (m_table.confirmExit())
                m_quitRequested = true;
        });
    });

    m_helpMenu = menuBar()->addMenu(QStringLiteral("&?"));
    m_helpMenu->setObjectName(QStringLiteral("helpMenu"));
    QAction* help = m_helpMenu->addAction(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("helpAction"));
    help->setShortcut(QKeySequence(Qt::Key_F1));
    connect(help, &QAction::triggered, this, [this] { m_help.open(this); });
    QAction* hint = m_helpMenu->addAction(QStringLiteral("H&int"));
    hint->setObjectName(QStringLiteral("hintAction"));
    hint->setShortcut(QKeySequence(Qt::Key_H));
    connect(hint, &QAction::triggered, this, [this] { runFlow([this] { m_table.hint(); }); });
    m_helpMenu->addSeparator()->setObjectName(QStringLiteral("helpSeparator"));
    QAction* credits = m_helpMenu->addAction(QStringLiteral("&About..."));
    credits->setObjectName(QStringLiteral("aboutAction"));
    connect(credits, &QAction::triggered, this, [this] { runFlow([this] { m_splash->runModal(); }); });

    m_minimize = menuBar()->addAction(QStringLiteral("&Minimize"));
    m_minimize->setObjectName(QStringLiteral("minimizeAction"));
    connect(m_minimize, &QAction::triggered, this, &QWidget::showMinimized);
}

// "Opponent": Classic or Expert, for the next game against the computer.
void TableWindow::buildOpponentMenu()
{
    QMenu* menu = m_gameMenu->addMenu(QStringLiteral("&Opponent"));
    menu->setObjectName(QStringLiteral("opponentMenu"));
    auto* group = new QActionGroup(menu);
    const auto add = [&](const char* caption, const char* name, Opponent opponent) {
        QAction* action = menu->addAction(QString::fromLatin1(caption));
        action->setObjectName(QString::fromLatin1(name));
        action->setCheckable(true);
        action->setChecked(m_table.state().chosenOpponent == opponent);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, opponent] {
            m_table.state().chosenOpponent = opponent;
            m_settings.saveOpponent(opponent);
        });
    };
    add("&Classic", "classicAction", Opponent::Classic);
    add("&Expert", "expertAction", Opponent::Expert);
}

void TableWindow::sync()
{
    if (!m_gameMenu)
        return;
    const TableState& s = m_table.state();
    if (m_view) {
        m_view->sync(s);
        // The cloth restacks its pictures; the last trick stays on top of them while shown.
        if (m_lastTrick && m_lastTrick->isVisible())
            m_lastTrick->raise();
    }
    if (m_sheet->isVisible())
        m_sheet->sync(s.sheet);
    updateMenus();
    m_rules->setChecked(s.rulesCheck);
}

void TableWindow::updateMenus()
{
    const TableState& s = m_table.state();
    // While a flow runs the window answers no command, whatever the model says meanwhile;
    // only a wait for the other player may be left.
    const bool enabled = s.menusEnabled && !m_busy;
    const bool leave = m_table.canLeave() && !m_leaving && (m_busy ? s.waitingForOpponent : s.menusEnabled);
    // Reading the score sheet or the last trick starts no flow: those stay on throughout.
    for (QAction* action : m_gameMenu->actions())
        if (action != m_leave && action != m_scoreSheet && action != m_lastTrickAction)
            action->setEnabled(enabled);
    m_leave->setEnabled(leave);
    m_gameMenu->menuAction()->setEnabled(enabled || leave);
    m_helpMenu->menuAction()->setEnabled(enabled);
    m_minimize->setEnabled(enabled);
}

void TableWindow::leaveMatch()
{
    if (!m_busy) {
        runFlow([this] { m_table.leaveMatch(); });
        return;
    }
    // Inside a flow only its wait for the peer may be left; the wait's own event loop runs
    // this, and the close makes that wait throw once the question is answered.
    if (m_leaving || !m_table.state().waitingForOpponent)
        return;
    m_leaving = true;
    updateMenus();
    try {
        m_table.leaveMatch();
    } catch (...) {
        // Only the question box could fail; the wait goes on as before.
    }
    m_leaving = false;
    updateMenus();
}

template <class Flow>
void TableWindow::runFlow(Flow&& flow)
{
    if (m_busy)
        return;
    m_busy = true;
    sync();
    try {
        flow();
    } catch (const Quitting&) {
        // The window closed under the flow: the program quits with the table as it stands.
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
void TableWindow::recover(const char* why)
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
void TableWindow::chooseBacks()
{
    if (!m_chooser)
        m_chooser = std::make_unique<CardBackChooser>(m_art, this);
    const std::optional<ChooserResult> chosen = m_chooser->run();
    if (!chosen)
        return;
    TableState& s = m_table.state();
    if (chosen->design > 0) {
        s.backDesign = chosen->design;
        s.backFile.clear();
    } else {
        // A copy of our own: the picture still shows next time, wherever the original went.
        s.backFile = m_settings.keepImportedBack(chosen->file).toStdString();
        view().setImportedBack(s.backFile, chosen->picture);
    }
    m_settings.saveBack(s.backDesign, s.backFile);
    sync();
}

void TableWindow::showLastTrick()
{
    view();
    const ScoreSheet& sheet = m_table.state().sheet;
    m_lastTrick->showTrick(m_table.state().lastTrick, QString::fromStdString(sheet.localName),
                           QString::fromStdString(sheet.opponentName));
}

bool TableWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && watched != m_lastTrick) {
        showLastTrick();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TableWindow::start()
{
    m_splash->showCentred();
    // The rest of the table comes once the About box is up, unless OK comes first.
    QTimer::singleShot(kPrepareAfterMs, this, &TableWindow::prepareTable);
}

void TableWindow::showTable()
{
    if (!m_shown) {
        m_shown = true;
        prepareTable();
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

void TableWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    m_quitRequested = true;
    // Nothing goes on after the close: no further slide, deal or box.
    m_screen.stop();
    m_dialogs.stop();
    if (m_busy) {
        // The flow under way ends at its next step; a wait for the peer ends when the
        // connection closes.
        m_connection.close();
        return;
    }
    QCoreApplication::quit();
}

} // namespace orvane
