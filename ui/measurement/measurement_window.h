#pragma once

#include "model/placement.h"
#include "ui/common/design_window.h"
#include "ui/measurement/banner_ticker.h"

#include <array>

class QLineEdit;

namespace sonavista::ui {

class BannerLabel;
class WindowRegistry;

// The main window: five room measurements in inches, Configure, and the scrolling banner.
class MeasurementWindow : public DesignWindow {
    Q_OBJECT

public:
    explicit MeasurementWindow(WindowRegistry& registry);

    // The banner goes to its start position and the splash comes up; the window stays
    // hidden until the start-up timer's first tick.
    void runLoadSteps();

    // The five entries exactly as typed, kept up to date as the user types.
    const EntryTexts& entryTexts() const { return entries_; }

private:
    void configureClicked();
    void startupTicked();
    void bannerTicked();
    void entryEdited(int index, const QString& text);
    void placeBanner();

    WindowRegistry& registry_;
    EntryTexts entries_{"0", "0", "0", "0", "0"};
    std::array<QLineEdit*, 5> entryFields_{};
    BannerLabel* banner_ = nullptr;
    BannerTicker bannerPosition_;
};

}  // namespace sonavista::ui
