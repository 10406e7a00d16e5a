#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Sonavista developers

# in_xvfb.sh SCREEN PROGRAM ARGS...
#
# Runs PROGRAM on the xcb platform in a private Xvfb with a screen of SCREEN (WIDTHxHEIGHT, 24
# bits), and nothing of the caller's desktop. Exits with PROGRAM's status; 77 (skipped) where
# Xvfb or xvfb-run is missing (tools/setup installs them).
set -euo pipefail

if (($# < 2)); then
    echo "usage: $0 SCREEN PROGRAM ARGS..." >&2
    exit 2
fi
for tool in xvfb-run Xvfb xauth; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed (tools/setup installs it)"
        exit 77
    fi
done
screen=$1
shift
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
exec env -u WAYLAND_DISPLAY -u DBUS_SESSION_BUS_ADDRESS -u AT_SPI_BUS_ADDRESS XDG_RUNTIME_DIR="$runtime" \
    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 ${screen}x24 -nolisten tcp" "$@"
