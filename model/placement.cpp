// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#include "model/placement.h"

#include "model/entry_reading.h"
#include "model/numeric_text.h"
#include "model/placement_chain.h"

namespace sonavista {

namespace {

// Places hold up to 22 characters; reserving once keeps every later refresh free of
// allocation, since assigning a shorter text reuses the capacity.
constexpr std::size_t kPlaceCapacity = kNumberTextCapacity;

struct ProgramConversions {
    static double EntryToInches(const std::string& text) { return sonavista::EntryToInches(text); }
    static double TextToNumber(const std::string& text) { return sonavista::TextToNumber(text); }
    static std::string NumberToText(double value) { return sonavista::NumberToText(value); }
    static void AssignNumberText(double value, std::string& out) { sonavista::AssignNumberText(value, out); }
};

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
    return placement_chain::ComputeResult1<ProgramConversions>(entries);
}

void RefreshResults(const EntryTexts& entries, ResultTexts& results)
{
    placement_chain::RefreshResults<ProgramConversions>(entries, results);
}

}  // namespace sonavista
