// Answering modal dialogs from a test: a watch waits for the dialog with a given object name
// to come up as the active modal window, then acts on it as a user would.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace orvane::testing {

// Generous: a slow machine under the sanitizers may take a while to bring a dialog up.
constexpr int kModalTimeoutMs = 60'000;

// Watches, for as long as it lives, for the modal window named `name` (or of that class, as
// "QMessageBox"; any modal window when empty) and runs `act` on it once. A window that never comes up fails the test; one that does
// not get answered is closed after a while, so a test that went wrong fails instead of hanging.
class ModalWatch {
public:
    ModalWatch(QString name, std::function<void(QWidget*)> act) : m_name(std::move(name)), m_act(std::move(act))
    {
        m_clock.start();
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start(10);
    }
    ~ModalWatch()
    {
        if (!m_done && m_required && !m_timedOut)
            ADD_FAILURE() << "no modal window " << m_name.toStdString() << " came up";
    }
    ModalWatch(const ModalWatch&) = delete;
    ModalWatch& operator=(const ModalWatch&) = delete;

    // For a window that must NOT come up: answering it is then the failure.
    ModalWatch& forbidden()
    {
        m_required = false;
        return *this;
    }
    bool done() const { return m_done; }

private:
    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible() && (m_name.isEmpty() || modal->objectName() == m_name || modal->inherits(m_name.toLatin1().constData()))) {
            m_timer.stop();
            m_done = true;
            if (!m_required)
                ADD_FAILURE() << "modal window " << modal->objectName().toStdString() << " came up";
            m_act(modal);
            return;
        }
        if (m_clock.elapsed() > kModalTimeoutMs) {
            m_timer.stop();
            m_timedOut = true;
            ADD_FAILURE() << "no modal window " << m_name.toStdString() << " came up in time";
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->done(QDialog::Rejected);
        }
    }

    QString m_name;
    std::function<void(QWidget*)> m_act;
    QTimer m_timer;
    QElapsedTimer m_clock;
    bool m_done = false;
    bool m_required = true;
    bool m_timedOut = false;
};

// Makes `window` the active window and waits (as long as a dialog may take to come up) until
// it is and holds the application's focus: only then do arrows, mnemonics and shortcuts typed
// into it act as the player's keys would. False when it never did.
inline bool activeForKeys(QWidget* window)
{
    window->activateWindow();
    return QTest::qWaitFor(
        [window] {
            QWidget* focus = QApplication::focusWidget();
            return window->isActiveWindow() && focus && (focus == window || window->isAncestorOf(focus));
        },
        kModalTimeoutMs);
}

// Clicks the child button of `window` named `button`.
inline void clickChild(QWidget* window, const char* button)
{
    auto* b = window->findChild<QAbstractButton*>(QString::fromLatin1(button));
    ASSERT_NE(b, nullptr) << button;
    b->click();
}

// Lets queued events and timers run for `ms` milliseconds.
inline void pump(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

} // namespace orvane::testing
