// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#pragma once

// Reads the public decimal-to-double test data in the team's shared folder, for the model
// tests that check against it when that folder is beside the checkout.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace sonavista::testing {

// The lines of every .txt file in the folder, file after file as the folder lists them.
// A line reads "f16 f32 f64 text": the double's bits are columns 14 to 29 and the decimal
// text starts at column 31, so a line of 31 characters or fewer holds no text.
class PeerDataLines {
public:
    explicit PeerDataLines(const std::filesystem::path& folder) : next_(folder) {}

    // Moves on to the next line; false once the last file is read to its end.
    bool Next()
    {
        while (!std::getline(file_, line_)) {
            while (next_ != std::filesystem::directory_iterator() && next_->path().extension() != ".txt")
                ++next_;
            if (next_ == std::filesystem::directory_iterator())
                return false;
            path_ = next_->path();
            ++next_;
            file_ = std::ifstream(path_);
        }
        return true;
    }

    const std::filesystem::path& path() const { return path_; }
    const std::string& line() const { return line_; }
    std::string text() const { return line_.substr(31); }
    std::uint64_t bits() const { return std::stoull(line_.substr(14, 16), nullptr, 16); }

private:
    std::filesystem::directory_iterator next_;
    std::filesystem::path path_;
    std::ifstream file_;
    std::string line_;
};

}  // namespace sonavista::testing
