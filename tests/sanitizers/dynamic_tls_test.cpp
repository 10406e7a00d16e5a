// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

// LeakSanitizer over thread-local storage of modules loaded at run time.
//
// On glibc 2.25 and later the dynamic linker allocates such storage with malloc. The
// __tls_get_addr interceptor of GCC 12's sanitizer runtime (and LLVM's up to 16) still
// believes a block that starts 16 bytes past a page boundary carries glibc 2.19's header,
// reads the two words before it (here: the allocator's own chunk header) as the block's
// start and size, and the leak check's tracer then dies scanning that bogus range:
// "Tracer caught signal 11". Which block lands there depends only on the order of
// allocations, so a machine with more desktop libraries met it where a bare one did not.
//
// This program makes it happen on purpose: it starts threads until one's block starts at
// that offset and keeps that thread alive to the leak check at exit. It passes when the
// leak check runs to its end and reports nothing, although the heap blocks below are
// reachable only through thread-local storage. Exits 77 (skipped) when no thread's block
// landed at the offset, since then it has not looked at what it checks.

#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <future>
#include <thread>

namespace {

constexpr std::uintptr_t kPageBytes = 4096;
constexpr std::uintptr_t kOldGlibcHeaderBytes = 16;  // the two words glibc 2.19 put first
constexpr int kMaxThreads = 20'000;
constexpr std::size_t kHeldBytes = 2032;

using HoldFunction = std::uintptr_t (*)(std::size_t);

bool AtHeuristicOffset(std::uintptr_t address) { return address % kPageBytes == kOldGlibcHeaderBytes; }

}  // namespace

int main()
{
    void* module = ::dlopen(SONAVISTA_TLS_HOLDER_PATH, RTLD_NOW);
    if (module == nullptr) {
        std::fprintf(stderr, "cannot load %s: %s\n", SONAVISTA_TLS_HOLDER_PATH, ::dlerror());
        return 1;
    }
    const auto hold = reinterpret_cast<HoldFunction>(::dlsym(module, "HoldBlockInThreadLocal"));
    if (hold == nullptr) {
        std::fprintf(stderr, "HoldBlockInThreadLocal is missing: %s\n", ::dlerror());
        return 1;
    }

    hold(kHeldBytes);  // the main thread's own block, reachable only through its storage

    std::promise<void> never;  // the thread that is kept waits on it until the process ends
    const std::shared_future<void> processEnd = never.get_future().share();
    for (int attempt = 1; attempt <= kMaxThreads; ++attempt) {
        std::promise<std::uintptr_t> told;
        std::future<std::uintptr_t> where = told.get_future();
        std::thread thread([&hold, &told, processEnd] {
            const std::uintptr_t address = hold(kHeldBytes);
            told.set_value(address);
            if (AtHeuristicOffset(address))
                processEnd.wait();
        });
        const std::uintptr_t address = where.get();
        if (AtHeuristicOffset(address)) {
            thread.detach();
            std::printf("thread %d keeps its storage at %#zx, 16 bytes past a page boundary\n", attempt,
                        static_cast<std::size_t>(address));
            return 0;  // the leak check runs now, with that thread alive
        }
        thread.join();
    }
    std::printf("SKIP: no thread's storage started 16 bytes past a page boundary in %d threads\n", kMaxThreads);
    return 77;
}
