// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#include "ui/plan/room_plan_view.h"

#include "ui/common/legible_colour.h"
#include "ui/plan/room_plan_accessible.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace sonavista::ui {

namespace {

constexpr double kInchesPerFoot = 12;
constexpr double kInchesPerMetre = 1000 / 25.4;
// A speaker's square and the seat's circle, in the device's units at 96 dpi: drawn to the
// room's scale as a speaker and a seat are wide, within these bounds, so that they stay
// visible in a large room and do not crowd each other in a small drawing.
constexpr double kSpeakerWidthInches = 10;
constexpr double kSeatWidthInches = 18;
constexpr qreal kLargestMarker = 12;
constexpr qreal kSmallestMarker = 5;
constexpr qreal kLargestSeat = 14;
constexpr qreal kSmallestSeat = 6;
constexpr qreal kGap = 16;          // between the two views, and around them
constexpr qreal kTopViewShare = 0.52;
constexpr qreal kNameWidth = 240;  // the box a wall's name is centred in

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

struct MarkerSizes {
    qreal speaker;
    qreal seat;

    explicit MarkerSizes(const Scale& scale)
        : speaker(std::clamp(scale.length(kSpeakerWidthInches), kSmallestMarker, kLargestMarker)),
          seat(std::clamp(scale.length(kSeatWidthInches), kSmallestSeat, kLargestSeat))
    {
    }
    qreal of(PlanPlace place) const { return place == PlanPlace::Seat ? seat : speaker; }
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
    // Beside the seat's mark there is room for a short word, where the accessible name may
    // say more: the two are translated apart.
    case PlanPlace::Seat: return QCoreApplication::translate("RoomPlan", "Seat", "mark on the plan");
    case PlanPlace::RearLeft: return QCoreApplication::translate("RoomPlan", "RL");
    case PlanPlace::RearRight: return QCoreApplication::translate("RoomPlan", "RR");
    case PlanPlace::RearLeftAtOpening: return QCoreApplication::translate("RoomPlan", "RL 2");
    case PlanPlace::RearRightAtOpening: return QCoreApplication::translate("RoomPlan", "RR 2");
    case PlanPlace::FrontLeft: return QCoreApplication::translate("RoomPlan", "FL");
    case PlanPlace::FrontRight: return QCoreApplication::translate("RoomPlan", "FR");
    case PlanPlace::Centre: return QCoreApplication::translate("RoomPlan", "C");
    }
    return {};
}

// The names to write beside a marker, the shorter ones for a crowded drawing: the places for
// an opening are then known by their outline and number.
QStringList ShortNames(PlanPlace place)
{
    if (place == PlanPlace::RearLeftAtOpening || place == PlanPlace::RearRightAtOpening)
        return {ShortName(place), QStringLiteral("2")};
    return {ShortName(place)};
}

// A round length for the scale bar near `inches`: 1, 2 or 5 of a power of ten of feet or
// metres, named as round as it is ("2 m", "50 cm", "5 ft") where it is a whole number of them.
struct ScaleBarLength {
    double inches;
    QString text;
};

ScaleBarLength RoundScaleBarLength(double inches, const PlanWording& wording)
{
    const bool metric = wording.units() == LengthUnits::Metric;
    const double unit = metric ? kInchesPerMetre : kInchesPerFoot;
    const double target = std::max(inches / unit, 1e-300);
    const double power = std::pow(10.0, std::floor(std::log10(target)));
    double nice = power;
    for (const double step : {2.0, 5.0, 10.0}) {
        if (power * step <= target)
            nice = power * step;
    }
    const auto whole = [](double count) { return QString::number(std::llround(count)); };
    QString text;
    if (nice >= 1)
        text = whole(nice) + (metric ? QStringLiteral(" m") : QStringLiteral(" ft"));
    else if (metric && nice >= 0.01)
        text = whole(nice * 100) + QStringLiteral(" cm");
    else
        text = wording.length(nice * unit);
    return {nice * unit, text};
}

