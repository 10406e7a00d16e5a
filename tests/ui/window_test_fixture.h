// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#pragma once

// The ground the window tests stand on: for each test function the program's windows as
// main starts them, with the measurement window up, and the offscreen platform's noise kept
// out of the log so that real warnings show.

#include "ui/measurement/measurement_window.h"
#include "ui/results/results_window.h"
#include "ui/startup/window_registry.h"
#include "window_test_support.h"

#include <QObject>
#include <QStringList>
#include <QTest>

#include <memory>
#include <optional>

namespace sonavista::ui::testing {

// Test classes derive from it and put their own set-up in setUp() and tearDown(), never in
// init() and cleanup() slots of their own.
class WindowTestFixture : public QObject {
    Q_OBJECT

protected:
    // Before each test function: starts the windows and ends the splash. Tests that need
    // something in place first, or no windows at all, override it.
    virtual void setUp() { startWindows(); }
    // After each test function, before the windows go.
    virtual void tearDown() {}

    // Starts the windows as main does, first letting `prepare` set up the registry, and ends
    // the splash with the start-up timer's tick.
    template <typename Prepare>
    void startWindows(Prepare&& prepare)
    {
        windows_ = std::make_unique<WindowRegistry>();
        prepare(*windows_);
        StartWindows(*windows_);
        Tick(measurementWindow(), "Timer1");
    }
    void startWindows()
    {
        startWindows([](WindowRegistry&) {});
    }

    WindowRegistry& windows() const { return *windows_; }
    MeasurementWindow* measurementWindow() const { return windows_->existingMeasurementWindow(); }
    ResultsWindow* resultsWindow() const { return windows_->existingResultsWindow(); }

    // Types the measurements into the measurement window, as EnterMeasurements does.
    void enter(const QStringList& measurements) const { EnterMeasurements(measurementWindow(), measurements); }
    // Clicks Configure; the results window, when there is one.
    ResultsWindow* configure() const
    {
        QTest::mouseClick(Child(measurementWindow(), "Command1"), Qt::LeftButton);
        return resultsWindow();
    }
    ResultsWindow* configure(const QStringList& measurements) const
    {
        enter(measurements);
        return configure();
    }

    std::unique_ptr<WindowRegistry> windows_;

private slots:
    void init()
    {
        noiseFilter_.emplace();
        setUp();
    }
    void cleanup()
    {
        tearDown();
        windows_.reset();
        noiseFilter_.reset();
    }

private:
    std::optional<PlatformNoiseFilter> noiseFilter_;
};

}  // namespace sonavista::ui::testing
