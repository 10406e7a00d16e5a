// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

// The program's windows, wired as main() wires them, for a test that ends the program right
// after a click of Test Sound:
//
//   test_sound_ending_child close|wait
//
// It clicks Test Sound once and prints "clicked". With "close" it then closes both windows
// at once; with "wait" it waits to be ended by a signal.

#include "ui/measurement/measurement_window.h"
#include "ui/results/results_window.h"
#include "ui/startup/session_end.h"
#include "ui/startup/window_registry.h"
#include "window_test_support.h"

#include <cstdio>

using namespace sonavista::ui;
using namespace sonavista::ui::testing;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    PrepareApplication();
    const bool closeAtOnce = QCoreApplication::arguments().value(1) == QLatin1String("close");

    WindowRegistry windows;
    QObject::connect(&windows, &WindowRegistry::programEnded, &app, &QCoreApplication::quit);
    const std::unique_ptr<SessionEndWatch> sessionEnd = MakeSessionEndWatch();
    QObject::connect(sessionEnd.get(), &SessionEndWatch::sessionEnding, &app, &QCoreApplication::quit);
    MeasurementWindow* form1 = StartWindows(windows);
    Tick(form1, "Timer1");
    QTest::mouseClick(Child(form1, "Command1"), Qt::LeftButton);
    ResultsWindow* form2 = windows.existingResultsWindow();
    if (form2 == nullptr)
        return 1;

    QTimer::singleShot(0, &app, [&] {
        QTest::mouseClick(Child(form2, "Command1"), Qt::LeftButton);
        std::printf("clicked\n");
        std::fflush(stdout);
        if (closeAtOnce) {
            form2->close();
            form1->close();
        }
    });
    return QApplication::exec();
}
