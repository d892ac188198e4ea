// The table window: its menus, start-up, and the guard that keeps one flow at a time and
// every exception of a flow away from Qt.
#include "app/mainwindow.h"

#include "app/aboutbox.h"
#include "app/handfocus.h"
#include "app/lasttrickoverlay.h"
#include "app/recordsfile.h"
#include "app/reviewwindow.h"
#include "app/scoresheetwindow.h"
#include "app/statisticsdialog.h"
#include "app/tableview.h"
#include "app/twips.h"
#include "ui/backs.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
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
constexpr int kRememberPlaceAfterMs = 400;

} // namespace

TableWindow::TableWindow(quint16 port, QWidget* parent) : TableWindow(Settings(), port, parent) {}

TableWindow::TableWindow(Settings settings, quint16 port, QWidget* parent)
    : QMainWindow(parent),
      m_settings(std::move(settings)),
      m_keeper(m_settings.savedMatchFile(), m_settings.statistics()),
      m_connection(port),
      m_screen([this] { sync(); }, m_thinking),
      m_dialogs(this, m_connection, m_thinking),
      m_table(m_screen, m_dialogs, m_random, &m_connection),
      m_splash(new AboutBox(this)),
      m_sheet(new ScoreSheetWindow(this))
{
    initResources();
    setObjectName(QStringLiteral("TableWindow"));
    setWindowTitle(QStringLiteral("Orvane v.1.10"));
    Preferences kept;
    m_settings.load(kept);
    m_table.usePreferences(kept);
    // Read with the deck, on first use; a deck gone since falls back to the default then.
    m_art.preferFaceDeck(m_settings.faceDeck());
    // A choice that cannot be kept is still the player's for this run: a word, and play goes on.
    const auto tellUnsaved = [this](const QString& text) {
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        m_table.notice(text.toStdString());
        sync();
    };
    m_settings.onUnsaved(tellUnsaved);
    m_keeper.onUnsaved(tellUnsaved);
    m_keeper.keepRecordIn(&m_settings);
    m_table.onAction([this] { actionHeard(); });
    connect(m_sheet, &ScoreSheetWindow::reviewRequested, this, [this](int hand) { reviewHand(hand); });
    m_dialogs.remember(&m_settings);
    buildMenus();

    connect(&m_screen.timer(), &QTimer::timeout, this, [this] {
        try {
            m_table.timerFired();
        } catch (...) {
            // Emptying the status line cannot fail; nothing may escape into Qt all the same.
        }
    });
    m_screen.onIdle([this] { flowEnded(); });
    connect(m_splash, &QDialog::accepted, this, &TableWindow::showTable);
    // The flow's waits for the peer offer "Leave the match" for as long as they last.
    connect(&m_connection, &Connection::waiting, this, [this] { updateMenus(); });
    // However the program ends (Exit, the window's close, the session), the window's place stays.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &TableWindow::rememberPlace);
    m_placeTimer.setSingleShot(true);
    m_placeTimer.setInterval(kRememberPlaceAfterMs);
    connect(&m_placeTimer, &QTimer::timeout, this, &TableWindow::rememberPlace);
    sync();
}

