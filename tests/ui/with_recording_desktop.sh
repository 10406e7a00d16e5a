#!/usr/bin/env bash
# Runs a test program on a private X server, in a desktop whose player for the test clip's
# type is a recorder: each file the desktop is asked to open is logged with its folder's
# and its own permissions and its checksum, and the log's path is handed to the program in
# SONAVISTA_HANDOVER_LOG. Exits 77 (skipped) where the desktop tools are not installed.
set -euo pipefail

for tool in xvfb-run xauth xdg-open file sha256sum; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed (tools/setup installs it)"
        exit 77
    fi
done

desktop=$(mktemp -d)
trap 'rm -rf "$desktop"' EXIT
mkdir -p "$desktop/config" "$desktop/data/applications"

cat >"$desktop/record-clip" <<'RECORDER'
#!/bin/sh
for file in "$@"; do
    printf '%s\t%s\t%s\t%s\n' "$file" "$(stat -c %a "$(dirname "$file")")" "$(stat -c %a "$file")" \
        "$(sha256sum <"$file" | cut -d' ' -f1)" >>"$SONAVISTA_HANDOVER_LOG"
done
RECORDER
chmod +x "$desktop/record-clip"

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

: >"$desktop/handed-over.log"
# No desktop environment is named, so xdg-open takes the freedesktop defaults above.
env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u KDE_FULL_SESSION -u GNOME_DESKTOP_SESSION_ID -u BROWSER \
    XDG_CONFIG_HOME="$desktop/config" XDG_DATA_HOME="$desktop/data" \
    SONAVISTA_HANDOVER_LOG="$desktop/handed-over.log" QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s '-screen 0 1280x1024x24' "$@"
