// TableWindow, the table window: owns the table model and its ports, draws the model through the
// TableView, and turns menu commands, card clicks and the timer into calls of the table.
#pragma once

#include "app/help.h"
#include "app/qtports.h"
#include "game/ports.h"
#include "game/table.h"
#include "net/connection.h"
#include "ui/cardart.h"
#include "ui/chooser.h"

#include <QMainWindow>

class QAction;
class QMenu;

namespace orvane {

class AboutBox;
class TableView;

class TableWindow : public QMainWindow {
    Q_OBJECT
public:
    // `port`: where a network game hosts and connects (tests use a free one).
    explicit TableWindow(quint16 port = kDefaultPort, QWidget* parent = nullptr);
    ~TableWindow() override;

    // Start-up: the About box first; its OK brings up the table.
    void start();
    // Shows the table window, centred on the screen the first time.
    void showTable();

    Table& table() { return m_table; }
    TableView& view() { return *m_view; }
    QtDialogs& dialogs() { return m_dialogs; }
    AboutBox& aboutBox() { return *m_splash; }
    // True while a flow started by the window runs (a slide, a dialog, a wait for the peer).
    bool busy() const { return m_busy; }
    // Brings the widgets and menus up to date with the model.
    void sync();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void chooseBacks();
    // Runs a flow of the table, catching whatever it throws before it reaches Qt.
    template <class Flow>
    void runFlow(Flow&& flow);
    void recover(const char* why);
    // "Leave the match": a flow of its own between waits, or a question inside a wait.
    void leaveMatch();
    // The menus' enabled states from the model and the flow under way.
    void updateMenus();

    CardArt m_art;
    Connection m_connection;
    SeededRandom m_random;
    TableView* m_view;
    QtScreen m_screen;
    QtDialogs m_dialogs;
    Table m_table;
    AboutBox* m_splash;
    CardBackChooser m_chooser;
    HelpPage m_help;

    QMenu* m_gameMenu = nullptr;
    QMenu* m_helpMenu = nullptr;
    QAction* m_minimize = nullptr;
    QAction* m_rules = nullptr;
    QAction* m_leave = nullptr;
    bool m_busy = false;
    bool m_leaving = false; // the leave question is up
    bool m_quitRequested = false;
    bool m_shown = false;
};

} // namespace orvane
