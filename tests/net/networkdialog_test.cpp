// The network dialog driven with clicks and keys: failed and successful Connect, Host with
// Cancel while waiting, a taken port, re-opening after a match, the name box and the spinner.
#include "net/addresses.h"
#include "net/await.h"
#include "net/connection.h"
#include "net/endpoint.h"
#include "net/free_ports.h"
#include "net/networkdialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTcpServer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace orvane {
namespace {

// The watchdog starts before the script does, so a wait inside a script that uses up this whole
// time is overtaken by it and finds the dialog already rejected.
constexpr int kWatchdogMs = 5000;

using testing::closedPort;

// Each test gets a fresh fixture, so settings start from their defaults. A test calls make()
// first, because the helpers dereference dialog, then gives run() a script. The script acts while
// the dialog is open and copies what it saw into locals, which the test checks after run() has
// returned.
class NetDialog : public ::testing::Test {
protected:
    // Looks a control up by object name and type together, so a right name with the wrong W also
    // finds nothing. EXPECT_NE does not stop the test, and the callers dereference the result. The
    // QWidget default lets enabled() ask about a control of another kind.
    template <typename W = QWidget>
    W* control(const char* name)
    {
        auto* w = dialog->findChild<W*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // The click is handled before this returns. For hostButton that means it returns only when the
    // wait for a peer is over, so whatever must happen during the wait has to be scheduled before
    // the click.
    void click(const char* name) { QTest::mouseClick(control<QPushButton>(name), Qt::LeftButton); }
    bool enabled(const char* name) { return control(name)->isEnabled(); }
    QString text(const char* name) { return control<QLineEdit>(name)->text(); }

    // Runs the dialog with `script` started from its event loop; a dialog still open after
    // the watchdog's time is cancelled and the test fails.
    GameMode run(const std::function<void()>& script)
    {
        bool hung = false;
        // Posted before the blocking run() below, a zero timer fires once the dialog's event loop
        // turns, so the script finds the dialog open.
        QTimer::singleShot(0, dialog.get(), script);
        QTimer watchdog;
        watchdog.setSingleShot(true);
        // Capturing hung by reference is sound because watchdog is declared after it and destroyed
        // first, which also ends this connection.
        QObject::connect(&watchdog, &QTimer::timeout, [this, &hung] {
            hung = true;
            dialog->reject();
        });
        // Started ahead of run(), which returns only when the dialog has closed. The timer also
        // fires in loops nested inside that one, such as the wait after Host.
        watchdog.start(kWatchdogMs);
        const GameMode mode = dialog->run(settings);
        EXPECT_FALSE(hung) << "the dialog did not close by itself";
        return mode;
    }

    // Port 0 lets the system choose a free port when the connection listens, and listeningPort()
    // then tells which. Otherwise this is the port Connect uses when the address box names none.
    void make(quint16 port)
    {
        connection = std::make_unique<Connection>(port);
        dialog = std::make_unique<NetworkDialog>(*connection);
    }

    // Filled by run(), also when the dialog is cancelled, and kept between several runs of one
    // test.
    MatchSettings settings;
    // Declared before dialog because members are destroyed in reverse order: the dialog, built on
    // this connection, goes first.
    std::unique_ptr<Connection> connection;
    std::unique_ptr<NetworkDialog> dialog;
};

TEST_F(NetDialog, FailedConnectSaysSoAndLeavesEverythingUsable)
{
    // Nothing listens on this port, so the attempt ends in a refusal.
    make(closedPort());
    bool hostUsable = false;
    bool connectUsable = false;
    QString status;
    const GameMode mode = run([&] {
        // The spaces around the address must be ignored: the expected text is the one for a failed
        // connection, not a complaint about the address.
        control<QLineEdit>("addressEdit")->setText("  127.0.0.1 ");
        click("connectButton");
        // The attempt goes on while the dialog answers: wait for its word.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !text("connectStatus").isEmpty(); }, kWatchdogMs));
        status = text("connectStatus");
        hostUsable = enabled("hostButton");
        connectUsable = enabled("connectButton");
        click("cancelButton");
    });
    EXPECT_EQ(mode, GameMode::Cancelled);
    EXPECT_EQ(status, "Connection error !");
    EXPECT_TRUE(hostUsable);
    EXPECT_TRUE(connectUsable);
    EXPECT_EQ(settings.localName, "You") << "the name box was never visited";
}

TEST_F(NetDialog, HostThenCancelWhileWaitingClosesTheListener)
{
    make(0);
    QString status;
    bool optionsLocked = false;
    quint16 port = 0;
    const GameMode mode = run([&] {
        control<QRadioButton>("originalTable")->setChecked(true);
        // Scheduled before the Host click because that click does not return while the dialog
        // waits. The timer runs inside the waiting loop and sees the locked controls and the live
        // port.
        QTimer::singleShot(100, dialog.get(), [&] {
            status = text("hostStatus");
            port = connection->listeningPort();
            optionsLocked = !enabled("traditionalTable") && !enabled("originalTable") && !enabled("reversedTable")
                && !enabled("connectButton") && !enabled("hostButton") && !enabled("addressEdit");
            QTest::keyClick(dialog.get(), Qt::Key_Escape); // Escape is Cancel
        });
        click("hostButton"); // waits for a peer until the Escape above
    });
    EXPECT_EQ(mode, GameMode::Cancelled);
    EXPECT_EQ(status, "Waiting for a connection...");
    EXPECT_TRUE(optionsLocked);
    EXPECT_NE(port, 0);
    // The original table is "2", the traditional "1" and the reversed "3". The choice is stored by
    // the Host click, so it stays although the wait was cancelled.
    EXPECT_EQ(settings.scoreTable, "2");
    EXPECT_EQ(connection->listeningPort(), 0);
    // A reported port of 0 could be mere bookkeeping, so a real connection to the old port is
    // tried and must fail. The temporary Connection lives until the end of the full expression,
    // hence through the await.
    EXPECT_FALSE(testing::await(Connection(port).connectTo("127.0.0.1"))) << "still listening after Cancel";

    // Nothing is open, so the next opening offers both ways again.
    bool offered = false;
    run([&] {
        offered = enabled("connectButton") && enabled("hostButton") && enabled("traditionalTable") && enabled("addressEdit")
            && text("hostStatus").isEmpty();
        click("cancelButton");
    });
    EXPECT_TRUE(offered);
}

TEST_F(NetDialog, HostingAMatchThenReopeningItOffersOnlyCancel)
{
    make(0);
    // Declared outside the script so that the guest's end stays open after the first run. The
    // later checks need a live match to close.
    std::unique_ptr<Connection> guest;
    const GameMode mode = run([&] {
        control<QRadioButton>("reversedTable")->setChecked(true);
        // The port was given as 0, so its real number exists only once Host listens, and the guest
        // must read it from within the wait. The guest's arrival closes the dialog, with no
        // further click.
        QTimer::singleShot(50, dialog.get(), [&] {
            guest = std::make_unique<Connection>(connection->listeningPort());
            EXPECT_TRUE(testing::await(guest->connectTo("127.0.0.1")));
        });
        click("hostButton");
    });
    ASSERT_EQ(mode, GameMode::Host);
    EXPECT_EQ(settings.scoreTable, "3");
    EXPECT_EQ(text("hostStatus"), "Connecté!");
    EXPECT_FALSE(control("connectStatus")->isVisible());
    ASSERT_TRUE(connection->isOpen());

    bool locked = false;
    // Opened on a connection that is still open, the dialog offers no second match. Its Cancel
    // then ends the match as well as the dialog.
    EXPECT_EQ(run([&] {
        locked = !enabled("connectButton") && !enabled("hostButton");
        click("cancelButton");
    }), GameMode::Cancelled);
    EXPECT_TRUE(locked);
    EXPECT_FALSE(connection->isOpen()) << "Cancel must close the match's connection";
    // The guest learns of the close as an exception from its pending receive, not as an empty
    // message.
    EXPECT_THROW(testing::await(guest->receive()), PeerError);

    bool offered = false;
    run([&] {
        offered = enabled("connectButton") && enabled("hostButton") && enabled("reversedTable") && control("connectStatus")->isVisible();
        click("cancelButton");
    });
    EXPECT_TRUE(offered);
}

TEST_F(NetDialog, ConnectingThenLosingThePeerOffersConnectAndHostAgain)
{
    // The host here is a bare Connection without a dialog. It must listen before make(), which
    // takes its port so that the untouched address box leads to it.
    Connection host(0);
    ASSERT_TRUE(host.listen());
    make(host.listeningPort());
    // No Cancel click is needed: a successful connection closes the dialog by itself and gives
    // Remote.
    EXPECT_EQ(run([&] { click("connectButton"); }), GameMode::Remote);
    EXPECT_EQ(text("connectStatus"), "Connecté!");
    // The host takes its peer before closing, so that the close below ends an established
    // connection.
    ASSERT_TRUE(testing::await(host.waitForPeer()));

    host.close();
    // The loss arrives through the event loop. Opened before that, the dialog would still find the
    // connection open and offer only Cancel.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !connection->isOpen(); }, kWatchdogMs));
    bool offered = false;
    QString status;
    run([&] {
        offered = enabled("connectButton") && enabled("hostButton");
        status = text("connectStatus");
        click("cancelButton");
    });
    EXPECT_TRUE(offered);
    EXPECT_TRUE(status.isEmpty()) << "a lost connection still shown as connected";
}

TEST_F(NetDialog, ATakenPortLeavesOnlyCancel)
{
    // Keeps the port occupied until the test ends, so the dialog's own listen on it must fail.
    QTcpServer squatter;
    ASSERT_TRUE(squatter.listen(QHostAddress::Any, 0));
    make(squatter.serverPort());
    QString status;
    bool onlyCancel = false;
    EXPECT_EQ(run([&] {
        // With no listener there is nothing to wait for, so this click returns at once and the
        // status can be read on the next line without a timer.
        click("hostButton");
        status = text("hostStatus");
        onlyCancel = !enabled("connectButton") && !enabled("hostButton") && !enabled("traditionalTable") && enabled("cancelButton");
        click("cancelButton");
    }), GameMode::Cancelled);
    EXPECT_EQ(status, "Can't create a game !");
    EXPECT_TRUE(onlyCancel);
    EXPECT_EQ(settings.scoreTable, "1") << "the table is chosen even when the listen fails";
}

TEST_F(NetDialog, TheNameBoxIsCopiedOnceVisitedEvenWhenEmpty)
{
    make(closedPort());
    run([&] {
        QTest::keyClicks(control("nameEdit"), "Zo");
        // The accented letter goes as a single key event that carries its own text. The bytes C3
        // A9 are the UTF-8 form of U+00E9, the same two bytes the expected name ends with.
        QTest::sendKeyEvent(QTest::Click, control("nameEdit"), Qt::Key_Eacute, QString::fromUtf8("\xC3\xA9"), Qt::NoModifier);
        click("cancelButton");
    });
    EXPECT_EQ(settings.localName, "Zo\xC3\xA9");

    // Stands for a name changed outside the dialog. The box still holds the text typed earlier,
    // and an opening in which it is not touched must not write that text back.
    settings.localName = "Set elsewhere";
    run([&] { click("cancelButton"); });
    EXPECT_EQ(settings.localName, "Set elsewhere") << "a box left alone changes nothing";

    run([&] {
        auto* name = control<QLineEdit>("nameEdit");
        // Emptying the box is an edit too, so the empty name must be copied instead of being taken
        // for an untouched box.
        name->selectAll();
        QTest::keyClick(name, Qt::Key_Backspace);
        click("cancelButton");
    });
    EXPECT_EQ(settings.localName, "");
}

TEST_F(NetDialog, TheSpinnerStepsByTenWithinItsBounds)
{
    make(0);
    // Actions on the bar work without an open dialog, so the steps are tried before run(), which
    // then only carries the result into settings.
    auto* spinner = control<QScrollBar>("targetSpinner");
    struct Step {
        QAbstractSlider::SliderAction action;
        int presses;
        const char* expected;
    };
    // The rows build on each other from the initial 500: one step up gives 510, two down 490, and
    // 51 up add 510 to reach exactly 1000. From there 90 down take off 900 and reach 100, and
    // three up give 130. The single presses at 1000 and 100 show that a step past a bound is
    // dropped.
    const Step steps[] = {
        {QAbstractSlider::SliderSingleStepSub, 1, "510"},  // the upper arrow raises
        {QAbstractSlider::SliderSingleStepAdd, 2, "490"},  // the lower arrow lowers
        {QAbstractSlider::SliderSingleStepSub, 51, "1000"},
        {QAbstractSlider::SliderSingleStepSub, 1, "1000"}, // 1000 stays 1000
        {QAbstractSlider::SliderSingleStepAdd, 90, "100"},
        {QAbstractSlider::SliderSingleStepAdd, 1, "100"},  // 100 stays 100
        {QAbstractSlider::SliderSingleStepSub, 3, "130"},
    };
    for (const Step& s : steps) {
        for (int i = 0; i < s.presses; ++i)
            spinner->triggerAction(s.action);
        EXPECT_EQ(text("targetEdit"), s.expected);
        // The bar serves only as a pair of arrows. Back in the middle after a press, it has room
        // to move either way next time, while the number itself lives in targetEdit.
        EXPECT_EQ(spinner->value(), 2) << "the bar goes back to the middle";
    }
    run([&] { click("cancelButton"); });
    // The target is stored even though the dialog was cancelled.
    EXPECT_EQ(settings.networkTarget, "130");
}

TEST_F(NetDialog, ControlsCarryTheirNamesAndTexts)
{
    // The dialog is not opened here, so these are the values its construction gives.
    make(0);
    EXPECT_EQ(dialog->objectName(), "networkDialog");
    EXPECT_EQ(dialog->windowTitle(), "Orvane : Play in network");
    EXPECT_EQ(text("addressEdit"), "127.0.0.1");
    EXPECT_EQ(text("targetEdit"), "500");
    EXPECT_TRUE(control<QRadioButton>("traditionalTable")->isChecked());
    EXPECT_EQ(control<QPushButton>("connectButton")->text(), "&Connect"); // shown "Connect", Alt+C
    EXPECT_EQ(control<QPushButton>("hostButton")->text(), "&Host");
    EXPECT_EQ(control<QPushButton>("cancelButton")->text(), "Cancel");
    EXPECT_EQ(control("nameEdit")->geometry(), QRect(6, 17, 179, 19)); // twips over 15
}


// While Host waits, the dialog lists the addresses to give the other player, one a row, the
// current one copied with Ctrl+C; the existing controls keep their texts. They go when the
// wait ends.
TEST_F(NetDialog, HostWaitingShowsThisMachinesAddresses)
{
    make(0);
    QStringList shown;
    QString copied;
    bool visible = false;
    QString hostButton;
    // Taken before the first opening, to show that the list makes the window taller and that the
    // height returns afterwards.
    const QSize before = dialog->size();
    QSize during;
    run([&] {
        QTimer::singleShot(100, dialog.get(), [&] {
            auto* list = control<QListWidget>("addressesList");
            visible = list->isVisible() && control("addressesLabel")->isVisible();
            for (int i = 0; i < list->count(); ++i)
                shown.append(list->item(i)->text());
            list->setFocus();
            // The last row is chosen so that the copy has to follow the current row and not just
            // take the first.
            list->setCurrentRow(list->count() - 1);
            QTest::keySequence(list, QKeySequence::Copy);
            copied = QApplication::clipboard()->text();
            hostButton = control<QPushButton>("hostButton")->text();
            during = dialog->size();
            click("cancelButton");
        });
        click("hostButton");
    });
    EXPECT_TRUE(visible);
    // The expected list is worked out anew here, so it must be the same as the one the dialog made
    // a moment earlier.
    EXPECT_EQ(shown, describedAddresses());
    ASSERT_FALSE(shown.isEmpty());
    // The loopback address is of no use to another computer, so it may appear only if the row
    // saying so is in the list.
    EXPECT_TRUE(shown.contains(kThisMachineOnly) || !shown.join(' ').contains("127.0.0.1"));
    EXPECT_EQ(copied, shown.last().section(' ', 0, 0));
    EXPECT_EQ(hostButton, "&Host"); // its caption as before, with its mnemonic
    EXPECT_GT(during.height(), before.height());
    // The window system hears of the new size in its own time on a busy machine.
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog->size() == before; })) << dialog->size().height();
    EXPECT_FALSE(control("addressesList")->isVisible());
}