void DrawDimensionLine(QPainter& painter, QPointF from, QPointF to, const QPen& pen)
{
    painter.setPen(pen);
    painter.drawLine(from, to);
    QLineF tick = QLineF(from, to).normalVector();
    tick.setLength(5);
    for (const QPointF end : {from, to}) {
        const QPointF offset = tick.p2() - tick.p1();
        painter.drawLine(end - offset, end + offset);
    }
}

// Where a text can stand: a box and how the text sits in it.
struct LabelSpot {
    QRectF box;
    int alignment;
};

// The places for a dimension line's label, best first: at its middle, beside an upright line
// and above a level one, then across from there, then towards its ends.
std::vector<LabelSpot> DimensionLabelSpots(QPointF from, QPointF to, qreal lineHeight)
{
    const QLineF line(from, to);
    const bool upright = std::fabs(line.dx()) < std::fabs(line.dy());
    std::vector<LabelSpot> spots;
    for (const qreal along : {0.5, 0.3, 0.7}) {
        const QPointF at = line.pointAt(along);
        if (upright) {
            spots.push_back({QRectF(at.x() + 6, at.y() - lineHeight / 2, 400, lineHeight), Qt::AlignLeft | Qt::AlignVCenter});
            spots.push_back({QRectF(at.x() - 406, at.y() - lineHeight / 2, 400, lineHeight), Qt::AlignRight | Qt::AlignVCenter});
        } else {
            spots.push_back({QRectF(at.x() - 200, at.y() - lineHeight - 2, 400, lineHeight), Qt::AlignHCenter | Qt::AlignBottom});
            spots.push_back({QRectF(at.x() - 200, at.y() + 2, 400, lineHeight), Qt::AlignHCenter | Qt::AlignTop});
        }
    }
    return spots;
}

// Writes short texts where they cover nothing written or drawn before them: in a small drawing
// the names and the dimensions' labels would otherwise sit on each other. A text with no free
// place is written shorter, or where it covers least.
class LabelPlacer {
public:
    explicit LabelPlacer(QPainter& painter) : painter_(painter) {}

    void occupy(const QRectF& area) { taken_.push_back(area); }

    // The first text that has a free spot is written there; failing that the last, shortest
    // one where it covers least.
    void write(const QStringList& texts, const std::vector<LabelSpot>& spots)
    {
        for (const QString& text : texts) {
            for (const LabelSpot& spot : spots) {
                if (coveredBy(textArea(text, spot)) == 0) {
                    draw(text, spot);
                    return;
                }
            }
        }
        if (texts.isEmpty() || spots.empty())
            return;
        const QString& text = texts.back();
        const auto covered = [&](const LabelSpot& spot) { return coveredBy(textArea(text, spot)); };
        draw(text, *std::min_element(spots.begin(), spots.end(), [&](const LabelSpot& a, const LabelSpot& b) {
            return covered(a) < covered(b);
        }));
    }

private:
    void draw(const QString& text, const LabelSpot& spot)
    {
        painter_.drawText(spot.box, spot.alignment, text);
        occupy(textArea(text, spot));
    }

    QRectF textArea(const QString& text, const LabelSpot& spot) const
    {
        return painter_.boundingRect(spot.box, spot.alignment, text);
    }

    qreal coveredBy(const QRectF& area) const
    {
        qreal covered = 0;
        for (const QRectF& taken : taken_) {
            const QRectF overlap = taken.intersected(area);
            covered += overlap.width() * overlap.height();
        }
        return covered;
    }

    QPainter& painter_;
    std::vector<QRectF> taken_;
};

void DrawDimension(QPainter& painter, QPointF from, QPointF to, const QString& label, const QPen& pen)
{
    DrawDimensionLine(painter, from, to, pen);
    const LabelSpot spot = DimensionLabelSpots(from, to, painter.fontMetrics().height()).front();
    painter.drawText(spot.box, spot.alignment, label);
}

