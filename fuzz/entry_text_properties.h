// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#pragma once

#include <string>
#include <string_view>

namespace sonavista {

// The properties the entry reading keeps for any text: the entry check, the reading and the
// raised failure agree; a plain number reads exactly as the numeric text rules read it; a
// length read is finite; and the hover text tells it in forms an entry accepts again.
// Returns an explanation when one fails, an empty string when all hold.
std::string BrokenEntryTextProperty(std::string_view text);

}  // namespace sonavista
