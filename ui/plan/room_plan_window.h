// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#pragma once

#include "model/placement.h"
#include "model/room_plan.h"

#include <QWidget>

#include <optional>

class QButtonGroup;
class QLabel;
class QSettings;

namespace sonavista::ui {

class RoomPlanView;

// The user's own room to scale, seen from above and from the side, with the seat and the
// speakers where the results put them, in feet and inches or in metres and centimetres. A
// resizable window of its own; its size, its units and whether it was open are kept for the
// next start. It follows the results it is given, and redraws only when they change.
class RoomPlanWindow : public QWidget {
    Q_OBJECT

public:
    explicit RoomPlanWindow(QWidget* parent = nullptr);
    ~RoomPlanWindow() override;

    // The entries and the result texts on display. While they make no plan (an entry being
    // retyped), the last good plan stays, with a calm note under it.
    void showResults(const EntryTexts& entries, const ResultTexts& shown);

    // Whether it was open when the program last ended.
    static bool wasOpen();
    // Closes it with the results window it belongs to: it stays remembered as open.
    void closeWithItsResults();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void unitsChosen();
    void redraw();

    QButtonGroup* units_;
    RoomPlanView* view_;
    QLabel* notes_;
    std::optional<EntryTexts> lastEntries_;
    std::optional<ResultTexts> lastShown_;
    std::optional<RoomPlan> plan_;
    bool keepRememberedOpen_ = false;
};

}  // namespace sonavista::ui
