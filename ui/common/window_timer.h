// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#pragma once

#include <QObject>
#include <QString>

#include <algorithm>
#include <chrono>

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

class SharedClock;

// A periodic timer owned by a window, running from its creation until it is stopped or its
// window goes; its first tick comes one interval after it starts. Its objectName is the
// design's timer name ("Timer1"). Timers of the same interval tick on one grid and share
// their wake-ups. Every wake-up costs an idle program more than most ticks' work, so a timer
// whose next ticks change nothing on screen can rest, and one that waits for something else
// to change can sleep.
//
// Tests either step the ticks themselves (manual time: tick(), while resting and sleeping
// change nothing) or run the timers on a SimulatedTime; either holds for the timers made
// while it is in force.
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

    // With manual time, timers made from now on start no clock; ticks come only from tick().
    static void setManualTime(bool manual);

signals:
    void ticked();

private:
    int requestedIntervalMs_;
    bool running_ = true;
    SharedClock* clock_ = nullptr;  // the clock it joined, if any; it leaves that one
};

// Time that moves only when a test moves it. While one exists, the timers made run on it:
// each wake-up comes at its planned time, as it would with real time, and no real timer
// runs. Only one exists at a time; the timers made on it must be gone before it goes.
class SimulatedTime {
public:
    using Clock = std::chrono::steady_clock;

    SimulatedTime();
    ~SimulatedTime();
    SimulatedTime(const SimulatedTime&) = delete;
    SimulatedTime& operator=(const SimulatedTime&) = delete;

    Clock::time_point now() const { return now_; }
    // Time goes on by `duration`; every wake-up planned within it comes at its time.
    void advance(Clock::duration duration);
    // The program was busy for `duration`: the time jumps, and what fell due meanwhile
    // comes in one late wake-up at its end.
    void stall(Clock::duration duration);

private:
    Clock::time_point now_;
};

}  // namespace sonavista::ui
