#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Sonavista developers

# Runs lintian on the Debian package that the packaging.deb test built, the way a
# distribution's archive would: any error or warning fails, informational tags are shown.
# Exits 77 (skipped) only where lintian is not installed; tools/setup installs it.
# usage: check_lintian.sh FOLDER_WITH_THE_DEB VERSION
set -eu

if ! command -v lintian >/dev/null; then
    echo "SKIP: lintian is not installed (tools/setup installs it)"
    exit 77
fi

architecture=$(dpkg --print-architecture)
deb="$1/sonavista_$2_${architecture}.deb"
if [ ! -f "$deb" ]; then
    echo "no $deb: the packaging.deb test builds it"
    exit 1
fi

lintian --version
# --fail-on makes warnings fail as well as errors; overrides that the package ships are
# listed with their reasons by --show-overrides.
report=$(lintian --fail-on error,warning --display-info --show-overrides --tag-display-limit 0 "$deb") || {
    echo "$report"
    exit 1
}
echo "$report"
# The program is built as a distribution builds it: fortified, with a stack protector and a
# read-only relocation table bound at start. Lintian only says so in informational tags; an
# override the package ships (O:) carries its reason.
if echo "$report" | grep -E '^[EWI]: .*(hardening-no-[a-z-]+|no-bindnow|no-fortify)'; then
    echo "lintian: the program lacks hardening"
    exit 1
fi
echo "lintian: no error, no warning and no missing hardening on $(basename "$deb")"
