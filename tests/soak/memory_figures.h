// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#pragma once

#include <cstdint>

namespace sonavista::soak {

// The process's memory at one moment, in KiB.
struct MemoryFigures {
    std::int64_t residentKiB;  // VmRSS from /proc/self/status
    std::int64_t heapInUseKiB;  // bytes the allocator has handed out and not had back
};

MemoryFigures MeasureMemory();

// Under AddressSanitizer, freed blocks wait in a quarantine of up to 256 MiB before they are
// reused, so resident memory climbs for a long while without any leak; the heap in use
// excludes the quarantine and is then the figure to hold flat.
bool ResidentMemoryIncludesQuarantine();

}  // namespace sonavista::soak
