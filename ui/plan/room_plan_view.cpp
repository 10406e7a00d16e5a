// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#include "ui/plan/room_plan_view.h"

#include "ui/plan/room_plan_accessible.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>

namespace sonavista::ui {

namespace {

constexpr double kInchesPerFoot = 12;
constexpr double kInchesPerMetre = 1000 / 25.4;
constexpr qreal kMarkerSize = 12;   // a speaker's square, in the device's units at 96 dpi
constexpr qreal kSeatSize = 16;
constexpr qreal kGap = 16;          // between the two views, and around them
constexpr qreal kLabelRoom = 26;    // above each view: its title; below: the scale bar
constexpr qreal kTopViewShare = 0.6;
constexpr qreal kSideLabelRoom = 120;

const QColor kMisfitColour(214, 39, 40);

struct Bounds {
    double left, top, right, bottom;  // in inches; y grows downward on the page

    void include(double x, double y)
    {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    double width() const { return right - left; }
    double height() const { return bottom - top; }
};

// One uniform scale from inches to the page, the world's bounds centred in `area`.
class Scale {
public:
    Scale(const Bounds& world, const QRectF& area)
    {
        const double margin = std::max(world.width(), world.height()) * 0.06 + 1e-9;
        Bounds padded{world.left - margin, world.top - margin, world.right + margin, world.bottom + margin};
        factor_ = std::min(area.width() / padded.width(), area.height() / padded.height());
        origin_ = QPointF(area.center().x() - (padded.left + padded.width() / 2) * factor_,
                          area.center().y() - (padded.top + padded.height() / 2) * factor_);
    }
    QPointF at(double x, double y) const { return {origin_.x() + x * factor_, origin_.y() + y * factor_}; }
    qreal length(double inches) const { return inches * factor_; }
    double factor() const { return factor_; }

private:
    double factor_ = 1;
    QPointF origin_;
};

bool Misfits(const RoomPlan& plan, PlanGroup group)
{
    return std::any_of(plan.misfits.begin(), plan.misfits.end(),
                       [group](const PlanMisfit& misfit) { return misfit.group == group; });
}

PlanGroup GroupOf(PlanPlace place)
{
    switch (place) {
    case PlanPlace::Seat: return PlanGroup::Seat;
    case PlanPlace::RearLeft:
    case PlanPlace::RearRight: return PlanGroup::RearSpeakers;
    case PlanPlace::RearLeftAtOpening:
    case PlanPlace::RearRightAtOpening: return PlanGroup::RearSpeakersAtOpening;
    default: return PlanGroup::FrontSpeakers;
    }
}

QString ShortName(PlanPlace place)
{
    switch (place) {
    case PlanPlace::Seat: return QStringLiteral("Seat");
    case PlanPlace::RearLeft: return QStringLiteral("RL");
    case PlanPlace::RearRight: return QStringLiteral("RR");
    case PlanPlace::RearLeftAtOpening: return QStringLiteral("RL 2");
    case PlanPlace::RearRightAtOpening: return QStringLiteral("RR 2");
    case PlanPlace::FrontLeft: return QStringLiteral("FL");
    case PlanPlace::FrontRight: return QStringLiteral("FR");
    case PlanPlace::Centre: return QStringLiteral("C");
    }
    return {};
}

// A round length for the scale bar near `inches`: 1, 2 or 5 of a power of ten of feet or metres.
double ScaleBarInches(double inches, LengthUnits units)
{
    const double unit = units == LengthUnits::Metric ? kInchesPerMetre : kInchesPerFoot;
    const double target = std::max(inches / unit, 1e-300);
    const double power = std::pow(10.0, std::floor(std::log10(target)));
    double nice = power;
    for (const double step : {2.0, 5.0, 10.0}) {
        if (power * step <= target)
            nice = power * step;
    }
    return nice * unit;
}

void DrawDimension(QPainter& painter, QPointF from, QPointF to, const QString& label, const QPen& pen)
{
    painter.setPen(pen);
    painter.drawLine(from, to);
    const QLineF line(from, to);
    QLineF tick = line.normalVector();
    tick.setLength(5);
    for (const QPointF end : {from, to}) {
        const QPointF offset = tick.p2() - tick.p1();
        painter.drawLine(end - offset, end + offset);
    }
    const QPointF middle = (from + to) / 2;
    const bool upright = std::fabs(line.dx()) < std::fabs(line.dy());
    const QRectF box = upright ? QRectF(middle.x() + 6, middle.y() - 8, 400, 16)
                               : QRectF(middle.x() - 200, middle.y() - 18, 400, 16);
    painter.drawText(box, (upright ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignHCenter | Qt::AlignBottom), label);
}

void DrawScaleBar(QPainter& painter, const Scale& scale, const QRectF& area, LengthUnits units,
                  const PlanWording& wording, const QPen& pen)
{
    const double inches = ScaleBarInches(area.width() / 4 / scale.factor(), units);
    const qreal length = scale.length(inches);
    const QPointF start(area.left(), area.bottom() - 6);
    painter.setPen(pen);
    painter.drawLine(start, start + QPointF(length, 0));
    painter.drawLine(start - QPointF(0, 4), start + QPointF(0, 4));
    painter.drawLine(start + QPointF(length, -4), start + QPointF(length, 4));
    painter.drawText(QRectF(start.x() + length + 6, start.y() - 10, 300, 20), Qt::AlignLeft | Qt::AlignVCenter,
                     wording.length(inches));
}

void DrawMarker(QPainter& painter, QPointF centre, PlanPlace place, bool misfit, const QPalette& palette)
{
    const bool outlined = place == PlanPlace::RearLeftAtOpening || place == PlanPlace::RearRightAtOpening;
    const QColor colour = misfit ? kMisfitColour : palette.color(QPalette::Highlight);
    painter.setPen(QPen(colour, 2));
    painter.setBrush(outlined ? Qt::NoBrush : QBrush(colour));
    if (place == PlanPlace::Seat) {
        painter.drawEllipse(centre, kSeatSize / 2, kSeatSize / 2);
    } else {
        painter.drawRect(QRectF(centre.x() - kMarkerSize / 2, centre.y() - kMarkerSize / 2, kMarkerSize, kMarkerSize));
    }
    if (misfit) {  // a cross through what does not fit, seen without colour too
        const qreal r = kMarkerSize;
        painter.drawLine(centre + QPointF(-r, -r), centre + QPointF(r, r));
        painter.drawLine(centre + QPointF(-r, r), centre + QPointF(r, -r));
    }
    painter.setBrush(Qt::NoBrush);
}

// The short name beside a marker; the places for an opening and the seat, which stand on one
// line with the rear speakers, have theirs above it.
void DrawMarkerName(QPainter& painter, QPointF centre, PlanPlace place, const QPalette& palette)
{
    const bool above = place == PlanPlace::RearLeftAtOpening || place == PlanPlace::RearRightAtOpening ||
                       place == PlanPlace::Seat;
    painter.setPen(palette.color(QPalette::Text));
    const qreal offset = (place == PlanPlace::Seat ? kSeatSize : kMarkerSize) / 2 + 1;
    const QRectF box = above ? QRectF(centre.x() - 60, centre.y() - offset - 16, 120, 16)
                             : QRectF(centre.x() - 60, centre.y() + offset, 120, 16);
    painter.drawText(box, Qt::AlignHCenter | (above ? Qt::AlignBottom : Qt::AlignTop), ShortName(place));
}

struct ViewAreas {
    QRectF top;
    QRectF side;
};

ViewAreas SplitArea(const QRectF& area)
{
    if (area.width() >= area.height()) {
        const qreal topWidth = (area.width() - kGap) * kTopViewShare;
        return {QRectF(area.left(), area.top(), topWidth, area.height()),
                QRectF(area.left() + topWidth + kGap, area.top(), area.width() - topWidth - kGap, area.height())};
    }
    const qreal topHeight = (area.height() - kGap) * kTopViewShare;
    return {QRectF(area.left(), area.top(), area.width(), topHeight),
            QRectF(area.left(), area.top() + topHeight + kGap, area.width(), area.height() - topHeight - kGap)};
}

// Inside the view's area: its title above, its scale bar below.
QRectF DrawingArea(const QRectF& view) { return view.adjusted(0, kLabelRoom, 0, -kLabelRoom); }

Bounds TopViewWorld(const RoomPlan& plan)
{
    Bounds world{0, 0, 0, 0};
    world.include(plan.widthInches, plan.depthInches);
    for (const PlacedThing& thing : plan.things)
        world.include(thing.at.x, thing.at.z);
    return world;
}

// The view's title above it and the scale bar below it.
void DrawViewFrame(QPainter& painter, const QRectF& view, const QString& title, const Scale& scale,
                   const PlanWording& wording, const QColor& ink)
{
    painter.setPen(ink);
    painter.drawText(QRectF(view.left(), view.top(), view.width(), kLabelRoom - 6), Qt::AlignLeft | Qt::AlignVCenter,
                     title);
    DrawScaleBar(painter, scale, QRectF(view.left(), view.bottom() - kLabelRoom, view.width(), kLabelRoom),
                 wording.units(), wording, QPen(ink, 1.5));
}

void DrawTopView(QPainter& painter, const QRectF& view, const RoomPlan& plan, const PlanWording& wording,
                 const QPalette& palette)
{
    const QColor ink = palette.color(QPalette::Text);
    const QRectF area = DrawingArea(view);
    const Scale scale(TopViewWorld(plan), area);
    DrawViewFrame(painter, view, QCoreApplication::translate("RoomPlan", "From above"), scale, wording, ink);

    // The walls; the front wall thicker, and named.
    const QRectF room(scale.at(0, 0), scale.at(plan.widthInches, plan.depthInches));
    painter.setPen(QPen(ink, 1.5));
    painter.drawRect(room.normalized());
    painter.setPen(QPen(ink, 4));
    painter.drawLine(scale.at(0, 0), scale.at(plan.widthInches, 0));
    painter.setPen(ink);
    painter.drawText(QRectF(room.left(), room.top() - 18, room.width(), 16), Qt::AlignHCenter | Qt::AlignBottom,
                     QCoreApplication::translate("RoomPlan", "Front"));

    // The dimension lines carry the results they show.
    const QPen dimension(palette.color(QPalette::Mid).darker(130), 1, Qt::DashLine);
    const FloorPoint seat = plan.thing(PlanPlace::Seat).at;
    const FloorPoint rearLeft = plan.thing(PlanPlace::RearLeft).at;
    const FloorPoint rearRightAtOpening = plan.thing(PlanPlace::RearRightAtOpening).at;
    const FloorPoint frontLeft = plan.thing(PlanPlace::FrontLeft).at;
    const qreal below = 22 / scale.factor();
    DrawDimension(painter, scale.at(0, seat.z - below), scale.at(rearLeft.x, seat.z - below),
                  QStringLiteral("R1 ") + wording.length(rearLeft.x), dimension);
    DrawDimension(painter, scale.at(rearRightAtOpening.x, seat.z + below), scale.at(plan.widthInches, seat.z + below),
                  QStringLiteral("R2 ") + wording.length(plan.widthInches - rearRightAtOpening.x), dimension);
    DrawDimension(painter, scale.at(seat.x, seat.z), scale.at(seat.x, plan.depthInches),
                  QStringLiteral("R4 ") + wording.length(plan.depthInches - seat.z), dimension);
    DrawDimension(painter, scale.at(seat.x, seat.z), scale.at(frontLeft.x, frontLeft.z),
                  QStringLiteral("R5 ") + wording.length(std::hypot(frontLeft.x - seat.x, frontLeft.z - seat.z)),
                  dimension);

    for (const PlacedThing& thing : plan.things) {
        const QPointF centre = scale.at(thing.at.x, thing.at.z);
        DrawMarker(painter, centre, thing.place, Misfits(plan, GroupOf(thing.place)), palette);
        DrawMarkerName(painter, centre, thing.place, palette);
    }
}

void DrawSideView(QPainter& painter, const QRectF& view, const RoomPlan& plan, const PlanWording& wording,
                  const QPalette& palette)
{
    const QColor ink = palette.color(QPalette::Text);
    // Room on the right for the listener's heights, written beside the seat.
    const QRectF area = DrawingArea(view).adjusted(0, 0, -kSideLabelRoom, 0);
    // Across the page the depth, front wall on the left; up the page the height.
    Bounds world{0, -plan.ceilingInches, plan.depthInches, 0};
    const auto height = [](double inches) { return -inches; };
    for (const PlacedThing& thing : plan.things)
        world.include(thing.at.z, height(plan.speakerHeightInches));
    world.include(plan.thing(PlanPlace::Seat).at.z, height(plan.standingInches));
    world.include(plan.thing(PlanPlace::Seat).at.z, height(0));
    const Scale scale(world, area);
    DrawViewFrame(painter, view, QCoreApplication::translate("RoomPlan", "From the side"), scale, wording, ink);

    painter.setPen(QPen(ink, 1.5));
    painter.drawRect(QRectF(scale.at(0, 0), scale.at(plan.depthInches, height(plan.ceilingInches))).normalized());
    painter.setPen(QPen(ink, 4));
    painter.drawLine(scale.at(0, 0), scale.at(0, height(plan.ceilingInches)));
    painter.setPen(ink);
    painter.drawText(QRectF(scale.at(0, height(plan.ceilingInches)) - QPointF(0, 34), QSizeF(240, 16)),
                     Qt::AlignLeft | Qt::AlignBottom,
                     QCoreApplication::translate("RoomPlan", "Ceiling %1").arg(wording.length(plan.ceilingInches)));

    // The speakers' height across the room, and the listener at the seat.
    const QPen dimension(palette.color(QPalette::Mid).darker(130), 1, Qt::DashLine);
    const double seatZ = plan.thing(PlanPlace::Seat).at.z;
    const double speakerHeight = plan.speakerHeightInches;
    const double frontZ = plan.thing(PlanPlace::FrontLeft).at.z;
    DrawDimension(painter, scale.at(std::min(0.0, frontZ), 0),
                  scale.at(std::min(0.0, frontZ), height(speakerHeight)),
                  QStringLiteral("R3 ") + wording.length(speakerHeight), dimension);
    const QPen listener(palette.color(QPalette::Highlight), 3);
    painter.setPen(listener);
    painter.drawLine(scale.at(seatZ, 0), scale.at(seatZ, height(plan.standingInches)));
    // Seen from the side, the left and right speakers of a pair stand one behind the other.
    const bool heightMisfits = Misfits(plan, PlanGroup::SpeakerHeight);
    for (const auto& [place, name] :
         {std::pair{PlanPlace::FrontLeft, QCoreApplication::translate("RoomPlan", "Front")},
          std::pair{PlanPlace::RearLeft, QCoreApplication::translate("RoomPlan", "Rear")}}) {
        const QPointF centre = scale.at(plan.thing(place).at.z, height(speakerHeight));
        DrawMarker(painter, centre, place, heightMisfits || Misfits(plan, GroupOf(place)), palette);
        painter.setPen(ink);
        painter.drawText(QRectF(centre.x() - 60, centre.y() - kMarkerSize / 2 - 17, 120, 16),
                         Qt::AlignHCenter | Qt::AlignBottom, name);
    }
    painter.setPen(ink);
    for (const auto& [inches, text] :
         {std::pair{plan.sittingInches, QCoreApplication::translate("RoomPlan", "Sitting %1")},
          std::pair{plan.standingInches, QCoreApplication::translate("RoomPlan", "Standing %1")}}) {
        const QPointF at = scale.at(seatZ, height(inches));
        painter.drawLine(at - QPointF(6, 0), at + QPointF(6, 0));
        painter.drawText(QRectF(at + QPointF(8, -8), QSizeF(220, 16)), Qt::AlignLeft | Qt::AlignVCenter,
                         text.arg(wording.length(inches)));
    }
}

}  // namespace

RoomPlanView::RoomPlanView(QWidget* parent) : QWidget(parent)
{
    // First: while a screen reader listens, the name set below already makes Qt build and keep
    // the view's accessible interface, a bare filler without the plan's parts unless the factory
    // is there to make it.
    InstallRoomPlanAccessibility();
    setObjectName(QStringLiteral("RoomPlanView"));
    setAccessibleName(tr("Room plan"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFocusPolicy(Qt::StrongFocus);  // reachable by Tab, so a screen reader can walk its parts
}

void RoomPlanView::setPlan(const RoomPlan& plan, const PlanWording& wording)
{
    plan_ = plan;
    wording_ = wording;
    setAccessibleDescription(wording_.room(plan));
    update();
}

QRectF RoomPlanView::thingRect(PlanPlace place) const
{
    if (!plan_)
        return {};
    const ViewAreas areas = SplitArea(QRectF(rect()).adjusted(kGap, kGap / 2, -kGap, -kGap / 2));
    const Scale scale(TopViewWorld(*plan_), DrawingArea(areas.top));
    const FloorPoint at = plan_->thing(place).at;
    const QPointF centre = scale.at(at.x, at.z);
    const qreal size = place == PlanPlace::Seat ? kSeatSize : kMarkerSize;
    return {centre.x() - size / 2, centre.y() - size / 2, size, size};
}

void RoomPlanView::Draw(QPainter& painter, const QRectF& area, const RoomPlan& plan, const PlanWording& wording,
                        const QPalette& palette)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const ViewAreas areas = SplitArea(area);
    DrawTopView(painter, areas.top, plan, wording, palette);
    DrawSideView(painter, areas.side, plan, wording, palette);
    painter.restore();
}

void RoomPlanView::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    if (plan_)
        Draw(painter, QRectF(rect()).adjusted(kGap, kGap / 2, -kGap, -kGap / 2), *plan_, wording_, palette());
}

}  // namespace sonavista::ui
