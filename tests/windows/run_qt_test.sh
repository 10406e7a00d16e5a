#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Sonavista developers

# Runs a Qt Test program under Wine and shows its log. Under Wine a Windows Qt Test writes its
# report to a console, which CTest does not have, so the report goes to a file that is printed
# afterwards; the program's exit status is passed on as it is.
# usage: run_qt_test.sh EMULATOR PROGRAM [ARGUMENTS...]
emulator=$1 program=$2
shift 2
log=$(mktemp)
"$emulator" "$program" -o "$log,txt" "$@"
status=$?
cat "$log"
rm -f "$log"
exit "$status"
