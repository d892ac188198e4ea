// TableWindow, the table window: owns the table model and its ports, draws the model through the
// TableView, and turns menu commands, card clicks and the timer into calls of the table.
#pragma once

#include "app/help.h"
#include "app/matchkeeper.h"
#include "app/qtports.h"
#include "app/settings.h"
#include "game/ports.h"
#include "game/resumablerandom.h"
#include "game/table.h"
#include "net/connection.h"
#include "ui/cardart.h"
#include "ui/chooser.h"

#include <QMainWindow>
#include <QTimer>

#include <functional>
#include <memory>

class QAction;
class QMenu;

namespace orvane {

class AboutBox;
class LastTrickOverlay;
class ReviewWindow;
class ScoreSheetWindow;
class TableView;

class TableWindow : public QMainWindow {
    Q_OBJECT
public:
    // `port`: where a network game hosts and connects (tests use a free one). This window
    // remembers nothing between runs and keeps no match.
    explicit TableWindow(quint16 port = kDefaultPort, QWidget* parent = nullptr);
    // The player's window: starts from `settings` and writes every change back into them.
    explicit TableWindow(Settings settings, quint16 port = kDefaultPort, QWidget* parent = nullptr);
    ~TableWindow() override;

    // Start-up: the About box first; its OK brings up the table.
    void start();
    // Shows the table window, centred on the screen the first time, then offers the match
    // kept from the last run.
    void showTable();
    // "Resume the match against ... ?": Yes puts the kept match back on the table, No lets it go;
    // a file that cannot be used is set aside with a word to the player.
    void offerSavedMatch();
    // The kept match and the player's record.
    MatchKeeper& keeper() { return m_keeper; }
    // Game > "Review last hand", or the hand of that number from the score sheet.
    void reviewHand(int number = 0);
    ReviewWindow* reviewWindow() { return m_review; }
    // Where "Save hand records..." writes: the player's choice in a file dialog, unless a test
    // puts its own answer in (empty: nothing is written).
    void setRecordsFileChooser(std::function<QString()> choose) { m_chooseRecordsFile = std::move(choose); }

    Table& table() { return m_table; }
    // The cloth and its 62 card pictures are made on first use, after the About box is up.
    TableView& view();
    Settings& settings() { return m_settings; }
    CardArt& art() { return m_art; }
    QtDialogs& dialogs() { return m_dialogs; }
    // The worker the Expert and every hint think on.
    Thinking& thinking() { return m_thinking; }
    AboutBox& aboutBox() { return *m_splash; }
    ScoreSheetWindow& scoreSheet() { return *m_sheet; }
    HelpWindow& helpWindow();
    LastTrickOverlay& lastTrickOverlay()
    {
        view();
        return *m_lastTrick;
    }
    // True while a flow started by the window runs (a slide, a dialog, a wait for the peer).
    bool busy() const;
    // Brings the widgets and menus up to date with the model.
    void sync();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // A click on either trick count shows the last trick.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    // F11: full screen and back to the size it had before.
    void toggleFullScreen();
    // The window's size, place and state into the settings.
    void rememberPlace();
    void buildOpponentMenu();
    void buildLanguageMenu();
    void chooseBacks();
    void showLastTrick();
    // What the table needs and the About box does not: the cloth, the icon, the card deck.
    void prepareTable();
    // Runs a flow of the table, catching whatever it throws before it reaches Qt.
    template <class Flow>
    void runFlow(Flow&& flow);
    template <class Flow>
    void runOverThinking(Flow&& flow);
    void recover(const Message& why);
    void flowEnded();
    void focusHint();
    // "Leave the match": a flow of its own between waits, or a question inside a wait.
    void leaveMatch();
    // The menus' enabled states from the model and the flow under way.
    void updateMenus();
    // After every action of the match: the match kept, and the player's record.
    void actionHeard();
    void showStatistics();
    void saveRecords();
    QString chooseRecordsFile();

    Settings m_settings;
    MatchKeeper m_keeper;
    CardArt m_art;
    Connection m_connection;
    // Its state goes with the kept match, so the Classic computer draws on as it would have.
    ResumableRandom m_random;
    TableView* m_view = nullptr;
    // The one worker for the computer's thinking (the Expert, every hint, the review); it
    // outlives the screen, the dialogs and the review window that hand it work.
    Thinking m_thinking;
    QtScreen m_screen;
    QtDialogs m_dialogs;
    Table m_table;
    AboutBox* m_splash;
    std::unique_ptr<CardBackChooser> m_chooser; // made on first use
    ScoreSheetWindow* m_sheet;
    HelpWindow* m_help = nullptr; // made on first use
    LastTrickOverlay* m_lastTrick = nullptr; // made with the cloth
    ReviewWindow* m_review = nullptr;         // made on first use
    bool m_lastMatchNetwork = false;          // the hands to review were played over the network
    std::function<QString()> m_chooseRecordsFile;

    QMenu* m_gameMenu = nullptr;
    QMenu* m_helpMenu = nullptr;
    QAction* m_minimize = nullptr;
    QAction* m_undo = nullptr;
    QAction* m_claim = nullptr;
    QAction* m_rules = nullptr;
    QAction* m_scoreSheet = nullptr;
    QAction* m_lastTrickAction = nullptr;
    QAction* m_leave = nullptr;
    QAction* m_reviewAction = nullptr;
    QAction* m_records = nullptr;
    bool m_closing = false;
    bool m_hintFocusPending = false;
    bool m_running = false; // a command of the window's own (a dialog) is under way
    QAction* m_fullScreen = nullptr;
    bool m_maximizedBeforeFullScreen = false;
    // A move or resize is written once the window has come to rest, not at every step of a drag.
    QTimer m_placeTimer;
    bool m_leaving = false; // the leave question is up
    bool m_quitRequested = false;
    bool m_shown = false;
    bool m_prepared = false;
    bool m_offered = false; // the kept match was offered this run
};

} // namespace orvane
