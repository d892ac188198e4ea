// A network game through the real window whose peer breaks the match: the flow's exception
// stops at the window, which says so and leaves an idle table that answers again.
#include "app/mainwindow.h"
#include "modal.h"

#include <QAction>
#include <QHostAddress>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

namespace orvane {
namespace {

using testing::clickChild;
using testing::ModalWatch;

struct Breakage {
    const char* what;
    QByteArray first; // what the fake host sends before it goes; empty: it just hangs up
};

void PrintTo(const Breakage& b, std::ostream* out)
{
    *out << b.what;
}

class BrokenHost : public ::testing::TestWithParam<Breakage> {};

TEST_P(BrokenHost, MatchEndsWithAMessageAndAnIdleTable)
{
    QTcpServer host;
    ASSERT_TRUE(host.listen(QHostAddress::LocalHost, 0));
    QObject::connect(&host, &QTcpServer::newConnection, [&host] {
        QTcpSocket* peer = host.nextPendingConnection();
        const QByteArray first = GetParam().first;
        if (!first.isEmpty()) {
            peer->write(first);
            peer->flush();
        } else {
            peer->disconnectFromHost();
        }
    });

    TableWindow form(host.serverPort());
    form.showTable();
    std::unique_ptr<ModalWatch> error;
    QString shown;
    ModalWatch connect("networkDialog", [&](QWidget* w) {
        w->findChild<QLineEdit*>("addressEdit")->setText("127.0.0.1");
        // The error box comes up after this dialog has closed, inside the same flow.
        error = std::make_unique<ModalWatch>("QMessageBox", [&shown](QWidget* box) {
            auto* message = qobject_cast<QMessageBox*>(box);
            EXPECT_EQ(message->windowTitle(), "Orvane");
            EXPECT_EQ(message->icon(), QMessageBox::Critical);
            shown = message->text();
            message->button(QMessageBox::Ok)->click();
        });
        clickChild(w, "connectButton");
    });
    form.findChild<QAction*>("playNetworkAction")->trigger();

    ASSERT_NE(error, nullptr);
    EXPECT_TRUE(error->done());
    EXPECT_FALSE(shown.isEmpty()) << GetParam().what;
    const TableState& s = form.table().state();
    EXPECT_EQ(s.mode, GameMode::None);
    EXPECT_TRUE(s.menusEnabled);
    EXPECT_FALSE(form.busy());
    EXPECT_TRUE(form.findChild<QMenu*>("gameMenu")->menuAction()->isEnabled());
    for (const Picture& p : s.faces)
        EXPECT_FALSE(p.visible);
}

// An honest deal, all of it written at once, followed by `name` where the host's name goes.
QByteArray dealThenName(const QByteArray& name)
{
    QByteArray bytes("1\0\0", 3);
    for (int code = 101; code < 127; ++code)
        bytes += QByteArray::number(code);
    return bytes + name;
}

INSTANTIATE_TEST_SUITE_P(Peer, BrokenHost,
                         ::testing::Values(Breakage{"HangsUp", {}},
                                           Breakage{"SendsATableThatDoesNotExist", QByteArray("9\0\0", 3)},
                                           Breakage{"SendsACardOutOfThePack", QByteArray("1\0\0" "999", 6)},
                                           Breakage{"DealsACardTwice", QByteArray("1\0\0" "101" "101", 9)},
                                           // 100 bytes make the name; the rest is read as the target.
                                           Breakage{"SendsANameOf300Bytes", dealThenName(QByteArray(300, 'x'))}),
                         [](const ::testing::TestParamInfo<Breakage>& p) { return std::string(p.param.what); });

// A host that deals its table number and then says nothing more, with the connection up.
class SilentHost : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_host.listen(QHostAddress::LocalHost, 0));
        QObject::connect(&m_host, &QTcpServer::newConnection, [this] {
            m_peer = m_host.nextPendingConnection();
            m_peer->write(QByteArray("1\0\0", 3));
            m_peer->flush();
        });
    }

    quint16 port() const { return m_host.serverPort(); }
    bool peerConnected() const { return m_peer && m_peer->state() == QAbstractSocket::ConnectedState; }

    // "Play in network", connecting to this host; returns when the flow ends.
    static void playInNetwork(TableWindow& form)
    {
        ModalWatch connect("networkDialog", [](QWidget* w) {
            w->findChild<QLineEdit*>("addressEdit")->setText("127.0.0.1");
            clickChild(w, "connectButton");
        });
        form.findChild<QAction*>("playNetworkAction")->trigger();
        // The flow waits for the host from the event loop, until it ends.
        EXPECT_TRUE(QTest::qWaitFor([&form] { return !form.busy(); }, 60'000));
    }

private:
    QTcpServer m_host;
    QPointer<QTcpSocket> m_peer;
};

// Escape asks; No waits on, Yes closes the socket and leaves an idle table without a box;
// the network dialog then offers Connect and Host again.
TEST_F(SilentHost, EscapeDuringTheWaitLeavesTheMatch)
{
    TableWindow form(port());
    form.showTable();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    auto* leave = form.findChild<QAction*>("leaveMatchAction");
    auto* game = form.findChild<QMenu*>("gameMenu");
    ASSERT_NE(leave, nullptr);

    std::vector<QString> asked;
    bool waitedOn = false;
    bool menusDuringWait = false;
    std::unique_ptr<ModalWatch> no;
    std::unique_ptr<ModalWatch> yes;
    QTimer escape;
    int presses = 0;
    QObject::connect(&escape, &QTimer::timeout, [&] {
        if (!form.table().state().waitingForOpponent || QApplication::activeModalWidget())
            return;
        // The window gets the keys once it is active again after the dialog.
        if (QApplication::activeWindow() != &form) {
            form.activateWindow();
            return;
        }
        if (presses == 0) {
            menusDuringWait = leave->isEnabled() && game->menuAction()->isEnabled()
                && !form.findChild<QAction*>("cardBacksAction")->isEnabled()
                && !form.findChild<QAction*>("exitAction")->isEnabled();
            no = std::make_unique<ModalWatch>("QMessageBox", [&](QWidget* w) {
                auto* box = qobject_cast<QMessageBox*>(w);
                asked.push_back(box->text());
                box->button(QMessageBox::No)->click();
            });
        } else if (presses == 1) {
            waitedOn = peerConnected();
            yes = std::make_unique<ModalWatch>("QMessageBox", [&](QWidget* w) {
                auto* box = qobject_cast<QMessageBox*>(w);
                asked.push_back(box->text());
                EXPECT_EQ(box->icon(), QMessageBox::Question);
                box->button(QMessageBox::Yes)->click();
            });
        } else {
            return;
        }
        ++presses;
        QTest::keyClick(&form, Qt::Key_Escape);
    });
    escape.start(100);
    playInNetwork(form);
    escape.stop();

    EXPECT_TRUE(menusDuringWait);
    EXPECT_TRUE(waitedOn) << "No goes on waiting";
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0], "Leave the match with the other player ?");
    EXPECT_EQ(asked[1], asked[0]);
    // No box after leaving: nothing else is modal now.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    const TableState& s = form.table().state();
    EXPECT_EQ(s.mode, GameMode::None);
    EXPECT_TRUE(s.menusEnabled);
    EXPECT_FALSE(form.busy());
    EXPECT_FALSE(leave->isEnabled());
    EXPECT_TRUE(game->menuAction()->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !peerConnected(); }, 5000)) << "the socket is closed";

    bool offered = false;
    ModalWatch again("networkDialog", [&](QWidget* w) {
        offered = w->findChild<QPushButton*>("connectButton")->isEnabled() && w->findChild<QPushButton*>("hostButton")->isEnabled();
        clickChild(w, "cancelButton");
    });
    form.findChild<QAction*>("playNetworkAction")->trigger();
    EXPECT_TRUE(offered);
}

// Closing the window while it waits for the host hangs up, which is how the host learns the
// match is lost; this side quits without a box.
TEST_F(SilentHost, ClosingTheWindowDuringTheWaitHangsUpWithoutABox)
{
    TableWindow form(port());
    form.showTable();
    bool closed = false;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (closed || !form.table().state().waitingForOpponent || QApplication::activeModalWidget())
            return;
        closed = true;
        form.close();
    });
    closer.start(20);
    ModalWatch box("QMessageBox", [](QWidget* w) { qobject_cast<QDialog*>(w)->done(QDialog::Rejected); });
    box.forbidden();
    playInNetwork(form);
    closer.stop();

    EXPECT_TRUE(closed);
    EXPECT_FALSE(box.done());
    EXPECT_FALSE(form.busy());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !peerConnected(); }, 5000)) << "the host sees the connection go";
}

} // namespace
} // namespace orvane
