// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#include "model/length_text.h"

#include <gtest/gtest.h>

#include <string>

namespace sonavista {
namespace {

struct LengthCase {
    double inches;
    LengthUnits units;
    char separator;
    const char* expected;
};

class LengthTextTest : public testing::TestWithParam<LengthCase> {};

TEST_P(LengthTextTest, WritesTheLengthInTheUnitsAsked)
{
    const LengthCase& c = GetParam();
    EXPECT_EQ(LengthText(c.inches, c.units, c.separator), c.expected) << c.inches;
}

constexpr auto kImperial = LengthUnits::FeetAndInches;
constexpr auto kMetric = LengthUnits::Metric;

INSTANTIATE_TEST_SUITE_P(
    Table, LengthTextTest,
    testing::Values(
        // Feet and inches, to the nearest eighth, the fraction in lowest terms.
        LengthCase{0, kImperial, '.', "0 in"}, LengthCase{40, kImperial, '.', "3 ft 4 in"},
        LengthCase{144, kImperial, '.', "12 ft 0 in"}, LengthCase{71.3333333333333, kImperial, '.', "5 ft 11 3/8 in"},
        LengthCase{0.125, kImperial, '.', "1/8 in"}, LengthCase{0.25, kImperial, '.', "1/4 in"},
        LengthCase{12.5, kImperial, '.', "1 ft 1/2 in"}, LengthCase{23.5224520712844, kImperial, '.', "1 ft 11 1/2 in"},
        // Carried: never 12 in, never 8/8.
        LengthCase{11.99, kImperial, '.', "1 ft 0 in"}, LengthCase{35.97, kImperial, '.', "3 ft 0 in"},
        LengthCase{0.9999, kImperial, '.', "1 in"},
        // Negative lengths keep their sign; one that rounds to nothing has none.
        LengthCase{-107.044904142569, kImperial, '.', "-8 ft 11 in"}, LengthCase{-0.01, kImperial, '.', "0 in"},
        // Metres and centimetres, to the nearest millimetre, in the locale's decimal separator.
        LengthCase{0, kMetric, '.', "0.0 cm"}, LengthCase{144, kMetric, '.', "3 m 65.8 cm"},
        LengthCase{144, kMetric, ',', "3 m 65,8 cm"}, LengthCase{10, kMetric, '.', "25.4 cm"},
        LengthCase{39.37, kMetric, '.', "1 m 0.0 cm"}, LengthCase{-40, kMetric, ',', "-1 m 1,6 cm"},
        // Beyond any room: the numeric text rules in the largest unit.
        LengthCase{1.2e300, kImperial, '.', "1E+299 ft"}, LengthCase{1e299 * (1000 / 25.4), kMetric, ',', "1E+299 m"}));

}  // namespace
}  // namespace sonavista
