// The screen paces each slide to a fixed duration, showing the latest state at most once a
// frame; the dialogs are the real modal windows.
#include "app/qtports.h"

#include "app/optionsdialog.h"
#include "app/settings.h"
#include "game/table.h"
#include "net/connection.h"
#include "net/networkdialog.h"
#include "ui/biddialog.h"

#include <QCoreApplication>
#include <QAction>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <utility>

namespace orvane {

QtScreen::QtScreen(std::function<void()> show) : m_show(std::move(show))
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(kStatusTimerMs);
    m_clock.start();
}

void QtScreen::changed()
{
    m_show();
}

int QtScreen::durationOf(Motion motion)
{
    switch (motion) {
    case Motion::Kitty:
        return kKittyBackSlideMs;
    case Motion::Trick:
        return kTrickCardSlideMs;
    case Motion::Card:
        break;
    }
    return kCardSlideMs;
}

void QtScreen::stop()
{
    m_stopped = true;
    m_stop = true;
    // A wait under way ends now; the flow then finds it stopped and unwinds.
    if (const std::coroutine_handle<> waiter = std::exchange(m_waiter, {}))
        waiter.resume();
}

void QtScreen::throwIfStopped() const
{
    if (m_stopped)
        throw Quitting();
}

Task<> QtScreen::moved(Motion motion, int step, int steps)
{
    throwIfStopped();
    steps = std::max(steps, 1);
    step = std::clamp(step, 1, steps);
    if (step == 1 || motion != m_motion) {
        m_clock.restart();
        m_lastShown = 0;
        m_motion = motion;
    }
    // When this step is due, counted from the start of the slide.
    const qint64 due = qint64{durationOf(motion)} * step / steps;
    // The model runs on through the steps between two frames without waiting.
    if (step < steps && due - m_lastShown < kFrameMs)
        co_return;
    m_lastShown = due;
    m_show();
    // Behind time on a slow machine: no wait, but the frame still gets painted.
    co_await wait(static_cast<int>(std::max<qint64>(due - m_clock.elapsed(), 0)));
}

// The window paints and answers until `ms` milliseconds have passed (at least one turn of
// the event loop). A close of the window meanwhile cuts the wait short and stops the flow.
Task<> QtScreen::wait(int ms)
{
    co_await Timer{this, ms};
    throwIfStopped();
}

void QtScreen::Timer::await_suspend(std::coroutine_handle<> waiter)
{
    screen->m_waiter = waiter;
    QTimer::singleShot(std::max(ms, 0), Qt::PreciseTimer, &screen->m_context, [s = screen, waiter] {
        if (s->m_waiter == waiter) {
            s->m_waiter = {};
            waiter.resume();
        }
    });
}

void QtScreen::startTimer()
{
    m_timer.start();
}

// The computer's thinking runs on a thread of its own while the window goes on painting and
// answering; the flow resumes when the answer is there. Closing the window sets the stop
// flag, which the work should heed soon.
Task<> QtScreen::think(std::function<void(const std::atomic<bool>& stop)> work)
{
    throwIfStopped();
    std::exception_ptr failure;
    // A named awaiter: this compiler destroys a temporary one twice.
    Worker worker{this, [&] {
        try {
            work(m_stop);
        } catch (...) {
            failure = std::current_exception();
        }
    }};
    co_await worker;
    // Its answer is simply not used once the window closes.
    throwIfStopped();
    if (failure)
        std::rethrow_exception(failure);
}

void QtScreen::Worker::await_suspend(std::coroutine_handle<> waiter)
{
    screen->m_waiter = waiter;
    QtScreen* s = screen;
    screen->m_thread = std::thread([s, waiter, job = std::move(job)] {
        job();
        // Back on the window's thread: the flow goes on from there.
        QMetaObject::invokeMethod(&s->m_context, [s, waiter] {
            if (s->m_waiter == waiter) {
                s->m_waiter = {};
                waiter.resume();
            }
        }, Qt::QueuedConnection);
    });
}

void QtScreen::Worker::await_resume()
{
    if (screen->m_thread.joinable())
        screen->m_thread.join();
}

QtScreen::~QtScreen()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
}

// The window paints and answers meanwhile; it starts no other flow while this one runs.
Task<> QtScreen::pause(int ms)
{
    throwIfStopped();
    m_show();
    co_await wait(ms);
}

void QtScreen::idle()
{
    if (m_idle)
        m_idle();
}

QtDialogs::QtDialogs(QWidget* parent, Connection& connection) : m_parent(parent), m_connection(connection) {}

QtDialogs::~QtDialogs() = default;

void QtDialogs::throwIfStopped() const
{
    if (m_stopped)
        throw Quitting();
}

OptionsDialog& QtDialogs::optionsDialog()
{
    if (!m_options)
        m_options = std::make_unique<OptionsDialog>(m_parent);
    return *m_options;
}

BidDialog& QtDialogs::bidDialog()
{
    if (!m_bid)
        m_bid = std::make_unique<BidDialog>(m_parent);
    return *m_bid;
}