// The connect box takes a port after the address; what it cannot read is named, and a host
// that does not answer is still "Connection error !". The host's port box chooses the port.
TEST_F(NetDialog, AddressesWithPortsAndWhatIsWrongWithThem)
{
    make(closedPort());
    // Typed as part of the address, so the last two cases go through the port after the colon and
    // not the one given to make().
    const quint16 refused = closedPort();
    const struct {
        QString typed;
        QString says;
    } cases[] = {
        {"127.0.0.1:99999", "Bad port: use 1 to 65535."},
        {"300.1.1.1", "Not an IPv4 address: 300.1.1.1"},
        {"", "Type the host's address."},
        {QStringLiteral("127.0.0.1:%1").arg(refused), "Connection error !"},
        {QStringLiteral("[::1]:%1").arg(refused), "Connection error !"},
    };
    // One dialog serves all the cases. The wait ends at the first non-empty status, so a message
    // left from the case before would be read in place of the new one.
    for (const auto& c : cases) {
        QString status;
        bool usable = false;
        run([&] {
            control<QLineEdit>("addressEdit")->setText(c.typed);
            click("connectButton");
            EXPECT_TRUE(QTest::qWaitFor([&] { return !text("connectStatus").isEmpty(); }, kWatchdogMs));
            status = text("connectStatus");
            usable = enabled("connectButton") && enabled("hostButton");
            click("cancelButton");
        });
        EXPECT_EQ(status, c.says) << c.typed.toStdString();
        EXPECT_TRUE(usable) << c.typed.toStdString();
    }

    // A host on a port of its own, typed as "127.0.0.1:PORT" on the other side.
    const quint16 chosen = closedPort();
    // Built with the default port, so the guest can join only if the port passed to connectTo() is
    // used instead.
    Connection guest(kDefaultPort);
    bool joined = false;
    const GameMode mode = run([&] {
        control<QLineEdit>("hostPortEdit")->setText(QString::number(chosen));
        QTimer::singleShot(0, dialog.get(), [&] {
            // The timer is queued before the Host click, so the script waits for the listener
            // instead of assuming that it is already there.
            EXPECT_TRUE(QTest::qWaitFor([&] { return connection->listeningPort() != 0; }, kWatchdogMs));
            EXPECT_EQ(connection->listeningPort(), chosen);
            // Goes through the same kind of text a player would type. The endpoint is dereferenced
            // unchecked because this text is well formed.
            const EndpointReading r = readEndpoint(QStringLiteral("127.0.0.1:%1").arg(chosen), kDefaultPort);
            joined = testing::await(guest.connectTo(r.endpoint->host, r.endpoint->port));
        });
        click("hostButton");
    });
    EXPECT_TRUE(joined);
    EXPECT_EQ(mode, GameMode::Host);
    EXPECT_EQ(dialog->hostPort(), chosen);
}

