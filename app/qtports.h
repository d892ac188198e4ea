// The table's ports on the real window: the screen that shows the model and paces slides by
// time, and the dialogs as real modal windows.
#pragma once

#include "game/ports.h"

#include <QElapsedTimer>
#include <QTimer>

#include <functional>
#include <memory>

class QEventLoop;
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
    // `show` brings the widgets up to date with the model.
    explicit QtScreen(std::function<void()> show);

    void changed() override;
    void moved(Motion motion, int step, int steps) override;
    void startTimer() override;
    void think(const std::function<void()>& work) override;
    void pause(int ms) override;

    // The status timer: connect its timeout to the table's timerFired().
    QTimer& timer() { return m_timer; }
    // The window is closing: a wait under way ends now, and the next slide, pause or think
    // throws Quitting instead of going on.
    void stop();

private:
    static int durationOf(Motion motion);
    void waitUntil(qint64 ms);
    void wait(int ms);
    void throwIfStopped() const;

    std::function<void()> m_show;
    QTimer m_timer;
    QElapsedTimer m_clock;  // since the first step of the slide under way
    qint64 m_lastShown = 0; // the schedule time of the last frame shown
    Motion m_motion = Motion::Card;
    QEventLoop* m_wait = nullptr; // the wait under way, ended early by stop()
    bool m_stopped = false;
};

class QtDialogs : public Dialogs {
public:
    QtDialogs(QWidget* parent, Connection& connection);
    ~QtDialogs() override;

    bool options(MatchSettings& settings) override;
    void bid(BidDialogState& bid) override;
    GameMode network(MatchSettings& settings) override;
    bool message(const std::string& text, const std::string& title, Icon icon, Buttons buttons) override;
    std::optional<std::string> password(const std::string& prompt, const std::string& title) override;

    // Where the options' OK and the network dialog's last address and name are remembered.
    void remember(Settings* settings) { m_settings = settings; }
    // The window is closing: no dialog comes up any more, each throws Quitting instead.
    void stop() { m_stopped = true; }

    // Built on first use, then only shown again: their controls keep their contents.
    OptionsDialog& optionsDialog();
    BidDialog& bidDialog();

private:
    void throwIfStopped() const;

    QWidget* m_parent;
    Connection& m_connection;
    Settings* m_settings = nullptr;
    std::unique_ptr<OptionsDialog> m_options;
    std::unique_ptr<BidDialog> m_bid;
    std::unique_ptr<NetworkDialog> m_network;
    bool m_stopped = false;
};

} // namespace orvane
