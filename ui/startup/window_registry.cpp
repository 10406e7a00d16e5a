#include "ui/startup/window_registry.h"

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
Window& WindowRegistry::create(QPointer<Window>& slot)
{
    slot = new Window(*this);
    // Forgotten the moment it closes, before Qt deletes it, so that nothing uses it after.
    connect(slot, &DesignWindow::closing, this, [this, &slot] {
        slot = nullptr;
        windowClosed();
    });
    return *slot;
}

MeasurementWindow& WindowRegistry::measurementWindow()
{
    if (measurement_ == nullptr)
        create(measurement_).runLoadSteps();
    return *measurement_;
}

ResultsWindow& WindowRegistry::showResultsWindow()
{
    if (results_ == nullptr) {
        create(results_).showCentred();
    } else {
        results_->show();
        results_->raise();
    }
    return *results_;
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
