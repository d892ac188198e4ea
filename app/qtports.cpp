// The screen paces each slide to a fixed duration, showing the latest state at most once a
// frame; the dialogs are the real modal windows.
#include "app/qtports.h"
#include "ui/messagetext.h"

#include "app/optionsdialog.h"
#include "app/settings.h"
#include "app/tablelayout.h"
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
#include <exception>
#include <utility>

namespace orvane {

QtScreen::QtScreen(std::function<void()> show, Thinking& thinking) : m_show(std::move(show)), m_thinking(thinking)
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
    // A wait under way ends now, thinking included; the flow then finds it stopped and unwinds.
    if (m_thought != 0) {
        cutThought();
        return;
    }
    if (const std::coroutine_handle<> waiter = std::exchange(m_waiter, {}))
        waiter.resume();
}

void QtScreen::stopThinking()
{
    if (m_thought == 0)
        return;
    m_thoughtCut = true;
    cutThought();
}

void QtScreen::cutThought()
{
    m_thinking.stop(m_thought);
    // The flow resumes here, not when the worker's news comes round the event loop: the
    // caller finds it ended.
    if (const std::coroutine_handle<> waiter = std::exchange(m_waiter, {}))
        waiter.resume();
}

void QtScreen::throwIfStopped() const
{
    if (m_stopped)
        throw Quitting();
}

Task<> QtScreen::slide(int picture, Spot from, Spot to, Motion motion)
{
    const std::vector<QPoint> path = slidePath(from, to, motion);
    // However the slide ends, the picture is drawn at its place again afterwards.
    struct Arrives {
        std::map<int, QPoint>& sliding;
        int picture;
        ~Arrives() { sliding.erase(picture); }
    } arrives{m_sliding, picture};
    const int steps = static_cast<int>(path.size());
    for (int step = 1; step <= steps; ++step) {
        m_sliding[picture] = path[static_cast<std::size_t>(step - 1)];
        co_await paced(motion, step, steps);
    }
}

Task<> QtScreen::paced(Motion motion, int step, int steps)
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

// The computer's thinking runs on the thinking worker while the window goes on painting and
// answering; the flow resumes when the answer is there. Closing the window, a new game or an
// undo stops it, and its answer is never used then.
Task<> QtScreen::think(int budgetMs, std::function<void(const ThinkLimits& limits)> work)
{
    throwIfStopped();
    // Shown now, so that the menus offer a new game and an undo while the computer thinks.
    m_show();
    std::exception_ptr failure;
    // A named awaiter: this compiler destroys a temporary one twice.
    Thought thought{this, budgetMs, [&](const ThinkLimits& limits) {
        try {
            work(limits);
        } catch (...) {
            failure = std::current_exception();
        }
    }};
    co_await thought;
    throwIfStopped();
    if (std::exchange(m_thoughtCut, false))
        throw ThinkingStopped();
    if (failure)
        std::rethrow_exception(failure);
}

void QtScreen::Thought::await_suspend(std::coroutine_handle<> waiter)
{
    screen->m_waiter = waiter;
    QtScreen* s = screen;
    const std::uint64_t token = ++s->m_thoughtToken;
    id = screen->m_thinking.start(std::move(job), budgetMs, [s, waiter, token] {
        // Back on the window's thread: the flow goes on from there, unless a stop resumed it
        // already (the waiter may then be another wait at the same address).
        QMetaObject::invokeMethod(&s->m_context, [s, waiter, token] {
            if (s->m_thoughtToken == token && s->m_waiter == waiter) {
                s->m_waiter = {};
                waiter.resume();
            }
        }, Qt::QueuedConnection);
    });
    screen->m_thought = id;
}

void QtScreen::Thought::await_resume()
{
    // The work reads the flow's own variables: it must have let go of them before the flow
    // goes on. After a stop that takes the solver a few hundred nodes.
    screen->m_thinking.wait(id);
    screen->m_thought = 0;
    ++screen->m_thoughtToken;
}

QtScreen::~QtScreen()
{
    if (m_thought != 0) {
        m_thinking.stop(m_thought);
        m_thinking.wait(m_thought);
    }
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

QtDialogs::QtDialogs(QWidget* parent, Connection& connection, Thinking& thinking)
    : m_parent(parent), m_connection(connection), m_thinking(thinking)
{
}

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
    bid.thinking = &m_thinking;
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
    bid.thinking = &m_thinking;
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
    return showMessage(QString::fromStdString(text), QString::fromStdString(title), icon, buttons);
}

// What the table says, in the player's language.
bool QtDialogs::tell(const Message& text, Icon icon, Buttons buttons, const std::string& title)
{
    return showMessage(messageText(text), titleText(title), icon, buttons);
}

bool QtDialogs::showMessage(const QString& text, const QString& title, Icon icon, Buttons buttons)
{
    throwIfStopped();
    const QMessageBox::Icon boxIcon = icon == Icon::Error ? QMessageBox::Critical
                                      : icon == Icon::Question ? QMessageBox::Question
                                                               : QMessageBox::NoIcon;
    const QMessageBox::StandardButtons boxButtons =
        buttons == Buttons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok;
    QMessageBox box(boxIcon, title, text, boxButtons, m_parent);
    // The text may carry what a peer sent: show it as it is, never as markup.
    box.setTextFormat(Qt::PlainText);
    if (buttons == Buttons::YesNo)
        box.setDefaultButton(QMessageBox::Yes);
    const int answer = box.exec();
    return answer == QMessageBox::Ok || answer == QMessageBox::Yes;
}

// The words the table asks for the debug view's password with, found here by the table's own
// English to say them in the player's language.
[[maybe_unused]] const char* const kPasswordPrompt = QT_TRANSLATE_NOOP("Table", "password?");

std::optional<std::string> QtDialogs::password(const std::string& prompt, const std::string& title)
{
    throwIfStopped();
    QInputDialog box(m_parent);
    box.setWindowTitle(QCoreApplication::translate("Table", title.c_str()));
    box.setLabelText(QCoreApplication::translate("Table", prompt.c_str()));
    box.setTextEchoMode(QLineEdit::Password);
    box.setInputMode(QInputDialog::TextInput);
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return box.textValue().toStdString();
}

} // namespace orvane
