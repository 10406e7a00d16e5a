#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Sonavista developers

# Measures Sonavista on a real X display (Xvfb) beside a minimal Qt Widgets program built from
# minimal_qt.cpp, and prints a table against the desktop goals:
#   1. start-up: launch until the first window is mapped and until it is first painted,
#      >= 10 runs each, median and min; goals: Sonavista within 1.25x of the minimal program
#      mapped and within 1.15x painted;
#   2. peak memory (VmHWM) once the program has been up 6 s; goal: within 1.15x;
#   3. CPU over 30 s with both Sonavista windows open (entries typed, Configure clicked) and
#      the banner running; goals: within 1.3x of the minimal program waking when the banner
#      would move and doing nothing else (the floor any event loop pays at the banner's rate
#      on this machine), and the X server's share for drawing it no larger than the
#      program's own. The floor program runs beside Sonavista and is sampled over the same
#      30 s: a virtual machine's CPU figures drift by half from one minute to the next, and
#      both programs drift together. Beside them runs the same minimal program sending one
#      CopyArea request at each of those wake-ups, as a banner put on screen at every step
#      must: what such a banner costs at the least, reported with its ratio. The minimal program idle is measured alone for
#      reference, and Sonavista again with the room plan opened by Ctrl+L, for the record.
#
# Run on demand by a developer; not part of the test suite. Build the program first:
#   cmake --workflow --preset default && tools/measure/desktop_figures.sh
#
# It installs what it misses with apt-get (as root, or through sudo): xvfb, xauth, xdotool,
# x11-utils, imagemagick (one screenshot), g++, pkg-config, libx11-dev, libxdamage-dev and
# qt6-base-dev (for its two small helpers). Everything runs on its own Xvfb display with the
# xcb platform plugin (what a desktop user gets), in its own temp folder, and whatever it
# started is ended when it exits, however it exits.
#
# Environment:
#   SONAVISTA_BIN   the program to measure (default: build/default/ui/sonavista)
#   LAUNCH_RUNS     start-up runs per program (default and minimum 10)
#   KEEP_TEMP=1     keep the temp folder (logs, helper binaries, a screenshot) for a look
# Exit status: 0 every goal met, 1 some goal missed, 2 could not measure.

set -Eeuo pipefail

SCRIPT_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
REPO_DIR="$(cd "$SCRIPT_DIR/../.." && pwd)"
readonly SCRIPT_DIR REPO_DIR
readonly SONAVISTA="${SONAVISTA_BIN:-$REPO_DIR/build/default/ui/sonavista}"

# --- How the measuring is done -----------------------------------------------------------
readonly MIN_LAUNCH_RUNS=10
LAUNCH_RUNS="${LAUNCH_RUNS:-$MIN_LAUNCH_RUNS}"
((LAUNCH_RUNS >= MIN_LAUNCH_RUNS)) || LAUNCH_RUNS=$MIN_LAUNCH_RUNS
readonly LAUNCH_RUNS
readonly LAUNCH_TIMEOUT_MS=15000
# A first run reads the libraries and fonts from disk and fills the font cache; a developer
# starting the program twice gets the second run's figure, so the first is thrown away.
readonly WARMUP_RUNS=1
# Time for the X server and the page cache to settle between two launches.
readonly PAUSE_BETWEEN_LAUNCHES_S=0.3
readonly MEMORY_RUNS=3
# Sonavista's splash stays 5 s; a second more and the main window is up and the splash gone.
readonly SETTLE_S=6
readonly WINDOW_WAIT_S=10
readonly CPU_WINDOW_S=30
# After Configure the results window's first paint and font loading are start-up cost, not
# steady state: leave them out of the CPU window.
readonly AFTER_CONFIGURE_SETTLE_S=2
readonly SCREEN_GEOMETRY="1280x1024x24"
readonly FIRST_DISPLAY_NUMBER=90
readonly LAST_DISPLAY_NUMBER=190
readonly STOP_GRACE_S=2

# --- The goals ---------------------------------------------------------------------------
readonly MAPPED_RATIO_MAX=1.25
readonly PAINTED_RATIO_MAX=1.15
readonly MEMORY_RATIO_MAX=1.15
readonly CPU_RATIO_TO_BANNER_FLOOR_MAX=1.3

