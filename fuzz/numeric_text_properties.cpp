// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#include "fuzz/numeric_text_properties.h"

#include "model/numeric_text.h"

namespace sonavista {

// Reads the text, holds IsNumericText to the same verdict, then writes the value, reads that text
// back and writes it again. The last step compares texts, not doubles, so digits lost in the first
// writing are no failure.
std::string BrokenNumericTextProperty(std::string_view text)
{
    double value = 0.0;
    bool read = false;
    try {
        value = TextToNumber(text);
        read = true;
    } catch (const NumericFailure& failure) {
        // Only these two kinds count as refusing a text; another kind breaks the property.
        if (failure.Kind != NumericFailureKind::NotNumeric && failure.Kind != NumericFailureKind::Overflow)
            return "reading raised an arithmetic failure";
    }
    if (IsNumericText(text) != read)
        return read ? "the check refused a text that reads" : "the check accepted a text that does not read";
    if (!read)
        return {};
    const std::string written = NumberToText(value);
    if (!IsNumericText(written))
        return "the written form \"" + written + "\" does not read";
    if (NumberToText(TextToNumber(written)) != written)
        return "the written form \"" + written + "\" does not read back to itself";
    return {};
}

}  // namespace sonavista