TableWindow::~TableWindow()
{
    // A flow still waiting ends here, while everything it touches still stands.
    m_closing = true;
    m_dialogs.stop();
    m_screen.stop();
    // Whatever still thinks (a hint the bid dialog asked for) lets go before what it reads goes.
    m_thinking.stopAll();
    m_thinking.waitIdle();
    m_connection.close();
    m_connection.endWait();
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

HelpWindow& TableWindow::helpWindow()
{
    if (!m_help)
        m_help = new HelpWindow(this);
    return *m_help;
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

// A menu shows an action's first shortcut only: one with more shows them all, after a tab.
static void showShortcuts(QAction* action)
{
    QStringList keys;
    for (const QKeySequence& key : action->shortcuts())
        keys << key.toString(QKeySequence::NativeText);
    action->setText(action->text() + QLatin1Char('\t') + keys.join(QStringLiteral(", ")));
}

void TableWindow::buildMenus()
{
    m_gameMenu = menuBar()->addMenu(tr("&Game"));
    m_gameMenu->setObjectName(QStringLiteral("gameMenu"));
    QMenu* newGame = m_gameMenu->addMenu(tr("&New game"));
    newGame->setObjectName(QStringLiteral("newGameMenu"));
    QAction* alone = newGame->addAction(tr("Play against the &computer"));
    alone->setObjectName(QStringLiteral("playComputerAction"));
    // F2 as always, and the desktop's Ctrl+N beside it; the menu shows both.
    alone->setShortcuts({QKeySequence(Qt::Key_F2), QKeySequence(Qt::CTRL | Qt::Key_N)});
    showShortcuts(alone);
    connect(alone, &QAction::triggered, this, [this] { runOverThinking([this] { m_table.playAgainstComputer(); }); });
    QAction* inter = newGame->addAction(tr("Play in &network over Internet"));
    inter->setObjectName(QStringLiteral("playNetworkAction"));
    inter->setShortcut(QKeySequence(Qt::Key_F3));
    connect(inter, &QAction::triggered, this, [this] { runOverThinking([this] { m_table.playInNetwork(); }); });
    // Against the computer only, within the hand under way.
    m_undo = m_gameMenu->addAction(tr("&Undo"));
    m_undo->setObjectName(QStringLiteral("undoAction"));
    m_undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    connect(m_undo, &QAction::triggered, this, [this] { runOverThinking([this] { m_table.undo(); }); });
    // Against the computer only: the network's protocol has no claim.
    m_claim = m_gameMenu->addAction(tr("&Claim the rest"));
    m_claim->setObjectName(QStringLiteral("claimAction"));
    m_claim->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    connect(m_claim, &QAction::triggered, this, [this] { runFlow([this] { m_table.claim(); }); });
    m_rules = m_gameMenu->addAction(tr("&Verify if the player follow the rules"));
    m_rules->setObjectName(QStringLiteral("rulesCheckAction"));
    m_rules->setCheckable(true);
    connect(m_rules, &QAction::triggered, this, [this] {
        runFlow([this] { m_table.toggleRules(); });
        m_settings.saveRulesCheck(m_table.state().rulesCheck);
    });
    QAction* decks = m_gameMenu->addAction(tr("Cards &decks"));
    decks->setObjectName(QStringLiteral("cardBacksAction"));
    decks->setShortcut(QKeySequence(Qt::Key_F10));
    connect(decks, &QAction::triggered, this, [this] { runFlow([this] { chooseBacks(); }); });
    buildOpponentMenu();
    buildLanguageMenu();
    // Reading the match starts no flow: these answer even while the table waits.
    QAction* sheet = m_scoreSheet = m_gameMenu->addAction(tr("&Score sheet"));
    sheet->setObjectName(QStringLiteral("scoreSheetAction"));
    sheet->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(sheet, &QAction::triggered, this, [this] { m_sheet->open(m_table.scoreSheet()); });
    QAction* lastTrick = m_lastTrickAction = m_gameMenu->addAction(tr("&Last trick"));
    lastTrick->setObjectName(QStringLiteral("lastTrickAction"));
    lastTrick->setShortcut(QKeySequence(Qt::Key_L));
    connect(lastTrick, &QAction::triggered, this, &TableWindow::showLastTrick);
    m_reviewAction = m_gameMenu->addAction(tr("&Review last hand"));
    m_reviewAction->setObjectName(QStringLiteral("reviewAction"));
    connect(m_reviewAction, &QAction::triggered, this, [this] { reviewHand(); });
    m_records = m_gameMenu->addAction(tr("Save &hand records..."));
    m_records->setObjectName(QStringLiteral("saveRecordsAction"));
    connect(m_records, &QAction::triggered, this, [this] { runFlow([this] { saveRecords(); }); });
    QAction* statistics = m_gameMenu->addAction(tr("S&tatistics"));
    statistics->setObjectName(QStringLiteral("statisticsAction"));
    connect(statistics, &QAction::triggered, this, [this] { runFlow([this] { showStatistics(); }); });
    m_leave = m_gameMenu->addAction(tr("Leave the &match"));
    m_leave->setObjectName(QStringLiteral("leaveMatchAction"));
    m_leave->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(m_leave, &QAction::triggered, this, &TableWindow::leaveMatch);
    m_gameMenu->addSeparator()->setObjectName(QStringLiteral("gameSeparator"));
    QAction* quit = m_gameMenu->addAction(tr("E&xit"));
    quit->setObjectName(QStringLiteral("exitAction"));
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(quit, &QAction::triggered, this, [this] {
        runFlow([this] {
            if (m_table.confirmExit())
                m_quitRequested = true;
        });
    });

    // Only how the table shows: it answers at any time, also while a flow runs.
    QMenu* viewMenu = menuBar()->addMenu(tr("&View"));
    viewMenu->setObjectName(QStringLiteral("viewMenu"));
    m_fullScreen = viewMenu->addAction(tr("&Full screen"));
    m_fullScreen->setObjectName(QStringLiteral("fullScreenAction"));
    m_fullScreen->setShortcut(QKeySequence(Qt::Key_F11));
    m_fullScreen->setCheckable(true);
    connect(m_fullScreen, &QAction::triggered, this, &TableWindow::toggleFullScreen);

    m_helpMenu = menuBar()->addMenu(tr("&?"));
    m_helpMenu->setObjectName(QStringLiteral("helpMenu"));
    QAction* help = m_helpMenu->addAction(tr("&Help"));
    help->setObjectName(QStringLiteral("helpAction"));
    help->setShortcut(QKeySequence(Qt::Key_F1));
    connect(help, &QAction::triggered, this, [this] { helpWindow().open(); });
    m_dialogs.answerDuringBid({help, m_scoreSheet, m_lastTrickAction, m_leave});
    QAction* hint = m_helpMenu->addAction(tr("H&int"));
    hint->setObjectName(QStringLiteral("hintAction"));
    hint->setShortcut(QKeySequence(Qt::Key_H));
    connect(hint, &QAction::triggered, this, [this] {
        runFlow([this] { m_table.hint(); });
        // The Expert may still be thinking: the focus follows the hint once it is there.
        m_hintFocusPending = true;
        if (!busy())
            focusHint();
    });
    m_helpMenu->addSeparator()->setObjectName(QStringLiteral("helpSeparator"));
    QAction* credits = m_helpMenu->addAction(tr("&About..."));
    credits->setObjectName(QStringLiteral("aboutAction"));
    connect(credits, &QAction::triggered, this, [this] { runFlow([this] { m_splash->runModal(); }); });

    m_minimize = menuBar()->addAction(tr("&Minimize"));
    m_minimize->setObjectName(QStringLiteral("minimizeAction"));
    connect(m_minimize, &QAction::triggered, this, &QWidget::showMinimized);
}

// "Opponent": Classic or Expert, for the next game against the computer.
void TableWindow::buildOpponentMenu()
{
    QMenu* menu = m_gameMenu->addMenu(tr("&Opponent"));
    menu->setObjectName(QStringLiteral("opponentMenu"));
    auto* group = new QActionGroup(menu);
    const auto add = [&](const char* caption, const char* name, Opponent opponent) {
        QAction* action = menu->addAction(tr(caption));
        action->setObjectName(QString::fromLatin1(name));
        action->setCheckable(true);
        action->setChecked(m_table.state().chosenOpponent == opponent);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, opponent] {
            m_table.chooseOpponent(opponent);
            m_settings.saveOpponent(opponent);
        });
    };
    add(QT_TR_NOOP("&Classic"), "classicAction", Opponent::Classic);
    add(QT_TR_NOOP("&Expert"), "expertAction", Opponent::Expert);
}

