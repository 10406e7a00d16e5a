#include "ui/startup/window_registry.h"

#include "ui/measurement/measurement_window.h"
#include "ui/results/results_window.h"
#include "ui/startup/splash_window.h"

#include <QDir>
#include <QToolTip>

namespace sonavista::ui {

WindowRegistry::WindowRegistry()
{
    connect(&clipHandOver_, &ClipHandOver::nothingOpened, this, &WindowRegistry::clipNotOpened);
}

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

// Only when nothing on the desktop took the clip, a passing tip under Test Sound says where
// the clip lies, so that the red note's advice can be followed; the window looks as designed.
void WindowRegistry::clipNotOpened(const QString& clipPath)
{
    QWidget* testSound = results_ == nullptr ? nullptr : results_->findChild<QWidget*>(QStringLiteral("Command1"));
    if (testSound == nullptr || !testSound->isVisible())
        return;
    const QString tip = clipPath.isEmpty()
                            ? tr("The test clip could not be written out for the desktop.")
                            : tr("The desktop could not open the test clip.\nIt is at %1").arg(QDir::toNativeSeparators(clipPath));
    QToolTip::showText(testSound->mapToGlobal(QPoint(0, testSound->height())), tip, testSound);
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
