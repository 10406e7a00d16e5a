// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#pragma once

#include <QObject>
#include <QString>

#include <algorithm>
#include <chrono>
#include <optional>

namespace sonavista::ui {

// Every timer of the program, in one place.
namespace timer_rates {
// Timers asked for less tick at the program's granularity, a common desktop timer
// granularity: the banner then moves at a readable pace (2000 ticks a cycle, 32 s) and the
// results follow typing within a frame.
inline constexpr int kGranularityMs = 16;
inline constexpr int kStartupMs = 5000;  // the measurement window's start-up timer
inline constexpr int kBannerMs = 1;      // the banner's timer
inline constexpr int kRefreshMs = 1;     // the results window's refresh timer

constexpr int EffectiveIntervalMs(int requestedMs) { return std::max(requestedMs, kGranularityMs); }
}  // namespace timer_rates

// A periodic timer owned by a window, running from its creation until it is stopped or its
// window goes. Its objectName is the design's timer name ("Timer1"). Tickers of the same
// interval tick on one grid and share their wake-ups. Every wake-up costs an idle program
// more than most ticks' work, so a ticker whose next ticks change nothing on screen can
// rest, and one that waits for something else to change can sleep. Tests switch the whole
// program to manual time and step the ticks themselves with tick(); resting and sleeping
// then change nothing.
class WindowTimer : public QObject {
    Q_OBJECT

public:
    WindowTimer(const char* name, int requestedIntervalMs, QObject* owner);
    ~WindowTimer() override;

    int requestedIntervalMs() const { return requestedIntervalMs_; }
    int intervalMs() const { return timer_rates::EffectiveIntervalMs(requestedIntervalMs_); }
    bool isRunning() const { return running_; }

    void stop();
    // One tick, now, as the timer would deliver it; nothing happens once stopped.
    void tick();

    // The next `ticks` ticks wake nothing: each is delivered, in order, with the tick after
    // them, at that tick's time.
    void restFor(int ticks);
    // No ticks until wake(), which brings the next tick of the grid.
    void sleep();
    void wake();

    // The time of the tick being delivered, on the grid; nothing with manual time, where
    // ticks have no time.
    std::optional<std::chrono::steady_clock::time_point> tickTime() const;

    // With manual time, tickers start no real timer; ticks come only from tick().
    static void setManualTime(bool manual);

signals:
    void ticked();

private:
    int requestedIntervalMs_;
    bool running_ = true;
};

}  // namespace sonavista::ui
