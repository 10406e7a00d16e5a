// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

// Decimal texts through the C library, for standard libraries without floating-point
// from_chars and to_chars. strtod rounds correctly and printf writes the exact binary value
// rounded in glibc and in the C libraries of macOS and FreeBSD, which is what the standard
// asks of from_chars and of to_chars with a precision; the "C" locale supplies the '.'.

#include "model/decimal_text.h"

#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <locale.h>
#include <string>
#include <system_error>

namespace sonavista {

namespace {

// strtod and printf follow the thread's locale, whose decimal point a German desktop makes
// ','. uselocale changes this thread's alone, and only for the one call.
class CLocaleInForce {
public:
    CLocaleInForce() noexcept : previous_(uselocale(CLocale())) {}
    ~CLocaleInForce() { uselocale(previous_); }
    CLocaleInForce(const CLocaleInForce&) = delete;
    CLocaleInForce& operator=(const CLocaleInForce&) = delete;

private:
    static locale_t CLocale() noexcept
    {
        static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
        // Without it every digit would be at the mercy of the desktop's locale; newlocale
        // fails only when memory is exhausted.
        if (c == locale_t{})
            std::terminate();
        return c;
    }

    locale_t previous_;
};

bool IsDigit(char c) noexcept { return c >= '0' && c <= '9'; }

const char* SkipDigits(const char* p, const char* last) noexcept
{
    while (p != last && IsDigit(*p))
        ++p;
    return p;
}

// The end of the longest decimal text at `first`, as from_chars takes it: an exponent only
// when digits follow its 'e' and sign. `first` when there is none.
const char* DecimalTextEnd(const char* first, const char* last) noexcept
{
    const char* const mantissa = first != last && *first == '-' ? first + 1 : first;
    const char* p = SkipDigits(mantissa, last);
    bool anyDigit = p != mantissa;
    if (p != last && *p == '.') {
        const char* const fraction = p + 1;
        p = SkipDigits(fraction, last);
        anyDigit = anyDigit || p != fraction;
    }
    if (!anyDigit)
        return first;
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char* exponent = p + 1;
        if (exponent != last && (*exponent == '+' || *exponent == '-'))
            ++exponent;
        const char* const exponentEnd = SkipDigits(exponent, last);
        if (exponentEnd != exponent)
            p = exponentEnd;
    }
    return p;
}

int Format(char* out, std::size_t size, double value, std::chars_format format, int precision) noexcept
{
    switch (format) {
    case std::chars_format::fixed:
        return std::snprintf(out, size, "%.*f", precision, value);
    case std::chars_format::scientific:
        return std::snprintf(out, size, "%.*e", precision, value);
    default:
        return std::snprintf(out, size, "%.*g", precision, value);
    }
}

}  // namespace

std::from_chars_result ReadDecimal(const char* first, const char* last, double& value) noexcept
{
    const char* const end = DecimalTextEnd(first, last);
    if (end == first)
        return {first, std::errc::invalid_argument};

    // strtod wants a terminated text. Any entry fits the short copy; only a long paste needs
    // the heap, and every one of its digits can decide the rounding.
    const auto length = static_cast<std::size_t>(end - first);
    char shortCopy[64];
    std::string longCopy;
    char* text = shortCopy;
    if (length < sizeof shortCopy) {
        std::memcpy(shortCopy, first, length);
        shortCopy[length] = '\0';
    } else {
        longCopy.assign(first, end);
        text = longCopy.data();
    }

    const int callersErrno = errno;
    errno = 0;
    double read = 0.0;
    {
        const CLocaleInForce cLocale;
        read = std::strtod(text, nullptr);
    }
    // strtod also reports ERANGE for a subnormal result, which from_chars gives as it is; only
    // a result beyond the largest double or rounded to zero is out of range.
    const bool outOfRange = std::isinf(read) || (read == 0.0 && errno == ERANGE);
    errno = callersErrno;
    if (outOfRange)
        return {end, std::errc::result_out_of_range};
    value = read;
    return {end, std::errc{}};
}

std::to_chars_result WriteDecimal(char* first, char* last, double value, std::chars_format format,
                                  int precision) noexcept
{
    if (format == std::chars_format::hex)
        return {last, std::errc::invalid_argument};

    // printf ends its text with a terminator that to_chars does not write, so it writes into a
    // buffer of its own; only a fixed text of a huge number or precision needs the heap.
    const CLocaleInForce cLocale;
    char shortText[128];
    const int written = Format(shortText, sizeof shortText, value, format, precision);
    if (written < 0)
        return {last, std::errc::value_too_large};
    const auto length = static_cast<std::size_t>(written);
    std::string longText;
    const char* text = shortText;
    if (length >= sizeof shortText) {
        longText.resize(length);
        Format(longText.data(), length + 1, value, format, precision);
        text = longText.data();
    }
    if (length > static_cast<std::size_t>(last - first))
        return {last, std::errc::value_too_large};
    std::memcpy(first, text, length);
    return {first + length, std::errc{}};
}

}  // namespace sonavista
