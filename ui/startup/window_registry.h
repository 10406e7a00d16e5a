#pragma once

#include "ui/results/clip_hand_over.h"

#include <QObject>
#include <QPointer>

namespace sonavista::ui {

class MeasurementWindow;
class ResultsWindow;
class SplashWindow;

// Owns the program's three windows, each at most once, and creates a closed one the moment
// anything uses it. Windows reach each other only through here. The program ends as soon
// as neither the measurement window nor the results window exists; the splash never counts.
// It also keeps, for the life of the program, the hand-over of the test clip.
class WindowRegistry : public QObject {
    Q_OBJECT

public:
    WindowRegistry();
    ~WindowRegistry() override;

    // Program start: creates the measurement window, hidden, which runs its load steps.
    void start();

    // The measurement window, created with "0" entries and its load steps run if closed.
    MeasurementWindow& measurementWindow();

    // Creates the results window, centred, if none exists, and makes it visible.
    ResultsWindow& showResultsWindow();

    // Creates the splash if closed, centres it and makes it the active window.
    void showSplash();
    // Hides the splash if it exists; a closed splash stays closed.
    void hideSplash();

    // Lives as long as the program, so each results window hands the clip over the same way.
    ClipHandOver& clipHandOver() { return clipHandOver_; }

    // The windows that exist now, or null.
    MeasurementWindow* existingMeasurementWindow() const;
    ResultsWindow* existingResultsWindow() const;
    SplashWindow* existingSplashWindow() const;

signals:
    void programEnded();

private:
    template <typename Window>
    Window& create(QPointer<Window>& slot);
    void windowClosed();
    void clipNotOpened(const QString& clipPath);

    ClipHandOver clipHandOver_;
    QPointer<MeasurementWindow> measurement_;
    QPointer<ResultsWindow> results_;
    QPointer<SplashWindow> splash_;
};

}  // namespace sonavista::ui
