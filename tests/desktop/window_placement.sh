#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Sonavista developers

# Where the real program's windows come up on small and scaled screens, under a window manager
# that frames them with title bars: openbox in a private Xvfb, once for each screen below.
# The splash and the measurement window come up by themselves; Configure, clicked as a user
# would, brings up the results window.
#
# Passes when every window's title bar lies on the screen, its frame's top-left corner no
# further up or left than the screen's, and a window that fits the screen lies wholly on it;
# the splash and the results window, which the program places, then with their frames centred.
# The measurement window is the window manager's to place.
# What a window too large for its screen cannot show at the right or bottom is reported.
#
# usage: window_placement.sh SONAVISTA SCREEN_AREAS [SCREENSHOT_DIR]
# Exits 77 (skipped) when Xvfb, xvfb-run, xauth, openbox, xdotool, xwininfo or xprop is missing.
set -euo pipefail

# Screen size in device pixels and Qt's scale factor: a small old screen and a large one with
# their text enlarged, a common laptop at 150 %, and a plain screen where everything fits.
readonly SCREENS=("800x600 1.5" "1280x1024 2" "1366x768 1.5" "1280x1024 1")
# Client sizes at 15 twips to the pixel, before scaling.
readonly SPLASH_SIZE=(496 287)
readonly MEASUREMENT_SIZE=(449 541)
readonly RESULTS_SIZE=(734 444)
readonly CONFIGURE_CENTRE=(324 272)  # in the measurement window's client area
# Generous waits: the machine may be busy; the splash stays 5 s.
readonly WINDOW_WAIT_S=30

if [[ "${1:-}" != "--inside-xvfb" ]]; then
    if (($# < 2)); then
        echo "usage: $0 SONAVISTA SCREEN_AREAS [SCREENSHOT_DIR]" >&2
        exit 2
    fi
    for tool in xvfb-run Xvfb xauth openbox xdotool xwininfo xprop; do
        if ! command -v "$tool" >/dev/null; then
            echo "SKIP: $tool is not installed (tools/setup installs it)"
            exit 77
        fi
    done
    status=0
    for screen in "${SCREENS[@]}"; do
        read -r size scale <<<"$screen"
        xvfb-run -a -s "-screen 0 ${size}x24 -nolisten tcp" "$0" --inside-xvfb "$size" "$scale" "$@" || status=1
    done
    exit "$status"
fi
shift
readonly SIZE="$1" SCALE="$2" SONAVISTA="$3" SCREEN_AREAS="$4" SCREENSHOT_DIR="${5:-}"
readonly SCREEN_W="${SIZE%x*}" SCREEN_H="${SIZE#*x}"

work=$(mktemp -d)
wm_pid=""
program_pid=""
# shellcheck disable=SC2317  # reached through the EXIT trap
cleanup() {
    for pid in "$program_pid" "$wm_pid"; do
        [[ -n "$pid" ]] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    rm -rf "$work"
}
trap cleanup EXIT

failed=0
fail() {
    echo "FAIL ($SIZE at $SCALE): $*"
    failed=1
}

# shellcheck source=tests/desktop/openbox.sh
source "$(dirname "${BASH_SOURCE[0]}")/openbox.sh"
start_openbox "$work/openbox.log" "$WINDOW_WAIT_S"

# The program's own runtime and cache folders: nothing here touches the user's.
mkdir -m 700 "$work/runtime" "$work/cache"
XDG_RUNTIME_DIR="$work/runtime" XDG_CACHE_HOME="$work/cache" HOME="$work" QT_QPA_PLATFORM=xcb \
    QT_SCALE_FACTOR="$SCALE" QT_ACCESSIBILITY=0 "$SONAVISTA" >"$work/program.log" 2>&1 &
program_pid=$!

# Waits for a visible window of the program whose client area has the given design size, and
# prints its id.
window_of_size() {
    local width height deadline=$((SECONDS + WINDOW_WAIT_S))
    width=$(awk -v p="$1" -v s="$SCALE" 'BEGIN { printf "%d", p * s + 0.5 }')
    height=$(awk -v p="$2" -v s="$SCALE" 'BEGIN { printf "%d", p * s + 0.5 }')
    while ((SECONDS < deadline)); do
        for id in $(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null || true); do
            local geometry
            geometry=$(xdotool getwindowgeometry "$id" 2>/dev/null | sed -n 's/^ *Geometry: //p')
            if [[ "$geometry" == "${width}x${height}" ]]; then
                echo "$id"
                return 0
            fi
        done
        sleep 0.2
    done
    return 1
}

# The client area's top-left corner on the screen, "X Y".
client_corner() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } END { print x, y }'
}

