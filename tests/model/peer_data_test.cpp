// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

// Checks reading against public decimal-to-double test data, when the team's shared folder
// is beside the checkout; skipped elsewhere.

#include "model/numeric_text.h"

#include "tests/model/peer_data.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>

namespace sonavista {
namespace {

TEST(PeerData, ReadsEveryTextToItsExactDouble)
{
    const std::filesystem::path folder = SONAVISTA_PEER_DATA_DIR;
    if (!std::filesystem::is_directory(folder))
        GTEST_SKIP() << "no peer data at " << folder;
    constexpr std::uint64_t kInfinityBits = 0x7FF0000000000000;
    int checked = 0;
    testing::PeerDataLines lines(folder);
    while (lines.Next()) {
        ASSERT_GT(lines.line().size(), 31u) << lines.line();
        const std::uint64_t bits = lines.bits();
        const std::string text = lines.text();
        SCOPED_TRACE(lines.path().filename().string() + ": " + text);
        if (bits == kInfinityBits) {
            // beyond the largest double: an overflow, except up to "1.79769313486232E+308",
            // which reads as the largest double
            try {
                EXPECT_EQ(TextToNumber(text), std::numeric_limits<double>::max());
            } catch (const NumericFailure& failure) {
                EXPECT_EQ(failure.Kind, NumericFailureKind::Overflow);
            }
        } else {
            ASSERT_EQ(std::bit_cast<std::uint64_t>(TextToNumber(text)), bits);
        }
        ++checked;
    }
    EXPECT_GT(checked, 50'000);
}

}  // namespace
}  // namespace sonavista
