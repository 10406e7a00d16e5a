// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

// Measures how long the user-interface thread stalls while Test Sound is clicked in a burst:
// the program's windows run on real time, a heartbeat timer notes the longest gap between
// two of its ticks, and each click's own time is taken. Run through
// tools/measure/test_sound_burst.sh, which gives it a private X server, a session bus and a
// stand-in xdg-open that takes 1.5 s, as a slow player does.
//
//   test_sound_burst [--clicks N] [--interval-ms MS] [--every-click-a-request] [--failing]
//
// --every-click-a-request makes every click a request of its own (as if each came after a
// moment of quiet), the worst case for the program; --failing makes the opener fail, so that
// every request goes on to the desktop's file manager and chooser (absent here).

#include "ui/measurement/measurement_window.h"
#include "ui/test_sound/clip_hand_over.h"
#include "ui/results/results_window.h"
#include "ui/startup/window_registry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

using namespace sonavista::ui;

namespace {

constexpr int kHeartbeatMs = 4;
// After the last click: time for the openers to end and the fallbacks to answer.
constexpr int kSettleMs = 4000;

// Processor time the user-interface thread has used: a gap in which it used little was the
// machine's doing (other processes had the processors), not the program's.
qint64 ThreadCpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<qint64>(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
}

int Option(const QStringList& arguments, const char* flag, int fallback)
{
    const qsizetype at = arguments.indexOf(QString::fromLatin1(flag));
    return at >= 0 && at + 1 < arguments.size() ? arguments[at + 1].toInt() : fallback;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const int clicks = Option(arguments, "--clicks", 50);
    const int intervalMs = Option(arguments, "--interval-ms", 20);
    const bool everyClickARequest = arguments.contains(QStringLiteral("--every-click-a-request"));
    const bool failing = arguments.contains(QStringLiteral("--failing"));
    if (qEnvironmentVariableIsEmpty("SONAVISTA_OPENER_LOG")) {
        std::fprintf(stderr, "run through tools/measure/test_sound_burst.sh\n");
        return 2;
    }
    qputenv("SONAVISTA_OPENER_STATUS", failing ? "3" : "0");
    qputenv("SONAVISTA_OPENER_DELAY_S", "1.5");

    WindowRegistry windows;
    if (everyClickARequest)
        windows.clipHandOver().setClock([time = std::chrono::steady_clock::now()]() mutable {
            return time += ClipHandOver::kBurstQuietTime;
        });
    windows.start();
    windows.hideSplash();
    windows.ensureMeasurementWindow().show();
    ResultsWindow& results = windows.showResultsWindow();
    if (!QTest::qWaitForWindowExposed(&results))
        return 2;
    auto* testSound = results.findChild<QWidget*>(QStringLiteral("Command1"));

    // Where the worst gap ended, from the first click: during the burst, or later, when the
    // openers end and the desktop answers.
    QElapsedTimer sinceStart;
    QElapsedTimer sinceLastBeat;
    qint64 worstGapMs = 0;
    qint64 worstGapEndedMs = 0;
    qint64 worstGapCpuMs = 0;
    qint64 cpuAtLastBeatMs = ThreadCpuMs();
    QTimer heartbeat;
    heartbeat.setTimerType(Qt::PreciseTimer);
    QObject::connect(&heartbeat, &QTimer::timeout, [&] {
        const qint64 cpuMs = ThreadCpuMs();
        if (const qint64 gapMs = sinceLastBeat.restart(); gapMs > worstGapMs) {
            worstGapMs = gapMs;
            worstGapEndedMs = sinceStart.elapsed();
            worstGapCpuMs = cpuMs - cpuAtLastBeatMs;
        }
        cpuAtLastBeatMs = cpuMs;
    });

    int clicked = 0;
    qint64 firstClickMs = 0;
    qint64 worstLaterClickMs = 0;
    QTimer clicker;
    QObject::connect(&clicker, &QTimer::timeout, [&] {
        QElapsedTimer click;
        click.start();
        QTest::mouseClick(testSound, Qt::LeftButton);
        const qint64 tookMs = click.elapsed();
        (clicked == 0 ? firstClickMs : worstLaterClickMs) = std::max(clicked == 0 ? firstClickMs : worstLaterClickMs, tookMs);
        if (++clicked == clicks) {
            clicker.stop();
            QTimer::singleShot(kSettleMs, &app, &QCoreApplication::quit);
        }
    });

    sinceStart.start();
    sinceLastBeat.start();
    heartbeat.start(kHeartbeatMs);
    clicker.start(intervalMs);
    QApplication::exec();

    QFile log(qEnvironmentVariable("SONAVISTA_OPENER_LOG"));
    const int openers = log.open(QIODevice::ReadOnly) ? static_cast<int>(log.readAll().count('\n')) : -1;
    std::printf("%d clicks %d ms apart%s%s: worst gap between %d ms heartbeats %lld ms (ending %lld ms after "
                "the start, the thread busy %lld ms of it); first click %lld ms, worst later click %lld ms; "
                "openers that read the clip %d\n",
                clicks, intervalMs, everyClickARequest ? ", every click a request" : "",
                failing ? ", opener failing" : "", kHeartbeatMs, worstGapMs, worstGapEndedMs, worstGapCpuMs,
                firstClickMs, worstLaterClickMs, openers);
    return 0;
}