// "Language": the desktop's, or one chosen here. The window's texts are built once, so the
// choice is kept and applies at the next start; the player is told so.
void TableWindow::buildLanguageMenu()
{
    QMenu* menu = m_gameMenu->addMenu(tr("L&anguage"));
    menu->setObjectName(QStringLiteral("languageMenu"));
    auto* group = new QActionGroup(menu);
    const Language kept = m_settings.language();
    const auto add = [&](const QString& caption, const char* name, Language language) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setCheckable(true);
        action->setChecked(kept == language);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, language] {
            if (language == m_settings.language())
                return;
            m_settings.saveLanguage(language);
            runFlow([this] {
                m_dialogs.message(tr("The language changes at the next start of Orvane.").toStdString(), "Orvane",
                                  Icon::None, Buttons::Ok);
            });
        });
    };
    add(tr("&System"), "systemLanguageAction", Language::System);
    // Each language is named in its own words, whatever the window speaks.
    add(QStringLiteral("&English"), "englishAction", Language::English);
    add(QStringLiteral("&Fran\u00e7ais"), "frenchAction", Language::French);
    add(QStringLiteral("&Deutsch"), "germanAction", Language::German);
}

void TableWindow::sync()
{
    if (!m_gameMenu)
        return;
    const TableState& s = m_table.state();
    if (m_view) {
        m_view->sync(s, m_table.match(), !busy(), m_screen.sliding());
        // The cloth restacks its pictures; the last trick stays on top of them while shown.
        if (m_lastTrick && m_lastTrick->isVisible())
            m_lastTrick->raise();
    }
    if (m_sheet->isVisible())
        m_sheet->sync(m_table.scoreSheet());
    updateMenus();
    m_rules->setChecked(s.rulesCheck);
}

