#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Sonavista developers

"""Makes the pseudo-language: a translation source whose every text is its English source
made 40 % longer and put in brackets, "[Configure~~~~]". Shown in it, a text without brackets
never went through tr(), and one whose closing bracket is missing was cut. Placeholders,
markup and accelerators stay as they are. Never shipped; made at build time.

    make_pseudo_translation.py SOURCE.ts PSEUDO.ts
"""

import math
import sys
import xml.etree.ElementTree as ElementTree

GROWTH = 0.4
FILLER = "~"


def pseudo(source):
    if not source:
        return source
    # The brackets count towards the growth; every text gets at least one filler.
    filler = max(1, math.ceil(len(source) * GROWTH) - 2)
    return "[" + source + FILLER * filler + "]"


def main(source_path, pseudo_path):
    tree = ElementTree.parse(source_path)
    root = tree.getroot()
    root.set("language", "en_XA")  # a private-use English region: no real user has it
    for message in root.iter("message"):
        translation = message.find("translation")
        if translation is None:
            translation = ElementTree.SubElement(message, "translation")
        if translation.get("type") in ("vanished", "obsolete"):
            continue
        translation.attrib.pop("type", None)
        text = pseudo(message.findtext("source", default=""))
        if message.get("numerus") == "yes":
            for form in list(translation):
                translation.remove(form)
            ElementTree.SubElement(translation, "numerusform").text = text
        else:
            translation.text = text
    tree.write(pseudo_path, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
