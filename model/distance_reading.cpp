// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#include "model/distance_reading.h"

#include "model/decimal_text.h"

#include <cmath>

namespace sonavista {

namespace {
constexpr double kCentimetresPerInch = 2.54;
constexpr double kCentimetresShownWhole = 100;
constexpr long long kInchesPerFoot = 12;
}  // namespace

std::optional<std::string> ReadInches(double inches)
{
    if (!std::isfinite(inches) || std::fabs(inches) > kLargestReadableInches)
        return std::nullopt;

    const long long wholeInches = std::llround(std::fabs(inches));
    const double centimetres = std::fabs(inches) * kCentimetresPerInch;
    const double tenthsOfCentimetres = std::round(centimetres * 10) / 10;
    const bool wholeCentimetres = tenthsOfCentimetres >= kCentimetresShownWhole || tenthsOfCentimetres == 0;
    const double shownCentimetres = wholeCentimetres ? std::round(centimetres) : tenthsOfCentimetres;
    // Both parts carry the sign only when something nonzero is left after rounding.
    const char* inchSign = (inches < 0 && wholeInches != 0) ? "-" : "";
    const char* centimetreSign = (inches < 0 && shownCentimetres != 0) ? "-" : "";

    // WriteDecimal, unlike printf, writes "." whatever the locale, as every other number shown does.
    char centimetreDigits[32];
    const auto written = WriteDecimal(centimetreDigits, centimetreDigits + sizeof centimetreDigits, shownCentimetres,
                                      std::chars_format::fixed, wholeCentimetres ? 0 : 1);
    return inchSign + std::to_string(wholeInches / kInchesPerFoot) + " ft " +
           std::to_string(wholeInches % kInchesPerFoot) + " in, " + centimetreSign +
           std::string(centimetreDigits, written.ptr) + " cm";
}

}  // namespace sonavista
