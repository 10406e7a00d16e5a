// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#pragma once

// How the program reads what the user typed into an entry. People measure a room in
// inches, in feet and inches, or in metric units, so besides a plain number of inches an
// entry may carry a unit:
//
//   12   12 in   12 inch   12 inches   12"          inches (a plain number reads as today)
//   12 ft   12 foot   12 feet   12'                 feet
//   12 ft 3 in   12' 3"   12'3"   5'10   16 feet 0 inches   feet and inches
//   366 cm   3660 mm   3.66 m                       metric
//
// Unit letters may be in any case; spaces may stand between a number and its unit and
// around the whole text; the primes ′ and ″ count as ' and ". Each number follows the
// numeric text rules (exponents included: no unit begins with "e", so "1e2m" is 100 m).
// Only the first number may carry a sign, and it signs the whole length: "-1 ft 6 in" is
// minus eighteen inches. Anything else is refused rather than guessed at: a decimal comma,
// two systems in one text ("3 m 20 cm"), units in the wrong order, a unit without a number,
// unknown or glued letters ("12 ftx").
//
// The length is one correctly rounded step from the number as read: N x 12 for feet,
// (N x 12) + M for feet and inches ((N x 12) - M after a negative N), N / 2.54, N / 25.4 and
// N / 0.0254 for centimetres, millimetres and metres. A step whose result lies beyond the largest double refuses the
// text, as a number beyond it does.

#include "model/numeric_text.h"

#include <string>
#include <string_view>

namespace sonavista {

enum class EntryForm { Number, Inches, Feet, FeetAndInches, Centimetres, Millimetres, Metres };

// The entry check and the entry reading in one: `read` is true exactly when the other
// fields hold the length, so the two can never disagree.
struct EntryReading {
    bool read = false;
    NumericFailureKind refusal = NumericFailureKind::NotNumeric;  // why not, when not read
    EntryForm form = EntryForm::Number;
    double number = 0.0;      // the first number as written, in its own unit
    double inchesPart = 0.0;  // the inches of feet and inches, as written
    double inches = 0.0;      // the length the calculation goes on with
};

EntryReading ReadEntry(std::string_view text) noexcept;

// The check Configure applies to each entry.
inline bool IsEntryText(std::string_view text) noexcept { return ReadEntry(text).read; }

// The entry's length in inches. Throws NumericFailure: NotNumeric for a refused text,
// Overflow for a length beyond the largest double.
double EntryToInches(std::string_view text);

// What the program reads, in forms an entry accepts: "366 cm = 144.09 in = 12 ft 0 in",
// "144 in = 12 ft 0 in"; with another decimal separator, "366 cm = 144,09 in = 12 ft 0 in".
// Empty for a refused text: why it was refused is in the reading, for the caller to word.
std::string DescribeEntryReading(const EntryReading& reading, char decimalSeparator = '.');

}  // namespace sonavista