# Checks one window and says where it is; the title bar must be within reach. With "centred",
# a frame that fits the screen must also be centred on it.
readonly CENTRED_WITHIN_PX=2
check_window() {
    local name="$1" id="$2" placed_by="${3:-}" width height x y left=0 right=0 top=0 bottom=0
    read -r x y < <(client_corner "$id")
    read -r width height < <(xwininfo -id "$id" | awk '/^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } END { print w, h }')
    local extents
    extents=$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')
    [[ -n "$extents" ]] && IFS=, read -r left right top bottom <<<"$extents"
    local frame_x=$((x - left)) frame_y=$((y - top))
    local frame_w=$((width + left + right)) frame_h=$((height + top + bottom))
    local lost_right=$((frame_x + frame_w - SCREEN_W)) lost_bottom=$((frame_y + frame_h - SCREEN_H))
    ((lost_right < 0)) && lost_right=0
    ((lost_bottom < 0)) && lost_bottom=0
    echo "$name: client ${width}x${height} at $x,$y; frame ${frame_w}x${frame_h} at $frame_x,$frame_y" \
        "(title bar $top px); off the screen: $lost_right px right, $lost_bottom px bottom"
    if ((frame_x < 0 || frame_y < 0)); then
        fail "$name: its frame's top-left corner $frame_x,$frame_y is off the screen"
    fi
    if ((top > 0 && (y > SCREEN_H || x > SCREEN_W))); then
        fail "$name: its title bar is below or right of the screen"
    fi
    if ((frame_w <= SCREEN_W && frame_h <= SCREEN_H && (lost_right > 0 || lost_bottom > 0))); then
        fail "$name: it fits the screen but runs off it"
    fi
    local off_x=$((2 * frame_x + frame_w - SCREEN_W)) off_y=$((2 * frame_y + frame_h - SCREEN_H))
    if [[ "$placed_by" == centred ]] && ((frame_w <= SCREEN_W && frame_h <= SCREEN_H)) &&
        ((off_x > 2 * CENTRED_WITHIN_PX || -off_x > 2 * CENTRED_WITHIN_PX ||
            off_y > 2 * CENTRED_WITHIN_PX || -off_y > 2 * CENTRED_WITHIN_PX)); then
        fail "$name: its frame's middle is $((off_x / 2)),$((off_y / 2)) px off the screen's"
    fi
}

shot() {
    [[ -n "$SCREENSHOT_DIR" ]] || return 0
    mkdir -p "$SCREENSHOT_DIR"
    XDG_RUNTIME_DIR="$work/runtime" "$SCREEN_AREAS" --save "$SCREENSHOT_DIR/${SIZE}_at_${SCALE}_$1.png" >/dev/null
}

echo "== ${SIZE} at scale ${SCALE}, openbox"
if ! splash=$(window_of_size "${SPLASH_SIZE[@]}"); then
    echo "FAIL: no splash window came up; the program's output:"
    cat "$work/program.log"
    exit 1
fi
check_window splash "$splash" centred
shot splash

if ! measurement=$(window_of_size "${MEASUREMENT_SIZE[@]}"); then
    echo "FAIL: no measurement window came up; the program's output:"
    cat "$work/program.log"
    exit 1
fi
check_window measurement "$measurement"

read -r x y < <(client_corner "$measurement")
click_x=$(awk -v o="$x" -v p="${CONFIGURE_CENTRE[0]}" -v s="$SCALE" 'BEGIN { printf "%d", o + p * s }')
click_y=$(awk -v o="$y" -v p="${CONFIGURE_CENTRE[1]}" -v s="$SCALE" 'BEGIN { printf "%d", o + p * s }')
xdotool mousemove "$click_x" "$click_y" click 1
if ! results=$(window_of_size "${RESULTS_SIZE[@]}"); then
    echo "FAIL: Configure brought up no results window; the program's output:"
    cat "$work/program.log"
    exit 1
fi
check_window results "$results" centred
shot results

kill "$program_pid"
wait "$program_pid" 2>/dev/null || true
program_pid=""
exit "$failed"