# --- Where Sonavista's controls are, in client pixels (no window manager: no frame) -------
readonly MAIN_TITLE_REGEX='^Quorvalent Sonavista$'
readonly RESULTS_TITLE_REGEX='^Result$'
readonly PLAN_TITLE_REGEX='^Room Plan$'
readonly MINIMAL_TITLE_REGEX='^Minimal Qt$'
readonly ENTRY_CENTRE_X_PX=$(((232 + 337) / 2))
readonly ENTRY_ROW_TOPS_PX=(336 368 400 432 464)
readonly ENTRY_HALF_HEIGHT_PX=12
readonly ENTRY_VALUES=(144 192 70 48 96)
readonly CONFIGURE_CENTRE_X_PX=$(((248 + 401) / 2))
readonly CONFIGURE_CENTRE_Y_PX=$(((256 + 289) / 2))
readonly TYPING_DELAY_MS=30
# A corner of the screen away from both windows, for the pointer while measuring.
readonly POINTER_PARK_X_PX=1270
readonly POINTER_PARK_Y_PX=1010

TEMP_DIR=""
XVFB_PID=""
STARTED_PIDS=()
HAVE_DAMAGE=0

log() { printf '[%(%H:%M:%S)T] %s\n' -1 "$*" >&2; }
die() {
    log "error: $*"
    exit 2
}

