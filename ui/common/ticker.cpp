#include "ui/common/ticker.h"

#include <QTimerEvent>

namespace sonavista::ui {

namespace {
bool manualTime = false;
}

Ticker::Ticker(const char* name, int requestedIntervalMs, QObject* owner)
    : QObject(owner), requestedIntervalMs_(requestedIntervalMs)
{
    setObjectName(QString::fromLatin1(name));
    if (!manualTime)
        timer_.start(intervalMs(), Qt::CoarseTimer, this);
}

void Ticker::setManualTime(bool manual) { manualTime = manual; }

void Ticker::stop()
{
    running_ = false;
    timer_.stop();
}

void Ticker::tick()
{
    if (running_)
        emit ticked();
}

void Ticker::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == timer_.timerId())
        tick();
    else
        QObject::timerEvent(event);
}

}  // namespace sonavista::ui