TEST_F(NetDialog, HostingPortAndRouterBoxAreRemembered)
{
    make(0);
    EXPECT_EQ(text("hostPortEdit"), "7335");
    EXPECT_FALSE(control<QCheckBox>("openRouterCheck")->isChecked()) << "off by default";
    EXPECT_EQ(control<QCheckBox>("openRouterCheck")->text(), "Open the port on my &router");
    dialog->setRememberedHosting(47335, true);
    EXPECT_EQ(text("hostPortEdit"), "47335");
    EXPECT_TRUE(dialog->openRouter());
    EXPECT_EQ(dialog->hostPort(), 47335);
    QString status;
    run([&] {
        // Read as hexadecimal this would be 17, a valid port. It must be refused, with the same
        // words as a number out of range.
        control<QLineEdit>("hostPortEdit")->setText("0x11");
        click("hostButton");
        status = text("hostStatus");
        click("cancelButton");
    });
    EXPECT_EQ(status, "Bad port: use 1 to 65535.");
    // 0 stands for a box that holds no usable port, so a bad entry is not passed on as one to
    // keep.
    EXPECT_EQ(dialog->hostPort(), 0) << "nothing to remember";
}

// The address and the name typed into the dialog are there again at its next opening.
TEST_F(NetDialog, TheLastAddressAndNameStayForTheRun)
{
    make(closedPort());
    run([&] {
        // This address is only typed and no connection is tried: Cancel alone must keep both
        // texts.
        control<QLineEdit>("addressEdit")->setText("192.0.2.44");
        control<QLineEdit>("nameEdit")->setText("Zoé");
        click("cancelButton");
    });
    QString address;
    QString name;
    run([&] {
        address = text("addressEdit");
        name = text("nameEdit");
        click("cancelButton");
    });
    EXPECT_EQ(address, "192.0.2.44");
    EXPECT_EQ(name, "Zoé");
}

} // namespace
} // namespace orvane
