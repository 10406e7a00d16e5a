#include "model/entry_reading.h"

#include "model/arithmetic.h"
#include "model/distance_reading.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace sonavista {

namespace {

constexpr double kInchesPerFoot = 12.0;
constexpr double kCentimetresPerInch = 2.54;
constexpr double kMillimetresPerInch = 25.4;
constexpr double kMetresPerInch = 0.0254;

enum class Unit { Inches, Feet, Centimetres, Millimetres, Metres };

struct UnitName {
    std::string_view name;  // lower case
    Unit unit;
};

constexpr UnitName kUnitNames[] = {
    {"in", Unit::Inches},       {"inch", Unit::Inches},      {"inches", Unit::Inches}, {"ft", Unit::Feet},
    {"foot", Unit::Feet},       {"feet", Unit::Feet},        {"cm", Unit::Centimetres},
    {"mm", Unit::Millimetres},  {"m", Unit::Metres},
};

// U+2032 PRIME and U+2033 DOUBLE PRIME in UTF-8, the marks a word processor puts for ' and ".
constexpr std::string_view kPrime = "\xE2\x80\xB2";
constexpr std::string_view kDoublePrime = "\xE2\x80\xB3";

bool IsAsciiLetter(char c) noexcept { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) noexcept { return c >= '0' && c <= '9'; }
char ToLower(char c) noexcept { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Walks over an entry text from left to right.
class Cursor {
public:
    explicit Cursor(std::string_view text) noexcept : text_(text) {}

    bool atEnd() const noexcept { return at_ == text_.size(); }

    void skipSpaces() noexcept
    {
        while (at_ < text_.size() && text_[at_] == ' ')
            ++at_;
    }

    // The stretch a number may occupy: an optional sign, digits and points, and an
    // exponent. Whether it is a number is for the numeric text rules to say.
    std::string_view takeNumberStretch(bool signAllowed) noexcept
    {
        const std::size_t start = at_;
        if (signAllowed && at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-'))
            ++at_;
        while (at_ < text_.size() && (IsDigit(text_[at_]) || text_[at_] == '.'))
            ++at_;
        // No unit begins with "e", so an "e" after the digits can only be an exponent.
        if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
            ++at_;
            if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-'))
                ++at_;
            while (at_ < text_.size() && IsDigit(text_[at_]))
                ++at_;
        }
        return text_.substr(start, at_ - start);
    }

    // A unit word (all of its letters, so that "ftx" is not "ft") or a mark.
    std::optional<Unit> takeUnit() noexcept
    {
        const std::string_view rest = text_.substr(at_);
        if (rest.starts_with('\'') || rest.starts_with(kPrime)) {
            at_ += rest.starts_with('\'') ? 1 : kPrime.size();
            return Unit::Feet;
        }
        if (rest.starts_with('"') || rest.starts_with(kDoublePrime)) {
            at_ += rest.starts_with('"') ? 1 : kDoublePrime.size();
            return Unit::Inches;
        }
        std::size_t letters = 0;
        while (letters < rest.size() && IsAsciiLetter(rest[letters]))
            ++letters;
        for (const UnitName& candidate : kUnitNames) {
            if (candidate.name.size() != letters)
                continue;
            bool same = true;
            for (std::size_t i = 0; i < letters && same; ++i)
                same = ToLower(rest[i]) == candidate.name[i];
            if (same) {
                at_ += letters;
                return candidate.unit;
            }
        }
        return std::nullopt;
    }

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

EntryReading Refused(NumericFailureKind why) noexcept
{
    EntryReading reading;
    reading.refusal = why;
    return reading;
}

EntryForm FormOf(Unit unit) noexcept
{
    switch (unit) {
    case Unit::Inches:
        return EntryForm::Inches;
    case Unit::Feet:
        return EntryForm::Feet;
    case Unit::Centimetres:
        return EntryForm::Centimetres;
    case Unit::Millimetres:
        return EntryForm::Millimetres;
    case Unit::Metres:
        return EntryForm::Metres;
    }
    return EntryForm::Number;
}

// One checked step from the number as written to inches.
double ToInches(const EntryReading& reading)
{
    switch (reading.form) {
    case EntryForm::Number:
    case EntryForm::Inches:
        return reading.number;
    case EntryForm::Feet:
        return step::Multiply(reading.number, kInchesPerFoot);
    case EntryForm::FeetAndInches: {
        // The sign stands for the whole length: "-1 ft 6 in" is -18, not -12 + 6.
        const double feetInches = step::Multiply(reading.number, kInchesPerFoot);
        return std::signbit(reading.number) ? step::Subtract(feetInches, reading.inchesPart)
                                            : step::Add(feetInches, reading.inchesPart);
    }
    case EntryForm::Centimetres:
        return step::Divide(reading.number, kCentimetresPerInch);
    case EntryForm::Millimetres:
        return step::Divide(reading.number, kMillimetresPerInch);
    case EntryForm::Metres:
        return step::Divide(reading.number, kMetresPerInch);
    }
    return reading.number;
}

// Reads the unit forms; `reading` holds the form and the numbers as written on success.
std::optional<NumericFailureKind> ReadUnitForm(std::string_view text, EntryReading& reading) noexcept
{
    Cursor cursor(text);
    cursor.skipSpaces();
    if (const auto failure = ReadNumberText(cursor.takeNumberStretch(true), reading.number))
        return failure;
    cursor.skipSpaces();
    const std::optional<Unit> unit = cursor.takeUnit();
    if (!unit)
        return NumericFailureKind::NotNumeric;
    reading.form = FormOf(*unit);
    cursor.skipSpaces();
    if (cursor.atEnd())
        return std::nullopt;
    if (*unit != Unit::Feet)
        return NumericFailureKind::NotNumeric;

    // Feet, then inches with or without their unit.
    if (const auto failure = ReadNumberText(cursor.takeNumberStretch(false), reading.inchesPart))
        return failure;
    reading.form = EntryForm::FeetAndInches;
    cursor.skipSpaces();
    if (cursor.atEnd())
        return std::nullopt;
    if (cursor.takeUnit() != Unit::Inches)
        return NumericFailureKind::NotNumeric;
    cursor.skipSpaces();
    return cursor.atEnd() ? std::nullopt : std::optional(NumericFailureKind::NotNumeric);
}

// "144.09": to the hundredth, without trailing zeros, never "-0".
std::string HundredthsText(double value)
{
    char buffer[32];
    if (std::fabs(value) >= kLargestReadableInches)
        return NumberToText(value);
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    std::string text(buffer, written.ptr);
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    if (text == "-0")
        text = "0";
    return text;
}

// "12 ft 0 in", to the nearest inch; nothing for lengths no room has.
std::optional<std::string> FeetAndWholeInchesText(double inches)
{
    if (std::fabs(inches) > kLargestReadableInches)
        return std::nullopt;
    const long long wholeInches = std::llround(std::fabs(inches));
    const long long inchesPerFoot = static_cast<long long>(kInchesPerFoot);
    return std::string(inches < 0 && wholeInches != 0 ? "-" : "") + std::to_string(wholeInches / inchesPerFoot) +
           " ft " + std::to_string(wholeInches % inchesPerFoot) + " in";
}

// "-0" keeps its sign where it signs a length of feet and inches: "-0 ft 3 in" is -3.
std::string SignedNumberText(double number)
{
    return number == 0.0 && std::signbit(number) ? std::string("-0") : NumberToText(number);
}

const char* UnitWord(EntryForm form)
{
    switch (form) {
    case EntryForm::Number:
    case EntryForm::Inches:
        return " in";
    case EntryForm::Feet:
        return " ft";
    case EntryForm::FeetAndInches:
        return " ft ";
    case EntryForm::Centimetres:
        return " cm";
    case EntryForm::Millimetres:
        return " mm";
    case EntryForm::Metres:
        return " m";
    }
    return "";
}

}  // namespace

EntryReading ReadEntry(std::string_view text) noexcept
{
    EntryReading reading;
    // A plain number is read exactly as before units were known.
    std::optional<NumericFailureKind> failure = ReadNumberText(text, reading.number);
    if (failure == NumericFailureKind::NotNumeric)
        failure = ReadUnitForm(text, reading);
    if (failure)
        return Refused(*failure);
    try {
        reading.inches = ToInches(reading);
    } catch (const NumericFailure& stepFailure) {
        return Refused(stepFailure.Kind);
    }
    reading.read = true;
    return reading;
}

double EntryToInches(std::string_view text)
{
    const EntryReading reading = ReadEntry(text);
    if (!reading.read)
        throw NumericFailure(reading.refusal);
    return reading.inches;
}

std::string DescribeEntryReading(const EntryReading& reading)
{
    if (!reading.read) {
        return reading.refusal == NumericFailureKind::Overflow
                   ? "Too large to read as a length"
                   : "Not read as a length: type inches, or a number with ft, in, cm, mm or m";
    }
    std::string text;
    if (reading.form == EntryForm::FeetAndInches)
        text = SignedNumberText(reading.number) + UnitWord(reading.form) + NumberToText(reading.inchesPart) + " in";
    else
        text = NumberToText(reading.number) + UnitWord(reading.form);
    if (reading.form != EntryForm::Number && reading.form != EntryForm::Inches)
        text += " = " + HundredthsText(reading.inches) + " in";
    if (const std::optional<std::string> feetAndInches = FeetAndWholeInchesText(reading.inches))
        text += " = " + *feetAndInches;
    return text;
}

}  // namespace sonavista
