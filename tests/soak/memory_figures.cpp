// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#include "memory_figures.h"

#include <cstddef>
#include <fstream>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#define SONAVISTA_SOAK_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SONAVISTA_SOAK_UNDER_ASAN 1
#endif
#endif

#ifdef SONAVISTA_SOAK_UNDER_ASAN
// From the sanitizer runtime; GCC ships no header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace sonavista::soak {

namespace {

constexpr std::int64_t kBytesPerKiB = 1024;

std::int64_t ResidentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            std::int64_t kib = -1;
            status >> kib;
            return kib;
        }
        status.ignore(1 << 16, '\n');
    }
    return -1;
}

std::int64_t HeapInUseKiB()
{
#ifdef SONAVISTA_SOAK_UNDER_ASAN
    return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes()) / kBytesPerKiB;
#else
    const struct mallinfo2 info = mallinfo2();
    // Small blocks from the arenas, and the large ones glibc maps on their own.
    return static_cast<std::int64_t>(info.uordblks + info.hblkhd) / kBytesPerKiB;
#endif
}

}  // namespace

MemoryFigures MeasureMemory() { return {ResidentKiB(), HeapInUseKiB()}; }

bool ResidentMemoryIncludesQuarantine()
{
#ifdef SONAVISTA_SOAK_UNDER_ASAN
    return true;
#else
    return false;
#endif
}

}  // namespace sonavista::soak
