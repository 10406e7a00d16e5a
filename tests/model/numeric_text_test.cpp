// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#include "model/arithmetic.h"
#include "model/numeric_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <variant>

namespace sonavista {
namespace {

using Outcome = std::variant<double, NumericFailureKind>;

// Turns a thrown NumericFailure into a value, so that success and failure can be compared as one
// Outcome. An exception of another type passes through and fails the test.
Outcome Read(std::string_view text)
{
    try {
        return TextToNumber(text);
    } catch (const NumericFailure& failure) {
        return failure.Kind;
    }
}

std::string Describe(const Outcome& outcome)
{
    // get_if gives null when the outcome holds a failure, so the std::get after this block can't
    // throw.
    if (const double* value = std::get_if<double>(&outcome)) {
        char buffer[64];
        // Seventeen significant digits tell any two different doubles apart, and the bits leave no
        // doubt about the exact value. The longest result, 24 characters for the number and 24 for
        // the rest, fits the buffer.
        std::snprintf(buffer, sizeof buffer, "%.17g (bits %016llx)", *value,
                      static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(*value)));
        return buffer;
    }
    return "failure " + std::to_string(static_cast<int>(std::get<NumericFailureKind>(outcome)));
}

// Compares doubles bit for bit, so that -0 and 0 differ.
bool SameOutcome(const Outcome& a, const Outcome& b)
{
    // The alternatives must match first: below, b is read with the type found in a, and std::get
    // throws when the other alternative is held.
    if (a.index() != b.index())
        return false;
    if (const double* x = std::get_if<double>(&a))
        return std::bit_cast<std::uint64_t>(*x) == std::bit_cast<std::uint64_t>(std::get<double>(b));
    return std::get<NumericFailureKind>(a) == std::get<NumericFailureKind>(b);
}

constexpr double kLargest = std::numeric_limits<double>::max();
// min() is the smallest positive normal double, not the most negative value.
constexpr double kSmallestNormal = std::numeric_limits<double>::min();
constexpr double kSmallestSubnormal = std::numeric_limits<double>::denorm_min();
constexpr auto kNotNumeric = NumericFailureKind::NotNumeric;
constexpr auto kOverflow = NumericFailureKind::Overflow;

TEST(TextToNumber, ReadsExactlyTheNumberGrammar)
{
    // 400 zeros go beyond the decimal exponent range of a double. "1", these zeros and "e-400"
    // still have to read as 1, so digits and exponent must be combined before the range is judged.
    const std::string manyZeros(400, '0');
    // The text is a std::string so that the case with an embedded NUL keeps its full length of 2.
    // Near the top of the range the limit is the decimal value 1.79769313486232E+308 itself: up to
    // it a text reads as kLargest, and 1.797693134862320001E+308 already overflows. Leading and
    // trailing zeros don't matter, as 0.000179769313486232000e312 shows.
    const struct {
        std::string text;
        Outcome expected;
    } cases[] = {
        {"0", 0.0},
        {" 12 ", 12.0},
        {"+5", 5.0},
        {"-5", -5.0},
        {".5", 0.5},
        {"5.", 5.0},
        {"1e3", 1000.0},
        {"2.5E-3", 0.0025},
        {"   -.5e+1   ", -5.0},
        {"-0", -0.0},
        {"007", 7.0},
        {"0.1", 0.1},
        {"1" + manyZeros + "e-400", 1.0},
        {"0." + manyZeros + "1e401", 1.0},
        {"0e999999999999999999999", 0.0},
        // the correctly rounded double, ties to even
        {"9007199254740993", 9007199254740992.0},
        {"9007199254740995", 9007199254740996.0},
        {"1.7976931348623157e308", kLargest},
        {"1.7976931348623158e308", kLargest},
        {"2.2250738585072014E-308", kSmallestNormal},
        {"4.9406564584124654e-324", kSmallestSubnormal},
        {"2.4703282292062328e-324", kSmallestSubnormal},
        // too small for any double: zero of its sign, no failure
        {"2.4703282292062327e-324", 0.0},
        {"1e-400", 0.0},
        {"-1e-400", -0.0},
        {"1e-99999999999999999999", 0.0},
        // the largest text NumberToText writes, and the sliver below it, read as the largest double
        {"1.7976931348623159e308", kLargest},
        {"1.79769313486232E+308", kLargest},
        {"-1.79769313486232E+308", -kLargest},
        {"0.000179769313486232000e312", kLargest},
        {"179769313486232" + std::string(294, '0'), kLargest},
        // too large
        {"1.797693134862320001E+308", kOverflow},
        {"1.7976931348623200000000000000001E+308", kOverflow},
        {"1797693134862321" + std::string(293, '0'), kOverflow},
        {"1.79769313486233E+308", kOverflow},
        {"1E999", kOverflow},
        {"-1E999", kOverflow},
        {"1e99999999999999999999", kOverflow},
        {"1" + manyZeros, kOverflow},
        // not numbers
        {"", kNotNumeric},
        {"   ", kNotNumeric},
        {"abc", kNotNumeric},
        {"12abc", kNotNumeric},
        {"1.2.3", kNotNumeric},
        {"1e", kNotNumeric},
        {"1e+", kNotNumeric},
        {"e5", kNotNumeric},
        {".", kNotNumeric},
        {"+", kNotNumeric},
        {"-", kNotNumeric},
        {".e1", kNotNumeric},
        {"++1", kNotNumeric},
        {"- 1", kNotNumeric},
        {"1 2", kNotNumeric},
        {"1 e2", kNotNumeric},
        {"\t1", kNotNumeric},
        {"1\n", kNotNumeric},
        {"inf", kNotNumeric},
        {"nan", kNotNumeric},
        {"Infinity", kNotNumeric},
        {"0x10", kNotNumeric},
        {"1,000", kNotNumeric},
        {"1,5", kNotNumeric},
        {"1d5", kNotNumeric},
        {"5-", kNotNumeric},
        {"(5)", kNotNumeric},
        {"$5", kNotNumeric},
        {"\xd9\xa1", kNotNumeric},  // ARABIC-INDIC DIGIT ONE
        {std::string("1\0", 2), kNotNumeric},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("text \"" + c.text + "\"");
        const Outcome got = Read(c.text);
        EXPECT_TRUE(SameOutcome(got, c.expected)) << "got " << Describe(got) << ", want " << Describe(c.expected);
        // IsNumericText has to agree with the reading, not just with the grammar: "1E999" is well
        // formed but overflows, so it counts as not numeric.
        EXPECT_EQ(IsNumericText(c.text), std::holds_alternative<double>(c.expected));
    }
}

TEST(NumberToText, WritesFifteenSignificantDigits)
{
    // The notation is chosen after rounding to fifteen digits. 999999999999999.4 rounds to
    // 999999999999999 and stays plain, while 999999999999999.5 rounds up to 1E+15 and turns
    // scientific. In the tie 1000000000000015 the fifteenth digit is 1, so it goes up to the even
    // 2. Negative zero loses its sign.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {40.0, "40"},
        {0.5, "0.5"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {10.0 / 3.0, "3.33333333333333"},
        {128.0 / 12.0, "10.6666666666667"},
        {1.0 / 12.0, "0.0833333333333333"},
        {-107.044904142569, "-107.044904142569"},
        {123456789012345.0, "123456789012345"},
        {0.0, "0"},
        {-0.0, "0"},
        // the switch to scientific notation at 1E-04 and 1E+15, on the rounded value
        {0.0001, "0.0001"},
        {0.00009999999999999995, "0.0001"},
        {0.0000999999999999999, "9.99999999999999E-05"},
        {0.00001, "1E-05"},
        {999999999999999.0, "999999999999999"},
        {999999999999999.4, "999999999999999"},
        {999999999999999.5, "1E+15"},  // rounding carries into a sixteenth digit
        {1e15, "1E+15"},
        {1234567890123456.0, "1.23456789012346E+15"},
        {-2.5e20, "-2.5E+20"},
        {1e100, "1E+100"},
        // exact ties at the sixteenth digit go to even
        {1000000000000005.0, "1E+15"},
        {1000000000000015.0, "1.00000000000002E+15"},
        {0.30000000000000004, "0.3"},
        // the extremes of the double range
        {kLargest, "1.79769313486232E+308"},
        {-kLargest, "-1.79769313486232E+308"},
        {kSmallestNormal, "2.2250738585072E-308"},
        {kSmallestSubnormal, "4.94065645841247E-324"},
        {-kSmallestSubnormal, "-4.94065645841247E-324"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberToText(c.value), c.text) << "value " << std::hexfloat << c.value;
    }
}

TEST(NumberToText, ReadingBackLosesTheDigitsBeyondTheFifteenth)
{
    const double third = 1.0 / 3.0;
    // The text of a third is 0.333333333333333, and three times that is 0.999999999999999. Going
    // through text therefore changes the result, while the full double below multiplies to exactly
    // 1.
    EXPECT_EQ(NumberToText(step::Multiply(TextToNumber(NumberToText(third)), 3.0)), "0.999999999999999");
    EXPECT_EQ(NumberToText(step::Multiply(third, 3.0)), "1");
}

TEST(NumberToText, AssignReusesTheTextsCapacity)
{
    std::string text;
    text.reserve(kNumberTextCapacity);
    // Taken after reserve, which may itself move the storage. An unchanged address at the end
    // shows that the 22 characters went into the existing buffer.
    const char* const storage = text.data();
    AssignNumberText(-kLargest, text);
    EXPECT_EQ(text, "-1.79769313486232E+308");
    EXPECT_EQ(text.data(), storage);
}

TEST(ArithmeticSteps, RaiseForResultsThatAreNotFinite)
{
    // Returns nullopt when nothing is thrown, so a step that fails to raise shows up as a mismatch
    // with the expected kind.
    const auto kindOf = [](auto&& operation) -> std::optional<NumericFailureKind> {
        try {
            operation();
        } catch (const NumericFailure& failure) {
            return failure.Kind;
        }
        return std::nullopt;
    };
    // A nonzero number over zero of either sign is a division by zero, but 0/0 has no defined
    // value and counts as an invalid operation.
    EXPECT_EQ(kindOf([] { step::Divide(1.0, 0.0); }), NumericFailureKind::DivisionByZero);
    EXPECT_EQ(kindOf([] { step::Divide(-1.0, -0.0); }), NumericFailureKind::DivisionByZero);
    EXPECT_EQ(kindOf([] { step::Divide(0.0, 0.0); }), NumericFailureKind::InvalidOperation);
    EXPECT_EQ(kindOf([] { step::SquareRoot(-1.0); }), NumericFailureKind::InvalidOperation);
    EXPECT_EQ(kindOf([] { step::Square(1e200); }), NumericFailureKind::Overflow);
    EXPECT_EQ(kindOf([] { step::Add(kLargest, kLargest); }), NumericFailureKind::Overflow);
    EXPECT_EQ(kindOf([] { step::Divide(kLargest, 0.5); }), NumericFailureKind::Overflow);
    // underflow is no failure
    EXPECT_EQ(step::Square(1e-200), 0.0);
    EXPECT_EQ(step::Divide(kSmallestSubnormal, 4.0), 0.0);
    // Negative zero is not a negative operand here, so no failure is raised. The comparison uses
    // ==, which accepts a zero of either sign.
    EXPECT_EQ(step::SquareRoot(-0.0), 0.0);
}

// Random finite doubles of every magnitude, from their bit patterns.
double RandomFiniteDouble(std::mt19937_64& random)
{
    // Bit patterns with all eleven exponent bits set are infinities or NaNs. That is one in 2048,
    // so a second draw is rarely needed.
    for (;;) {
        const double value = std::bit_cast<double>(random());
        if (std::isfinite(value))
            return value;
    }
}

TEST(NumberToText, RoundTripsAndMatchesPrintfOnRandomDoubles)
{
    // The standard fixes this generator's sequence for a given seed, so a failing value comes up
    // again on the next run.
    std::mt19937_64 random(20261213);
    for (int i = 0; i < 200'000; ++i) {
        const double value = RandomFiniteDouble(random);
        const std::string text = NumberToText(value);
        char reference[64];
        std::snprintf(reference, sizeof reference, "%.15G", value);
        // printf keeps the sign of negative zero and NumberToText drops it; this is the one
        // difference allowed for.
        const std::string expected = std::strcmp(reference, "-0") == 0 ? "0" : reference;
        ASSERT_EQ(text, expected) << std::hexfloat << value;
        ASSERT_TRUE(IsNumericText(text)) << text;
        // Compares texts, not doubles: fifteen digits may read back as a neighbouring double, but
        // writing that one must give the same text again.
        ASSERT_EQ(NumberToText(TextToNumber(text)), text) << std::hexfloat << value;
    }
}

// An independent statement of the grammar and of the value: a regular expression and
// glibc's strtod, which rounds correctly in the C locale.
Outcome ReferenceRead(const std::string& text)
{
    // Both branches demand at least one digit, so "." and ".e1" fail. The pattern also keeps out
    // what strtod would take by itself, such as "inf", "0x10" or a leading tab. It is static
    // because compiling it for each text would be slow.
    static const std::regex grammar(R"(^ *[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)? *$)");
    if (!std::regex_match(text, grammar))
        return kNotNumeric;
    // texts from 14 random characters never come near "1.79769313486232E+308", the one place
    // where reading deliberately differs from strtod
    const double value = std::strtod(text.c_str(), nullptr);
    // strtod gives an infinity on overflow. A value too small for a double comes back as zero or a
    // subnormal and is returned as a normal reading.
    if (std::isinf(value))
        return kOverflow;
    return value;
}

TEST(TextToNumber, AgreesWithAReferenceOnRandomTexts)
{
    // The digits are repeated four times, so 40 of the 50 characters are digits and many random
    // texts are valid numbers.
    static constexpr char kAlphabet[] = "0123456789012345678901234567890123456789 ..+-eE\tx,";
    std::mt19937_64 random(4242);
    std::uniform_int_distribution<std::size_t> length(0, 14);
    // Both bounds are inclusive. The array has 51 elements with its terminating NUL, so the last
    // usable index is 49.
    std::uniform_int_distribution<std::size_t> letter(0, sizeof kAlphabet - 2);
    int numeric = 0;
    for (int i = 0; i < 100'000; ++i) {
        std::string text(length(random), ' ');
        for (char& c : text)
            c = kAlphabet[letter(random)];
        const Outcome got = Read(text);
        ASSERT_TRUE(SameOutcome(got, ReferenceRead(text)))
            << "text \"" << text << "\": got " << Describe(got);
        ASSERT_EQ(IsNumericText(text), std::holds_alternative<double>(got)) << text;
        numeric += std::holds_alternative<double>(got) ? 1 : 0;
    }
    // Without this check, a change to the alphabet or lengths could leave almost only invalid
    // texts, and the comparison would pass while hardly testing any values.
    EXPECT_GT(numeric, 10'000) << "the corpus should hold many valid texts";
}

}  // namespace
}  // namespace sonavista
