// Form5, the network game dialog: connect to a host or host a match, the name box, and the
// host's scoring table and target.
#pragma once

#include "game/table.h"

#include <QDialog>

#include <array>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace orvane {

class Connection;

class NetworkDialog : public QDialog {
    Q_OBJECT

public:
    explicit NetworkDialog(Connection& connection, QWidget* parent = nullptr);

    // Shows the dialog modally until Connect or Host succeeds (Remote, Host) or Cancel closes
    // the connection (Cancelled). Writes the name box into settings.localName once the user
    // went into it (click, Tab or typing) during this opening, the target box into
    // settings.networkTarget, and on Host the table option into settings.scoreTable.
    // Connect and Host are offered whenever no connection is open.
    GameMode run(MatchSettings& settings);

    // Escape and the window system's close act as Cancel.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onConnect();
    void onHost();
    void onCancel();
    void onSpin(int value);
    void onConnectionClosed();
    // Offers Connect and Host again once no connection is open.
    void rearm();
    void copyName();
    void finish(GameMode mode);

    Connection& m_connection;
    MatchSettings* m_settings = nullptr;
    GameMode m_mode = GameMode::Cancelled;
    bool m_finished = false;
    bool m_busy = false;
    bool m_nameVisited = false;

    QLineEdit* m_name;           // Text4
    QLineEdit* m_address;        // Text1
    QPushButton* m_connect;      // Command1
    QLineEdit* m_connectStatus;  // Text2
    QPushButton* m_host;         // Command2
    QLineEdit* m_hostStatus;     // Text3
    std::array<QRadioButton*, 3> m_tables{}; // Option1..Option3
    QLineEdit* m_target;         // Text5
    QScrollBar* m_spinner;       // VScroll1
    QPushButton* m_cancel;       // Command4
};

} // namespace orvane
