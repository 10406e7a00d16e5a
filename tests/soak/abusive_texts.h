// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#pragma once

#include <QString>

#include <random>

namespace sonavista::soak {

// Texts a careless or hostile user puts into a measurement entry: ordinary numbers, exponent
// forms at and beyond the double range, signed zeros, hundreds of digits, empty and blank
// texts, letters, "inf" and "nan", digits of other scripts, and texts of ten thousand
// characters. Only the rules in model/numeric_text.h decide which of them are numbers.
class AbusiveTexts {
public:
    // Longer than anything a person types; such texts arrive through the clipboard.
    static constexpr int kLongTextChars = 10'000;
    // Typed texts stay short: every key re-lays the whole entry out.
    static constexpr int kLongestTypedChars = 40;

    explicit AbusiveTexts(std::mt19937_64& random) : random_(random) {}

    // Something to type, key by key: at most kLongestTypedChars characters.
    QString typed();
    // Something to paste, which may be kLongTextChars long.
    QString pasted();
    // A measurement as a person means one, often at the edge of the double range, so that the
    // placement chain meets huge, tiny and overflowing values; a few are beyond it.
    QString measurement();

private:
    QString number();
    QString exponentForm();
    QString rangeEdge();
    QString manyDigits();
    QString junk();
    QString otherScriptDigits();
    QString randomMix();
    QString longText();

    int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }
    bool chance(int percent) { return below(100) < percent; }
    QString spaced(const QString& text);

    std::mt19937_64& random_;
};

}  // namespace sonavista::soak
