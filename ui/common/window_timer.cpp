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

bool manualTime = false;

using Clock = std::chrono::steady_clock;

// The real timer behind all tickers of one interval. It sleeps until the soonest tick a
// ticker needs, so tickers that rest or sleep cost no wake-ups.
class SharedClock : public QObject {
public:
    explicit SharedClock(int intervalMs) : plan_(Clock::now(), std::chrono::milliseconds(intervalMs)) {}

    void join(WindowTimer* ticker) { changePlan([&] { plan_.join(ticker, Clock::now()); }); }
    void leave(WindowTimer* ticker) { changePlan([&] { plan_.leave(ticker); }); }
    void rest(WindowTimer* ticker, int ticks) { changePlan([&] { plan_.rest(ticker, ticks); }); }
    void sleep(WindowTimer* ticker) { changePlan([&] { plan_.sleep(ticker); }); }
    void wake(WindowTimer* ticker) { changePlan([&] { plan_.wake(ticker, Clock::now()); }); }
    Clock::time_point lastTick() const { return plan_.lastTickAtOrBefore(Clock::now()); }

protected:
    void timerEvent(QTimerEvent* event) override
    {
        if (event->timerId() != timer_.timerId())
            return;
        timer_.stop();
        // A tick may open or close windows, and with them tickers: tick the ones due now
        // that are still there.
        std::vector<std::pair<QPointer<WindowTimer>, int>> due;
        for (const auto& [ticker, count] : plan_.takeDue(Clock::now()))
            due.emplace_back(ticker, count);
        delivering_ = true;
        for (const auto& [ticker, count] : due) {
            for (int i = 0; i < count && ticker != nullptr; ++i)
                ticker->tick();
        }
        delivering_ = false;
        schedule();
    }

private:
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
        const std::optional<Clock::time_point> wake = plan_.nextWake();
        if (!wake) {
            timer_.stop();
            return;
        }
        // Whole milliseconds, rounded up: a precise timer never fires early, so the tick
        // is due when it fires.
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*wake - Clock::now());
        timer_.start(std::max<int>(0, static_cast<int>(wait.count())), Qt::PreciseTimer, this);
    }

    TickPlan<WindowTimer*> plan_;
    QBasicTimer timer_;
    bool delivering_ = false;
};

SharedClock& ClockFor(int intervalMs)
{
    static std::map<int, std::unique_ptr<SharedClock>> clocks;
    std::unique_ptr<SharedClock>& clock = clocks[intervalMs];
    if (clock == nullptr)
        clock = std::make_unique<SharedClock>(intervalMs);
    return *clock;
}

}  // namespace

WindowTimer::WindowTimer(const char* name, int requestedIntervalMs, QObject* owner)
    : QObject(owner), requestedIntervalMs_(requestedIntervalMs)
{
    setObjectName(QString::fromLatin1(name));
    if (!manualTime)
        ClockFor(intervalMs()).join(this);
}

WindowTimer::~WindowTimer() { stop(); }

void WindowTimer::setManualTime(bool manual) { manualTime = manual; }

void WindowTimer::stop()
{
    if (running_ && !manualTime)
        ClockFor(intervalMs()).leave(this);
    running_ = false;
}

void WindowTimer::tick()
{
    if (running_)
        emit ticked();
}

void WindowTimer::restFor(int ticks)
{
    if (running_ && !manualTime)
        ClockFor(intervalMs()).rest(this, ticks);
}

void WindowTimer::sleep()
{
    if (running_ && !manualTime)
        ClockFor(intervalMs()).sleep(this);
}

std::optional<std::chrono::steady_clock::time_point> WindowTimer::tickTime() const
{
    if (!running_ || manualTime)
        return std::nullopt;
    return ClockFor(intervalMs()).lastTick();
}

void WindowTimer::wake()
{
    if (running_ && !manualTime)
        ClockFor(intervalMs()).wake(this);
}

}  // namespace sonavista::ui