# --- Clean-up: end everything this script started, and only that --------------------------
stop_pid() {
    local pid="$1"
    kill -0 "$pid" 2>/dev/null || return 0
    kill -TERM "$pid" 2>/dev/null || true
    local waited_tenths=0
    while kill -0 "$pid" 2>/dev/null && ((waited_tenths < STOP_GRACE_S * 10)); do
        sleep 0.1
        waited_tenths=$((waited_tenths + 1))
    done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

# shellcheck disable=SC2317  # reached through the EXIT trap
cleanup() {
    local status=$?
    trap - EXIT INT TERM HUP
    local pid
    for pid in "${STARTED_PIDS[@]}"; do stop_pid "$pid"; done
    [[ -n "$XVFB_PID" ]] && stop_pid "$XVFB_PID"
    if [[ -n "$TEMP_DIR" ]]; then
        if [[ "${KEEP_TEMP:-0}" == 1 ]]; then
            log "kept $TEMP_DIR"
        else
            rm -rf "$TEMP_DIR"
        fi
    fi
    exit "$status"
}

forget_pid() {
    local pid="$1" kept=() p
    for p in "${STARTED_PIDS[@]}"; do [[ "$p" == "$pid" ]] || kept+=("$p"); done
    STARTED_PIDS=("${kept[@]}")
}

# --- Tools -------------------------------------------------------------------------------
apt_install() {
    local sudo=()
    ((EUID == 0)) || sudo=(sudo)
    log "installing $*"
    "${sudo[@]}" apt-get update -qq && "${sudo[@]}" apt-get install -y -qq "$@" >/dev/null
}

ensure_tools() {
    local -A package_of_command=(
        [Xvfb]=xvfb [xauth]=xauth [xdotool]=xdotool [xwininfo]=x11-utils [xdpyinfo]=x11-utils
        [import]=imagemagick [g++]=g++ [pkg-config]=pkg-config [mcookie]=util-linux
    )
    local -A package_of_pc=([x11]=libx11-dev [xcb]=libxcb1-dev [Qt6Widgets]=qt6-base-dev [xdamage]=libxdamage-dev)
    local missing=() name
    for name in "${!package_of_command[@]}"; do
        command -v "$name" >/dev/null || missing+=("${package_of_command[$name]}")
    done
    for name in "${!package_of_pc[@]}"; do
        pkg-config --exists "$name" 2>/dev/null || missing+=("${package_of_pc[$name]}")
    done
    if ((${#missing[@]})); then
        # The first-paint column needs only libxdamage-dev; the rest is needed.
        local packages
        read -ra packages <<<"$(printf '%s\n' "${missing[@]}" | sort -u | tr '\n' ' ')"
        apt_install "${packages[@]}" || log "apt-get failed; going on with what is there"
    fi
    for name in Xvfb xauth xdotool xwininfo xdpyinfo g++ pkg-config mcookie; do
        command -v "$name" >/dev/null || die "$name is missing"
    done
    pkg-config --exists x11 xcb Qt6Widgets || die "Qt 6 Widgets, Xlib or XCB headers are missing"
    pkg-config --exists xdamage && HAVE_DAMAGE=1
    [[ -x "$SONAVISTA" ]] || die "no program at $SONAVISTA; build it: cmake --workflow --preset default"
}

build_helpers() {
    local x_flags qt_flags
    if ((HAVE_DAMAGE)); then
        read -ra x_flags <<<"-DHAVE_XDAMAGE $(pkg-config --cflags --libs x11 xdamage)"
    else
        read -ra x_flags <<<"$(pkg-config --cflags --libs x11)"
    fi
    read -ra qt_flags <<<"-DMINIMAL_QT_X11 $(pkg-config --cflags --libs Qt6Widgets xcb)"
    g++ -std=c++20 -O2 -Wall -Wextra -o "$TEMP_DIR/launch_watch" "$SCRIPT_DIR/launch_watch.cpp" "${x_flags[@]}" ||
        die "building launch_watch failed"
    # Optimised like the program's own build, so the comparison is fair.
    g++ -std=c++20 -O2 -fPIC -o "$TEMP_DIR/minimal_qt" "$SCRIPT_DIR/minimal_qt.cpp" "${qt_flags[@]}" ||
        die "building minimal_qt failed"
}

# --- The X displays ----------------------------------------------------------------------
# Starts an Xvfb on the first free display number; sets STARTED_DISPLAY and STARTED_XVFB_PID.
start_xvfb() {
    local number
    for ((number = FIRST_DISPLAY_NUMBER; number <= LAST_DISPLAY_NUMBER; number++)); do
        [[ -e "/tmp/.X$number-lock" || -e "/tmp/.X11-unix/X$number" ]] && continue
        STARTED_DISPLAY=":$number"
        xauth -q -f "$XAUTHORITY" add "$STARTED_DISPLAY" . "$(mcookie)"
        Xvfb "$STARTED_DISPLAY" -screen 0 "$SCREEN_GEOMETRY" -nolisten tcp -auth "$XAUTHORITY" \
            >"$TEMP_DIR/xvfb$number.log" 2>&1 &
        STARTED_XVFB_PID=$!
        STARTED_PIDS+=("$STARTED_XVFB_PID")
        local tenths
        for ((tenths = 0; tenths < 50; tenths++)); do
            if DISPLAY="$STARTED_DISPLAY" xdpyinfo >/dev/null 2>&1; then
                log "Xvfb on $STARTED_DISPLAY ($SCREEN_GEOMETRY)"
                return 0
            fi
            kill -0 "$STARTED_XVFB_PID" 2>/dev/null || break # someone else took the number meanwhile
            sleep 0.1
        done
        stop_program "$STARTED_XVFB_PID"
    done
    die "no free X display between :$FIRST_DISPLAY_NUMBER and :$LAST_DISPLAY_NUMBER"
}

# The display the programs are measured on, and one of its own for the minimal program that
# sends a request at each wake-up: the X server's share is then what Sonavista asks of it.
start_displays() {
    export XAUTHORITY="$TEMP_DIR/Xauthority"
    : >"$XAUTHORITY"
    start_xvfb
    export DISPLAY="$STARTED_DISPLAY"
    XVFB_PID="$STARTED_XVFB_PID"
    forget_pid "$XVFB_PID"
    start_xvfb
    REQUEST_FLOOR_DISPLAY="$STARTED_DISPLAY"
}

# Every program gets the same environment: the desktop platform plugin, no Wayland, and a
# private runtime folder (Qt warns without one).
prepare_environment() {
    export QT_QPA_PLATFORM=xcb
    unset WAYLAND_DISPLAY QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR
    export XDG_RUNTIME_DIR="$TEMP_DIR/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    # The room plan remembers whether it was open: in the temp folder, not the user's settings.
    export XDG_CONFIG_HOME="$TEMP_DIR/config"
}

# --- Small helpers -----------------------------------------------------------------------
median() { printf '%s\n' "$@" | sort -g | awk '{v[NR] = $1} END {
    if (NR % 2) printf "%.3f\n", v[(NR + 1) / 2]; else printf "%.3f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
minimum() { printf '%s\n' "$@" | sort -g | head -n 1; }
calc() { awk "BEGIN { printf \"%.${2:-2}f\", $1 }"; }
at_most() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a <= b) }'; }
verdict() { if at_most "$1" "$2"; then echo PASS; else echo FAIL; fi; }

# Starts a program on the display in the background; its PID lands in STARTED_PID.
start_program() {
    local log_name="$1"
    shift
    "$@" >>"$TEMP_DIR/$log_name.log" 2>&1 &
    STARTED_PID=$!
    STARTED_PIDS+=("$STARTED_PID")
}

# A sleep the traps can cut short: bash runs a trap only once its foreground command ends,
# while a wait returns at once on a signal.
pause_s() {
    sleep "$1" &
    local sleeper=$!
    STARTED_PIDS+=("$sleeper")
    wait "$sleeper" || true
    forget_pid "$sleeper"
}

stop_program() {
    stop_pid "$1"
    forget_pid "$1"
}

# Prints the id of the first visible window whose title matches, waiting up to WINDOW_WAIT_S.
wait_for_window() {
    local regex="$1" tenths id
    for ((tenths = 0; tenths < WINDOW_WAIT_S * 10; tenths++)); do
        id="$(xdotool search --onlyvisible --name "$regex" 2>/dev/null | head -n 1 || true)"
        if [[ -n "$id" ]]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# Time on a CPU of all the process's threads, in nanoseconds, as the scheduler counts it: an
# idle program runs for a few milliseconds a second, which the clock ticks of /proc/PID/stat
# (10 ms each) cannot tell apart. Printed with %.0f: mawk's %d stops at 2^31 - 1 ns (2.1 s).
cpu_ns() {
    awk '{ total += $1 } END { printf "%.0f\n", total }' /proc/"$1"/task/*/schedstat 2>/dev/null
}

# Voluntary plus involuntary context switches of all threads: how often the process wakes.
context_switches() {
    awk '/ctxt_switches/ { total += $2 } END { print total + 0 }' /proc/"$1"/task/*/status 2>/dev/null
}

load_average() { cut -d ' ' -f 1 /proc/loadavg; }

status_kib() { awk -v key="$2:" '$1 == key { print $2 }' "/proc/$1/status"; }

# --- 1. Start-up -------------------------------------------------------------------------
# One launch under launch_watch; sets LAUNCH_MAP_MS and LAUNCH_PAINT_MS and checks that the
# window is the expected one. (No command substitution here or below where a program is
# started: a subshell would hide its PID from the clean-up.)
launch_once() {
    local label="$1" expected_size="$2"
    shift 2
    "$TEMP_DIR/launch_watch" "$LAUNCH_TIMEOUT_MS" "$@" >"$TEMP_DIR/launch.out" 2>>"$TEMP_DIR/$label.log" &
    local watcher=$!
    STARTED_PIDS+=("$watcher")
    wait "$watcher" || die "$label: no window on screen (see $TEMP_DIR/$label.log)"
    forget_pid "$watcher"
    local line
    line="$(<"$TEMP_DIR/launch.out")"
    echo "$label $line" >>"$TEMP_DIR/launches.log"
    [[ "$line" == *"size=$expected_size "* ]] ||
        log "warning: $label's first window is not $expected_size: $line"
    LAUNCH_MAP_MS="$(sed -n 's/.*map_ms=\([^ ]*\).*/\1/p' <<<"$line")"
    LAUNCH_PAINT_MS="$(sed -n 's/.*paint_ms=\([^ ]*\).*/\1/p' <<<"$line")"
}

measure_startup() {
    log "start-up: $WARMUP_RUNS warm-up + $LAUNCH_RUNS runs each, taking turns"
    local run
    MINIMAL_MAP_MS=() MINIMAL_PAINT_MS=() SONAVISTA_MAP_MS=() SONAVISTA_PAINT_MS=()
    for ((run = 0; run < WARMUP_RUNS + LAUNCH_RUNS; run++)); do
        # Taking turns gives both programs the same machine conditions.
        launch_once minimal 449x541 "$TEMP_DIR/minimal_qt"
        if ((run >= WARMUP_RUNS)); then
            MINIMAL_MAP_MS+=("$LAUNCH_MAP_MS") MINIMAL_PAINT_MS+=("$LAUNCH_PAINT_MS")
        fi
        pause_s "$PAUSE_BETWEEN_LAUNCHES_S"
        launch_once sonavista 496x287 "$SONAVISTA"
        if ((run >= WARMUP_RUNS)); then
            SONAVISTA_MAP_MS+=("$LAUNCH_MAP_MS") SONAVISTA_PAINT_MS+=("$LAUNCH_PAINT_MS")
        fi
        pause_s "$PAUSE_BETWEEN_LAUNCHES_S"
    done
}

# --- 2. Peak memory ----------------------------------------------------------------------
# Sets PEAK_KIB to the VmHWM of one run, read after SETTLE_S while the program is still up.
peak_memory_once() {
    local label="$1" title_regex="$2"
    shift 2
    start_program "$label" "$@"
    local pid=$STARTED_PID
    pause_s "$SETTLE_S"
    wait_for_window "$title_regex" >/dev/null || die "$label: no window matching $title_regex"
    kill -0 "$pid" 2>/dev/null || die "$label ended early"
    PEAK_KIB="$(status_kib "$pid" VmHWM)"
    stop_program "$pid"
}

measure_memory() {
    log "peak memory: $MEMORY_RUNS runs each, read after ${SETTLE_S} s"
    local run
    MINIMAL_HWM_KIB=() SONAVISTA_HWM_KIB=()
    for ((run = 0; run < MEMORY_RUNS; run++)); do
        peak_memory_once minimal "$MINIMAL_TITLE_REGEX" "$TEMP_DIR/minimal_qt"
        MINIMAL_HWM_KIB+=("$PEAK_KIB")
        peak_memory_once sonavista "$MAIN_TITLE_REGEX" "$SONAVISTA"
        SONAVISTA_HWM_KIB+=("$PEAK_KIB")
    done
}

# --- 3. CPU ------------------------------------------------------------------------------
# Samples the program, the floor programs beside it (when their pids are given) and the X
# server over the same CPU_WINDOW_S; sets CPU_PERCENT, FLOOR_PERCENT, REQUEST_FLOOR_PERCENT,
# XVFB_PERCENT and WAKEUPS_PER_S. The X server's share is the drawing the programs ask of it.
sample_cpu() {
    local pid="$1" floor_pid="${2:-}" request_floor_pid="${3:-}"
    local start_s="$EPOCHREALTIME" ns0 fns0=0 rns0=0 xns0 switches0
    ns0="$(cpu_ns "$pid")" xns0="$(cpu_ns "$XVFB_PID")" switches0="$(context_switches "$pid")"
    [[ -n "$floor_pid" ]] && fns0="$(cpu_ns "$floor_pid")"
    [[ -n "$request_floor_pid" ]] && rns0="$(cpu_ns "$request_floor_pid")"
    pause_s "$CPU_WINDOW_S"
    local ns1 fns1=0 rns1=0 xns1 switches1 end_s="$EPOCHREALTIME"
    ns1="$(cpu_ns "$pid")" xns1="$(cpu_ns "$XVFB_PID")" switches1="$(context_switches "$pid")"
    [[ -n "$floor_pid" ]] && fns1="$(cpu_ns "$floor_pid")"
    [[ -n "$request_floor_pid" ]] && rns1="$(cpu_ns "$request_floor_pid")"
    local wall_s
    wall_s="$(calc "$end_s - $start_s" 3)"
    CPU_PERCENT="$(calc "($ns1 - $ns0) / 10^9 / $wall_s * 100" 3)"
    FLOOR_PERCENT="$(calc "($fns1 - $fns0) / 10^9 / $wall_s * 100" 3)"
    REQUEST_FLOOR_PERCENT="$(calc "($rns1 - $rns0) / 10^9 / $wall_s * 100" 3)"
    XVFB_PERCENT="$(calc "($xns1 - $xns0) / 10^9 / $wall_s * 100" 3)"
    WAKEUPS_PER_S="$(calc "($switches1 - $switches0) / $wall_s" 0)"
}

# Types the five entries and clicks Configure the way a user would (XTEST pointer and keys:
# without a window manager the pointer's window has the keyboard).
configure_sonavista() {
    # shellcheck disable=SC2034  # getwindowgeometry sets all of them; X and Y are used
    local window="$1" X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$window")"
    local i
    for i in "${!ENTRY_VALUES[@]}"; do
        xdotool mousemove --sync $((X + ENTRY_CENTRE_X_PX)) $((Y + ENTRY_ROW_TOPS_PX[i] + ENTRY_HALF_HEIGHT_PX)) click 1
        xdotool key ctrl+a
        xdotool type --delay "$TYPING_DELAY_MS" "${ENTRY_VALUES[i]}"
    done
    xdotool mousemove --sync $((X + CONFIGURE_CENTRE_X_PX)) $((Y + CONFIGURE_CENTRE_Y_PX)) click 1
    # Park the pointer off both windows so no hover effect repaints during the sample.
    xdotool mousemove --sync "$POINTER_PARK_X_PX" "$POINTER_PARK_Y_PX"
}

# Ctrl+L in the results window, given the keyboard as a click would give it.
open_room_plan() {
    local results
    results="$(wait_for_window "$RESULTS_TITLE_REGEX")"
    xdotool windowfocus --sync "$results"
    xdotool key ctrl+l
}

measure_cpu() {
    log "CPU: minimal program idle, ${CPU_WINDOW_S} s"
    start_program minimal "$TEMP_DIR/minimal_qt"
    local pid=$STARTED_PID
    pause_s "$SETTLE_S"
    wait_for_window "$MINIMAL_TITLE_REGEX" >/dev/null || die "minimal: no window"
    sample_cpu "$pid"
    MINIMAL_CPU="$CPU_PERCENT" MINIMAL_WAKEUPS="$WAKEUPS_PER_S"
    stop_program "$pid"

    log "CPU: minimal program waking when the banner moves, alone, ${CPU_WINDOW_S} s"
    start_program minimal "$TEMP_DIR/minimal_qt" --banner-wake-ups
    local floor_pid=$STARTED_PID
    pause_s "$SETTLE_S"
    wait_for_window "$MINIMAL_TITLE_REGEX" >/dev/null || die "minimal: no window"
    sample_cpu "$floor_pid"
    BANNER_FLOOR_XVFB="$XVFB_PERCENT" BANNER_FLOOR_WAKEUPS="$WAKEUPS_PER_S"
    # It goes on waking beside Sonavista, and so does the one that sends a request at each
    # wake-up: each sample below takes all three over the same span.
    start_program minimal-requests env DISPLAY="$REQUEST_FLOOR_DISPLAY" "$TEMP_DIR/minimal_qt" --banner-requests
    local request_floor_pid=$STARTED_PID
    pause_s "$SETTLE_S"

    log "CPU: Sonavista, main window only (banner running), ${CPU_WINDOW_S} s"
    start_program sonavista "$SONAVISTA"
    pid=$STARTED_PID
    pause_s "$SETTLE_S"
    local main_window
    main_window="$(wait_for_window "$MAIN_TITLE_REGEX")" || die "sonavista: no main window"
    xdotool mousemove --sync "$POINTER_PARK_X_PX" "$POINTER_PARK_Y_PX"
    sample_cpu "$pid" "$floor_pid" "$request_floor_pid"
    MAIN_ONLY_CPU="$CPU_PERCENT" MAIN_ONLY_FLOOR="$FLOOR_PERCENT" MAIN_ONLY_XVFB="$XVFB_PERCENT"
    MAIN_ONLY_REQUEST_FLOOR="$REQUEST_FLOOR_PERCENT"
    MAIN_ONLY_WAKEUPS="$WAKEUPS_PER_S"

    log "CPU: Sonavista, both windows (entries typed, Configure clicked), ${CPU_WINDOW_S} s"
    configure_sonavista "$main_window"
    wait_for_window "$RESULTS_TITLE_REGEX" >/dev/null ||
        die "Configure opened no results window (an entry refused?); see KEEP_TEMP=1 screenshot"
    pause_s "$AFTER_CONFIGURE_SETTLE_S"
    if command -v import >/dev/null; then
        import -window root "$TEMP_DIR/both_windows.png" 2>/dev/null || true
    fi
    sample_cpu "$pid" "$floor_pid" "$request_floor_pid"
    BOTH_CPU="$CPU_PERCENT" BOTH_FLOOR="$FLOOR_PERCENT" BOTH_XVFB="$XVFB_PERCENT" BOTH_WAKEUPS="$WAKEUPS_PER_S"
    BOTH_REQUEST_FLOOR="$REQUEST_FLOOR_PERCENT"
    BOTH_HWM_KIB="$(status_kib "$pid" VmHWM)"

    log "CPU: Sonavista, both windows and the room plan (Ctrl+L), ${CPU_WINDOW_S} s"
    open_room_plan
    wait_for_window "$PLAN_TITLE_REGEX" >/dev/null || die "Ctrl+L opened no room plan"
    pause_s "$AFTER_CONFIGURE_SETTLE_S"
    sample_cpu "$pid" "$floor_pid" "$request_floor_pid"
    PLAN_CPU="$CPU_PERCENT" PLAN_FLOOR="$FLOOR_PERCENT" PLAN_XVFB="$XVFB_PERCENT"
    PLAN_REQUEST_FLOOR="$REQUEST_FLOOR_PERCENT"
    PLAN_HWM_KIB="$(status_kib "$pid" VmHWM)"
    stop_program "$pid"
    stop_program "$floor_pid"
    stop_program "$request_floor_pid"
}

# --- The table ---------------------------------------------------------------------------
row() { printf '%-44s %12s %12s %8s %9s %7s\n' "$@"; }

print_table() {
    local mib='/ 1024'
    local min_map_med son_map_med min_paint_med son_paint_med
    min_map_med="$(median "${MINIMAL_MAP_MS[@]}")" son_map_med="$(median "${SONAVISTA_MAP_MS[@]}")"
    local map_ratio
    map_ratio="$(calc "$son_map_med / $min_map_med" 3)"
    local min_hwm son_hwm hwm_ratio
    min_hwm="$(median "${MINIMAL_HWM_KIB[@]}")" son_hwm="$(median "${SONAVISTA_HWM_KIB[@]}")"
    hwm_ratio="$(calc "$son_hwm / $min_hwm" 3)"

    echo
    echo "Sonavista desktop figures: $(date '+%Y-%m-%d %H:%M'), Xvfb $SCREEN_GEOMETRY, QT_QPA_PLATFORM=$QT_QPA_PLATFORM,"
    echo "$(nproc) cores, $LAUNCH_RUNS start-up runs each after $WARMUP_RUNS warm-up, memory median of $MEMORY_RUNS runs,"
    echo "load average (1 min) ${LOAD_AT_START} at the start, $(load_average) at the end (other work on the machine skews it all)"
    echo
    row "measure" "minimal Qt" "Sonavista" "ratio" "goal" "verdict"
    row "--------------------------------------------" "------------" "------------" "--------" "---------" "-------"
    row "first window mapped, median (ms)" "$(calc "$min_map_med" 1)" "$(calc "$son_map_med" 1)" \
        "$map_ratio" "<= ${MAPPED_RATIO_MAX}x" "$(verdict "$map_ratio" "$MAPPED_RATIO_MAX")"
    row "first window mapped, min (ms)" "$(calc "$(minimum "${MINIMAL_MAP_MS[@]}")" 1)" \
        "$(calc "$(minimum "${SONAVISTA_MAP_MS[@]}")" 1)" "" "" ""
    local paint_ratio=""
    if ((HAVE_DAMAGE)); then
        min_paint_med="$(median "${MINIMAL_PAINT_MS[@]}")" son_paint_med="$(median "${SONAVISTA_PAINT_MS[@]}")"
        paint_ratio="$(calc "$son_paint_med / $min_paint_med" 3)"
        row "first window painted, median (ms)" "$(calc "$min_paint_med" 1)" "$(calc "$son_paint_med" 1)" \
            "$paint_ratio" "<= ${PAINTED_RATIO_MAX}x" "$(verdict "$paint_ratio" "$PAINTED_RATIO_MAX")"
        row "first window painted, min (ms)" "$(calc "$(minimum "${MINIMAL_PAINT_MS[@]}")" 1)" \
            "$(calc "$(minimum "${SONAVISTA_PAINT_MS[@]}")" 1)" "" "" ""
    fi
    row "peak memory VmHWM after ${SETTLE_S} s (MiB)" "$(calc "$min_hwm $mib" 1)" "$(calc "$son_hwm $mib" 1)" \
        "$hwm_ratio" "<= ${MEMORY_RATIO_MAX}x" "$(verdict "$hwm_ratio" "$MEMORY_RATIO_MAX")"
    row "peak memory after the CPU run (MiB)" "" "$(calc "$BOTH_HWM_KIB $mib" 1)" "" "" ""
    row "  the same, room plan open too (MiB)" "" "$(calc "$PLAN_HWM_KIB $mib" 1)" "" "" ""
    local cpu_ratio
    cpu_ratio="$(calc "$BOTH_CPU / $BOTH_FLOOR" 3)"
    row "CPU over ${CPU_WINDOW_S} s, both windows (% of a core)" "$BOTH_FLOOR" "$BOTH_CPU" "$cpu_ratio" \
        "<= ${CPU_RATIO_TO_BANNER_FLOOR_MAX}x" "$(verdict "$cpu_ratio" "$CPU_RATIO_TO_BANNER_FLOOR_MAX")"
    row "  the same, main window only (% of a core)" "$MAIN_ONLY_FLOOR" "$MAIN_ONLY_CPU" \
        "$(calc "$MAIN_ONLY_CPU / $MAIN_ONLY_FLOOR" 3)" "" ""
    row "  the same, room plan open too (% of a core)" "$PLAN_FLOOR" "$PLAN_CPU" "$(calc "$PLAN_CPU / $PLAN_FLOOR" 3)" "" ""
    row "CPU, both windows, against the minimal" "" "" "" "" ""
    row "  program sending a request a wake-up (%)" "$BOTH_REQUEST_FLOOR" "$BOTH_CPU" \
        "$(calc "$BOTH_CPU / $BOTH_REQUEST_FLOOR" 3)" "" ""
    row "  the same, main window only (%)" "$MAIN_ONLY_REQUEST_FLOOR" "$MAIN_ONLY_CPU" \
        "$(calc "$MAIN_ONLY_CPU / $MAIN_ONLY_REQUEST_FLOOR" 3)" "" ""
    row "  the same, room plan open too (%)" "$PLAN_REQUEST_FLOOR" "$PLAN_CPU" \
        "$(calc "$PLAN_CPU / $PLAN_REQUEST_FLOOR" 3)" "" ""
    row "  Xvfb meanwhile, both windows (% of a core)" "$BANNER_FLOOR_XVFB" "$BOTH_XVFB" "" \
        "<= prog." "$(verdict "$BOTH_XVFB" "$BOTH_CPU")"
    row "  Xvfb meanwhile, main window only (%)" "" "$MAIN_ONLY_XVFB" "" "" ""
    row "  Xvfb meanwhile, room plan open too (%)" "" "$PLAN_XVFB" "" "" ""
    row "  wake-ups (context switches) per s, both" "$BANNER_FLOOR_WAKEUPS" "$BOTH_WAKEUPS" "" "" ""
    row "  wake-ups per s, main window only" "" "$MAIN_ONLY_WAKEUPS" "" "" ""
    row "minimal idle, one window: CPU (%)" "$MINIMAL_CPU" "" "" "" ""
    row "  its wake-ups per s" "$MINIMAL_WAKEUPS" "" "" "" ""
    echo
    echo "The CPU rows' minimal figure wakes the minimal program's Qt event loop at the banner's"
    echo "frame times and does nothing then, beside Sonavista over the same ${CPU_WINDOW_S} s; its Xvfb"
    echo "and wake-up figures are from a span of its own, alone. Idle, it has its one window and"
    echo "no timer. The request-a-wake-up rows' minimal figure is the same program sending one"
    echo "CopyArea of the banner's size at each wake-up, beside both over the same span."
    echo "CPU is the run time of all threads from /proc/PID/task/*/schedstat (ns). Start-up"
    echo "counts from fork to the X server's MapNotify for the first top-level window (Sonavista:"
    echo "the splash) and, painted, to the first DAMAGE event in it."
    echo

    local failed=0
    local checks=("$map_ratio $MAPPED_RATIO_MAX" "$hwm_ratio $MEMORY_RATIO_MAX"
        "$cpu_ratio $CPU_RATIO_TO_BANNER_FLOOR_MAX" "$BOTH_XVFB $BOTH_CPU")
    [[ -n "$paint_ratio" ]] && checks+=("$paint_ratio $PAINTED_RATIO_MAX")
    for check in "${checks[@]}"; do
        # shellcheck disable=SC2086
        at_most $check || failed=1
    done
    return "$failed"
}

main() {
    trap cleanup EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
    trap 'exit 129' HUP
    ensure_tools
    LOAD_AT_START="$(load_average)"
    TEMP_DIR="$(mktemp -d -t sonavista-figures.XXXXXX)"
    build_helpers
    prepare_environment
    start_displays
    measure_startup
    measure_memory
    measure_cpu
    if print_table; then exit 0; else exit 1; fi
}

main "$@"
