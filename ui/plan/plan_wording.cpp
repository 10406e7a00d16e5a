// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#include "ui/plan/plan_wording.h"

#include <QCoreApplication>

#include <cmath>

namespace sonavista::ui {

PlanWording::PlanWording(LengthUnits units, QChar decimalSeparator)
    : units_(units), decimalSeparator_(decimalSeparator.toLatin1() != 0 ? decimalSeparator.toLatin1() : '.')
{
}

QString PlanWording::length(double inches) const
{
    return QString::fromStdString(LengthText(inches, units_, decimalSeparator_));
}

QString PlanWording::name(PlanPlace place)
{
    switch (place) {
    case PlanPlace::Seat: return tr("Seat");
    case PlanPlace::RearLeft: return tr("Rear left speaker");
    case PlanPlace::RearRight: return tr("Rear right speaker");
    case PlanPlace::RearLeftAtOpening: return tr("Rear left speaker, where a side wall has an opening");
    case PlanPlace::RearRightAtOpening: return tr("Rear right speaker, where a side wall has an opening");
    case PlanPlace::FrontLeft: return tr("Front left speaker");
    case PlanPlace::FrontRight: return tr("Front right speaker");
    case PlanPlace::Centre: return tr("Centre speaker");
    }
    return {};
}

QString PlanWording::whereItStands(const RoomPlan& plan, const PlacedThing& thing) const
{
    const FloorPoint at = thing.at;
    const QString fromWalls = tr("%1 from the left wall, %2 from the front wall")
                                  .arg(length(at.x), length(at.z));
    switch (thing.place) {
    case PlanPlace::Seat:
        return tr("Midway between the side walls, %1 from the back wall (Result 4); %2.")
            .arg(length(plan.depthInches - at.z), fromWalls);
    case PlanPlace::RearLeft:
    case PlanPlace::RearLeftAtOpening:
        return tr("%1 from the left wall (Result %2), level with the seat; %3.")
            .arg(length(at.x))
            .arg(thing.result)
            .arg(fromWalls);
    case PlanPlace::RearRight:
    case PlanPlace::RearRightAtOpening:
        return tr("%1 from the right wall (Result %2), level with the seat; %3.")
            .arg(length(plan.widthInches - at.x))
            .arg(thing.result)
            .arg(fromWalls);
    case PlanPlace::FrontLeft:
    case PlanPlace::FrontRight: {
        const FloorPoint seat = plan.thing(PlanPlace::Seat).at;
        return tr("%1 from the seat (Result 5), 30 degrees %2 of straight ahead; %3.")
            .arg(length(std::hypot(at.x - seat.x, at.z - seat.z)),
                 thing.place == PlanPlace::FrontLeft ? tr("left") : tr("right"), fromWalls);
    }
    case PlanPlace::Centre:
        return tr("Straight ahead of the seat, between the front left and right speakers; %1.").arg(fromWalls);
    }
    return {};
}

QString PlanWording::room(const RoomPlan& plan) const
{
    return tr("A room %1 wide, %2 deep and %3 high, seen from above and from the side. The speakers stand %4 "
              "above the floor (Result 3); you sit at %5 and stand at %6.")
        .arg(length(plan.widthInches), length(plan.depthInches), length(plan.ceilingInches),
             length(plan.speakerHeightInches), length(plan.sittingInches), length(plan.standingInches));
}

QString PlanWording::misfit(const PlanMisfit& misfit) const
{
    const QString by = length(misfit.byInches);
    QString who;
    switch (misfit.group) {
    case PlanGroup::Room:
        switch (misfit.side) {
        case MisfitSide::NoWidth: return tr("The room has no width: enter its width from left to right.");
        case MisfitSide::NoDepth: return tr("The room has no depth: enter its depth from front to back.");
        case MisfitSide::NoHeight: return tr("The room has no height: enter the height from floor to ceiling.");
        default: return {};
        }
    case PlanGroup::Seat: who = tr("The seat and the rear speakers"); break;
    case PlanGroup::RearSpeakers: who = tr("The rear speakers"); break;
    case PlanGroup::RearSpeakersAtOpening: who = tr("The rear speakers placed for an opening"); break;
    case PlanGroup::FrontSpeakers: who = tr("The front speakers"); break;
    case PlanGroup::SpeakerHeight: who = tr("The speakers"); break;
    }
    switch (misfit.side) {
    case MisfitSide::OutsideSideWalls:
        return tr("%1 would stand %2 outside the side walls: the room is narrower than this rule expects.").arg(who, by);
    case MisfitSide::BeforeFrontWall:
        return tr("%1 would stand %2 in front of the front wall: the room is shorter than this rule expects.")
            .arg(who, by);
    case MisfitSide::BehindBackWall:
        return tr("%1 would stand %2 behind the back wall: the room is shorter than this rule expects.").arg(who, by);
    case MisfitSide::AboveCeiling:
        return tr("%1 would hang %2 above the ceiling: the ceiling is lower than this rule expects.").arg(who, by);
    case MisfitSide::BelowFloor:
        return tr("%1 would stand %2 below the floor.").arg(who, by);
    default: return {};
    }
}

QString PlanWording::legend()
{
    return QCoreApplication::translate(
        "RoomPlanWindow",
        "Filled squares: the speakers. Outlined squares (RL 2, RR 2): the rear speakers' places where a side "
        "wall has an opening (Result 2). A Quad set uses the same places without the centre speaker and the "
        "subwoofer; the subwoofer may stand anywhere in the room.");
}

}  // namespace sonavista::ui
