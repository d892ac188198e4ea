// The network game dialog: connect to a host or host a match, the name box, and the
// host's scoring table and target.
#pragma once

#include "game/table.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace orvane {

class Connection;
class RouterPort;

class NetworkDialog : public QDialog {
    Q_OBJECT

public:
    explicit NetworkDialog(Connection& connection, QWidget* parent = nullptr);
    ~NetworkDialog() override;

    // Shows the dialog modally until Connect or Host succeeds (Remote, Host) or Cancel closes
    // the connection (Cancelled). Writes the name box into settings.localName once the user
    // went into it (click, Tab or typing) during this opening, the target box into
    // settings.networkTarget, and on Host the table option into settings.scoreTable.
    // Connect and Host are offered whenever no connection is open.
    GameMode run(MatchSettings& settings);

    // The address and name of the last run of the program, put in their boxes (an empty one
    // leaves its box as it is); and what the boxes hold now, to remember for the next run.
    void setRemembered(const QString& address, const QString& name);
    QString address() const;
    QString name() const;
    // The hosting port and the router check box, remembered the same way (a port of 0 leaves
    // the box as it is).
    void setRememberedHosting(quint16 port, bool openRouter);
    quint16 hostPort() const;
    bool openRouter() const;

    // Escape and the window system's close act as Cancel.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Detached onConnect();
    Detached onHost();
    void onCancel();
    void onSpin(int value);
    void onConnectionClosed();
    // Offers Connect and Host again once no connection is open.
    void rearm();
    void copyName();
    // While Host waits, the dialog grows to show the addresses to give the other player.
    void showAddresses(bool on);
    void copyAddress();
    void finish(GameMode mode);
    void showRouter();
    void layOutHosting();

    Connection& m_connection;
    // Where Connect knocks when the address names no port.
    quint16 m_knockPort;
    MatchSettings* m_settings = nullptr;
    GameMode m_mode = GameMode::Cancelled;
    bool m_finished = false;
    bool m_busy = false;
    bool m_nameVisited = false;
    bool m_hosting = false;

    QLineEdit* m_name;
    QLineEdit* m_address;
    QPushButton* m_connect;
    QLineEdit* m_connectStatus;
    QPushButton* m_host;
    QLineEdit* m_hostStatus;
    std::array<QRadioButton*, 3> m_tables{};
    QLineEdit* m_target;
    QScrollBar* m_spinner;
    QPushButton* m_cancel;
    QLabel* m_addressesLabel;
    QListWidget* m_addresses;
    QLineEdit* m_hostPort;
    QCheckBox* m_openRouter;
    QLabel* m_routerStatus;
    RouterPort* m_router;
};

} // namespace orvane
