#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Sonavista developers

# Runs a test program on a private X server and a private session bus, in a desktop whose
# player for the test clip's type is a recorder: each file the desktop is asked to open is
# logged with its folder's and its own permissions and its checksum, and the log's path is
# handed to the program in SONAVISTA_HANDOVER_LOG.
#
# xdg-open is reached through a stand-in first on PATH. Left alone it hands over to the real
# xdg-open. When SONAVISTA_OPENER_STATUS is set (the program sets it for the openers it
# starts), the stand-in waits SONAVISTA_OPENER_DELAY_S seconds as a slow player would, notes
# its argument count, its file and the file's checksum in SONAVISTA_OPENER_LOG, and ends
# with that status, as xdg-open does when the desktop has no application for a file.
#
# XDG_RUNTIME_DIR and XDG_CACHE_HOME point into the desktop's own folder, which goes when
# the program ends. Exits 77 (skipped) where the desktop tools are not installed.
set -euo pipefail
# shellcheck source=SCRIPTDIR/session_bus.sh
source "$(dirname "${BASH_SOURCE[0]}")/session_bus.sh"

for tool in xvfb-run xauth xdg-open file sha256sum dbus-run-session dbus-daemon; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed (tools/setup installs it)"
        exit 77
    fi
done

desktop=$(mktemp -d)
trap 'rm -rf "$desktop"' EXIT
mkdir -p "$desktop/config" "$desktop/data/applications" "$desktop/bin" "$desktop/cache"
mkdir -m 700 "$desktop/runtime"

cat >"$desktop/record-clip" <<'RECORDER'
#!/bin/sh
for file in "$@"; do
    printf '%s\t%s\t%s\t%s\n' "$file" "$(stat -c %a "$(dirname "$file")")" "$(stat -c %a "$file")" \
        "$(sha256sum <"$file" | cut -d' ' -f1)" >>"$SONAVISTA_HANDOVER_LOG"
done
RECORDER
chmod +x "$desktop/record-clip"

real_opener=$(command -v xdg-open)
cat >"$desktop/bin/xdg-open" <<OPENER
#!/bin/sh
[ -n "\${SONAVISTA_OPENER_STATUS:-}" ] || exec "$real_opener" "\$@"
sleep "\${SONAVISTA_OPENER_DELAY_S:-0}"
printf '%s\t%s\t%s\n' "\$#" "\$1" "\$(sha256sum <"\$1" | cut -d' ' -f1)" >>"\$SONAVISTA_OPENER_LOG"
exit "\$SONAVISTA_OPENER_STATUS"
OPENER
chmod +x "$desktop/bin/xdg-open"

cat >"$desktop/data/applications/sonavista-clip-recorder.desktop" <<DESKTOP
[Desktop Entry]
Type=Application
Name=Clip recorder
Exec=$desktop/record-clip %f
MimeType=audio/x-ms-wma;video/x-ms-asf;
NoDisplay=true
DESKTOP

# Desktop libraries name the type by the extension, file(1) by the content.
cat >"$desktop/config/mimeapps.list" <<'MIMEAPPS'
[Default Applications]
audio/x-ms-wma=sonavista-clip-recorder.desktop
video/x-ms-asf=sonavista-clip-recorder.desktop
MIMEAPPS

# The session bus starts no service on demand: only the stand-ins a test starts are there.
write_session_bus_config "$desktop/session.conf"

: >"$desktop/handed-over.log"
: >"$desktop/opener.log"
# No desktop environment is named, so xdg-open takes the freedesktop defaults above.
env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u KDE_FULL_SESSION -u GNOME_DESKTOP_SESSION_ID -u BROWSER \
    -u SONAVISTA_OPENER_STATUS -u DBUS_SESSION_BUS_ADDRESS \
    PATH="$desktop/bin:$PATH" XDG_CONFIG_HOME="$desktop/config" XDG_DATA_HOME="$desktop/data" \
    XDG_RUNTIME_DIR="$desktop/runtime" XDG_CACHE_HOME="$desktop/cache" \
    SONAVISTA_HANDOVER_LOG="$desktop/handed-over.log" SONAVISTA_OPENER_LOG="$desktop/opener.log" \
    QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s '-screen 0 1280x1024x24' dbus-run-session --config-file="$desktop/session.conf" -- "$@"
