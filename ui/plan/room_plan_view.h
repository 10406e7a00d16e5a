// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#pragma once

#include "model/room_plan.h"
#include "ui/plan/plan_wording.h"

#include <QRectF>
#include <QWidget>

#include <optional>
#include <vector>

class QPainter;

namespace sonavista::ui {

// The room drawn to scale, from above and from the side, each view with its own uniform
// scale and a scale bar: the walls, the seat, the speakers where the results put them, and
// the dimension lines that carry the results. What does not fit the room is drawn where the
// numbers put it, marked, and the view grows to show it.
class RoomPlanView : public QWidget {
    Q_OBJECT

public:
    explicit RoomPlanView(QWidget* parent = nullptr);

    void setPlan(const RoomPlan& plan, const PlanWording& wording);
    const std::optional<RoomPlan>& plan() const { return plan_; }
    const PlanWording& wording() const { return wording_; }

    // Where a thing of the plan is drawn in the top view, in the widget's coordinates.
    QRectF thingRect(PlanPlace place) const;

    // Draws both views into `area` of any paint device: the screen, the sheet's PDF, paper.
    static void Draw(QPainter& painter, const QRectF& area, const RoomPlan& plan, const PlanWording& wording,
                     const QPalette& palette);

    // The colour of the dimension lines and their labels: quieter than the walls, legible on
    // the palette's background.
    static QColor DimensionColour(const QPalette& palette);
    // The colour of the speakers, the seat and the listener: the theme's highlight where it
    // stands out from the background.
    static QColor MarkerColour(const QPalette& palette);

    QSize sizeHint() const override { return {640, 360}; }
    QSize minimumSizeHint() const override { return {320, 180}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<RoomPlan> plan_;
    PlanWording wording_{LengthUnits::FeetAndInches, QLatin1Char('.')};
};

}  // namespace sonavista::ui
