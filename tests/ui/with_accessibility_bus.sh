#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Sonavista developers

# with_accessibility_bus.sh CLIENT.py ARGS...
#
# Runs a Python AT-SPI client, as a screen reader would be, in a private desktop of its own:
# an X server (Xvfb), a session bus, and the accessibility bus with its registry, the way a
# desktop session brings them up. Qt programs that the client starts find that bus and
# publish their windows on it. Nothing of the caller's desktop is used or touched.
#
# Exits with the client's status; 77 (skipped) where a tool is missing (tools/setup installs
# them all), 125 where the desktop could not be brought up.
set -uo pipefail

if [ $# -lt 1 ]; then
    echo "usage: $0 CLIENT.py ARGS..." >&2
    exit 2
fi

bus_launcher=/usr/libexec/at-spi-bus-launcher
skip() {
    echo "SKIP: $1 (tools/setup installs it)"
    exit 77
}
command -v Xvfb >/dev/null || skip "Xvfb is not installed"
command -v dbus-daemon >/dev/null || skip "dbus-daemon is not installed"
command -v dbus-send >/dev/null || skip "dbus-send is not installed"
[ -x "$bus_launcher" ] || skip "at-spi-bus-launcher is not installed"
# Debian's own interpreter carries pyatspi; a python3 found earlier on the path may not.
python=
for candidate in /usr/bin/python3 "$(command -v python3 || true)"; do
    if [ -n "$candidate" ] && "$candidate" -c 'import pyatspi' >/dev/null 2>&1; then
        python=$candidate
        break
    fi
done
[ -n "$python" ] || skip "python3-pyatspi is not installed"

desktop=$(mktemp -d)
chmod 700 "$desktop"
started=()

# The processes this script started and everything they started in turn (the bus launcher's
# own bus, the registry it activates), gathered before any of them ends and leaves its
# children to someone else.
descendants_of() {
    cat /proc/[0-9]*/stat 2>/dev/null | awk -v roots="$*" '
        BEGIN { n = split(roots, queue, " "); for (i = 1; i <= n; i++) keep[queue[i]] = 1 }
        # pid (command) state ppid ...: the command may hold spaces and parentheses itself.
        { rest = $0; sub(/.*\) /, "", rest); split(rest, field, " "); children[field[2]] = children[field[2]] " " $1 }
        END {
            for (i = 1; i <= n; i++) {
                m = split(children[queue[i]], kids, " ")
                for (j = 1; j <= m; j++) if (!(kids[j] in keep)) { keep[kids[j]] = 1; queue[++n] = kids[j] }
            }
            for (pid in keep) print pid
        }'
}

# Whether any of the processes still runs; one that ended and awaits its parent does not.
any_running() {
    local pid state
    for pid in "$@"; do
        state=$(awk '{ print $3 }' "/proc/$pid/stat" 2>/dev/null) || continue
        [ -n "$state" ] && [ "$state" != Z ] && return 0
    done
    return 1
}

tear_down() {
    trap - EXIT INT TERM
    if [ ${#started[@]} -gt 0 ]; then
        local pids
        pids=$(descendants_of "${started[@]}")
        # shellcheck disable=SC2086
        kill -TERM $pids 2>/dev/null
        for _ in $(seq 30); do
            # shellcheck disable=SC2086
            any_running $pids || break
            sleep 0.1
        done
        # shellcheck disable=SC2086
        kill -KILL $pids 2>/dev/null
        wait 2>/dev/null
    fi
    rm -rf "$desktop"
}
trap tear_down EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Polls a condition for up to 15 seconds.
await() {
    for _ in $(seq 150); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}
fail() {
    echo "with_accessibility_bus: $1" >&2
    for log in "$desktop"/*.log; do
        [ -s "$log" ] && sed "s|^|  $(basename "$log"): |" "$log" >&2
    done
    exit 125
}

# The X server picks a free display itself and names it once it accepts connections.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$desktop/display" >"$desktop/xvfb.log" 2>&1 </dev/null &
started+=($!)
await grep -qx '[0-9][0-9]*' "$desktop/display" || fail "Xvfb reported no display"
DISPLAY=":$(head -1 "$desktop/display")"
export DISPLAY

dbus-daemon --session --nofork --address="unix:dir=$desktop" --print-address=3 \
    3>"$desktop/session-bus" >"$desktop/dbus.log" 2>&1 </dev/null &
started+=($!)
await grep -q '^unix:' "$desktop/session-bus" || fail "the session bus did not start"
DBUS_SESSION_BUS_ADDRESS=$(head -1 "$desktop/session-bus")
export DBUS_SESSION_BUS_ADDRESS

export XDG_RUNTIME_DIR="$desktop/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# No settings daemon: the bus launcher and the toolkits read their defaults.
export GSETTINGS_BACKEND=memory
# Qt publishes its windows on the bus whether or not a screen reader has said it runs, and
# draws with the desktop theme the caller's environment names, or with none.
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
unset WAYLAND_DISPLAY SESSION_MANAGER NO_AT_BRIDGE AT_SPI_BUS_ADDRESS

"$bus_launcher" --launch-immediately >"$desktop/atspi.log" 2>&1 </dev/null &
started+=($!)
accessibility_bus=
bus_announced() {
    accessibility_bus=$(dbus-send --session --print-reply=literal --reply-timeout=1000 --dest=org.a11y.Bus \
        /org/a11y/bus org.a11y.Bus.GetAddress 2>/dev/null | tr -d ' \n')
    [ -n "$accessibility_bus" ]
}
await bus_announced || fail "the accessibility bus did not start"
# The first call starts the registry, which every client and program talks to.
registry_answers() {
    dbus-send --bus="$accessibility_bus" --print-reply --reply-timeout=2000 --dest=org.a11y.atspi.Registry \
        /org/a11y/atspi/accessible/root org.a11y.atspi.Accessible.GetChildren >/dev/null 2>&1
}
await registry_answers || fail "the accessibility registry did not answer"

"$python" "$@" </dev/null &
client=$!
started+=("$client")
wait "$client"
