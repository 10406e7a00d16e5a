#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Sonavista developers

# The measurement window closed while the results window is open. The results follow the
# entries as typed, so the program brings the splash back at once and makes a new measurement
# window, which comes up once its own start-up time has passed from when it was made, as the
# first one did when the program started.
#
# Tried as a user would, on the real program under openbox in a private Xvfb (in_xvfb.sh): the
# five measurements typed into the entries, Configure pressed, the measurement window closed
# through the window manager, as its title bar's close button does, and the time from the close
# to the measurement window's return taken from the screen.
#
# Passes when the splash is up within SPLASH_BACK_MAX_S of the close, the measurement window
# comes back between RETURN_MIN_S and RETURN_MAX_S after it (its start-up time is 5 s), the
# splash goes when it does, and the results window stays open throughout.
#
# usage: in_xvfb.sh SCREEN measurement_window_return.sh SONAVISTA
# Exits 77 (skipped) when openbox, xdotool, wmctrl or xwininfo is missing.
set -euo pipefail

# Client sizes at 15 twips to the pixel, as xdotool reports them.
readonly SPLASH_SIZE="496x287"
readonly MEASUREMENT_SIZE="449x541"
readonly RESULTS_SIZE="734x444"
# Places in the measurement window's client area, in pixels: the entries' centres (Left 3480
# twips, width 1575; rows 480 twips apart from Top 5040, height 375) and Configure's centre.
readonly ENTRY_CENTRE_X_PX=284
readonly ENTRY_CENTRE_YS_PX=(348 380 412 444 476)
readonly CONFIGURE_CENTRE=(324 272)
readonly ENTRY_VALUES=(144 192 70 48 96)
# The new window's 5 s, with room for a busy machine either way; the screen is read about
# every 50 ms.
readonly RETURN_MIN_S=4.5
readonly RETURN_MAX_S=6.5
readonly SPLASH_BACK_MAX_S=2
readonly SPLASH_GONE_MAX_S=2
readonly WINDOW_WAIT_S=30

if (($# != 1)); then
    echo "usage: in_xvfb.sh SCREEN $0 SONAVISTA" >&2
    exit 2
fi
readonly SONAVISTA="$1"
for tool in openbox xdotool wmctrl xwininfo xprop; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed (tools/setup installs it)"
        exit 77
    fi
done

work=$(mktemp -d)
wm_pid=""
program_pid=""
# shellcheck disable=SC2317  # reached through the EXIT trap
cleanup() {
    for pid in "$program_pid" "$wm_pid"; do
        [[ -n "$pid" ]] && kill "$pid" 2>/dev/null && { wait "$pid" 2>/dev/null || true; }
    done
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    echo "the program's output:"
    sed 's/^/  /' "$work/program.log"
    exit 1
}

# shellcheck source=tests/desktop/openbox.sh
source "$(dirname "${BASH_SOURCE[0]}")/openbox.sh"
start_openbox "$work/openbox.log" "$WINDOW_WAIT_S"

# The program's own runtime and cache folders: nothing here touches the user's.
mkdir -m 700 "$work/runtime" "$work/cache"
XDG_RUNTIME_DIR="$work/runtime" XDG_CACHE_HOME="$work/cache" HOME="$work" QT_QPA_PLATFORM=xcb \
    QT_ACCESSIBILITY=0 "$SONAVISTA" >"$work/program.log" 2>&1 &
program_pid=$!

# The ids of the program's windows on the screen with the given client size, one a line.
shown_windows_of_size() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null || true); do
        [[ "$(xdotool getwindowgeometry "$id" 2>/dev/null | sed -n 's/^ *Geometry: //p')" == "$1" ]] && echo "$id"
    done
    return 0
}

# Waits up to WINDOW_WAIT_S for a window of the given size other than EXCEPT_ID and prints
# its id.
wait_for_window() {
    local size="$1" except="${2:-}" deadline=$((SECONDS + WINDOW_WAIT_S)) id
    while ((SECONDS < deadline)); do
        for id in $(shown_windows_of_size "$size"); do
            if [[ "$id" != "$except" ]]; then
                echo "$id"
                return 0
            fi
        done
        kill -0 "$program_pid" 2>/dev/null || return 1
        sleep 0.05
    done
    return 1
}

# Seconds since START (an EPOCHREALTIME), to the millisecond.
seconds_since() { awk -v start="$1" -v now="$EPOCHREALTIME" 'BEGIN { printf "%.3f", now - start }'; }
# Whether A <= B for decimal numbers.
at_most() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a <= b) }'; }

client_corner() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } END { print x, y }'
}

measurement=$(wait_for_window "$MEASUREMENT_SIZE") || fail "no measurement window came up"
read -r x y < <(client_corner "$measurement")
for i in "${!ENTRY_VALUES[@]}"; do
    xdotool mousemove --sync $((x + ENTRY_CENTRE_X_PX)) $((y + ENTRY_CENTRE_YS_PX[i])) click 1
    xdotool key ctrl+a
    xdotool type --delay 40 "${ENTRY_VALUES[i]}"
done
xdotool mousemove --sync $((x + CONFIGURE_CENTRE[0])) $((y + CONFIGURE_CENTRE[1])) click 1
results=$(wait_for_window "$RESULTS_SIZE") || fail "Configure brought up no results window"
echo "typed ${ENTRY_VALUES[*]} and pressed Configure: the results window is up"
# The splash of the program's start has long gone.
[[ -z "$(shown_windows_of_size "$SPLASH_SIZE")" ]] || fail "the splash is still up beside the measurement window"

closed_at=$EPOCHREALTIME
wmctrl -i -c "$measurement"

splash=$(wait_for_window "$SPLASH_SIZE") || fail "no splash came up after the measurement window was closed"
splash_after=$(seconds_since "$closed_at")
echo "the splash came back ${splash_after} s after the close"
at_most "$splash_after" "$SPLASH_BACK_MAX_S" || fail "the splash came back ${splash_after} s after the close, not at once"

returned=$(wait_for_window "$MEASUREMENT_SIZE" "$measurement") || fail "the measurement window did not come back"
returned_after=$(seconds_since "$closed_at")
echo "the measurement window came back ${returned_after} s after the close (allowed: ${RETURN_MIN_S} to ${RETURN_MAX_S} s)"
if ! at_most "$RETURN_MIN_S" "$returned_after" || ! at_most "$returned_after" "$RETURN_MAX_S"; then
    fail "the measurement window came back ${returned_after} s after the close, not ${RETURN_MIN_S} to ${RETURN_MAX_S} s"
fi

gone_by=$(awk -v s="$SPLASH_GONE_MAX_S" 'BEGIN { printf "%d", s * 20 }')
for ((step = 0; step < gone_by; step++)); do
    [[ -z "$(shown_windows_of_size "$SPLASH_SIZE")" ]] && break
    sleep 0.05
done
[[ -z "$(shown_windows_of_size "$SPLASH_SIZE")" ]] || fail "the splash stayed up beside the measurement window that came back"
[[ "$(shown_windows_of_size "$RESULTS_SIZE")" == "$results" ]] || fail "the results window did not stay open"
echo "the splash went when the measurement window came back (window $returned, splash $splash); the results window stayed open"
