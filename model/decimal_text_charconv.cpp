// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#include "model/decimal_text.h"

#include <system_error>

namespace sonavista {

std::from_chars_result ReadDecimal(const char* first, const char* last, double& value) noexcept
{
    // from_chars also reads "inf" and "nan", which the C library's path refuses: both paths
    // must give the same answer for any text.
    const char* const digits = first != last && *first == '-' ? first + 1 : first;
    if (digits == last || !((*digits >= '0' && *digits <= '9') || *digits == '.'))
        return {first, std::errc::invalid_argument};
    return std::from_chars(first, last, value, std::chars_format::general);
}

std::to_chars_result WriteDecimal(char* first, char* last, double value, std::chars_format format,
                                  int precision) noexcept
{
    if (format == std::chars_format::hex)
        return {last, std::errc::invalid_argument};
    return std::to_chars(first, last, value, format, precision);
}

}  // namespace sonavista