bool QtDialogs::options(MatchSettings& settings)
{
    throwIfStopped();
    const bool accepted = optionsDialog().run(settings);
    if (accepted && m_settings)
        m_settings->saveMatch(settings);
    return accepted;
}

void QtDialogs::bid(BidDialogState& bid)
{
    throwIfStopped();
    bid.hintOffThread = true;
    bidDialog().run(bid);
}

void QtDialogs::stop()
{
    m_stopped = true;
    // A bid dialog awaited ends now; the flow then finds the window closing and unwinds.
    if (m_bid)
        m_bid->cut();
}

// The dialog is modal to the table's window but runs no loop of its own: the flow waits for its
// end, which a button, the peer or the window closing brings.
Task<> QtDialogs::awaitBid(BidDialogState& bid)
{
    throwIfStopped();
    bid.hintOffThread = true;
    BidDialog& dialog = bidDialog();
    dialog.addActions(m_bidActions);
    bool peerNews = false;
    const auto peer = [&dialog, &peerNews] {
        peerNews = true;
        dialog.cut();
    };
    const bool network = m_connection.isOpen();
    QList<QMetaObject::Connection> links;
    if (network) {
        links << QObject::connect(&m_connection, &Connection::closed, &dialog, peer);
        links << QObject::connect(&m_connection, &Connection::bytesArrived, &dialog, peer);
    }
    struct Finished {
        QtDialogs* dialogs;
        BidDialog* dialog;
        QMetaObject::Connection link;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> waiter)
        {
            dialogs->m_bidWaiter = waiter;
            QtDialogs* d = dialogs;
            link = QObject::connect(dialog, &QDialog::finished, dialog, [d] {
                if (const std::coroutine_handle<> w = std::exchange(d->m_bidWaiter, {}))
                    w.resume();
            });
            dialog->setWindowModality(Qt::WindowModal);
            dialog->show();
            dialog->raise();
            dialog->activateWindow();
        }
        void await_resume() { QObject::disconnect(link); }
    };
    dialog.begin(bid);
    // A peer gone before the dialog came up ends it at once.
    if (network && !m_connection.isOpen())
        peerNews = true;
    else {
        Finished finished{this, &dialog, {}};
        co_await finished;
    }
    for (const QMetaObject::Connection& link : links)
        QObject::disconnect(link);
    dialog.collect(bid);
    throwIfStopped();
    if (peerNews) {
        // In the words of any other wait: the peer's departure, or what it sent out of turn.
        const std::string text = co_await m_connection.receive();
        (void)text;
        throw PeerError("The other player spoke out of turn: the match cannot go on.");
    }
}

GameMode QtDialogs::network(MatchSettings& settings)
{
    throwIfStopped();
    if (!m_network) {
        m_network = std::make_unique<NetworkDialog>(m_connection, m_parent);
        if (m_settings) {
            m_network->setRemembered(m_settings->networkAddress(), m_settings->networkName());
            m_network->setRememberedHosting(m_settings->networkHostPort(), m_settings->networkOpenRouter());
        }
    }
    const GameMode mode = m_network->run(settings);
    // How to host is a preference of the player's, kept even when no match came of it.
    if (m_settings && (m_network->hostPort() != m_settings->networkHostPort()
                       || m_network->openRouter() != m_settings->networkOpenRouter())) {
        if (m_network->hostPort() != 0)
            m_settings->setNetworkHostPort(m_network->hostPort());
        m_settings->setNetworkOpenRouter(m_network->openRouter());
    }
    if (m_settings && mode != GameMode::Cancelled) {
        m_settings->setNetworkAddress(m_network->address());
        m_settings->setNetworkName(m_network->name());
    }
    return mode;
}

bool QtDialogs::message(const std::string& text, const std::string& title, Icon icon, Buttons buttons)
{
    throwIfStopped();
    const QMessageBox::Icon boxIcon = icon == Icon::Error ? QMessageBox::Critical
                                      : icon == Icon::Question ? QMessageBox::Question
                                                               : QMessageBox::NoIcon;
    const QMessageBox::StandardButtons boxButtons =
        buttons == Buttons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok;
    QMessageBox box(boxIcon, QString::fromStdString(title), QString::fromStdString(text), boxButtons, m_parent);
    // The text may carry what a peer sent: show it as it is, never as markup.
    box.setTextFormat(Qt::PlainText);
    if (buttons == Buttons::YesNo)
        box.setDefaultButton(QMessageBox::Yes);
    const int answer = box.exec();
    return answer == QMessageBox::Ok || answer == QMessageBox::Yes;
}

std::optional<std::string> QtDialogs::password(const std::string& prompt, const std::string& title)
{
    throwIfStopped();
    QInputDialog box(m_parent);
    box.setWindowTitle(QString::fromStdString(title));
    box.setLabelText(QString::fromStdString(prompt));
    box.setTextEchoMode(QLineEdit::Password);
    box.setInputMode(QInputDialog::TextInput);
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return box.textValue().toStdString();
}

} // namespace orvane
