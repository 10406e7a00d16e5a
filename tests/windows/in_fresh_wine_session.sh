#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Sonavista developers

# Runs a command after ending the Wine prefix's server, so that its programs start a session
# of their own: a server that lingers after an earlier test keeps that test's desktop, whose
# X display is gone, and windows read back from the screen then show nothing.
# usage: in_fresh_wine_session.sh COMMAND [ARGUMENTS...]
wineserver -k 2>/dev/null
wineserver -w 2>/dev/null
exec "$@"
