#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Sonavista developers

# The program in a Wayland session, met the way a user meets it: weston 10 (Debian 12's
# reference compositor) with XWayland, nested in a private Xvfb through weston's X11 backend,
# so that xdotool clicks and types into weston's window as a user would into the screen.
# (Weston's headless backend has no seat: nothing could type there.)
#
# The program runs once for each way it can reach the screen:
#   default  the platform left to Qt, in a session that offers both Wayland and XWayland,
#            as a desktop's launcher starts it (with qt6-wayland installed, Qt takes Wayland);
#   xcb      QT_QPA_PLATFORM=xcb: through XWayland.
# Each run looks for the three windows on the screen (each is painted black from edge to
# edge, so screen_areas finds its client rectangle), types the five measurements into the
# entries and clicks Configure, clicks Test Sound, then closes the results window and the
# measurement window with their title bars' close buttons and waits for the program to end.
# It prints what it saw: the Qt platform plugin that was loaded, where each window came up
# and whether it was centred, whether typed keys reached the entries, where Test Sound led,
# and how the program ended.
#
# The session is GNOME's as Debian 12 sets it up, with no application for the clip's type:
# the real xdg-open asks gio, which finds none and fails, and a stand-in file manager
# (fake_desktop_service) on a private session bus notes the ShowItems call that the program
# falls back to. The bus starts no service on demand, so no real file manager or portal of
# the machine answers.
#
# Passes when the default run starts, shows all three windows, takes the typed entries, leads
# Test Sound's clip to the file manager and ends with status 0 once both windows are closed,
# and the XWayland run does the same but for the typed entries. Whether keys reach the
# XWayland windows and where the windows come up are reported, not required: they are the
# compositor's choice.
#
# usage: wayland_session.sh SONAVISTA SCREEN_AREAS FAKE_DESKTOP_SERVICE [SCREENSHOT_DIR]
# Exits 77 (skipped) when weston, Xwayland, Xvfb, xdotool, xdg-open, gio, dbus-daemon or Qt's
# Wayland plugin is missing.
set -euo pipefail

readonly SCREEN_WIDTH_PX=1280
readonly SCREEN_HEIGHT_PX=1024
# Client sizes of the three windows at 15 twips to the pixel.
readonly SPLASH_SIZE="492x283"
readonly MEASUREMENT_SIZE="449x541"
readonly RESULTS_SIZE="734x444"
# Places in the measurement window's client area, in pixels: the entry fields' centres
# (Left 3480 twips, width 1575; rows 480 twips apart from Top 5040, height 375), a strip
# inside the first entry's frame where typed digits show, and the Configure button's centre.
readonly ENTRY_CENTRE_X_PX=284
readonly ENTRY_CENTRE_YS_PX=(348 380 412 444 476)
readonly FIRST_ENTRY_TEXT_STRIP="237,340,95,17"
readonly CONFIGURE_CENTRE_X_PX=324
readonly CONFIGURE_CENTRE_Y_PX=272
# Test Sound's centre in the results window's client area (Left 8400 twips, width 1815; Top
# 960, height 495).
readonly TEST_SOUND_CENTRE_X_PX=620
readonly TEST_SOUND_CENTRE_Y_PX=80
readonly ENTRY_VALUES=(144 192 70 48 96)
# An unselected "0" leaves under 20 dark pixels in the entry and "144" some 60; the caret adds
# about 13. Before typing, the first entry's "0" is selected (dark highlight), so only the ink
# after typing, with the keyboard gone to the last entry, tells whether keys arrived.
readonly TYPED_INK_MIN_PX=45
# Both weston's frames for X11 windows and Qt's own Wayland title bar put the close button
# 14 pixels in from the client area's right edge and 14 above its top.
readonly CLOSE_BUTTON_FROM_RIGHT_PX=14
readonly CLOSE_BUTTON_ABOVE_TOP_PX=14
# Generous waits: the machine may be busy; the splash stays 5 s.
readonly WINDOW_WAIT_S=30
readonly END_WAIT_S=15
readonly HAND_OVER_WAIT_S=15

