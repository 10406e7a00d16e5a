#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Sonavista developers

# Runs the Windows clip test with a hostile folder planted on the Unix side, where Wine cannot
# make one: base/Sonavista is a symbolic link to a folder of the user's that holds a file of the
# clip's name and one named like a half copy. Afterwards the user's folder must be as it was.
# usage: clip_link_fixture.sh RUN_QT_TEST EMULATOR PROGRAM [ARGUMENTS...]
set -eu
runner=$1
shift
fixture=$(mktemp -d)
trap 'rm -rf "$fixture"' EXIT
mkdir "$fixture/users_files" "$fixture/base"
for name in 6_Channel_ID.wma .6_Channel_ID.wma.keepme; do
    printf "the user's own\n" >"$fixture/users_files/$name"
done
ln -s ../users_files "$fixture/base/Sonavista"
before=$(cd "$fixture/users_files" && ls -la --time-style=full-iso . && cat ./* ./.[!.]*)

status=0
SONAVISTA_LINKED_BASE="Z:$fixture/base" "$runner" "$@" || status=$?

after=$(cd "$fixture/users_files" && ls -la --time-style=full-iso . && cat ./* ./.[!.]*)
if [ "$before" != "$after" ]; then
    echo "clip_link_fixture: the user's folder behind the link changed" >&2
    exit 1
fi
exit "$status"
