// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#include "model/placement.h"

#include "model/numeric_text.h"
#include "tests/worked_examples.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace sonavista {
namespace {

using TenTexts = std::array<std::string, ResultTexts::kPlaceCount>;

// Copies the places into a plain array, so that one EXPECT_EQ compares all ten and a mismatch
// prints both lists.
TenTexts Shown(const ResultTexts& results)
{
    TenTexts texts;
    for (std::size_t k = 0; k < texts.size(); ++k)
        texts[k] = results[k];
    return texts;
}

// What Configure does to the results: Result 1 when the calculation gives it.
void Configure(const EntryTexts& entries, ResultTexts& results)
{
    // Without a value both places keep what they held, and later refreshes work from that. A
    // NumericFailure passes through to the caller and leaves the results untouched, since they are
    // written only after ComputeResult1 has returned.
    if (const auto result1 = ComputeResult1(entries)) {
        auto [inches, feet] = *result1;
        results[0] = inches;
        results[1] = feet;
    }
}

// Turns a raised failure into a value that tests can compare; nullopt means the refresh ran to its
// end. Places written before a failure stay written, which the tests of partial refreshes depend
// on.
std::optional<NumericFailureKind> Refresh(const EntryTexts& entries, ResultTexts& results)
{
    try {
        RefreshResults(entries, results);
    } catch (const NumericFailure& failure) {
        return failure.Kind;
    }
    return std::nullopt;
}

// The order is that of Text1 to Text5: width, depth, then three heights.
EntryTexts Entries(const testing::WorkedExample& example)
{
    const auto& e = example.entries;
    return {e[0], e[1], e[2], e[3], e[4]};
}

// Makes strings of the literals, so that comparing two lists compares characters and not pointers.
TenTexts Texts(const std::array<const char*, ResultTexts::kPlaceCount>& texts)
{
    TenTexts out;
    for (std::size_t k = 0; k < out.size(); ++k)
        out[k] = texts[k];
    return out;
}

const EntryTexts kExampleA = Entries(testing::kExampleA);
const TenTexts kResultsA = Texts(testing::kExampleA.shown);

TEST(Placement, WorkedExamplesComeOutDigitForDigit)
{
    std::vector<testing::WorkedExample> examples(testing::kWorkedExamples.begin(), testing::kWorkedExamples.end());
    examples.insert(examples.end(), testing::kWorkedExamplesInOtherUnits.begin(),
                    testing::kWorkedExamplesInOtherUnits.end());
    for (const testing::WorkedExample& example : examples) {
        SCOPED_TRACE(example.name);
        const EntryTexts entries = Entries(example);
        ResultTexts results;
        // Configure has to come first, because the refresh reads Result 1 from place 0. For a
        // width that is not positive it writes nothing, and the refresh works from the initial
        // "0".
        Configure(entries, results);
        EXPECT_EQ(Refresh(entries, results), std::nullopt);
        EXPECT_EQ(Shown(results), Texts(example.shown));
    }
}

TEST(Placement, ResultsFollowTheEntriesAndTheShownResult1)
{
    const struct {
        const char* name;
        EntryTexts refreshedWith;  // after Configure with example A
        // Result 1 stays at 40 in both rows. Width 150 gives Result 4 as 150 - 2 * 40 = 70 and
        // Result 5 as 192 - 70 = 122; depth -192 gives -192 - 64 = -256.
        TenTexts shown;
    } cases[] = {
        {"width changed without Configure",
         {"150", "192", "70", "48", "96"},
         {"40", "3.33333333333333", "58", "4.83333333333333", "71.3333333333333", "5.94444444444444", "70",
          "5.83333333333333", "122", "10.1666666666667"}},
        {"negative depth",
         {"144", "-192", "70", "48", "96"},
         {"40", "3.33333333333333", "58", "4.83333333333333", "71.3333333333333", "5.94444444444444", "64",
          "5.33333333333333", "-256", "-21.3333333333333"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResultTexts results;
        Configure(kExampleA, results);
        // Fills every place from example A first, so that a place the second refresh failed to
        // rewrite would show up as an old value.
        Refresh(kExampleA, results);
        EXPECT_EQ(Refresh(c.refreshedWith, results), std::nullopt);
        EXPECT_EQ(Shown(results), c.shown);
    }
    EntryTexts negativeDepth = kExampleA;
    negativeDepth.Text2 = "-192";
    ASSERT_TRUE(ComputeResult1(negativeDepth).has_value());
    // The sign of the depth does not reach Result 1: -192 gives the same 40 as 192.
    EXPECT_EQ(ComputeResult1(negativeDepth)->inches, "40");
}

TEST(Placement, Result1IsGivenOnlyForAPositiveWidth)
{
    for (const char* width : {"0", "-144", "-0", "0.0"}) {
        EntryTexts entries = kExampleA;
        entries.Text1 = width;
        // This text would raise NotNumeric if it were read, so the test also proves that the width
        // is judged before the depth is looked at.
        entries.Text2 = "not read";
        EXPECT_EQ(ComputeResult1(entries).has_value(), false) << width;
    }
    // a previous Result 1 stays, and the refreshes keep working from it
    ResultTexts results;
    Configure(kExampleA, results);
    Configure({"-144", "192", "70", "48", "96"}, results);
    Refresh({"-144", "192", "70", "48", "96"}, results);
    EXPECT_EQ(results[0], "40");
    EXPECT_EQ(results[2], "58");
    // The new width meets the old Result 1: -144 - 2 * 40 = -224.
    EXPECT_EQ(results[6], "-224");
}

TEST(Placement, ComputeResult1RaisesForTextsAndArithmeticThatFail)
{
    const struct {
        EntryTexts entries;
        // Reading and calculating can fail with the same kind: "1E999" is already too large as a
        // text, while "1e200" is a valid double whose square, 1e400, is not.
        NumericFailureKind kind;
    } cases[] = {
        {{"abc", "192", "70", "48", "96"}, NumericFailureKind::NotNumeric},
        {{"144", "", "70", "48", "96"}, NumericFailureKind::NotNumeric},
        {{"1E999", "192", "70", "48", "96"}, NumericFailureKind::Overflow},
        {{"1e200", "192", "70", "48", "96"}, NumericFailureKind::Overflow},       // the square
        {{"1e-323", "192", "70", "48", "96"}, NumericFailureKind::DivisionByZero},  // half width is 0
        {{"1e-323", "0", "70", "48", "96"}, NumericFailureKind::InvalidOperation},   // 0 / 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entries.Text1 + " / " + c.entries.Text2);
        try {
            ComputeResult1(c.entries);
            // Reached only when nothing was raised; without it such a row would pass unnoticed.
            ADD_FAILURE() << "no failure raised";
        } catch (const NumericFailure& failure) {
            EXPECT_EQ(failure.Kind, c.kind);
        }
    }
}

TEST(Placement, RefreshStopsAtTheStepThatReadsAFailingEntry)
{
    // Differs from every text example A shows in places 2 to 9, so a place that was written cannot
    // be mistaken for one that was not.
    constexpr const char* kStale = "7";
    const struct {
        const char* name;
        EntryTexts entries;
        NumericFailureKind kind;
        // The first place that must still hold the stale text. Results take two places each,
        // inches then feet, and are written in order: Result 2 at 2 and 3, Result 3 at 4 and 5,
        // Result 4 at 6 and 7, Result 5 at 8 and 9. A bad Text1 is met only at Result 4, hence 6.
        std::size_t firstUnwritten;
    } cases[] = {
        {"Text3 empty", {"144", "192", "", "48", "96"}, NumericFailureKind::NotNumeric, 4},
        {"Text4 letters", {"144", "192", "70", "x", "96"}, NumericFailureKind::NotNumeric, 4},
        {"Text5 too large", {"144", "192", "70", "48", "1E999"}, NumericFailureKind::Overflow, 4},
        {"Text1 empty", {"", "192", "70", "48", "96"}, NumericFailureKind::NotNumeric, 6},
        {"Text2 spaces", {"144", "  ", "70", "48", "96"}, NumericFailureKind::NotNumeric, 8},
        {"heights sum too large", {"144", "192", "1e308", "1e308", "1"}, NumericFailureKind::Overflow, 4},
        {"Text3 glued letters", {"144", "192", "70 inx", "48", "96"}, NumericFailureKind::NotNumeric, 4},
        {"Text5 beyond the doubles in metres", {"144", "192", "70", "48", "1e307 m"}, NumericFailureKind::Overflow, 4},
        {"Text1 mixed systems", {"3 m 20 cm", "192", "70", "48", "96"}, NumericFailureKind::NotNumeric, 6},
        {"Text2 decimal comma", {"144", "4,8768 m", "70", "48", "96"}, NumericFailureKind::NotNumeric, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResultTexts results;
        Configure(kExampleA, results);
        // Places 0 and 1 keep Result 1, since a stale text in place 0 would change Result 2 as
        // well.
        for (std::size_t k = 2; k < ResultTexts::kPlaceCount; ++k)
            results[k] = kStale;
        EXPECT_EQ(Refresh(c.entries, results), c.kind);
        for (std::size_t k = 2; k < ResultTexts::kPlaceCount; ++k) {
            EXPECT_EQ(results[k], k < c.firstUnwritten ? kResultsA[k] : kStale) << "place " << k;
        }
    }
}

TEST(Placement, RefreshRaisesOverflowForAResultBeyondTheLargestDouble)
{
    ResultTexts results;
    results[0] = "1.5E+308";
    // Result 2 is 1.45 times Result 1, as 58 is to 40, so this one would be about 2.2E+308, above
    // the largest double of about 1.8E+308.
    EXPECT_EQ(Refresh(kExampleA, results), NumericFailureKind::Overflow);
    // The failing step leaves its own place alone too: the value is worked out before anything is
    // written.
    EXPECT_EQ(results[2], "0");
}

// Units belong to what the user types; the shown results are the program's own texts.
TEST(Placement, ShownResultsAreReadWithThePlainRules)
{
    ResultTexts results;
    results[0] = "40 in";
    // The same text with a unit would be accepted as an entry.
    EXPECT_EQ(Refresh(kExampleA, results), NumericFailureKind::NotNumeric);
    EXPECT_EQ(results[2], "0");
}

// The zeros matter because a refresh may run before any Result 1 was given, and it must then find
// a number in place 0.
TEST(Placement, AFreshResultTextsHoldsZeroEverywhere)
{
    const ResultTexts results;
    for (std::size_t k = 0; k < ResultTexts::kPlaceCount; ++k)
        EXPECT_EQ(results[k], "0");
}

}  // namespace
}  // namespace sonavista
