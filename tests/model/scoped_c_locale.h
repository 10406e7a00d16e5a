// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#pragma once

// For the model tests that check what a reading does under another C locale.

#include <clocale>
#include <string>

namespace sonavista::testing {

// Sets a C locale for one test and puts the previous one back.
class ScopedCLocale {
public:
    explicit ScopedCLocale(const char* name) : previous_(std::setlocale(LC_ALL, nullptr))
    {
        active_ = std::setlocale(LC_ALL, name) != nullptr;
    }
    ~ScopedCLocale() { std::setlocale(LC_ALL, previous_.c_str()); }
    bool active() const { return active_; }

private:
    std::string previous_;
    bool active_ = false;
};

}  // namespace sonavista::testing