void DrawScaleBar(QPainter& painter, const Scale& scale, const QRectF& area, const PlanWording& wording,
                  const QPen& pen)
{
    const ScaleBarLength bar = RoundScaleBarLength(area.width() / 4 / scale.factor(), wording);
    const qreal length = scale.length(bar.inches);
    const QPointF start(area.left(), area.bottom() - 6);
    painter.setPen(pen);
    painter.drawLine(start, start + QPointF(length, 0));
    painter.drawLine(start - QPointF(0, 4), start + QPointF(0, 4));
    painter.drawLine(start + QPointF(length, -4), start + QPointF(length, 4));
    painter.drawText(QRectF(start.x() + length + 6, start.y() - 10, 300, 20), Qt::AlignLeft | Qt::AlignVCenter,
                     bar.text);
}

void DrawMarker(QPainter& painter, QPointF centre, PlanPlace place, bool misfit, const MarkerSizes& sizes,
                const QPalette& palette)
{
    const bool outlined = place == PlanPlace::RearLeftAtOpening || place == PlanPlace::RearRightAtOpening;
    const QColor colour = misfit ? kMisfitColour : RoomPlanView::MarkerColour(palette);
    const qreal size = sizes.of(place);
    painter.setPen(QPen(colour, std::min<qreal>(2, size / 5)));
    painter.setBrush(outlined ? Qt::NoBrush : QBrush(colour));
    if (place == PlanPlace::Seat)
        painter.drawEllipse(centre, size / 2, size / 2);
    else
        painter.drawRect(QRectF(centre.x() - size / 2, centre.y() - size / 2, size, size));
    if (misfit) {  // a cross through what does not fit, seen without colour too
        const qreal r = size;
        painter.drawLine(centre + QPointF(-r, -r), centre + QPointF(r, r));
        painter.drawLine(centre + QPointF(-r, r), centre + QPointF(r, -r));
    }
    painter.setBrush(Qt::NoBrush);
}

