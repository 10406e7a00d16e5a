// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#include "ui/startup/window_registry.h"

#include "model/numeric_text.h"
#include "ui/measurement/measurement_window.h"
#include "ui/results/results_window.h"
#include "ui/startup/splash_window.h"

namespace sonavista::ui {

WindowRegistry::WindowRegistry() = default;

WindowRegistry::~WindowRegistry()
{
    delete measurement_.data();
    delete results_.data();
    delete splash_.data();
}

void WindowRegistry::start() { measurementWindow(); }

MeasurementWindow* WindowRegistry::existingMeasurementWindow() const { return measurement_; }
ResultsWindow* WindowRegistry::existingResultsWindow() const { return results_; }
SplashWindow* WindowRegistry::existingSplashWindow() const { return splash_; }

template <typename Window>
Window& WindowRegistry::track(QPointer<Window>& slot, Window* window)
{
    slot = window;
    // Forgotten the moment it closes, before Qt deletes it, so that nothing uses it after.
    connect(window, &DesignWindow::closing, this, [this, &slot] {
        slot = nullptr;
        windowClosed();
    });
    return *window;
}

MeasurementWindow& WindowRegistry::measurementWindow()
{
    if (measurement_ == nullptr) {
        MeasurementWindow& window = track(measurement_, new MeasurementWindow);
        connect(&window, &MeasurementWindow::splashRequested, this, &WindowRegistry::showSplash);
        connect(&window, &MeasurementWindow::splashDismissed, this, &WindowRegistry::hideSplash);
        connect(&window, &MeasurementWindow::configureRequested, this, &WindowRegistry::configure);
        window.runLoadSteps();
    }
    return *measurement_;
}

ResultsWindow& WindowRegistry::showResultsWindow()
{
    if (results_ == nullptr) {
        // Reading the entries brings the measurement window back if the user closed it.
        auto entries = [this]() -> const EntryTexts& { return measurementWindow().entryTexts(); };
        track(results_, new ResultsWindow(entries, clipHandOver_)).showCentred();
    } else {
        results_->show();
        results_->raise();
    }
    return *results_;
}

void WindowRegistry::configure(const EntryTexts& entries)
{
    ResultsWindow& results = showResultsWindow();
    try {
        if (const auto result1 = ComputeResult1(entries))
            results.setResult1(result1->inches, result1->feet);
    } catch (const NumericFailure&) {
        // A width too small or too large to compute with: Result 1 keeps the texts it shows.
    }
}

void WindowRegistry::showSplash()
{
    if (splash_ == nullptr)
        splash_ = new SplashWindow;
    splash_->showCentred();
    splash_->raise();
    splash_->activateWindow();
}

void WindowRegistry::hideSplash()
{
    if (splash_ != nullptr)
        splash_->hide();
}

void WindowRegistry::windowClosed()
{
    if (measurement_ != nullptr || results_ != nullptr)
        return;
    // Whatever is left of the splash goes with the program.
    delete splash_.data();
    emit programEnded();
}

}  // namespace sonavista::ui
