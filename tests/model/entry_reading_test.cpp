// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#include "model/entry_reading.h"

#include "model/distance_reading.h"
#include "model/numeric_text.h"
#include "tests/model/scoped_c_locale.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace sonavista {
namespace {

std::uint64_t Bits(double value) { return std::bit_cast<std::uint64_t>(value); }

struct Accepted {
    std::string text;
    EntryForm form;
    std::uint64_t inchesBits;
};

// Every accepted form, with the exact double the calculation goes on with. The metric
// lengths are one correctly rounded division by the double nearest 2.54, 25.4 or 0.0254.
const Accepted kAccepted[] = {
    // plain numbers are inches, read as the numeric text rules read them
    {"144", EntryForm::Number, Bits(144.0)},
    {"  -.5e+1  ", EntryForm::Number, Bits(-5.0)},
    {"-0", EntryForm::Number, Bits(-0.0)},
    {"1.79769313486232E+308", EntryForm::Number, Bits(std::numeric_limits<double>::max())},
    // inches
    {"48 in", EntryForm::Inches, Bits(48.0)},
    {"48in", EntryForm::Inches, Bits(48.0)},
    {"48 INCH", EntryForm::Inches, Bits(48.0)},
    {" 48   Inches ", EntryForm::Inches, Bits(48.0)},
    {"96\"", EntryForm::Inches, Bits(96.0)},
    {"96 \xE2\x80\xB3", EntryForm::Inches, Bits(96.0)},  // double prime
    {"-.5 in", EntryForm::Inches, Bits(-0.5)},
    {"5. in", EntryForm::Inches, Bits(5.0)},
    // feet
    {"12 ft", EntryForm::Feet, Bits(144.0)},
    {"12FT", EntryForm::Feet, Bits(144.0)},
    {"1 foot", EntryForm::Feet, Bits(12.0)},
    {"16 Feet", EntryForm::Feet, Bits(192.0)},
    {"16'", EntryForm::Feet, Bits(192.0)},
    {"16 \xE2\x80\xB2", EntryForm::Feet, Bits(192.0)},  // prime
    {"+2.5 ft", EntryForm::Feet, Bits(30.0)},
    {"0.1 ft", EntryForm::Feet, 0x3ff3333333333334},  // 0.1 x 12 rounds to 1.2000000000000002
    {"1e1 ft", EntryForm::Feet, Bits(120.0)},
    // feet and inches
    {"12 ft 3 in", EntryForm::FeetAndInches, Bits(147.0)},
    {"12' 3\"", EntryForm::FeetAndInches, Bits(147.0)},
    {"12'3\"", EntryForm::FeetAndInches, Bits(147.0)},
    {"12\xE2\x80\xB2" "3\xE2\x80\xB3", EntryForm::FeetAndInches, Bits(147.0)},
    {"5'10", EntryForm::FeetAndInches, Bits(70.0)},
    {"16 feet 0 inches", EntryForm::FeetAndInches, Bits(192.0)},
    {"1.5ft6.5in", EntryForm::FeetAndInches, Bits(24.5)},
    {"12 ft 3e0 in", EntryForm::FeetAndInches, Bits(147.0)},
    {"5'14", EntryForm::FeetAndInches, Bits(74.0)},  // read as written: the hover shows 6 ft 2 in
    {"-1 ft 6 in", EntryForm::FeetAndInches, Bits(-18.0)},  // the sign is the whole length's
    {"-0 ft 3 in", EntryForm::FeetAndInches, Bits(-3.0)},
    {"+1' 6\"", EntryForm::FeetAndInches, Bits(18.0)},
    // metric
    {"177.8 cm", EntryForm::Centimetres, 0x4051800000000000},  // exactly 70
    {"366 cm", EntryForm::Centimetres, 0x406203060c183061},     // 144.09448818897638
    {"366CM", EntryForm::Centimetres, 0x406203060c183061},
    {"1 cm", EntryForm::Centimetres, 0x3fd93264c993264c},       // 0.39370078740157477
    {"-5 cm", EntryForm::Centimetres, 0xbfff7efdfbf7efe0},      // -1.968503937007874
    {"2.54 cm", EntryForm::Centimetres, Bits(1.0)},
    {"3660 mm", EntryForm::Millimetres, 0x406203060c183061},
    {"1778 MM", EntryForm::Millimetres, 0x4051800000000000},
    {"1 mm", EntryForm::Millimetres, 0x3fa42850a142850a},       // 0.03937007874015748
    {"1e-320 mm", EntryForm::Millimetres, 0x0000000000000050},  // underflow is no failure
    {"3.66 m", EntryForm::Metres, 0x406203060c183061},
    {"2.5 M", EntryForm::Metres, 0x40589b366cd9b367},           // 98.4251968503937
    {"1e2m", EntryForm::Metres, 0x40aec20408102041},            // the exponent binds: 100 m
    {"1E2 m", EntryForm::Metres, 0x40aec20408102041},
};

TEST(ReadEntry, ReadsEveryAcceptedFormToItsExactInches)
{
    for (const Accepted& c : kAccepted) {
        SCOPED_TRACE(c.text);
        const EntryReading reading = ReadEntry(c.text);
        ASSERT_TRUE(reading.read);
        EXPECT_EQ(reading.form, c.form);
        EXPECT_EQ(Bits(reading.inches), c.inchesBits) << reading.inches;
        EXPECT_TRUE(IsEntryText(c.text));
        EXPECT_EQ(Bits(EntryToInches(c.text)), c.inchesBits);
    }
}

struct Refused {
    std::string text;
    NumericFailureKind why;
};

const Refused kRefused[] = {
    {"", NumericFailureKind::NotNumeric},
    {"   ", NumericFailureKind::NotNumeric},
    // a decimal comma could mean one and a half or fifteen hundred
    {"1,5 m", NumericFailureKind::NotNumeric},
    {"144,5", NumericFailureKind::NotNumeric},
    // two systems, or two units of one system the wrong way round
    {"3 m 20 cm", NumericFailureKind::NotNumeric},
    {"12 ft 3 cm", NumericFailureKind::NotNumeric},
    {"12 in ft", NumericFailureKind::NotNumeric},
    {"12 in 3 in", NumericFailureKind::NotNumeric},
    {"12 ft 3 ft", NumericFailureKind::NotNumeric},
    {"12 ft 3 in 4", NumericFailureKind::NotNumeric},
    {"12 ft 3 in in", NumericFailureKind::NotNumeric},
    {"12 ft in", NumericFailureKind::NotNumeric},
    {"12 mm 3", NumericFailureKind::NotNumeric},
    {"12 m m", NumericFailureKind::NotNumeric},
    {"12'3''", NumericFailureKind::NotNumeric},  // two primes are a second feet mark, not inches
    {"12\"\"", NumericFailureKind::NotNumeric},
    // a unit without a number
    {"ft", NumericFailureKind::NotNumeric},
    {"'", NumericFailureKind::NotNumeric},
    {"cm 12", NumericFailureKind::NotNumeric},
    {". m", NumericFailureKind::NotNumeric},
    {"- 12 ft", NumericFailureKind::NotNumeric},
    // unknown or glued letters
    {"12 ftx", NumericFailureKind::NotNumeric},
    {"12ftx", NumericFailureKind::NotNumeric},
    {"12 f t", NumericFailureKind::NotNumeric},
    {"12 metres", NumericFailureKind::NotNumeric},
    {"12 yd", NumericFailureKind::NotNumeric},
    {"0x10 in", NumericFailureKind::NotNumeric},
    {"inf m", NumericFailureKind::NotNumeric},
    // an "e" is an exponent or nothing
    {"12e", NumericFailureKind::NotNumeric},
    {"12em", NumericFailureKind::NotNumeric},
    {"12 e3 m", NumericFailureKind::NotNumeric},
    {"1e2e3 m", NumericFailureKind::NotNumeric},
    // only the first number is signed
    {"12 ft -3 in", NumericFailureKind::NotNumeric},
    {"12 ft +3 in", NumericFailureKind::NotNumeric},
    {"1.2.3 m", NumericFailureKind::NotNumeric},
    {"12 cm.", NumericFailureKind::NotNumeric},
    // spaces are spaces only; other quotes and broken UTF-8 are no marks
    {"12\tft", NumericFailureKind::NotNumeric},
    {"12\xC2\xA0" "cm", NumericFailureKind::NotNumeric},     // no-break space
    {"12\xE2\x80\x9D", NumericFailureKind::NotNumeric},     // right double quotation mark
    {"12\xE2\x80", NumericFailureKind::NotNumeric},
    {std::string("12\0 ft", 6), NumericFailureKind::NotNumeric},
    // beyond the largest double, as read or after the step to inches
    {"1E999", NumericFailureKind::Overflow},
    {"1E999 cm", NumericFailureKind::Overflow},
    {"12 ft 1E999 in", NumericFailureKind::Overflow},
    {"1e307 m", NumericFailureKind::Overflow},
    {"1.6e308 ft", NumericFailureKind::Overflow},
    {"1e307 ft 1.7e308 in", NumericFailureKind::Overflow},
};

TEST(ReadEntry, RefusesEverythingElseAndSaysWhy)
{
    for (const Refused& c : kRefused) {
        SCOPED_TRACE(c.text);
        const EntryReading reading = ReadEntry(c.text);
        EXPECT_FALSE(reading.read);
        EXPECT_EQ(reading.refusal, c.why);
        EXPECT_FALSE(IsEntryText(c.text));
        try {
            EntryToInches(c.text);
            ADD_FAILURE() << "read";
        } catch (const NumericFailure& failure) {
            EXPECT_EQ(failure.Kind, c.why);
        }
    }
}

// Whatever the program writes reads through the entries exactly as through TextToNumber.
TEST(ReadEntry, ReadsPlainNumbersBitForBitAsBefore)
{
    std::mt19937_64 random(13);
    for (int i = 0; i < 20000; ++i) {
        const double value = std::bit_cast<double>(random());
        if (!std::isfinite(value))
            continue;
        char buffer[40];
        std::snprintf(buffer, sizeof buffer, i % 2 == 0 ? "%.17g" : "%.15G", value);
        for (const std::string& text : {std::string(buffer), NumberToText(value)}) {
            const EntryReading reading = ReadEntry(text);
            ASSERT_TRUE(reading.read) << text;
            EXPECT_EQ(reading.form, EntryForm::Number);
            EXPECT_EQ(Bits(reading.inches), Bits(TextToNumber(text))) << text;
        }
    }
}

TEST(DescribeEntryReading, TellsWhatTheProgramReads)
{
    const struct {
        const char* text;
        const char* described;
    } cases[] = {
        {"366 cm", "366 cm = 144.09 in = 12 ft 0 in"},
        {" 3.66 M ", "3.66 m = 144.09 in = 12 ft 0 in"},
        {"1e2m", "100 m = 3937.01 in = 328 ft 1 in"},
        {"177.8 cm", "177.8 cm = 70 in = 5 ft 10 in"},
        {"1 mm", "1 mm = 0.04 in = 0 ft 0 in"},
        {"144", "144 in = 12 ft 0 in"},
        {"96\"", "96 in = 8 ft 0 in"},
        {"12'", "12 ft = 144 in = 12 ft 0 in"},
        {"5'10", "5 ft 10 in = 70 in = 5 ft 10 in"},
        {"5'14", "5 ft 14 in = 74 in = 6 ft 2 in"},
        {"-1 ft 6 in", "-1 ft 6 in = -18 in = -1 ft 6 in"},
        {"-0 ft 3 in", "-0 ft 3 in = -3 in = -0 ft 3 in"},
        {"-0.001 cm", "-0.001 cm = 0 in = 0 ft 0 in"},
        {"1e300", "1E+300 in"},
        {"1e10 cm", "10000000000 cm = 3937007874.01575 in"},
        // Why a text was refused is the reading's refusal, worded by the windows.
        {"12 ftx", ""},
        {"1E999", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DescribeEntryReading(ReadEntry(c.text)), c.described) << c.text;
}

// Every decimal point, and nothing else, becomes the separator asked for.
TEST(DescribeEntryReading, WritesTheDecimalSeparatorAsked)
{
    EXPECT_EQ(DescribeEntryReading(ReadEntry("3.66 m"), ','), "3,66 m = 144,09 in = 12 ft 0 in");
    EXPECT_EQ(DescribeEntryReading(ReadEntry("1e10 cm"), ','), "10000000000 cm = 3937007874,01575 in");
    EXPECT_EQ(DescribeEntryReading(ReadEntry("1.5e300"), ','), "1,5E+300 in");
    EXPECT_EQ(DescribeEntryReading(ReadEntry("5'10"), ','), "5 ft 10 in = 70 in = 5 ft 10 in");
}

std::vector<std::string> Parts(const std::string& described)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = described.find(" = ", start)) != std::string::npos; start = at + 3)
        parts.push_back(described.substr(start, at - start));
    parts.push_back(described.substr(start));
    return parts;
}

