// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#pragma once

// Doubles to decimal texts and back, as std::from_chars and std::to_chars give them: with '.'
// under any locale, reading correctly rounded, writing the exact binary value rounded.
// Where the standard library lacks them for doubles (LLVM's libc++ 14 reads none; Apple's
// writes them only from macOS 13.3), the C library gives the same digits under the "C" locale.
// CMake picks the file: decimal_text_charconv.cpp or decimal_text_c_library.cpp.

#include <charconv>

namespace sonavista {

// std::from_chars(first, last, value) for decimal texts: an optional '-', digits with at most
// one '.', an optional exponent. Infinity, NaN and hexadecimal texts are not numbers here
// (invalid_argument), as in no text the program reads.
std::from_chars_result ReadDecimal(const char* first, const char* last, double& value) noexcept;

// std::to_chars(first, last, value, format, precision) for the fixed, scientific and general
// formats; the hexadecimal one gives invalid_argument.
std::to_chars_result WriteDecimal(char* first, char* last, double value, std::chars_format format,
                                  int precision) noexcept;

}  // namespace sonavista