void TableWindow::updateMenus()
{
    const TableState& s = m_table.state();
    // While a flow runs the window answers no command, whatever the model says meanwhile;
    // only a wait for the other player may be left. During the discard the table waits for
    // the player's marks: everything answers (the hint names six cards) but a new game.
    const bool discarding = m_table.phase() == HandPhase::Discarding;
    const bool enabled = (s.menusEnabled || discarding) && !busy();
    // While the computer thinks a new game or an undo may stop it (a hint during the discard
    // too, but no new game then, as without the hint).
    const bool thinking = m_table.thinking() && !m_running;
    const bool newGame = (s.menusEnabled && !busy()) || (thinking && !discarding);
    const bool waiting = s.waitingForOpponent || s.wordAsked;
    const bool leave = m_table.canLeave() && !m_leaving && (busy() ? waiting : s.menusEnabled);
    // Reading the score sheet, the last trick or a hand's review starts no flow: those stay on
    // throughout.
    for (QAction* action : m_gameMenu->actions())
        if (action != m_leave && action != m_scoreSheet && action != m_lastTrickAction && action != m_reviewAction)
            action->setEnabled(enabled);
    const bool scored = !m_table.scoreSheet().hands().empty();
    m_reviewAction->setEnabled(scored);
    m_undo->setEnabled((enabled || thinking) && m_table.canUndo());
    m_claim->setEnabled(enabled && m_table.canClaim());
    m_records->setEnabled(enabled && scored);
    if (auto* newGames = m_gameMenu->findChild<QMenu*>(QStringLiteral("newGameMenu"))) {
        newGames->menuAction()->setEnabled(newGame);
        for (QAction* action : newGames->actions())
            action->setEnabled(newGame);
    }
    m_leave->setEnabled(leave);
    m_gameMenu->menuAction()->setEnabled(enabled || leave || thinking);
    m_helpMenu->menuAction()->setEnabled(enabled);
    m_minimize->setEnabled(enabled);
}

