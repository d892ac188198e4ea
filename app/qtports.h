// The table's ports on the real window: the screen that shows the model and paces slides by
// time, and the dialogs as real modal windows.
#pragma once

#include "game/ports.h"

#include <QElapsedTimer>
#include <QList>
#include <QPoint>
#include <QTimer>

#include <coroutine>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

class QAction;
class QWidget;

namespace orvane {

class BidDialog;
class Connection;
class NetworkDialog;
class OptionsDialog;
class Settings;

// How long a slide takes on screen, whatever its number of steps.
constexpr int kCardSlideMs = 350;
constexpr int kKittyBackSlideMs = 1000 / 6; // six backs one after the other: a second in all
constexpr int kTrickCardSlideMs = 250;
constexpr int kFrameMs = 16;
constexpr int kStatusTimerMs = 1000;

class QtScreen : public Screen {
public:
    // `show` brings the widgets up to date with the model; `thinking` is the window's one
    // thinking worker.
    QtScreen(std::function<void()> show, Thinking& thinking);
    ~QtScreen() override;

    void changed() override;
    Task<> slide(int picture, Spot from, Spot to, Motion motion) override;
    void startTimer() override;
    Task<> think(int budgetMs, std::function<void(const ThinkLimits& limits)> work) override;
    void stopThinking() override;
    Task<> pause(int ms) override;
    void idle() override;

    // The status timer: connect its timeout to the table's timerFired().
    QTimer& timer() { return m_timer; }
    // Where each picture on its way lies now, in twips: the window draws it there rather than
    // at its place.
    const std::map<int, QPoint>& sliding() const { return m_sliding; }
    // Called whenever a flow of the table has ended.
    void onIdle(std::function<void()> f) { m_idle = std::move(f); }
    // The window is closing: a wait under way ends now, and the next slide, pause or think
    // throws Quitting instead of going on; thinking under way is told to stop.
    void stop();

private:
    // Resumes the flow once `ms` milliseconds have passed.
    struct Timer {
        QtScreen* screen;
        int ms;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> waiter);
        void await_resume() const noexcept {}
    };
    // Hands `job` to the thinking worker and resumes the flow on the window's thread after.
    struct Thought {
        QtScreen* screen;
        int budgetMs;
        Thinking::Work job;
        Thinking::Id id = 0;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> waiter);
        void await_resume();
    };
    // Ends the thinking under way and resumes the flow that waits for it at once.
    void cutThought();

    static int durationOf(Motion motion);
    // Step `step` of a slide of `steps`: shown when its frame is due, and waited for.
    Task<> paced(Motion motion, int step, int steps);
    Task<> wait(int ms);
    void throwIfStopped() const;

    std::function<void()> m_show;
    std::function<void()> m_idle;
    QTimer m_timer;
    QObject m_context;      // what the resumptions are posted to; gone with the screen
    QElapsedTimer m_clock;  // since the first step of the slide under way
    qint64 m_lastShown = 0; // the schedule time of the last frame shown
    Motion m_motion = Motion::Card;
    std::map<int, QPoint> m_sliding;
    std::coroutine_handle<> m_waiter; // the flow waiting on a timer or a thought
    Thinking& m_thinking;
    Thinking::Id m_thought = 0; // the thinking the flow waits for; 0 for none
    bool m_thoughtCut = false;  // that thinking was stopped for a new game or an undo
    std::uint64_t m_thoughtToken = 0; // which thought the worker's news is for
    bool m_stopped = false;
};

class QtDialogs : public Dialogs {
public:
    // The bid dialog's hint is thought out by `thinking`.
    QtDialogs(QWidget* parent, Connection& connection, Thinking& thinking);
    ~QtDialogs() override;

    bool options(MatchSettings& settings) override;
    void bid(BidDialogState& bid) override;
    Task<> awaitBid(BidDialogState& bid) override;
    GameMode network(MatchSettings& settings) override;
    bool message(const std::string& text, const std::string& title, Icon icon, Buttons buttons) override;
    bool tell(const Message& text, Icon icon, Buttons buttons, const std::string& title) override;
    std::optional<std::string> password(const std::string& prompt, const std::string& title) override;

    // Where the options' OK and the network dialog's last address and name are remembered.
    void remember(Settings* settings) { m_settings = settings; }
    // The window is closing: no dialog comes up any more, each throws Quitting instead.
    void stop();
    // The window's commands that answer while the bid dialog stands (help, score sheet, last
    // trick, leaving): their keys work from the dialog too.
    void answerDuringBid(QList<QAction*> actions) { m_bidActions = std::move(actions); }

    // Built on first use, then only shown again: their controls keep their contents.
    OptionsDialog& optionsDialog();
    BidDialog& bidDialog();

private:
    bool showMessage(const QString& text, const QString& title, Icon icon, Buttons buttons);
    void throwIfStopped() const;

    QWidget* m_parent;
    Connection& m_connection;
    Thinking& m_thinking;
    Settings* m_settings = nullptr;
    std::unique_ptr<OptionsDialog> m_options;
    std::unique_ptr<BidDialog> m_bid;
    std::unique_ptr<NetworkDialog> m_network;
    bool m_stopped = false;
    QList<QAction*> m_bidActions;
    std::coroutine_handle<> m_bidWaiter;
};

} // namespace orvane
