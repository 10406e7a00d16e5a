// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

// Build-time tool: prepares the free Tahoma-metric face for the program's windows.
//
// The free face has Tahoma Bold's advance widths, so captions wrap where they were designed
// to, but three things keep Qt from drawing it like the design:
// - embedded bitmap strikes at 11 and 16 pixels, the very sizes the windows use, whose
//   16-pixel line height packs wrapped lines closer than Windows does (19 pixels at
//   12 points, the full ascent plus descent). The copy hides them, so text is drawn from
//   the outlines at every size and screen density;
// - the OS/2 flag that selects the shorter typographic metrics. The copy clears it;
// - outlines as thin as a regular weight, marked bold. The copy marks the face regular, so
//   that Qt emboldens the outlines when the windows ask for bold, keeping the advances.
//
// usage: prepare_design_font IN.ttf OUT.ttf

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

std::uint32_t Read32(const Bytes& font, std::size_t at)
{
    return std::uint32_t{font.at(at)} << 24 | std::uint32_t{font.at(at + 1)} << 16 |
           std::uint32_t{font.at(at + 2)} << 8 | std::uint32_t{font.at(at + 3)};
}

std::uint16_t Read16(const Bytes& font, std::size_t at)
{
    return static_cast<std::uint16_t>(font.at(at) << 8 | font.at(at + 1));
}

void Write32(Bytes& font, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        font.at(at + static_cast<std::size_t>(i)) = static_cast<unsigned char>(value >> (24 - 8 * i));
}

std::uint32_t Checksum(const Bytes& font, std::size_t offset, std::size_t length)
{
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < length; i += 4) {
        std::uint32_t word = 0;
        for (std::size_t j = 0; j < 4; ++j)
            word = word << 8 | (i + j < length ? font.at(offset + i + j) : 0u);
        sum += word;
    }
    return sum;
}

struct TableRecord {
    std::size_t record;  // where the table's directory entry lies
    std::size_t offset;
    std::size_t length;
};

bool FindTable(const Bytes& font, std::string_view tag, TableRecord& table)
{
    constexpr std::size_t kDirectoryStart = 12;
    constexpr std::size_t kRecordSize = 16;
    const std::size_t tableCount = Read16(font, 4);
    for (std::size_t i = 0; i < tableCount; ++i) {
        const std::size_t record = kDirectoryStart + i * kRecordSize;
        if (std::string_view(reinterpret_cast<const char*>(&font.at(record)), 4) == tag) {
            table = {record, Read32(font, record + 8), Read32(font, record + 12)};
            return true;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: prepare_design_font IN.ttf OUT.ttf\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    Bytes font{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    TableRecord os2{};
    TableRecord head{};
    if (font.size() < 12 || !FindTable(font, "OS/2", os2) || !FindTable(font, "head", head)) {
        std::fprintf(stderr, "prepare_design_font: %s is not a TrueType font with OS/2 and head tables\n", argv[1]);
        return 1;
    }
    // FreeType finds tables by tag, so a renamed strike table is simply not there.
    for (const auto& [strikes, hidden] : {std::pair{"EBLC", "eblc"}, std::pair{"EBDT", "ebdt"}}) {
        TableRecord table{};
        if (FindTable(font, strikes, table))
            std::copy_n(hidden, 4, font.begin() + static_cast<std::ptrdiff_t>(table.record));
    }

    constexpr std::size_t kWeightClass = 4;
    constexpr unsigned char kRegularWeight[] = {0x01, 0x90};  // 400
    std::copy_n(kRegularWeight, 2, font.begin() + static_cast<std::ptrdiff_t>(os2.offset + kWeightClass));
    // fsSelection's low byte: REGULAR 0x40 set; BOLD 0x20 and USE_TYPO_METRICS 0x80 cleared.
    constexpr std::size_t kFsSelectionLowByte = 63;
    unsigned char& selection = font.at(os2.offset + kFsSelectionLowByte);
    selection = static_cast<unsigned char>((selection & ~0xA0) | 0x40);
    Write32(font, os2.record + 4, Checksum(font, os2.offset, os2.length));

    constexpr std::size_t kMacStyleLowByte = 45;
    font.at(head.offset + kMacStyleLowByte) &= static_cast<unsigned char>(~0x01);  // not bold

    // The head table's checksum leaves out its adjustment field, which is zeroed first.
    constexpr std::size_t kChecksumAdjustment = 8;
    Write32(font, head.offset + kChecksumAdjustment, 0);
    Write32(font, head.record + 4, Checksum(font, head.offset, head.length));
    constexpr std::uint32_t kChecksumMagic = 0xB1B0AFBA;
    Write32(font, head.offset + kChecksumAdjustment, kChecksumMagic - Checksum(font, 0, font.size()));

    std::ofstream out(argv[2], std::ios::binary);
    out.write(reinterpret_cast<const char*>(font.data()), static_cast<std::streamsize>(font.size()));
    return out ? 0 : 1;
}