void TableWindow::leaveMatch()
{
    if (!busy()) {
        runFlow([this] { m_table.leaveMatch(); });
        return;
    }
    // Inside a flow only its wait for the peer may be left: the close makes that wait fail
    // once the question is answered.
    if (m_leaving || !(m_table.state().waitingForOpponent || m_table.state().wordAsked))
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

bool TableWindow::busy() const
{
    return m_running || m_table.busy();
}

// A flow of the table ended (it may have run to its end inside runFlow).
void TableWindow::focusHint()
{
    if (!std::exchange(m_hintFocusPending, false))
        return;
    view().handFocus().focusHint(m_table.state().hintCard);
}

void TableWindow::flowEnded()
{
    if (m_running || m_closing)
        return; // runFlow is still on the stack and finishes the work
    sync();
    focusHint();
    if (m_quitRequested)
        QCoreApplication::quit();
}

// A command of the window: the table's flows return as soon as they wait, dialogs when
// they close. Nothing it throws reaches Qt.
template <class Flow>
void TableWindow::runFlow(Flow&& flow)
{
    if (busy())
        return;
    m_running = true;
    sync();
    try {
        flow();
    } catch (const Quitting&) {
        // The window closed under the flow: the program quits with the table as it stands.
    } catch (const PeerError& e) {
        recover(e.said());
    } catch (const std::exception& e) {
        recover(Message{.what = Say::Text, .name = e.what()});
    } catch (...) {
        recover(Message{.what = Say::Text, .name = "An unexpected error stopped the game."});
    }
    m_running = false;
    sync();
    if (m_quitRequested && !busy())
        QCoreApplication::quit();
}

// A new game or an undo: the computer's thinking under way stops first, its answer unused.
template <class Flow>
void TableWindow::runOverThinking(Flow&& flow)
{
    if (!m_running)
        m_table.stopThinking();
    runFlow(std::forward<Flow>(flow));
}

// A flow broke (the connection, or a peer that broke the protocol): back to an idle table.
void TableWindow::recover(const Message& why)
{
    if (m_quitRequested)
        return;
    try {
        m_table.abandon(why);
    } catch (...) {
        // Only the message box is left to fail; the table is idle already.
    }
}

// "Cards decks": the chosen design, or the imported picture, goes on all sixteen backs; or
// another deck gives the faces.
void TableWindow::chooseBacks()
{
    if (!m_chooser)
        m_chooser = std::make_unique<CardBackChooser>(m_art, this);
    const std::optional<ChooserResult> chosen = m_chooser->run();
    if (!chosen)
        return;
    if (!chosen->faceDeck.isEmpty()) {
        m_art.preferFaceDeck(chosen->faceDeck);
        // What is remembered is what is in use: a deck that could not be read leaves the default.
        m_settings.saveFaceDeck(m_art.notice().isEmpty() ? chosen->faceDeck : QString());
        if (!m_art.notice().isEmpty())
            m_dialogs.message(m_art.notice().toStdString(), "Orvane", Icon::Error, Buttons::Ok);
        view().redrawFaces();
        return;
    }
    if (chosen->design > 0) {
        m_table.setBack(chosen->design, {});
    } else {
        // A copy of our own: the picture still shows next time, wherever the original went.
        const std::string file = m_settings.keepImportedBack(chosen->file).toStdString();
        m_table.setBack(m_table.state().backDesign, file);
        view().setImportedBack(file, chosen->picture);
    }
    m_settings.saveBack(m_table.state().backDesign, m_table.state().backFile);
    sync();
}

void TableWindow::showLastTrick()
{
    view();
    const ScoreSheet sheet = m_table.scoreSheet();
    m_lastTrick->showTrick(m_table.lastTrick(), QString::fromStdString(sheet.localName),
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
        // Where the player left it, or the default size in the middle of the screen.
        const QByteArray remembered = m_settings.windowGeometry();
        if (remembered.isEmpty() || !restoreGeometry(remembered)) {
            // Not adjustSize(): it would keep a window to two thirds of a small screen.
            resize(sizeHint());
            if (QScreen* screen = QGuiApplication::primaryScreen())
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
    if (!m_offered) {
        m_offered = true;
        // Once the table stands behind it.
        QTimer::singleShot(0, this, &TableWindow::offerSavedMatch);
    }
}

void TableWindow::offerSavedMatch()
{
    if (!m_keeper.shared().isEmpty() && !m_quitRequested) {
        std::fprintf(stderr, "%s\n", m_keeper.shared().toLocal8Bit().constData());
        runFlow([this] { m_dialogs.message(m_keeper.shared().toStdString(), "Orvane", Icon::None, Buttons::Ok); });
    }
    if (m_keeper.file().isEmpty() || m_quitRequested)
        return;
    runFlow([this] {
        const auto ask = [this](const QString& question) {
            return m_dialogs.message(question.toStdString(), "Orvane", Icon::Question, Buttons::YesNo);
        };
        const auto tell = [this](const QString& message) {
            std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
            m_dialogs.message(message.toStdString(), "Orvane", Icon::Error, Buttons::Ok);
        };
        const std::optional<SavedMatch> saved = savedMatchAtStart(m_keeper.file(), ask, tell);
        if (!saved)
            return;
        // The generator where it stood, so the Classic computer draws on as it would have; the
        // Expert thinks afresh from a seed of the same state.
        m_random = ResumableRandom(saved->random);
        const Match match = saved->match();
        m_keeper.resumed(match);
        m_lastMatchNetwork = false;
        const std::uint64_t seed = (std::uint64_t{saved->random.seed} << 32) ^ saved->random.draws;
        m_table.resume(match, ResumeTerms{saved->localName, saved->opponentName, saved->opponent, seed});
    });
}

void TableWindow::actionHeard()
{
    const TableState& s = m_table.state();
    m_lastMatchNetwork = s.network();
    const KeptTerms terms{s.mode, s.opponent, s.terms.localName, s.terms.opponentName, m_random.state(), m_table.undoUsed()};
    try {
        m_keeper.heard(m_table.match(), terms); // the record, when it changed, is kept with the settings
    } catch (...) {
        // Keeping the match must never stop the game; a file that cannot be written is told.
    }
}

void TableWindow::showStatistics()
{
    StatisticsDialog dialog(m_keeper.statistics(), [this] { m_keeper.recordReset(); }, this);
    dialog.exec();
}

void TableWindow::reviewHand(int number)
{
    if (!m_review)
        m_review = new ReviewWindow(m_art, this, &m_thinking);
    const std::vector<HandRecord>& hands = m_table.match().hands();
    // The review lists the hands played to their end; the one asked for is found among them.
    int current = -1;
    int played = 0;
    for (const HandRecord& h : hands) {
        if (!ReviewWindow::reviewable(h))
            continue;
        if (h.number == number)
            current = played;
        ++played;
    }
    const ScoreSheet sheet = m_table.scoreSheet();
    m_review->review(hands, QString::fromStdString(sheet.localName), QString::fromStdString(sheet.opponentName),
                     m_lastMatchNetwork, current);
    m_review->show();
    m_review->raise();
    m_review->activateWindow();
}

QString TableWindow::chooseRecordsFile()
{
    QFileDialog dialog(this, tr("Orvane : Save hand records"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({tr("Hand records (*.txt)"), tr("All files (*)")});
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    dialog.selectFile(QStringLiteral("orvane-hands.txt"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

// Game > "Save hand records...": every hand of the match, as plain text, where the player says.
void TableWindow::saveRecords()
{
    const Match& match = m_table.match();
    const ScoreSheet sheet = m_table.scoreSheet();
    HandRecords records;
    records.table = match.terms().table;
    records.order = match.terms().order;
    records.localName = sheet.localName;
    records.opponentName = sheet.opponentName;
    records.hands = match.hands();
    const QString file = m_chooseRecordsFile ? m_chooseRecordsFile() : chooseRecordsFile();
    if (file.isEmpty())
        return;
    QString error;
    if (!saveHandRecords(file, records, &error)) {
        m_dialogs.message(tr("The hand records could not be saved in %1: %2.")
                              .arg(QDir::toNativeSeparators(file), error)
                              .toStdString(),
                          "Orvane", Icon::Error, Buttons::Ok);
    }
}

void TableWindow::toggleFullScreen()
{
    if (isFullScreen()) {
        if (m_maximizedBeforeFullScreen)
            showMaximized();
        else
            showNormal();
    } else {
        m_maximizedBeforeFullScreen = isMaximized();
        showFullScreen();
    }
}

void TableWindow::rememberPlace()
{
    m_placeTimer.stop();
    if (m_shown && isVisible())
        m_settings.saveWindowGeometry(saveGeometry());
}

void TableWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        m_fullScreen->setChecked(isFullScreen());
        rememberPlace();
    }
}

void TableWindow::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    if (m_shown)
        m_placeTimer.start();
}

void TableWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (m_shown)
        m_placeTimer.start();
}

void TableWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    m_quitRequested = true;
    // Nothing goes on after the close: no further slide, deal, box or thought.
    m_dialogs.stop();
    m_screen.stop();
    m_thinking.stopAll();
    if (busy()) {
        // The flow under way ends at its next step; a wait for the peer ends when the
        // connection closes.
        m_connection.close();
        return;
    }
    QCoreApplication::quit();
}

} // namespace orvane