// Every part of the hover text is itself an entry a user could type: the first reads back
// to the very same inches, the others to within the rounding they show.
TEST(DescribeEntryReading, RoundTripsThroughTheEntries)
{
    for (const Accepted& c : kAccepted) {
        SCOPED_TRACE(c.text);
        const EntryReading reading = ReadEntry(c.text);
        const std::vector<std::string> parts = Parts(DescribeEntryReading(reading));
        ASSERT_GE(parts.size(), 1U);
        for (const std::string& part : parts)
            ASSERT_TRUE(IsEntryText(part)) << part;
        if (c.text != "-0") {  // written "0 in": zero either way
            EXPECT_EQ(Bits(EntryToInches(parts[0])), Bits(reading.inches)) << parts[0];
        }
        if (std::fabs(reading.inches) > kLargestReadableInches)
            continue;
        EXPECT_NEAR(EntryToInches(parts.back()), reading.inches, 0.5) << parts.back();
        if (parts.size() == 3) {
            EXPECT_NEAR(EntryToInches(parts[1]), reading.inches, 0.005 + 1e-9) << parts[1];
        }
    }
}

// On Linux CTest builds de_DE.UTF-8 into the build tree and points LOCPATH at it.
TEST(Readings, WriteAPointUnderAGermanLocale)
{
    const testing::ScopedCLocale german(SONAVISTA_GERMAN_LOCALE);
    if (!german.active())
        GTEST_SKIP() << "no " SONAVISTA_GERMAN_LOCALE " locale (run through ctest, which builds one)";
    char printed[16];
    std::snprintf(printed, sizeof printed, "%.1f", 79.3);
    ASSERT_STREQ(printed, "79,3");  // the locale really is in force
    EXPECT_EQ(ReadInches(31.2205), "2 ft 7 in, 79.3 cm");
    EXPECT_EQ(ReadInches(31.2205, ','), "2 ft 7 in, 79,3 cm");
    EXPECT_EQ(DescribeEntryReading(ReadEntry("366 cm")), "366 cm = 144.09 in = 12 ft 0 in");
    EXPECT_TRUE(IsEntryText("1.5 m"));
    EXPECT_FALSE(IsEntryText("1,5 m"));
}

}  // namespace
}  // namespace sonavista
