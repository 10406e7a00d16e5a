// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

// Proof that the leak check is on under the options the tests run with: this program drops
// the only pointer to a block, and LeakSanitizer must say so at exit.

#include <cstdlib>

namespace {
void* volatile g_lastBlock = nullptr;

[[gnu::noinline]] void DropBlocks()
{
    // Several, so that a stale copy of one pointer left in a register or on the stack cannot
    // hide them all.
    for (int i = 0; i < 16; ++i)
        g_lastBlock = std::malloc(4711);
    g_lastBlock = nullptr;
}
}  // namespace

int main()
{
    DropBlocks();
    return 0;
}
