// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#include "model/distance_reading.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

namespace sonavista {
namespace {

struct Reading {
    double inches;
    const char* expected;
};

// Names the case by its distance, so that test names stay the same from build to build.
void PrintTo(const Reading& reading, std::ostream* out) { *out << reading.inches << " in"; }

class ReadInchesTest : public testing::TestWithParam<Reading> {};

TEST_P(ReadInchesTest, TellsFeetInchesAndCentimetres)
{
    EXPECT_EQ(ReadInches(GetParam().inches), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Distances, ReadInchesTest,
    testing::Values(Reading{40, "3 ft 4 in, 102 cm"},                      // Result 1 of a 144-inch room
                    Reading{71.3333333333333, "5 ft 11 in, 181 cm"},       // rounds down to the inch
                    Reading{35.6, "3 ft 0 in, 90.4 cm"},                   // inches carry into a foot
                    Reading{11.5, "1 ft 0 in, 29.2 cm"},                   // halves round away from zero
                    Reading{0, "0 ft 0 in, 0 cm"}, Reading{-0.0, "0 ft 0 in, 0 cm"},
                    Reading{0.01, "0 ft 0 in, 0 cm"},                      // nothing left: no sign either
                    Reading{-0.01, "0 ft 0 in, 0 cm"}, Reading{-0.03, "0 ft 0 in, -0.1 cm"},
                    Reading{-30, "-2 ft 6 in, -76.2 cm"},
                    Reading{39.35, "3 ft 3 in, 99.9 cm"},
                    Reading{39.37, "3 ft 3 in, 100 cm"},                   // 99.9998 cm shows whole
                    Reading{1e9, "83333333 ft 4 in, 2540000000 cm"}));

TEST(ReadInches, SaysNothingOfDistancesNoRoomHas)
{
    EXPECT_EQ(ReadInches(1.0000001e9), std::nullopt);
    EXPECT_EQ(ReadInches(-1e300), std::nullopt);
    EXPECT_EQ(ReadInches(std::numeric_limits<double>::infinity()), std::nullopt);
    EXPECT_EQ(ReadInches(std::nan("")), std::nullopt);
}

}  // namespace
}  // namespace sonavista
