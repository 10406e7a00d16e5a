// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

// What one tick of each of the two periodic window timers costs, the repaint it causes
// included: Qt paints what the tick invalidated into the backing store and flushes it to the
// screen before the next tick starts.
//
// BM_BannerTick: the measurement window on show; the banner steps 10 twips, two thirds of a
// pixel, so two of every three ticks move it by one pixel. The figure is the mean over many
// ticks, and so over whole banner cycles.
// BM_RefreshTick: both windows on show with worked example A (144, 192, 70, 48, 96).
// entry_changed:0 is the usual tick while nobody types: the entries are as the last refresh
// read them. entry_changed:1 has the width alternate between 144 and 145 before every tick,
// so that the refresh recomputes and Results 4 and 5 repaint; the typing itself and the
// entry's own repaint are left out of the timing. plan_open:1 has the room plan window on
// show as well: a tick with nothing changed must not cost more for it, and a changed entry
// redraws the plan once (plan_paints_per_tick).
//
// paints_per_tick counts the paint events that reach the banner, or the ten value labels.
// The banner's stays below two thirds: a move scrolls the pixels already drawn, so the banner
// paints only where a new part of it comes into view, and once its right end is inside the
// window that part is the window's background. On X11 it is 0: the X server draws the banner
// from its own copy, and a tick that moves the banner costs the program one CopyArea request.
//
// Run:   cmake --build build/default --target window_ticks_bench
//        QT_QPA_PLATFORM=offscreen build/default/bench/window_ticks_bench
// On an X display (QT_QPA_PLATFORM=xcb with DISPLAY set, e.g. under xvfb-run -a) the figures
// include handing each frame to the X server the way the program does (QT_XCB_NO_MITSHM=1
// unless the environment sets it). CPU is this thread alone; the X server's own work shows
// only in Time, and only as far as it shares a processor with this program.
// A change that makes these dearer shows here.

#include "ui/common/design_font.h"
#include "ui/common/window_timer.h"
#include "ui/measurement/measurement_window.h"
#include "ui/plan/room_plan_window.h"
#include "ui/results/results_window.h"
#include "ui/results/value_label.h"
#include "ui/startup/window_registry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace sonavista::ui;

namespace {

constexpr int kWaitCapMs = 5000;

// Counts the paint events that reach the widgets it watches.
class PaintCounter : public QObject {
public:
    void watch(QWidget* widget) { widget->installEventFilter(this); }
    int64_t paints() const { return paints_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints_;
        return QObject::eventFilter(watched, event);
    }

private:
    int64_t paints_ = 0;
};

// A tick only marks regions dirty and posts an update request; the paint into the backing
// store and the flush to the screen happen when the event loop next delivers it.
void PaintWhatTheTickInvalidated()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

template <typename Done>
void ProcessEventsUntil(Done done, const char* what)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > kWaitCapMs) {
            std::fprintf(stderr, "window_ticks_bench: %s did not happen within %d ms\n", what, kWaitCapMs);
            std::exit(EXIT_FAILURE);
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
}

// Until the window system has the window on screen, Qt paints nothing into it.
void WaitUntilExposed(QWidget& window)
{
    ProcessEventsUntil([&window] { return window.windowHandle() != nullptr && window.windowHandle()->isExposed(); },
                       "a window being exposed");
}

// The program's start up to the start-up timer's first tick: splash gone, measurement window
// on show and painted.
MeasurementWindow& ShowMeasurementWindow(WindowRegistry& windows)
{
    windows.start();
    ProcessEventsUntil([&windows] { return windows.existingMeasurementWindow() != nullptr; },
                       "the measurement window being made");
    MeasurementWindow& form1 = *windows.existingMeasurementWindow();
    form1.findChild<WindowTimer*>(QStringLiteral("Timer1"))->tick();
    WaitUntilExposed(form1);
    PaintWhatTheTickInvalidated();
    return form1;
}

ResultsWindow& ShowWorkedExampleA(WindowRegistry& windows)
{
    MeasurementWindow& form1 = ShowMeasurementWindow(windows);
    const char* names[] = {"Text1", "Text2", "Text3", "Text4", "Text5"};
    const char* values[] = {"144", "192", "70", "48", "96"};
    for (int i = 0; i < 5; ++i)
        form1.findChild<QLineEdit*>(QString::fromLatin1(names[i]))->setText(QString::fromLatin1(values[i]));
    form1.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    ResultsWindow& form2 = *windows.existingResultsWindow();
    form2.findChild<WindowTimer*>(QStringLiteral("Timer1"))->tick();
    WaitUntilExposed(form2);
    PaintWhatTheTickInvalidated();
    return form2;
}

void BM_BannerTick(benchmark::State& state)
{
    WindowRegistry windows;
    MeasurementWindow& form1 = ShowMeasurementWindow(windows);
    WindowTimer* banner = form1.findChild<WindowTimer*>(QStringLiteral("Timer2"));
    PaintCounter counter;
    counter.watch(form1.findChild<QWidget*>(QStringLiteral("Label4")));
    for (auto _ : state) {
        banner->tick();
        PaintWhatTheTickInvalidated();
    }
    state.counters["paints_per_tick"] =
        benchmark::Counter(static_cast<double>(counter.paints()), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BannerTick)->Unit(benchmark::kMicrosecond);

void BM_RefreshTick(benchmark::State& state)
{
    const bool entryChanged = state.range(0) != 0;
    const bool planOpen = state.range(1) != 0;
    WindowRegistry windows;
    ResultsWindow& form2 = ShowWorkedExampleA(windows);
    WindowTimer* refresh = form2.findChild<WindowTimer*>(QStringLiteral("Timer1"));
    QLineEdit* width = windows.existingMeasurementWindow()->findChild<QLineEdit*>(QStringLiteral("Text1"));
    PaintCounter counter;
    for (ValueLabel* label : form2.findChildren<ValueLabel*>())
        counter.watch(label);
    PaintCounter planCounter;
    if (planOpen) {
        windows.showRoomPlan();
        RoomPlanWindow& plan = *windows.existingRoomPlanWindow();
        WaitUntilExposed(plan);
        PaintWhatTheTickInvalidated();
        planCounter.watch(plan.findChild<QWidget*>(QStringLiteral("RoomPlanView")));
    }
    const QString widths[] = {QStringLiteral("145"), QStringLiteral("144")};
    std::size_t typed = 0;
    for (auto _ : state) {
        if (entryChanged) {
            state.PauseTiming();
            width->setText(widths[typed++ % 2]);
            PaintWhatTheTickInvalidated();
            state.ResumeTiming();
        }
        refresh->tick();
        PaintWhatTheTickInvalidated();
    }
    state.counters["paints_per_tick"] =
        benchmark::Counter(static_cast<double>(counter.paints()), benchmark::Counter::kAvgIterations);
    if (planOpen) {
        state.counters["plan_paints_per_tick"] =
            benchmark::Counter(static_cast<double>(planCounter.paints()), benchmark::Counter::kAvgIterations);
    }
}
BENCHMARK(BM_RefreshTick)
    ->ArgNames({"entry_changed", "plan_open"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    // As the program starts: the same way of handing frames to X11, the same style and font.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication app(argc, argv);
    // The plan remembers whether it was open; the benchmark keeps that out of the user's settings.
    const QTemporaryDir settingsFolder;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder.path());
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setQuitOnLastWindowClosed(false);
    WindowTimer::setManualTime(true);
    RegisterDesignFont();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