// The places for a marker's short name: below it, above, right and left; above first for the
// places for an opening, which stand on one line with the rear speakers and the seat.
std::vector<LabelSpot> MarkerNameSpots(QPointF centre, PlanPlace place, const MarkerSizes& sizes, qreal lineHeight)
{
    const qreal offset = sizes.of(place) / 2 + 1;
    const LabelSpot below{QRectF(centre.x() - 60, centre.y() + offset, 120, lineHeight), Qt::AlignHCenter | Qt::AlignTop};
    const LabelSpot above{QRectF(centre.x() - 60, centre.y() - offset - lineHeight, 120, lineHeight),
                          Qt::AlignHCenter | Qt::AlignBottom};
    const LabelSpot right{QRectF(centre.x() + offset + 1, centre.y() - lineHeight / 2, 120, lineHeight),
                          Qt::AlignLeft | Qt::AlignVCenter};
    const LabelSpot left{QRectF(centre.x() - offset - 121, centre.y() - lineHeight / 2, 120, lineHeight),
                         Qt::AlignRight | Qt::AlignVCenter};
    if (place == PlanPlace::RearLeftAtOpening || place == PlanPlace::RearRightAtOpening)
        return {above, below, right, left};
    return {below, above, right, left};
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

// Above each view a line for its title, below it the scale bar with its label.
qreal TitleRoom(qreal lineHeight) { return lineHeight + 4; }
qreal ScaleBarRoom(qreal lineHeight) { return lineHeight + 10; }

// Inside the view's area: its title above, its scale bar below.
QRectF DrawingArea(const QRectF& view, qreal lineHeight)
{
    return view.adjusted(0, TitleRoom(lineHeight), 0, -ScaleBarRoom(lineHeight));
}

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
    const qreal lineHeight = painter.fontMetrics().height();
    painter.drawText(QRectF(view.left(), view.top(), view.width(), lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     title);
    const qreal scaleBarRoom = ScaleBarRoom(lineHeight);
    DrawScaleBar(painter, scale, QRectF(view.left(), view.bottom() - scaleBarRoom, view.width(), scaleBarRoom),
                 wording, QPen(ink, 1.5));
}

// A dimension line of the top view: the result it shows and its length, between two points
// of the floor.
struct Dimension {
    QString name;
    QString value;
    FloorPoint from;
    FloorPoint to;
};

std::array<Dimension, 4> TopViewDimensions(const RoomPlan& plan, const PlanWording& wording, double offsetInches)
{
    const FloorPoint seat = plan.thing(PlanPlace::Seat).at;
    const FloorPoint rearLeft = plan.thing(PlanPlace::RearLeft).at;
    const FloorPoint rearRightAtOpening = plan.thing(PlanPlace::RearRightAtOpening).at;
    const FloorPoint frontLeft = plan.thing(PlanPlace::FrontLeft).at;
    return {{
        {QStringLiteral("R1"), wording.length(rearLeft.x), {0, seat.z - offsetInches},
         {rearLeft.x, seat.z - offsetInches}},
        {QStringLiteral("R2"), wording.length(plan.widthInches - rearRightAtOpening.x),
         {rearRightAtOpening.x, seat.z + offsetInches}, {plan.widthInches, seat.z + offsetInches}},
        {QStringLiteral("R4"), wording.length(plan.depthInches - seat.z), seat, {seat.x, plan.depthInches}},
        {QStringLiteral("R5"), wording.length(std::hypot(frontLeft.x - seat.x, frontLeft.z - seat.z)), seat,
         frontLeft},
    }};
}

QString KeyLine(const Dimension& dimension) { return dimension.name + QStringLiteral("  ") + dimension.value; }

// The top view's parts: the room to scale and, where the view is wide enough, a key beside
// it with the dimensions' lengths, so that the lines carry only their names and a small
// drawing does not crowd. Without the key the lines carry their lengths too.
struct TopViewLayout {
    Scale scale;
    QRectF key;  // empty where the lines carry their lengths
};

TopViewLayout LayOutTopView(const QRectF& view, const RoomPlan& plan, const PlanWording& wording,
                            const QFontMetricsF& metrics)
{
    // A key that costs the drawing this much of its scale is worth it.
    constexpr double kKeyScaleShare = 0.85;
    // A line above the drawing for the front wall's name and one below for the names under
    // the markers nearest the back.
    const QRectF area = DrawingArea(view, metrics.height()).adjusted(0, metrics.height(), 0, -metrics.height());
    const Bounds world = TopViewWorld(plan);
    const Scale whole(world, area);
    qreal keyWidth = 0;
    for (const Dimension& dimension : TopViewDimensions(plan, wording, 0))
        keyWidth = std::max(keyWidth, metrics.horizontalAdvance(KeyLine(dimension)));
    keyWidth += kGap;
    const Scale beside(world, area.adjusted(0, 0, -keyWidth, 0));
    if (area.width() <= keyWidth || beside.factor() < whole.factor() * kKeyScaleShare)
        return {whole, {}};
    // The key stands just right of the drawing, which keeps to the left of what is left.
    const qreal drawingRight = beside.at(world.right, 0).x() + beside.length(world.width() * 0.06);
    const qreal keyHeight = metrics.height() * 4;
    return {beside, QRectF(drawingRight + kGap, area.center().y() - keyHeight / 2, keyWidth - kGap, keyHeight)};
}

void DrawTopView(QPainter& painter, const QRectF& view, const RoomPlan& plan, const PlanWording& wording,
                 const QPalette& palette)
{
    const QColor ink = palette.color(QPalette::Text);
    const TopViewLayout layout = LayOutTopView(view, plan, wording, QFontMetricsF(painter.font()));
    const Scale& scale = layout.scale;
    const MarkerSizes sizes(scale);
    DrawViewFrame(painter, view, QCoreApplication::translate("RoomPlan", "From above"), scale, wording, ink);

    // The walls; the front wall thicker, and named.
    const QRectF room(scale.at(0, 0), scale.at(plan.widthInches, plan.depthInches));
    const qreal lineHeight = painter.fontMetrics().height();
    painter.setPen(QPen(ink, 1.5));
    painter.drawRect(room.normalized());
    painter.setPen(QPen(ink, 4));
    painter.drawLine(scale.at(0, 0), scale.at(plan.widthInches, 0));
    painter.setPen(ink);
    const QString front = QCoreApplication::translate("RoomPlan", "Front");
    // Centred over the wall, however narrow the room is drawn.
    const LabelSpot frontSpot{QRectF(room.center().x() - kNameWidth / 2, room.top() - lineHeight - 2, kNameWidth,
                                     lineHeight),
                              Qt::AlignHCenter | Qt::AlignBottom};
    painter.drawText(frontSpot.box, frontSpot.alignment, front);

    // The dimension lines carry the results they show, just clear of the markers; the
    // markers, their names and then the lines' labels are placed so as not to cover each other.
    const QPen dimension(RoomPlanView::DimensionColour(palette), 1, Qt::DashLine);
    const bool keyed = !layout.key.isEmpty();
    const double offsetInches = (sizes.seat / 2 + lineHeight * 0.75) / scale.factor();
    const std::array<Dimension, 4> dimensions = TopViewDimensions(plan, wording, offsetInches);
    for (const Dimension& line : dimensions)
        DrawDimensionLine(painter, scale.at(line.from.x, line.from.z), scale.at(line.to.x, line.to.z), dimension);

    LabelPlacer labels(painter);
    labels.occupy(painter.boundingRect(frontSpot.box, frontSpot.alignment, front));
    for (const PlacedThing& thing : plan.things) {
        const QPointF centre = scale.at(thing.at.x, thing.at.z);
        DrawMarker(painter, centre, thing.place, Misfits(plan, GroupOf(thing.place)), sizes, palette);
        const qreal size = sizes.of(thing.place);
        labels.occupy(QRectF(centre.x() - size / 2, centre.y() - size / 2, size, size));
    }
    painter.setPen(ink);
    for (const PlacedThing& thing : plan.things)
        labels.write(ShortNames(thing.place), MarkerNameSpots(scale.at(thing.at.x, thing.at.z), thing.place, sizes, lineHeight));
    painter.setPen(dimension.color());
    for (const Dimension& line : dimensions) {
        labels.write({keyed ? line.name : KeyLine(line)},
                     DimensionLabelSpots(scale.at(line.from.x, line.from.z), scale.at(line.to.x, line.to.z), lineHeight));
    }
    if (keyed) {
        painter.setPen(ink);
        QStringList lines;
        for (const Dimension& line : dimensions)
            lines << KeyLine(line);
        painter.drawText(layout.key, Qt::AlignLeft | Qt::AlignVCenter, lines.join(u'\n'));
    }
}

// Texts written at heights in a column, each as near its height as the ones before it leave
// room for: pushed down, never onto each other.
struct HeightLabel {
    qreal y;
    QString text;
};

void DrawHeightLabels(QPainter& painter, qreal left, std::vector<HeightLabel> labels)
{
    std::sort(labels.begin(), labels.end(), [](const HeightLabel& a, const HeightLabel& b) { return a.y < b.y; });
    const qreal lineHeight = painter.fontMetrics().height();
    qreal nextFree = -std::numeric_limits<qreal>::infinity();
    for (const HeightLabel& label : labels) {
        const qreal top = std::max(label.y - lineHeight / 2, nextFree);
        painter.drawText(QRectF(left, top, painter.fontMetrics().horizontalAdvance(label.text) + 1, lineHeight),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         label.text);
        nextFree = top + lineHeight;
    }
}

void DrawSideView(QPainter& painter, const QRectF& view, const RoomPlan& plan, const PlanWording& wording,
                  const QPalette& palette)
{
    const QColor ink = palette.color(QPalette::Text);
    const QFontMetricsF metrics(painter.font());
    const qreal lineHeight = metrics.height();
    const QString frontName = QCoreApplication::translate("RoomPlan", "Front");
    const QString rearName = QCoreApplication::translate("RoomPlan", "Rear");
    const auto yOf = [](const Scale& scale, double inches) { return scale.at(0, -inches).y(); };
    const auto heightLabels = [&](const Scale& scale) -> std::vector<HeightLabel> {
        return {{yOf(scale, plan.ceilingInches),
                 QCoreApplication::translate("RoomPlan", "Ceiling %1").arg(wording.length(plan.ceilingInches))},
                {yOf(scale, plan.speakerHeightInches), QStringLiteral("R3 ") + wording.length(plan.speakerHeightInches)},
                {yOf(scale, plan.standingInches),
                 QCoreApplication::translate("RoomPlan", "Standing %1").arg(wording.length(plan.standingInches))},
                {yOf(scale, plan.sittingInches),
                 QCoreApplication::translate("RoomPlan", "Sitting %1").arg(wording.length(plan.sittingInches))}};
    };
    // Room on the right for the heights, written level with what they measure, beyond the
    // rear speaker's name or its misfit's cross.
    qreal labelsWidth = 0;
    for (const HeightLabel& label : heightLabels(Scale({0, 0, 1, 1}, QRectF(0, 0, 1, 1))))
        labelsWidth = std::max(labelsWidth, metrics.horizontalAdvance(label.text));
    const qreal nameOverhang =
        std::max({kLargestMarker, metrics.horizontalAdvance(frontName) / 2, metrics.horizontalAdvance(rearName) / 2});
    const QRectF area =
        DrawingArea(view, lineHeight).adjusted(0, 0, -(nameOverhang + kGap / 2 + labelsWidth), 0);
    // Across the page the depth, front wall on the left; up the page the height.
    Bounds world{0, -plan.ceilingInches, plan.depthInches, 0};
    const auto height = [](double inches) { return -inches; };
    for (const PlacedThing& thing : plan.things)
        world.include(thing.at.z, height(plan.speakerHeightInches));
    world.include(plan.thing(PlanPlace::Seat).at.z, height(plan.standingInches));
    world.include(plan.thing(PlanPlace::Seat).at.z, height(0));
    const Scale scale(world, area);
    const MarkerSizes sizes(scale);
    DrawViewFrame(painter, view, QCoreApplication::translate("RoomPlan", "From the side"), scale, wording, ink);

    painter.setPen(QPen(ink, 1.5));
    painter.drawRect(QRectF(scale.at(0, 0), scale.at(plan.depthInches, height(plan.ceilingInches))).normalized());
    painter.setPen(QPen(ink, 4));
    painter.drawLine(scale.at(0, 0), scale.at(0, height(plan.ceilingInches)));

    // The speakers' height, measured up from the floor between the front speakers and the
    // seat, where nothing else stands; the listener at the seat, marked at both heights.
    const QPen dimension(RoomPlanView::DimensionColour(palette), 1, Qt::DashLine);
    const double seatZ = plan.thing(PlanPlace::Seat).at.z;
    const double speakerHeight = plan.speakerHeightInches;
    const double frontZ = plan.thing(PlanPlace::FrontLeft).at.z;
    const double measuredAtZ = (frontZ + seatZ) / 2;
    DrawDimension(painter, scale.at(measuredAtZ, 0), scale.at(measuredAtZ, height(speakerHeight)),
                  QStringLiteral("R3"), dimension);
    painter.setPen(QPen(RoomPlanView::MarkerColour(palette), 3));
    painter.drawLine(scale.at(seatZ, 0), scale.at(seatZ, height(plan.standingInches)));
    painter.setPen(ink);
    for (const double inches : {plan.sittingInches, plan.standingInches}) {
        const QPointF at = scale.at(seatZ, height(inches));
        painter.drawLine(at - QPointF(6, 0), at + QPointF(6, 0));
    }

    // Seen from the side, the left and right speakers of a pair stand one behind the other.
    const bool heightMisfits = Misfits(plan, PlanGroup::SpeakerHeight);
    for (const auto& [place, name] : {std::pair{PlanPlace::FrontLeft, frontName}, std::pair{PlanPlace::RearLeft, rearName}}) {
        const QPointF centre = scale.at(plan.thing(place).at.z, height(speakerHeight));
        DrawMarker(painter, centre, place, heightMisfits || Misfits(plan, GroupOf(place)), sizes, palette);
        painter.setPen(ink);
        painter.drawText(QRectF(centre.x() - 60, centre.y() - sizes.speaker / 2 - lineHeight - 1, 120, lineHeight),
                         Qt::AlignHCenter | Qt::AlignBottom, name);
    }

    // The heights beside the room, level with what they measure, joined to it by a dotted line.
    const qreal labelsLeft = scale.at(world.right, 0).x() + nameOverhang + kGap / 2;
    painter.setPen(QPen(RoomPlanView::DimensionColour(palette), 1, Qt::DotLine));
    for (const auto& [z, inches] : {std::pair{seatZ, plan.sittingInches}, std::pair{seatZ, plan.standingInches},
                                    std::pair{plan.thing(PlanPlace::RearLeft).at.z, speakerHeight}}) {
        const QPointF from = scale.at(z, height(inches));
        painter.drawLine(from + QPointF(8, 0), QPointF(labelsLeft - 4, from.y()));
    }
    painter.setPen(ink);
    DrawHeightLabels(painter, labelsLeft, heightLabels(scale));
}

}  // namespace

