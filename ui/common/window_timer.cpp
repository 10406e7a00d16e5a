// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#include "ui/common/window_timer.h"

#include "ui/common/tick_plan.h"

#include <QBasicTimer>
#include <QPointer>
#include <QTimerEvent>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace sonavista::ui {

namespace {

using Clock = std::chrono::steady_clock;

bool manualTime = false;
const SimulatedTime* simulatedTime = nullptr;

}  // namespace

// The clock behind all timers of one interval. It sleeps until the soonest tick a timer
// needs, so timers that rest or sleep cost no wake-ups. On simulated time it starts no real
// timer: the simulated time wakes it.
class SharedClock : public QObject {
public:
    SharedClock(int intervalMs, const SimulatedTime* simulated)
        : plan_(std::chrono::milliseconds(intervalMs)), simulated_(simulated)
    {
    }

    void join(WindowTimer* timer) { changePlan([&] { plan_.join(timer, now()); }); }
    void leave(WindowTimer* timer) { changePlan([&] { plan_.leave(timer); }); }
    void rest(WindowTimer* timer, int ticks) { changePlan([&] { plan_.rest(timer, ticks); }); }
    void sleep(WindowTimer* timer) { changePlan([&] { plan_.sleep(timer); }); }
    void wake(WindowTimer* timer) { changePlan([&] { plan_.wake(timer, now()); }); }

    std::optional<Clock::time_point> nextWake() const { return plan_.nextWake(); }

    // Ticks every timer due now as often as it is owed.
    void deliverDue()
    {
        // A tick may open or close windows, and with them timers: tick the ones due now that
        // are still there.
        std::vector<std::pair<QPointer<WindowTimer>, int>> due;
        for (const auto& [timer, count] : plan_.takeDue(now()))
            due.emplace_back(timer, count);
        delivering_ = true;
        for (const auto& [timer, count] : due) {
            for (int i = 0; i < count && timer != nullptr; ++i)
                timer->tick();
        }
        delivering_ = false;
        schedule();
    }

protected:
    void timerEvent(QTimerEvent* event) override
    {
        if (event->timerId() != timer_.timerId())
            return;
        timer_.stop();
        deliverDue();
    }

private:
    Clock::time_point now() const { return simulated_ != nullptr ? simulated_->now() : Clock::now(); }

    template <typename Change>
    void changePlan(Change&& change)
    {
        change();
        // The ticks being delivered reschedule once they are done.
        if (!delivering_)
            schedule();
    }

    void schedule()
    {
        if (simulated_ != nullptr)
            return;
        const std::optional<Clock::time_point> wake = plan_.nextWake();
        if (!wake) {
            timer_.stop();
            return;
        }
        // Whole milliseconds, rounded up: a precise timer never fires early, so the tick
        // is due when it fires.
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*wake - now());
        timer_.start(std::max<int>(0, static_cast<int>(wait.count())), Qt::PreciseTimer, this);
    }

    TickPlan<WindowTimer*> plan_;
    const SimulatedTime* simulated_;
    QBasicTimer timer_;
    bool delivering_ = false;
};

namespace {

using Clocks = std::map<int, std::unique_ptr<SharedClock>>;

Clocks& RealClocks()
{
    static Clocks clocks;
    return clocks;
}

Clocks& SimulatedClocks()
{
    static Clocks clocks;
    return clocks;
}

SharedClock& ClockFor(int intervalMs)
{
    std::unique_ptr<SharedClock>& clock = (simulatedTime != nullptr ? SimulatedClocks() : RealClocks())[intervalMs];
    if (clock == nullptr)
        clock = std::make_unique<SharedClock>(intervalMs, simulatedTime);
    return *clock;
}

}  // namespace

WindowTimer::WindowTimer(const char* name, int requestedIntervalMs, QObject* owner)
    : QObject(owner), requestedIntervalMs_(requestedIntervalMs)
{
    setObjectName(QString::fromLatin1(name));
    if (simulatedTime != nullptr || !manualTime) {
        clock_ = &ClockFor(intervalMs());
        clock_->join(this);
    }
}

WindowTimer::~WindowTimer() { stop(); }

void WindowTimer::setManualTime(bool manual) { manualTime = manual; }

void WindowTimer::stop()
{
    if (running_ && clock_ != nullptr)
        clock_->leave(this);
    running_ = false;
}

void WindowTimer::tick()
{
    if (running_)
        emit ticked();
}

void WindowTimer::restFor(int ticks)
{
    if (running_ && clock_ != nullptr)
        clock_->rest(this, ticks);
}

void WindowTimer::sleep()
{
    if (running_ && clock_ != nullptr)
        clock_->sleep(this);
}

void WindowTimer::wake()
{
    if (running_ && clock_ != nullptr)
        clock_->wake(this);
}

SimulatedTime::SimulatedTime() : now_(std::chrono::hours(1))
{
    Q_ASSERT(simulatedTime == nullptr);
    simulatedTime = this;
}

SimulatedTime::~SimulatedTime()
{
    SimulatedClocks().clear();
    simulatedTime = nullptr;
}

void SimulatedTime::advance(Clock::duration duration)
{
    const Clock::time_point end = now_ + duration;
    for (;;) {
        // The soonest wake-up within the span; delivering it may add clocks or change plans.
        SharedClock* soonest = nullptr;
        Clock::time_point soonestWake = end;
        for (const auto& [interval, clock] : SimulatedClocks()) {
            if (const std::optional<Clock::time_point> wake = clock->nextWake(); wake && *wake <= soonestWake) {
                if (soonest == nullptr || *wake < soonestWake) {
                    soonest = clock.get();
                    soonestWake = *wake;
                }
            }
        }
        if (soonest == nullptr)
            break;
        now_ = std::max(now_, soonestWake);
        soonest->deliverDue();
    }
    now_ = end;
}

void SimulatedTime::stall(Clock::duration duration)
{
    now_ += duration;
    std::vector<SharedClock*> clocks;
    for (const auto& [interval, clock] : SimulatedClocks())
        clocks.push_back(clock.get());
    for (SharedClock* clock : clocks) {
        if (const std::optional<Clock::time_point> wake = clock->nextWake(); wake && *wake <= now_)
            clock->deliverDue();
    }
}

}  // namespace sonavista::ui
