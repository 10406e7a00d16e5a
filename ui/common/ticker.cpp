// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#include "ui/common/ticker.h"

#include <QBasicTimer>
#include <QPointer>
#include <QTimerEvent>

#include <map>
#include <memory>
#include <vector>

namespace sonavista::ui {

namespace {

bool manualTime = false;

// One real timer for all tickers of an interval: the banner and the refresh then tick in
// the same wake-up rather than in two, which halves what an idle program costs.
class SharedClock : public QObject {
public:
    explicit SharedClock(int intervalMs) : intervalMs_(intervalMs) {}

    void join(Ticker* ticker)
    {
        members_.emplace_back(ticker);
        if (!timer_.isActive())
            timer_.start(intervalMs_, Qt::PreciseTimer, this);
    }

    void leave(Ticker* ticker)
    {
        std::erase_if(members_, [ticker](const QPointer<Ticker>& member) {
            return member == nullptr || member == ticker;
        });
        if (members_.empty())
            timer_.stop();
    }

protected:
    void timerEvent(QTimerEvent* event) override
    {
        if (event->timerId() != timer_.timerId())
            return;
        // A tick may open or close windows, and with them tickers: tick the ones of now.
        const std::vector<QPointer<Ticker>> due = members_;
        for (const QPointer<Ticker>& ticker : due) {
            if (ticker != nullptr)
                ticker->tick();
        }
    }

private:
    int intervalMs_;
    QBasicTimer timer_;
    std::vector<QPointer<Ticker>> members_;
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

Ticker::Ticker(const char* name, int requestedIntervalMs, QObject* owner)
    : QObject(owner), requestedIntervalMs_(requestedIntervalMs)
{
    setObjectName(QString::fromLatin1(name));
    if (!manualTime)
        ClockFor(intervalMs()).join(this);
}

Ticker::~Ticker() { stop(); }

void Ticker::setManualTime(bool manual) { manualTime = manual; }

void Ticker::stop()
{
    if (running_ && !manualTime)
        ClockFor(intervalMs()).leave(this);
    running_ = false;
}

void Ticker::tick()
{
    if (running_)
        emit ticked();
}

}  // namespace sonavista::ui
