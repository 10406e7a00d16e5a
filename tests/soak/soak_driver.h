// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#pragma once

#include "abusive_texts.h"
#include "desktop_stand_in.h"
#include "memory_figures.h"
#include "ui/message_box_answerer.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>

class QLabel;
class QLineEdit;
class QWidget;

namespace sonavista::ui {
class MeasurementWindow;
class ResultsWindow;
class WindowTimer;
class WindowRegistry;
}  // namespace sonavista::ui

namespace sonavista::soak {

// The program as the soak expects to find it, worked out only from the steps it took.
struct ExpectedProgram {
    static constexpr int kEntryCount = 5;

    bool measurementExists = false;
    bool measurementShown = false;
    std::array<QString, kEntryCount> entries;
    int focus = 0;  // place in the measurement window's tab chain
    long long measurementAgeMs = 0;
    bool resultsExists = false;
    bool splashExists = false;
    bool splashShown = false;
    int programEnds = 0;
    int messageBoxes = 0;
    int handOvers = 0;
};

// Drives the real windows of one program after another with random user steps and checks,
// after every step and every refresh tick, what must always hold. Time is manual: each
// step is followed by up to a few hundred ticks of the program's 16 ms clock. One seed
// gives one sequence of steps, so a failure is replayed by running the same seed again.
class SoakDriver {
public:
    explicit SoakDriver(std::uint64_t seed);
    ~SoakDriver();
    SoakDriver(const SoakDriver&) = delete;
    SoakDriver& operator=(const SoakDriver&) = delete;

    void step();

    bool failed() const { return !failure_.isEmpty(); }
    // What broke, after the last steps that led to it.
    QString failureReport() const;

    // A Qt warning the program should not give; the soak fails on it after the step.
    void noteUnexpectedMessage(const QString& message);

    long long programsEnded() const { return programsEnded_; }
    // Taken each time a program has ended and before the next starts: with no window and no
    // entry text alive, one such moment compares fairly with another.
    const MemoryFigures& memoryBetweenPrograms() const { return memoryBetweenPrograms_; }
    long long configurePresses() const { return configurePresses_; }
    // Measurement and results windows made so far, by every program.
    long long windowsMade() const { return windowsMade_; }

private:
    // Handles on the windows of now, found again whenever the registry has a new one.
    struct Handles {
        QPointer<ui::MeasurementWindow> measurement;
        QPointer<ui::WindowTimer> startup;
        QPointer<ui::WindowTimer> banner;
        QPointer<QWidget> bannerLabel;
        QPointer<QWidget> configure;
        std::array<QPointer<QLineEdit>, ExpectedProgram::kEntryCount> entries;
        QPointer<ui::ResultsWindow> results;
        QPointer<ui::WindowTimer> refresh;
        std::array<QPointer<QLabel>, 10> valueLabels;
    };

    void startProgram();
    void endProgram();
    void refreshHandles();
    void measurementWindowMade();

    // User steps.
    void typeIntoEntry();
    void pasteIntoEntry();
    void deleteInEntry();
    void tabAndType();
    void pressConfigure();
    void enterMeasurementsAndConfigure();
    void closeMeasurementWindow();
    void closeResultsWindow();
    void testSound();
    void keyOnSplash();
    void waitOnly();

    void focusEntry(int entry);
    void typeKeys(QWidget* target, const QString& text);
    // Runs one press of Configure, by mouse or key, and checks what it must do.
    void configurePressed(const std::function<void()>& press);
    void afterClose();

    // The program's clock.
    void advance(int clockTicks);
    void tickBanner();
    void tickRefresh();
    void tickStartupWhenDue();

    // Checks.
    void checkAll();
    void checkWindows();
    void checkEntries();
    void checkValueLabels();
    // Keeps the first failure; the soak stops after the step.
    void fail(const QString& what);

    int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }
    bool chance(int percent) { return below(100) < percent; }
    void note(const QString& action);

    std::mt19937_64 random_;
    AbusiveTexts texts_{random_};
    DesktopStandIn desktop_;
    ui::testing::MessageBoxAnswerer answerer_;
    std::unique_ptr<ui::WindowRegistry> registry_;
    Handles handles_;
    ExpectedProgram expected_;
    int endsSeen_ = 0;
    qint64 clipBytes_ = 0;
    long long programsEnded_ = 0;
    MemoryFigures memoryBetweenPrograms_{};
    long long configurePresses_ = 0;
    long long windowsMade_ = 0;
    long long stepIndex_ = 0;
    int lastBannerX_ = 0;
    QStringList recentActions_;
    QString failure_;
};

}  // namespace sonavista::soak
