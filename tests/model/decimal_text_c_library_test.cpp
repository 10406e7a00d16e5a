// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

// The C library's path for decimal texts, which builds on LLVM's libc++ (the library of macOS
// and FreeBSD) use, against std::from_chars and std::to_chars of a library that has them:
// every text read and every text written must come out the same, bit for bit and digit for
// digit. Built where the standard library has both; the model tests then run the C library's
// path itself in the libcxx build.

#include "model/decimal_text.h"

#include "tests/model/peer_data.h"
#include "tests/model/scoped_c_locale.h"

#include <gtest/gtest.h>

#include <bit>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <locale.h>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace sonavista {
namespace {

constexpr double kLargest = std::numeric_limits<double>::max();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
// What a failed reading must leave in place: the standard keeps the value untouched.
constexpr double kUntouched = -12345.6789;

struct Reading {
    std::ptrdiff_t consumed;
    std::errc ec;
    std::uint64_t bits;

    bool operator==(const Reading&) const = default;
};

void PrintTo(const Reading& reading, std::ostream* out)
{
    char bits[17];
    std::snprintf(bits, sizeof bits, "%016llx", static_cast<unsigned long long>(reading.bits));
    *out << "{consumed " << reading.consumed << ", errc " << static_cast<int>(reading.ec) << ", bits " << bits << "}";
}

// The text is followed by digits outside the range, which neither path may read.
template <typename Read>
Reading ReadWith(Read read, std::string_view text)
{
    const std::string padded = std::string(text) + "789";
    double value = kUntouched;
    const auto result = read(padded.data(), padded.data() + text.size(), value);
    return {result.ptr - padded.data(), result.ec, std::bit_cast<std::uint64_t>(value)};
}

Reading ThroughCLibrary(std::string_view text) { return ReadWith(ReadDecimal, text); }

Reading ThroughCharconv(std::string_view text)
{
    return ReadWith([](const char* first, const char* last,
                       double& value) { return std::from_chars(first, last, value, std::chars_format::general); },
                    text);
}

std::string Shortest(double value)
{
    char buffer[64];
    return {buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr};
}

TEST(DecimalTextReading, AgreesWithFromCharsOnEdgeTexts)
{
    const std::vector<std::string> texts = {
        // shapes: a point without digits on one side, exponents without digits, signs
        "0", "-0", "00012", "1.", ".5", "-.5", "-1.e3", "1e", "1e+", "1E-", "1e5", "1E+05", "1e-005",
        "12.5e2x", "1.2.3", "1ee5", "0x1p3", "0X10", "1e1000000000000000000000",
        // the largest double and the first text that overflows
        "1.7976931348623157e308", "1.7976931348623158e308", "1.797693134862315807937e308",
        "1.797693134862315808e308", "1e309", "-1e309", "1.79769313486232E+308",
        // the smallest normal, the subnormals and the texts that round to zero
        "2.2250738585072014e-308", "2.2250738585072011e-308", "2.2250738585072012e-308", "4.9406564584124654e-324",
        "5e-324", "3e-324", "2.4703282292062328e-324", "2.4703282292062327e-324", "2.4703282292062327208e-324",
        "1e-324", "1e-400", "-1e-400", "0e-400", "0.0000000000000000000000000000e99999",
        // ties between two doubles, to even
        "9007199254740993", "9007199254740995", "9007199254740993.0000000000000000000001",
        "0.1", "0.2", "0.3", "2.5", "2.675", "1e23", "8.98846567431158e307", "123456789012345678901234567890",
        // reading stops where the digits stop
        "144.09 in", "12 ft", "5'10\"", "3.66m"};
    for (const std::string& text : texts)
        EXPECT_EQ(ThroughCLibrary(text), ThroughCharconv(text)) << '"' << text << '"';

    // a paste of thousands of digits, whose last one decides the rounding
    std::string longText = "9007199254740993." + std::string(5000, '0');
    EXPECT_EQ(ThroughCLibrary(longText), ThroughCharconv(longText));
    EXPECT_EQ(ThroughCLibrary(longText).bits, std::bit_cast<std::uint64_t>(9007199254740992.0));
    longText += '1';
    EXPECT_EQ(ThroughCLibrary(longText), ThroughCharconv(longText));
    EXPECT_EQ(ThroughCLibrary(longText).bits, std::bit_cast<std::uint64_t>(9007199254740994.0));
}

// from_chars reads infinity, NaN and no hexadecimal text here, but the model never asks for
// them and the C library's path refuses them without reading anything.
TEST(DecimalTextReading, RefusesWhatIsNoDecimalText)
{
    for (const std::string_view text : {"", "-", "+1", " 1", ".", "-.", ".e5", "e5", "inf", "-infinity", "nan", "NaN(1)"})
        EXPECT_EQ(ThroughCLibrary(text), (Reading{0, std::errc::invalid_argument, std::bit_cast<std::uint64_t>(kUntouched)}))
            << '"' << text << '"';
}

TEST(DecimalTextReading, AgreesWithFromCharsOnRandomTexts)
{
    std::mt19937_64 random(20260117);
    std::uniform_int_distribution<int> digitCount(1, 40);
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> exponent(-360, 330);
    int compared = 0;
    for (int i = 0; i < 100'000; ++i) {
        const double value = std::bit_cast<double>(random());
        if (!std::isfinite(value))
            continue;
        // the texts the program writes and the shortest that read back, and more digits than those
        char general[64];
        char scientific[64];
        const std::string texts[] = {
            Shortest(value),
            {general, std::to_chars(general, general + sizeof general, value, std::chars_format::general, 15).ptr},
            {scientific,
             std::to_chars(scientific, scientific + sizeof scientific, value, std::chars_format::scientific, 19).ptr},
        };
        for (const std::string& text : texts) {
            ASSERT_EQ(ThroughCLibrary(text), ThroughCharconv(text)) << '"' << text << '"';
            ++compared;
        }
        // digits that no double writes, at any magnitude
        std::string digits;
        const int count = digitCount(random);
        for (int d = 0; d < count; ++d)
            digits += static_cast<char>('0' + digit(random));
        digits.insert(digits.size() / 2, ".");
        const std::string text = (i % 2 == 0 ? "-" : "") + digits + "e" + std::to_string(exponent(random));
        ASSERT_EQ(ThroughCLibrary(text), ThroughCharconv(text)) << '"' << text << '"';
        ++compared;
    }
    EXPECT_GT(compared, 390'000);
}

// The exact decimal text halfway between two neighbouring doubles, and just below and above it,
// written from an x87 long double, which holds the halfway point exactly.
TEST(DecimalTextReading, AgreesWithFromCharsHalfwayBetweenDoubles)
{
    if (std::numeric_limits<long double>::digits < 64)
        GTEST_SKIP() << "long double cannot hold the point halfway between two doubles";
    std::mt19937_64 random(7);
    int compared = 0;
    for (int i = 0; i < 5'000; ++i) {
        const double low = std::fabs(std::bit_cast<double>(random()));
        if (!std::isfinite(low) || low == kLargest)
            continue;
        const long double halfway = (static_cast<long double>(low) + std::nextafter(low, kInfinity)) / 2;
        for (const long double near : {std::nextafter(halfway, 0.0L), halfway, std::nextafter(halfway, kInfinity)}) {
            char text[1200];
            std::snprintf(text, sizeof text, "%.1100Le", near);
            ASSERT_EQ(ThroughCLibrary(text), ThroughCharconv(text)) << text;
            ++compared;
        }
    }
    EXPECT_GT(compared, 14'000);
}

// The public decimal-to-double test data, when the team's shared folder is beside the checkout.
TEST(PeerData, CLibraryReadsEveryTextAsFromCharsDoes)
{
    const std::filesystem::path folder = SONAVISTA_PEER_DATA_DIR;
    if (!std::filesystem::is_directory(folder))
        GTEST_SKIP() << "no peer data at " << folder;
    int compared = 0;
    testing::PeerDataLines lines(folder);
    while (lines.Next()) {
        ASSERT_GT(lines.line().size(), 31u) << lines.line();
        const std::string text = lines.text();
        ASSERT_EQ(ThroughCLibrary(text), ThroughCharconv(text)) << lines.path().filename() << ": " << text;
        ++compared;
    }
    EXPECT_GT(compared, 50'000);
}

std::string WrittenWith(std::to_chars_result result, const char* first)
{
    if (result.ec != std::errc())
        return "errc " + std::to_string(static_cast<int>(result.ec));
    return std::string(first, static_cast<const char*>(result.ptr));
}

std::string ThroughCLibrary(double value, std::chars_format format, int precision)
{
    char buffer[1024];
    return WrittenWith(WriteDecimal(buffer, buffer + sizeof buffer, value, format, precision), buffer);
}

std::string ThroughCharconv(double value, std::chars_format format, int precision)
{
    char buffer[1024];
    return WrittenWith(std::to_chars(buffer, buffer + sizeof buffer, value, format, precision), buffer);
}

constexpr std::chars_format kFormats[] = {std::chars_format::fixed, std::chars_format::scientific,
                                          std::chars_format::general};

TEST(DecimalTextWriting, AgreesWithToCharsOnEdgeValues)
{
    const double values[] = {0.0, -0.0, 0.1, 0.125, 0.375, 2.5, 2.675, 1.005, 79.25, 144.09, 0.00015, 1e-5,
                             1e14 + 0.5, 999999999999999.4, 1e15, 1e16, 1e9 * 2.54, -1e9, 1.0 / 3,
                             std::numeric_limits<double>::min(), std::numeric_limits<double>::denorm_min(),
                             kLargest, -kLargest, kInfinity, -kInfinity, 9007199254740993.0};
    for (const double value : values) {
        for (const std::chars_format format : kFormats) {
            for (const int precision : {-1, 0, 1, 2, 3, 6, 14, 15, 16, 17, 30, 120, 400}) {
                EXPECT_EQ(ThroughCLibrary(value, format, precision), ThroughCharconv(value, format, precision))
                    << Shortest(value) << ", format " << static_cast<int>(format) << ", precision " << precision;
            }
        }
    }
}

TEST(DecimalTextWriting, AgreesWithToCharsOnRandomValues)
{
    std::mt19937_64 random(20260118);
    std::uniform_int_distribution<int> precision(0, 20);
    std::uniform_real_distribution<double> inches(-1.1e9, 1.1e9);
    int compared = 0;
    for (int i = 0; i < 100'000; ++i) {
        // any double, and the lengths the program writes to the hundredth
        for (const double value : {std::bit_cast<double>(random()), inches(random), std::round(inches(random)) / 200}) {
            if (!std::isfinite(value))
                continue;
            EXPECT_EQ(ThroughCLibrary(value, std::chars_format::general, 15),
                      ThroughCharconv(value, std::chars_format::general, 15))
                << Shortest(value);
            const std::chars_format format = kFormats[i % 3];
            const int digits = precision(random);
            ASSERT_EQ(ThroughCLibrary(value, format, digits), ThroughCharconv(value, format, digits))
                << Shortest(value) << ", format " << static_cast<int>(format) << ", precision " << digits;
            compared += 2;
        }
    }
    EXPECT_GT(compared, 550'000);
}

// to_chars writes no terminator: a text fills its room exactly, and one character less is too
// little, with nothing written past the end either way.
TEST(DecimalTextWriting, FillsExactlyTheRoomGiven)
{
    for (const double value : {-kLargest, 0.1, 1e300}) {
        for (const std::chars_format format : kFormats) {
            const std::string whole = ThroughCharconv(value, format, 15);
            for (const std::size_t room : {whole.size() - 1, whole.size()}) {
                std::string buffer(room + 1, '#');
                const auto result = WriteDecimal(buffer.data(), buffer.data() + room, value, format, 15);
                EXPECT_EQ(buffer.back(), '#') << whole;
                if (room < whole.size()) {
                    EXPECT_EQ(result.ec, std::errc::value_too_large) << whole;
                    EXPECT_EQ(result.ptr, buffer.data() + room) << whole;
                } else {
                    EXPECT_EQ(WrittenWith(result, buffer.data()), whole);
                }
            }
        }
    }
}

// A German desktop's ',' must neither be written nor read, and the caller's locale, its
// thread's own and errno are as they were afterwards. CTest builds de_DE.UTF-8 into the build
// tree and points LOCPATH at it.
TEST(DecimalTextLocale, PointUnderAGermanLocaleWhichStaysInForce)
{
    const testing::ScopedCLocale german("de_DE.UTF-8");
    if (!german.active())
        GTEST_SKIP() << "no de_DE.UTF-8 locale (run through ctest, which builds one)";
    const locale_t threadGerman = newlocale(LC_ALL_MASK, "de_DE.UTF-8", locale_t{});
    ASSERT_NE(threadGerman, locale_t{});
    for (const bool threadLocale : {false, true}) {
        SCOPED_TRACE(threadLocale ? "the thread's own locale" : "the program's locale");
        const locale_t previous = uselocale(threadLocale ? threadGerman : LC_GLOBAL_LOCALE);
        EXPECT_EQ(ThroughCLibrary(79.3, std::chars_format::fixed, 1), "79.3");
        EXPECT_EQ(ThroughCLibrary(0.25, std::chars_format::general, 15), "0.25");
        EXPECT_EQ(ThroughCLibrary("0.25"), (Reading{4, std::errc(), std::bit_cast<std::uint64_t>(0.25)}));
        EXPECT_EQ(ThroughCLibrary("0,25"), (Reading{1, std::errc(), std::bit_cast<std::uint64_t>(0.0)}));
        errno = EDOM;
        EXPECT_EQ(ThroughCLibrary("1e-400").ec, std::errc::result_out_of_range);
        EXPECT_EQ(ThroughCLibrary("1e400").ec, std::errc::result_out_of_range);
        EXPECT_EQ(errno, EDOM);
        char printed[16];
        std::snprintf(printed, sizeof printed, "%.1f", 79.3);
        EXPECT_STREQ(printed, "79,3");
        uselocale(previous);
    }
    freelocale(threadGerman);
}

}  // namespace
}  // namespace sonavista