QColor RoomPlanView::DimensionColour(const QPalette& palette)
{
    // A third of the way from the text's colour to the background's: quieter than the walls
    // and the names, on a light theme and a dark one alike, unless that is too faint to read.
    constexpr double kTowardsBackground = 1.0 / 3;
    const QColor text = palette.color(QPalette::Text);
    const QColor background = palette.color(QPalette::Base);
    const auto blend = [](int from, int to) {
        return static_cast<int>(std::lround(from + (to - from) * kTowardsBackground));
    };
    const QColor quiet(blend(text.red(), background.red()), blend(text.green(), background.green()),
                       blend(text.blue(), background.blue()));
    return ContrastRatio(quiet, background) >= kLegibleContrastRatio ? quiet : text;
}

QColor RoomPlanView::MarkerColour(const QPalette& palette)
{
    // The theme's highlight, moved towards the text's colour until it stands out from the
    // background as a drawn shape must (3:1): a dark theme's highlight is often a dark blue.
    constexpr double kShapeContrastRatio = 3.0;
    constexpr int kSteps = 10;
    const QColor highlight = palette.color(QPalette::Highlight);
    const QColor text = palette.color(QPalette::Text);
    const QColor background = palette.color(QPalette::Base);
    for (int step = 0; step <= kSteps; ++step) {
        const double towardsText = static_cast<double>(step) / kSteps;
        const auto blend = [towardsText](int from, int to) {
            return static_cast<int>(std::lround(from + (to - from) * towardsText));
        };
        const QColor candidate(blend(highlight.red(), text.red()), blend(highlight.green(), text.green()),
                               blend(highlight.blue(), text.blue()));
        if (ContrastRatio(candidate, background) >= kShapeContrastRatio)
            return candidate;
    }
    return text;
}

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
    const Scale scale = LayOutTopView(areas.top, *plan_, wording_, QFontMetricsF(font())).scale;
    const FloorPoint at = plan_->thing(place).at;
    const QPointF centre = scale.at(at.x, at.z);
    const qreal size = MarkerSizes(scale).of(place);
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
