// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

// A module loaded at run time whose thread-local storage is the only thing that holds a heap
// block. Loaded with dlopen, its thread-locals live in blocks that the dynamic linker
// allocates with malloc the first time each thread touches them, the way GLib's and GTK's
// thread-locals live when Qt loads a platform theme or an input method plug-in.

#include <cstdint>
#include <cstdlib>

namespace {
thread_local void* tHeldBlock = nullptr;
}  // namespace

// Allocates a block that only this thread's copy of tHeldBlock points to, and tells where
// that copy lies, so the caller can see where the linker put this thread's storage.
extern "C" std::uintptr_t HoldBlockInThreadLocal(std::size_t bytes)
{
    tHeldBlock = std::malloc(bytes);
    return reinterpret_cast<std::uintptr_t>(&tHeldBlock);
}
