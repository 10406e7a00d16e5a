# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Sonavista developers

# Sourced by the desktop tests that need a window manager: start_openbox starts openbox on
# $DISPLAY, logging into $1, sets wm_pid, and waits up to $2 seconds for it to manage the
# screen; it fails the test, with openbox's log, if it never does.
start_openbox() {
    local log=$1 wait_s=$2 tenth
    openbox --sm-disable >"$log" 2>&1 &
    wm_pid=$!
    for ((tenth = 0; tenth < wait_s * 10; tenth++)); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.1
    done
    echo "FAIL: openbox did not come up; its log:"
    cat "$log"
    exit 1
}
