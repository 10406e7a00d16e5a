#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Sonavista developers

"""What Windows reads from sonavista.exe itself: a 64-bit GUI program (no console window),
its version record (the Properties page, Apps & features) and its icon group (Explorer, the
taskbar and the Start-menu shortcut show the first one).

usage: version_record_test.py SONAVISTA_EXE VERSION ICON
"""

import sys

import pefile

ICON_GROUP_RESOURCE = pefile.RESOURCE_TYPE["RT_GROUP_ICON"]
ICON_RESOURCE = pefile.RESOURCE_TYPE["RT_ICON"]


def icon_sizes(entries, stride):
    count = int.from_bytes(entries[4:6], "little")
    return sorted(entries[6 + stride * n] or 256 for n in range(count))


def main(program, version, icon):
    image = pefile.PE(program)
    failures = []

    def expect(what, got, wanted):
        print(f"{what}: {got!r}")
        if got != wanted:
            failures.append(f"{what} is {got!r}, not {wanted!r}")

    expect("machine", pefile.MACHINE_TYPE.get(image.FILE_HEADER.Machine), "IMAGE_FILE_MACHINE_AMD64")
    expect("subsystem", pefile.SUBSYSTEM_TYPE.get(image.OPTIONAL_HEADER.Subsystem), "IMAGE_SUBSYSTEM_WINDOWS_GUI")

    strings = {}
    for info in getattr(image, "FileInfo", []):
        for entry in info:
            for table in getattr(entry, "StringTable", []):
                strings.update({k.decode(): v.decode() for k, v in table.entries.items()})
    expect("FileVersion", strings.get("FileVersion"), version)
    expect("ProductVersion", strings.get("ProductVersion"), version)
    expect("ProductName", strings.get("ProductName"), "Sonavista")
    fixed = image.VS_FIXEDFILEINFO[0]
    numeric = lambda ms, ls: f"{ms >> 16}.{ms & 0xFFFF}.{ls >> 16}.{ls & 0xFFFF}"
    expect("numeric file version", numeric(fixed.FileVersionMS, fixed.FileVersionLS), "1.0.0.0")
    expect("numeric product version", numeric(fixed.ProductVersionMS, fixed.ProductVersionLS), "1.0.0.0")

    resources = {entry.id: entry for entry in image.DIRECTORY_ENTRY_RESOURCE.entries}
    groups = resources.get(ICON_GROUP_RESOURCE)
    icons = resources.get(ICON_RESOURCE)
    group_count = len(groups.directory.entries) if groups else 0
    icon_count = len(icons.directory.entries) if icons else 0
    print(f"icon groups: {group_count}, icon images: {icon_count}")
    if group_count < 1 or icon_count < 1:
        failures.append("no icon group")
    else:
        # The first group holds the program's icon: the images of the .ico, size for size.
        group = groups.directory.entries[0].directory.entries[0]
        # A group entry is 14 bytes, an .ico file's directory entry 16.
        expect("first icon group's sizes",
               icon_sizes(image.get_data(group.data.struct.OffsetToData, group.data.struct.Size), 14),
               icon_sizes(open(icon, "rb").read(), 16))

    if failures:
        sys.exit("; ".join(failures))


if __name__ == "__main__":
    main(*sys.argv[1:4])
