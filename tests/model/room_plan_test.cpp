// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#include "model/room_plan.h"

#include "tests/worked_examples.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace sonavista {
namespace {

struct Room {
    const char* name;
    std::array<const char*, 5> entries;
    std::array<const char*, 10> shown;
    std::vector<PlanMisfit> misfits;
};

EntryTexts Entries(const Room& room)
{
    return {room.entries[0], room.entries[1], room.entries[2], room.entries[3], room.entries[4]};
}

ResultTexts Shown(const Room& room)
{
    ResultTexts shown;
    for (std::size_t place = 0; place < ResultTexts::kPlaceCount; ++place)
        shown[place] = room.shown[place];
    return shown;
}

double Result(const Room& room, int result) { return std::stod(room.shown[static_cast<std::size_t>(2 * result - 2)]); }

Room FromExample(const testing::WorkedExample& example, std::vector<PlanMisfit> misfits)
{
    return {example.name, example.entries, example.shown, std::move(misfits)};
}

std::vector<Room> Rooms()
{
    using testing::kExampleA, testing::kExampleB, testing::kExampleC, testing::kExampleD;
    return {
        FromExample(kExampleA, {}),
        FromExample(kExampleB, {}),
        // Too narrow for its Result 1: the rear speakers cross the room and stand beyond the
        // far wall, and the negative Result 4 puts the seat behind the back wall.
        FromExample(kExampleC,
                    {{PlanGroup::Seat, MisfitSide::BehindBackWall, 107.044904142569},
                     {PlanGroup::RearSpeakers, MisfitSide::OutsideSideWalls, 83.5224520712844 - 60},
                     {PlanGroup::RearSpeakersAtOpening, MisfitSide::OutsideSideWalls, 121.107555503362 - 60},
                     {PlanGroup::FrontSpeakers, MisfitSide::OutsideSideWalls, 307.044904142569 / 2 - 30}}),
        // No width: the room is a line, the rear speakers stand on it and the front pair
        // beyond it.
        FromExample(kExampleD, {{PlanGroup::Room, MisfitSide::NoWidth, 0},
                                {PlanGroup::FrontSpeakers, MisfitSide::OutsideSideWalls, 96}}),
        {"speakers above the ceiling",
         {"144", "192", "70", "48", "50"},
         {"40", "3.33333333333333", "58", "4.83333333333333", "59", "4.91666666666667", "64", "5.33333333333333", "128",
          "10.6666666666667"},
         {{PlanGroup::SpeakerHeight, MisfitSide::AboveCeiling, 9}}},
        {"a negative depth",
         {"144", "-20", "70", "48", "96"},
         {"40", "3.33333333333333", "58", "4.83333333333333", "71.3333333333333", "5.94444444444444", "64",
          "5.33333333333333", "128", "10.6666666666667"},
         {{PlanGroup::Room, MisfitSide::NoDepth, 20},
          {PlanGroup::Seat, MisfitSide::BeforeFrontWall, 84},
          {PlanGroup::FrontSpeakers, MisfitSide::BeforeFrontWall, 84 + 128 * std::sqrt(3.0) / 2}}},
        {"huge", {"1e200", "1e200", "70", "48", "1e200"},
         {"1E+200", "8.33333333333333E+198", "1E+200", "8.33333333333333E+198", "59", "4.91666666666667", "5E+199",
          "4.16666666666667E+198", "1E+199", "8.33333333333333E+197"},
         {}},
        {"tiny", {"0.001", "0.002", "0.001", "0.001", "0.003"},
         {"0.0001", "0.00000833333333333333", "0.0002", "0.0000166666666666667", "0.001", "0.0000833333333333333",
          "0.0005", "0.0000416666666666667", "0.001", "0.0000833333333333333"},
         {}},
    };
}

void PrintTo(const Room& room, std::ostream* out) { *out << room.name; }

std::string Describe(const std::vector<PlanMisfit>& misfits)
{
    std::string text;
    for (const PlanMisfit& misfit : misfits)
        text += "{" + std::to_string(static_cast<int>(misfit.group)) + ", " +
                std::to_string(static_cast<int>(misfit.side)) + ", " + std::to_string(misfit.byInches) + "} ";
    return text;
}

class RoomPlanTest : public ::testing::TestWithParam<Room> {};

TEST_P(RoomPlanTest, PlacesEveryThingByTheResultsAndTellsWhatDoesNotFit)
{
    const Room& room = GetParam();
    const std::optional<RoomPlan> plan = MakeRoomPlan(Entries(room), Shown(room));
    ASSERT_TRUE(plan.has_value());
    const double width = plan->widthInches;
    const double depth = plan->depthInches;
    const double tolerance = 1e-9 * std::max({1.0, std::fabs(width), std::fabs(depth)});

    // The seat midway between the side walls, Result 4 from the back wall.
    const FloorPoint seat = plan->thing(PlanPlace::Seat).at;
    EXPECT_NEAR(seat.x, width / 2, tolerance);
    EXPECT_NEAR(depth - seat.z, Result(room, 4), tolerance);
    // The rear speakers level with it, Result 1 (or 2) from their side walls.
    for (const auto& [left, right, result] : {std::tuple{PlanPlace::RearLeft, PlanPlace::RearRight, 1},
                                              std::tuple{PlanPlace::RearLeftAtOpening, PlanPlace::RearRightAtOpening, 2}}) {
        const FloorPoint l = plan->thing(left).at;
        const FloorPoint r = plan->thing(right).at;
        EXPECT_NEAR(l.x, Result(room, result), tolerance);
        EXPECT_NEAR(width - r.x, Result(room, result), tolerance);
        EXPECT_DOUBLE_EQ(l.z, seat.z);
        EXPECT_DOUBLE_EQ(r.z, seat.z);
        EXPECT_EQ(plan->thing(left).result, result);
    }
    // The front pair Result 5 from the seat, 30 degrees either side of straight ahead; the
    // centre between them.
    const FloorPoint frontLeft = plan->thing(PlanPlace::FrontLeft).at;
    const FloorPoint frontRight = plan->thing(PlanPlace::FrontRight).at;
    const FloorPoint centre = plan->thing(PlanPlace::Centre).at;
    const double result5 = Result(room, 5);
    const double result5Tolerance = 1e-12 * std::max(1.0, result5) + tolerance;
    EXPECT_NEAR(std::hypot(frontLeft.x - seat.x, frontLeft.z - seat.z), result5, result5Tolerance);
    EXPECT_NEAR(std::hypot(frontRight.x - seat.x, frontRight.z - seat.z), result5, result5Tolerance);
    EXPECT_NEAR(seat.x - frontLeft.x, result5 / 2, result5Tolerance);  // sin 30 degrees
    EXPECT_LE(frontLeft.z, seat.z);
    EXPECT_DOUBLE_EQ(centre.z, frontLeft.z);
    EXPECT_NEAR(centre.x, (frontLeft.x + frontRight.x) / 2, result5Tolerance);
    EXPECT_DOUBLE_EQ(plan->speakerHeightInches, Result(room, 3));

    ASSERT_EQ(plan->misfits.size(), room.misfits.size()) << Describe(plan->misfits);
    for (std::size_t i = 0; i < room.misfits.size(); ++i) {
        EXPECT_EQ(plan->misfits[i].group, room.misfits[i].group) << i;
        EXPECT_EQ(plan->misfits[i].side, room.misfits[i].side) << i;
        EXPECT_NEAR(plan->misfits[i].byInches, room.misfits[i].byInches, 1e-9) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomPlanTest, ::testing::ValuesIn(Rooms()),
                         [](const ::testing::TestParamInfo<Room>& room) {
                             std::string name = room.param.name;
                             for (char& c : name)
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

TEST(RoomPlan, NoPlanWhileAnEntryOrAResultIsNotANumber)
{
    const auto& a = testing::kExampleA;
    EntryTexts entries{a.entries[0], a.entries[1], a.entries[2], a.entries[3], a.entries[4]};
    ResultTexts shown;
    for (std::size_t place = 0; place < ResultTexts::kPlaceCount; ++place)
        shown[place] = a.shown[place];
    ASSERT_TRUE(MakeRoomPlan(entries, shown).has_value());

    EntryTexts halfTyped = entries;
    halfTyped.Text2 = "19x";
    EXPECT_FALSE(MakeRoomPlan(halfTyped, shown).has_value());
    halfTyped = entries;
    halfTyped.Text5.clear();
    EXPECT_FALSE(MakeRoomPlan(halfTyped, shown).has_value());
    ResultTexts broken = shown;
    broken[6] = "oops";
    EXPECT_FALSE(MakeRoomPlan(entries, broken).has_value());
    // The seat would stand behind the back wall by more than a double holds.
    EntryTexts deepest = entries;
    deepest.Text2 = "1.7E+308";
    ResultTexts beyondDoubles = shown;
    beyondDoubles[6] = "-1.7E+308";
    EXPECT_FALSE(MakeRoomPlan(deepest, beyondDoubles).has_value());
}

}  // namespace
}  // namespace sonavista
