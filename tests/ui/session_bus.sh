# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Sonavista developers
# shellcheck shell=bash

# Sourced by the test scripts that run a program on a private session bus of their own.

# Writes FILE, a dbus-daemon configuration for a session bus on a socket of its own under
# /tmp. The bus starts no service on demand: only the stand-ins a test starts are there, and
# no file manager or portal of the machine answers.
write_session_bus_config() {
    cat >"$1" <<'BUS'
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
BUS
}
