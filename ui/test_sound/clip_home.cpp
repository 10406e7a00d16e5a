// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

// What the clip's home is on every platform; where and how it writes is each platform's own
// (clip_home_posix.cpp, clip_home_windows.cpp).

#include "ui/test_sound/clip_home.h"

#include <algorithm>
#include <charconv>

namespace sonavista::ui {

std::string ClipTemporaryName(std::string_view fileName, std::uint64_t number)
{
    constexpr int kBase = 36;
    char digits[16];
    const auto written = std::to_chars(digits, digits + sizeof digits, number, kBase);
    return "." + std::string(fileName) + "." + std::string(digits, written.ptr);
}

bool IsClipTemporaryName(std::string_view entry, std::string_view fileName)
{
    constexpr std::size_t kMostDigits = 13;  // 2^64 - 1 in base 36
    const std::size_t prefix = 1 + fileName.size() + 1;
    if (entry.size() <= prefix || entry.size() > prefix + kMostDigits || entry[0] != '.' ||
        entry.substr(1, fileName.size()) != fileName || entry[prefix - 1] != '.')
        return false;
    const std::string_view digits = entry.substr(prefix);
    return std::all_of(digits.begin(), digits.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'); });
}

}  // namespace sonavista::ui
