#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Sonavista developers

# The end of the Windows session as the real program meets it: sonavista.exe under Wine's own
# platform in a private X server, its measurement window up, then Wine ends the session the
# way Windows does at log-off (WM_QUERYENDSESSION, then WM_ENDSESSION to every window). The
# program must end by itself, with status 0, well before Wine would force it.
#
# usage: session_end_test.sh WINE_RUNNER SONAVISTA_EXE
set -euo pipefail
readonly WINDOW_WAIT_S=60
readonly END_WAIT_S=20

if [[ "${1:-}" != --inside-display ]]; then
    for tool in xvfb-run openbox xdotool wine wineserver; do
        command -v "$tool" >/dev/null || { echo "skipped: $tool missing"; exit 77; }
    done
    work=$(mktemp -d)
    trap 'WINEPREFIX="$work/prefix" wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
    # A prefix of its own, whose Wine server and desktop start on this display.
    [ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ] && cp -a "$WINEPREFIX" "$work/prefix"
    WINEPREFIX="$work/prefix" xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --inside-display "$@"
    exit
fi
shift
wine_run=$1 program=$2

openbox >/dev/null 2>&1 &
"$wine_run" "$program" >/dev/null 2>&1 &
sonavista=$!
timeout "$WINDOW_WAIT_S" xdotool search --sync --onlyvisible --name '^Quorvalent Sonavista$' >/dev/null ||
    { echo "no measurement window within $WINDOW_WAIT_S s"; exit 1; }
echo "measurement window up; ending the session"
"$wine_run" wineboot --end-session >/dev/null 2>&1 &
for ((waited = 0; waited < END_WAIT_S * 10; waited++)); do
    kill -0 "$sonavista" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$sonavista" 2>/dev/null; then
    kill "$sonavista"
    echo "the program was still running $END_WAIT_S s after the session ended"
    exit 1
fi
status=0
wait "$sonavista" || status=$?
echo "the program ended with status $status"
[ "$status" -eq 0 ]
