// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#pragma once

#include <string>
#include <string_view>

namespace sonavista {

// The properties the numeric text rules keep for any text: the check agrees with reading,
// and the written form of every accepted text reads back to itself. Returns an
// explanation when one fails, an empty string when all hold.
std::string BrokenNumericTextProperty(std::string_view text);

}  // namespace sonavista
