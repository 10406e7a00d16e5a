#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Sonavista developers

# Prints the user-interface thread's worst stall while Test Sound is clicked fifty times in a
# burst, for the program as it is (a burst is one request), for every click a request, and
# for an opener that fails. Build first:
#   cmake --build build/default --target test_sound_burst && tools/measure/test_sound_burst.sh
# Each run gets a fresh desktop (tests/ui/with_recording_desktop.sh), so its first click
# writes the clip. Run on a quiet machine; the figures move with its load.
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
burst="${SONAVISTA_BURST_BIN:-$repo/build/default/tests/ui/test_sound_burst}"
for variant in "" "--every-click-a-request" "--failing --every-click-a-request"; do
    # shellcheck disable=SC2086 # the variant is a list of flags
    "$repo/tests/ui/with_recording_desktop.sh" "$burst" --clicks 50 --interval-ms 20 $variant 2>/dev/null | grep clicks
done
