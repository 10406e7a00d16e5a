#include "model/placement.h"

#include "model/arithmetic.h"
#include "model/numeric_text.h"

namespace sonavista {

namespace {

constexpr double kInchesPerFoot = 12.0;
constexpr double kTwo = 2.0;
constexpr double kThree = 3.0;
constexpr double kObstructionFactor = 1.45;
constexpr double kLeastWidthInches = 0.0;  // the width must exceed it

// Places hold up to 22 characters; reserving once keeps every later refresh free of
// allocation, since assigning a shorter text reuses the capacity.
constexpr std::size_t kPlaceCapacity = kNumberTextCapacity;

}  // namespace

ResultTexts::ResultTexts()
{
    for (std::string& place : places_) {
        place.reserve(kPlaceCapacity);
        place.assign(1, '0');
    }
}

std::optional<Result1Texts> ComputeResult1(const EntryTexts& entries)
{
    const double width = TextToNumber(entries.Text1);
    if (!(width > kLeastWidthInches))
        return std::nullopt;
    const double depth = TextToNumber(entries.Text2);
    const double depthSquared = step::Square(depth);
    const double widthSquared = step::Square(width);
    const double diagonal = step::SquareRoot(step::Add(depthSquared, widthSquared));
    const double halfWidthFeet = step::Divide(step::Divide(width, kInchesPerFoot), kTwo);
    const double inches = step::Divide(diagonal, halfWidthFeet);
    const double feet = step::Divide(inches, kInchesPerFoot);
    return Result1Texts{NumberToText(inches), NumberToText(feet)};
}

void RefreshResults(const EntryTexts& entries, ResultTexts& results)
{
    // Each step reads what earlier steps have just written, as text, never a carried number.
    const auto place = [&results](std::size_t k) { return TextToNumber(results[k]); };

    AssignNumberText(step::Multiply(place(0), kObstructionFactor), results[2]);
    AssignNumberText(step::Multiply(place(1), kObstructionFactor), results[3]);

    const double sitting = TextToNumber(entries.Text4);
    const double ceiling = TextToNumber(entries.Text5);
    const double standing = TextToNumber(entries.Text3);
    const double heightSum = step::Add(step::Add(standing, sitting), ceiling);
    AssignNumberText(step::Divide(heightSum, kThree), results[4]);
    AssignNumberText(step::Divide(place(4), kInchesPerFoot), results[5]);

    const double result1Inches = place(0);
    const double width = TextToNumber(entries.Text1);
    AssignNumberText(step::Subtract(width, step::Multiply(kTwo, result1Inches)), results[6]);
    AssignNumberText(step::Divide(place(6), kInchesPerFoot), results[7]);

    const double result4Inches = place(6);
    const double depth = TextToNumber(entries.Text2);
    AssignNumberText(step::Subtract(depth, result4Inches), results[8]);
    AssignNumberText(step::Divide(place(8), kInchesPerFoot), results[9]);
}

}  // namespace sonavista
