// The bid dialog of a network game, through the real window over loopback: the window answers
// while it stands, the host leaving ends it at once with the words of any other wait, and H
// says that hints are for games against the computer.
#include "app/lasttrickoverlay.h"
#include "app/mainwindow.h"
#include "app/scoresheetwindow.h"
#include "modal.h"

#include <QAction>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace orvane {
namespace {

using testing::clickChild;
using testing::ModalWatch;

QByteArray padded(const QByteArray& text, int length)
{
    return text + QByteArray(length - static_cast<int>(text.size()), '\0');
}

// A host that deals an honest hand, names itself, sets the target and passes: the remote
// player must then bid.
class PassingHost : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_host.listen(QHostAddress::LocalHost, 0));
        QObject::connect(&m_host, &QTcpServer::newConnection, [this] {
            m_peer = m_host.nextPendingConnection();
            QByteArray bytes = padded("1", 3);
            for (int code = 101; code < 127; ++code)
                bytes += QByteArray::number(code);
            bytes += padded("Host", 100) + padded("500", 4) + padded("0", 3) + padded("0", 3);
            m_peer->write(bytes);
            m_peer->flush();
        });
    }

    void connectTo(TableWindow& form)
    {
        ModalWatch connect("networkDialog", [](QWidget* w) {
            w->findChild<QLineEdit*>("addressEdit")->setText("127.0.0.1");
            clickChild(w, "connectButton");
        });
        form.findChild<QAction*>("playNetworkAction")->trigger();
        ASSERT_TRUE(QTest::qWaitFor([&connect] { return connect.done(); }, testing::kModalTimeoutMs));
    }

    QTcpServer m_host;
    QPointer<QTcpSocket> m_peer;
};

// While the dialog stands, F1, Ctrl+S and L answer; the host then goes, and within two
// seconds the dialog is gone and the loss is told as at any other wait.
TEST_F(PassingHost, LeavingDuringTheBidDialogIsToldAtOnce)
{
    TableWindow form(m_host.serverPort());
    form.showTable();
    QElapsedTimer clock;
    QString told;
    qint64 toldAfterMs = -1;
    std::unique_ptr<ModalWatch> box;
    bool answered = false;
    ModalWatch bid("bidDialog", [&](QWidget* w) {
        ASSERT_TRUE(testing::activeForKeys(w));
        EXPECT_FALSE(w->findChild<QPushButton*>("passButton")->isEnabled());
        // No trick yet: L shows nothing, but the key reaches the window all the same.
        QTest::keyClick(w->focusWidget(), Qt::Key_L);
        QTest::keyClick(w->focusWidget(), Qt::Key_S, Qt::ControlModifier);
        EXPECT_TRUE(form.scoreSheet().isVisible());
        QTest::keyClick(w->focusWidget(), Qt::Key_F1);
        EXPECT_TRUE(form.helpWindow().isVisible());
        answered = true;
        box = std::make_unique<ModalWatch>("QMessageBox", [&, dialog = QPointer<QWidget>(w)](QWidget* b) {
            toldAfterMs = clock.elapsed();
            told = qobject_cast<QMessageBox*>(b)->text();
            EXPECT_TRUE(dialog && !dialog->isVisible()) << "the bid dialog is gone before the box";
            qobject_cast<QMessageBox*>(b)->button(QMessageBox::Ok)->click();
        });
        clock.start();
        m_peer->disconnectFromHost();
    });
    connectTo(form);
    ASSERT_TRUE(QTest::qWaitFor([&bid] { return bid.done(); }, testing::kModalTimeoutMs));
    ASSERT_TRUE(answered);
    ASSERT_TRUE(QTest::qWaitFor([&box] { return box && box->done(); }, testing::kModalTimeoutMs));
    EXPECT_GE(toldAfterMs, 0);
    EXPECT_LT(toldAfterMs, 2000);
    EXPECT_TRUE(told.startsWith("The connection to the other player was lost.")) << told.toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&form] { return !form.busy(); }, testing::kModalTimeoutMs));
    EXPECT_EQ(form.table().state().mode, GameMode::None);
    EXPECT_FALSE(form.table().state().wordAsked);
}

// Escape ("Leave the match") from the dialog asks, and Yes leaves without a box.
TEST_F(PassingHost, LeavingFromTheBidDialog)
{
    TableWindow form(m_host.serverPort());
    form.showTable();
    std::unique_ptr<ModalWatch> question;
    QString asked;
    ModalWatch bid("bidDialog", [&](QWidget* w) {
        ASSERT_TRUE(testing::activeForKeys(w));
        EXPECT_TRUE(form.findChild<QAction*>("leaveMatchAction")->isEnabled());
        question = std::make_unique<ModalWatch>("QMessageBox", [&](QWidget* b) {
            auto* box = qobject_cast<QMessageBox*>(b);
            asked = box->text();
            box->button(QMessageBox::Yes)->click();
        });
        QTest::keyClick(w->focusWidget(), Qt::Key_Escape);
    });
    connectTo(form);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bid.done() && question && question->done(); }, testing::kModalTimeoutMs));
    ASSERT_TRUE(QTest::qWaitFor([&form] { return !form.busy(); }, testing::kModalTimeoutMs));
    EXPECT_EQ(asked, "Leave the match with Host ?");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(form.table().state().mode, GameMode::None);
}

// H in a network game says so on the status line.
TEST_F(PassingHost, HintSaysItIsForGamesAgainstTheComputer)
{
    TableWindow form(m_host.serverPort());
    form.showTable();
    ModalWatch bid("bidDialog", [this](QWidget* w) {
        clickChild(w, "bidButton");
        // The host acknowledges the word.
        m_peer->write(padded("oki", 3));
        m_peer->flush();
    });
    connectTo(form);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bid.done() && !form.busy(); }, testing::kModalTimeoutMs));
    // The player holds the contract and marks the discard: the window answers H.
    ASSERT_EQ(form.table().cardsToDiscard(), 6);
    form.findChild<QAction*>("hintAction")->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&form] { return !form.busy(); }, testing::kModalTimeoutMs));
    EXPECT_EQ(form.table().state().status.caption, "Hints are for games against the computer.");
}

} // namespace
} // namespace orvane