if [[ "${1:-}" != "--inside-xvfb" ]]; then
    if (($# < 3)); then
        echo "usage: $0 SONAVISTA SCREEN_AREAS FAKE_DESKTOP_SERVICE [SCREENSHOT_DIR]" >&2
        exit 2
    fi
    for tool in xvfb-run Xvfb xauth weston Xwayland xdotool xdg-open gio dbus-daemon; do
        if ! command -v "$tool" >/dev/null; then
            echo "SKIP: $tool is not installed (tools/setup installs it)"
            exit 77
        fi
    done
    plugin_dir=$("$2" --platform-plugin-dir)
    if [[ ! -e "$plugin_dir/libqwayland-generic.so" ]]; then
        echo "SKIP: Qt's Wayland platform plugin is not in $plugin_dir (tools/setup installs qt6-wayland)"
        exit 77
    fi
    exec xvfb-run -a -s "-screen 0 ${SCREEN_WIDTH_PX}x${SCREEN_HEIGHT_PX}x24 -nolisten tcp" "$0" --inside-xvfb "$@"
fi
shift
readonly SONAVISTA="$1" SCREEN_AREAS="$2" FAKE_DESKTOP_SERVICE="$3"
readonly SCREENSHOT_DIR="${4:-}"
readonly OUTER_DISPLAY="$DISPLAY"
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
readonly HERE
# shellcheck source=SCRIPTDIR/../ui/session_bus.sh
source "$HERE/../ui/session_bus.sh"

work=$(mktemp -d)
weston_pid=""
program_pid=""
bus_pid=""
services_pid=""
# shellcheck disable=SC2317  # reached through the EXIT trap
cleanup() {
    for pid in "$program_pid" "$services_pid" "$bus_pid" "$weston_pid"; do
        # A process ended by the signal makes wait fail, which must not end the clean-up.
        [[ -n "$pid" ]] && kill "$pid" 2>/dev/null && { wait "$pid" 2>/dev/null || true; }
    done
    rm -rf "$work"
}
trap cleanup EXIT

# --- Under the sanitizers ----------------------------------------------------------------
# A sanitizer build of the program reports at exit what Qt's Wayland client keeps until then;
# qt_wayland_lsan.supp names it, beside the suppressions the caller gave. Programs built
# without the sanitizers ignore both variables.
suppressions="$work/lsan.supp"
cp "$HERE/qt_wayland_lsan.supp" "$suppressions"
lsan_options="${LSAN_OPTIONS:-}"
if [[ "$lsan_options" =~ (^|:)suppressions=([^:]*) ]]; then
    given="${BASH_REMATCH[2]}"
    cat "$given" >>"$suppressions"
    lsan_options="${lsan_options/suppressions=$given/suppressions=$suppressions}"
else
    lsan_options="${lsan_options:+$lsan_options:}suppressions=$suppressions"
fi
readonly PROGRAM_LSAN_OPTIONS="$lsan_options"
readonly PROGRAM_ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0"

# --- The compositor ------------------------------------------------------------------------
runtime_dir="$work/runtime"
mkdir -m 700 "$runtime_dir"
readonly WAYLAND_SOCKET="wayland-sonavista"
# A plain background and no panel: only the program's windows are black. No on-screen
# keyboard: a desktop with a real keyboard shows none.
cat >"$work/weston.ini" <<'INI'
[core]
xwayland=true
[shell]
background-color=0xff305070
panel-position=none
[input-method]
path=
INI
# The pixman renderer spares the busy machine a software OpenGL.
XDG_RUNTIME_DIR="$runtime_dir" weston --backend=x11-backend.so --use-pixman \
    --width="$SCREEN_WIDTH_PX" --height="$SCREEN_HEIGHT_PX" --socket="$WAYLAND_SOCKET" --xwayland \
    --config="$work/weston.ini" --log="$work/weston.log" >/dev/null 2>&1 &
weston_pid=$!
xwayland_display=""
for ((tenth = 0; tenth < WINDOW_WAIT_S * 10; tenth++)); do
    xwayland_display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log" 2>/dev/null | head -n 1 || true)
    [[ -S "$runtime_dir/$WAYLAND_SOCKET" && -n "$xwayland_display" ]] && break
    kill -0 "$weston_pid" 2>/dev/null || break
    sleep 0.1
done
if [[ -z "$xwayland_display" ]]; then
    echo "FAIL: weston did not come up with XWayland; its log:"
    cat "$work/weston.log"
    exit 1
fi
echo "weston $(weston --version | cut -d' ' -f2) on Xvfb $OUTER_DISPLAY (${SCREEN_WIDTH_PX}x${SCREEN_HEIGHT_PX}), Wayland socket $WAYLAND_SOCKET, XWayland $xwayland_display"

# --- The desktop's session: its bus, its file manager, its types and applications ------------
write_session_bus_config "$work/session.conf"
# The file exists before the daemon starts: the shell that opens it for the daemon may not have
# run yet when the loop below first reads it.
: >"$work/bus-address"
dbus-daemon --config-file="$work/session.conf" --nofork --print-address=1 >"$work/bus-address" 2>"$work/bus.log" &
bus_pid=$!
bus_address=""
for ((tenth = 0; tenth < WINDOW_WAIT_S * 10; tenth++)); do
    bus_address=$(head -n 1 "$work/bus-address")
    [[ -n "$bus_address" ]] && break
    sleep 0.1
done
if [[ -z "$bus_address" ]]; then
    echo "FAIL: the private session bus did not come up:"
    cat "$work/bus.log"
    exit 1
fi
readonly SERVICES_LOG="$work/services.log"
: >"$SERVICES_LOG"
DBUS_SESSION_BUS_ADDRESS="$bus_address" "$FAKE_DESKTOP_SERVICE" "$SERVICES_LOG" file-manager >"$work/services.out" 2>&1 &
services_pid=$!
for ((tenth = 0; tenth < WINDOW_WAIT_S * 10; tenth++)); do
    grep -q '^ready' "$work/services.out" && break
    sleep 0.1
done
if ! grep -q '^ready' "$work/services.out"; then
    echo "FAIL: the stand-in file manager did not come on the bus:"
    cat "$work/services.out"
    exit 1
fi
# The machine's types, and no application and no choice of the user's for any of them.
mkdir -p "$work/data-dirs" "$work/data" "$work/config" "$work/config-dirs"
[[ -d /usr/share/mime ]] && ln -s /usr/share/mime "$work/data-dirs/mime"
readonly CLIP="$runtime_dir/sonavista/6_Channel_ID.wma"

# --- Looking at the screen and acting on it -------------------------------------------------
# Weston's X11 output repaints when its window sees input; a nudge of the pointer in the
# corner, away from every window, makes the screen show what the compositor holds.
nudge=0
look() {
    nudge=$((1 - nudge))
    DISPLAY="$OUTER_DISPLAY" xdotool mousemove $((SCREEN_WIDTH_PX - 1 - nudge)) $((SCREEN_HEIGHT_PX - 1))
    sleep 0.2
    DISPLAY="$OUTER_DISPLAY" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$runtime_dir" "$SCREEN_AREAS" "$@" 2>/dev/null
}

# The lines of screen_areas that show a window of the given client size. A frame that the
# compositor or the window draws in black around the client area adds a few pixels.
readonly FRAME_SLACK_PX=6
areas_of_size() {
    local width=${1%x*} height=${1#*x}
    awk -v w="$width" -v h="$height" -v slack="$FRAME_SLACK_PX" \
        '$1 == "area" && $4 >= w && $4 <= w + slack && $5 >= h && $5 <= h + slack'
}

# Prints "X Y WIDTH HEIGHT" of the black area of a window of the given client size, waiting
# up to WINDOW_WAIT_S for it to come on the screen.
wait_for_area() {
    local size="$1" deadline=$((SECONDS + WINDOW_WAIT_S)) found
    while ((SECONDS < deadline)); do
        found=$(look | areas_of_size "$size" | awk '{ print $2, $3, $4, $5; exit }')
        if [[ -n "$found" ]]; then
            echo "$found"
            return 0
        fi
        kill -0 "$program_pid" 2>/dev/null || return 1
    done
    return 1
}

# Waits until no area of the given size is on the screen.
wait_for_area_gone() {
    local deadline=$((SECONDS + WINDOW_WAIT_S))
    while ((SECONDS < deadline)); do
        [[ -z "$(look | areas_of_size "$1")" ]] && return 0
    done
    return 1
}

# Says where an area "X Y WIDTH HEIGHT" lies and whether its middle is the screen's.
readonly CENTRED_WITHIN_PX=2
placement() {
    local x="$1" y="$2" width="$3" height="$4"
    local off_x=$((2 * x + width - SCREEN_WIDTH_PX)) off_y=$((2 * y + height - SCREEN_HEIGHT_PX))
    local where="${width}x${height} at $x,$y"
    if ((off_x <= 2 * CENTRED_WITHIN_PX && -off_x <= 2 * CENTRED_WITHIN_PX &&
        off_y <= 2 * CENTRED_WITHIN_PX && -off_y <= 2 * CENTRED_WITHIN_PX)); then
        echo "$where, centred"
    else
        echo "$where, not centred (its middle is $((off_x / 2)),$((off_y / 2)) px off the screen's)"
    fi
}

click() { DISPLAY="$OUTER_DISPLAY" xdotool mousemove --sync "$1" "$2" click 1; }

# Weston's X11 output moves its pointer by the steps the X pointer takes, from where it first
# saw it, which may not be where the X pointer is; clicks then land beside their mark. Pressed
# into two opposite corners of the screen, both pointers stop at the same edges, and go
# together from then on.
align_pointers() {
    DISPLAY="$OUTER_DISPLAY" xdotool mousemove --sync 0 0
    sleep 0.2
    DISPLAY="$OUTER_DISPLAY" xdotool mousemove --sync $((SCREEN_WIDTH_PX - 1)) $((SCREEN_HEIGHT_PX - 1))
    sleep 0.2
}
keys() { DISPLAY="$OUTER_DISPLAY" xdotool "$@"; }

screenshot() {
    [[ -n "$SCREENSHOT_DIR" ]] && look --save "$SCREENSHOT_DIR/$1.png" >/dev/null
    return 0
}

ink_in_first_entry() {
    local x="$1" y="$2" strip
    IFS=, read -ra strip <<<"$FIRST_ENTRY_TEXT_STRIP"
    look --ink "$((x + strip[0])),$((y + strip[1])),${strip[2]},${strip[3]}" | awk '$1 == "ink" { print $3 }'
}

# How often the stand-in file manager has been asked to show the clip, with the clip's bytes
# as they are now when CHECKSUM is given.
shown_items() {
    awk -F '\t' -v uri="file://$CLIP" -v sha="${1:-}" \
        '$1 == "ShowItems" && $2 == uri && (sha == "" || $3 == sha) { n++ } END { print n + 0 }' "$SERVICES_LOG"
}

# Waits until the stand-in file manager has been asked COUNT times to show the clip, each time
# with the clip's own bytes.
wait_for_shown_items() {
    local count="$1" deadline=$((SECONDS + HAND_OVER_WAIT_S))
    while ((SECONDS < deadline)); do
        if (($(shown_items) >= count)); then
            (($(shown_items "$(sha256sum <"$CLIP" | cut -d' ' -f1)") >= count))
            return
        fi
        sleep 0.2
    done
    return 1
}

# --- One run of the program -------------------------------------------------------------------
failures=0
summary=()

# run_case NAME REQUIRE_KEYS EXPECTED_PLUGIN [VAR=VALUE]...
run_case() {
    local name="$1" require_keys="$2" expected_plugin="$3"
    shift 3
    local verdict="ok" problems=() width
    echo
    echo "== $name: $*"
    env -u QT_QPA_PLATFORM -u XAUTHORITY -u BROWSER -u DESKTOP_SESSION -u KDE_FULL_SESSION \
        XDG_RUNTIME_DIR="$runtime_dir" WAYLAND_DISPLAY="$WAYLAND_SOCKET" \
        DISPLAY="$xwayland_display" XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=GNOME \
        DBUS_SESSION_BUS_ADDRESS="$bus_address" XDG_DATA_DIRS="$work/data-dirs" XDG_DATA_HOME="$work/data" \
        XDG_CONFIG_DIRS="$work/config-dirs" XDG_CONFIG_HOME="$work/config" \
        LSAN_OPTIONS="$PROGRAM_LSAN_OPTIONS" ASAN_OPTIONS="$PROGRAM_ASAN_OPTIONS" \
        "$@" "$SONAVISTA" >"$work/$name.log" 2>&1 &
    program_pid=$!

    local splash_at="" measurement_at="" results_at="" plugin="none"
    align_pointers
    if splash_at=$(wait_for_area "$SPLASH_SIZE"); then
        # shellcheck disable=SC2086
        echo "splash: $(placement $splash_at)"
        screenshot "$name-splash"
    else
        problems+=("no splash window")
    fi
    plugin=$(grep -o 'platforms/libq[a-z-]*\.so' "/proc/$program_pid/maps" 2>/dev/null | head -n 1 || true)
    plugin=${plugin#platforms/libq}
    plugin=${plugin%.so}
    echo "Qt platform plugin: ${plugin:-none}"
    [[ "$plugin" == "$expected_plugin"* ]] || problems+=("platform ${plugin:-none}, not $expected_plugin")

    if measurement_at=$(wait_for_area "$MEASUREMENT_SIZE"); then
        # shellcheck disable=SC2086
        echo "measurement window: $(placement $measurement_at)"
        if [[ -n "$splash_at" ]] && ! wait_for_area_gone "$SPLASH_SIZE"; then
            problems+=("the splash window stayed beside the measurement window")
        fi
        local mx my
        read -r mx my _ <<<"$measurement_at"
        # Looked at before typing, and after it while the first entry no longer has the keyboard.
        local ink_before ink_after
        ink_before=$(ink_in_first_entry "$mx" "$my")
        local i
        for i in "${!ENTRY_VALUES[@]}"; do
            click $((mx + ENTRY_CENTRE_X_PX)) $((my + ENTRY_CENTRE_YS_PX[i]))
            keys key ctrl+a
            keys type --delay 40 "${ENTRY_VALUES[i]}"
        done
        sleep 0.5
        ink_after=$(ink_in_first_entry "$mx" "$my")
        if ((ink_after >= TYPED_INK_MIN_PX)); then
            echo "keys: reach the entries (dark pixels in the first entry: $ink_before before typing, $ink_after after)"
        else
            echo "keys: do NOT reach the entries (dark pixels in the first entry: $ink_before before typing, $ink_after after)"
            [[ "$require_keys" == yes ]] && problems+=("typed keys did not reach the entries")
        fi
        screenshot "$name-measurement"
        click $((mx + CONFIGURE_CENTRE_X_PX)) $((my + CONFIGURE_CENTRE_Y_PX))
        if results_at=$(wait_for_area "$RESULTS_SIZE"); then
            # shellcheck disable=SC2086
            echo "results window after Configure: $(placement $results_at)"
            screenshot "$name-results"
            local rx ry
            read -r rx ry width _ <<<"$results_at"
            local shown_before
            shown_before=$(shown_items)
            click $((rx + TEST_SOUND_CENTRE_X_PX)) $((ry + TEST_SOUND_CENTRE_Y_PX))
            if wait_for_shown_items $((shown_before + 1)); then
                echo "Test Sound: no application takes the clip; the file manager was asked to show it"
            else
                problems+=("Test Sound's clip did not reach the file manager (its calls: $(tr '\t\n' ' ;' <"$SERVICES_LOG"))")
            fi
            click $((rx + width - CLOSE_BUTTON_FROM_RIGHT_PX)) $((ry - CLOSE_BUTTON_ABOVE_TOP_PX))
            if wait_for_area_gone "$RESULTS_SIZE"; then
                echo "results window: closed by its close button"
            else
                problems+=("the results window's close button did not close it")
            fi
        else
            problems+=("no results window after Configure")
        fi
        read -r _ _ width _ <<<"$measurement_at"
        click $((mx + width - CLOSE_BUTTON_FROM_RIGHT_PX)) $((my - CLOSE_BUTTON_ABOVE_TOP_PX))
    else
        problems+=("no measurement window")
    fi

    local waited=0 status
    while kill -0 "$program_pid" 2>/dev/null && ((waited < END_WAIT_S * 10)); do
        sleep 0.1
        waited=$((waited + 1))
    done
    if kill -0 "$program_pid" 2>/dev/null; then
        problems+=("still running ${END_WAIT_S} s after both windows were closed")
        kill "$program_pid" 2>/dev/null || true
        wait "$program_pid" 2>/dev/null || true
    else
        status=0
        wait "$program_pid" || status=$?
        echo "end: the program ended with status $status once both windows were closed"
        ((status == 0)) || problems+=("exit status $status")
    fi
    program_pid=""
    if ((${#problems[@]})); then
        verdict="FAIL: $(printf '%s; ' "${problems[@]}")"
        failures=$((failures + 1))
        echo "program output:"
        sed 's/^/  /' "$work/$name.log"
    fi
    echo "-> $verdict"
    summary+=("$(printf '%-8s %s' "$name" "$verdict")")
}

run_case default yes wayland
run_case xcb no xcb QT_QPA_PLATFORM=xcb

echo
echo "Summary:"
printf '  %s\n' "${summary[@]}"
((failures == 0))
