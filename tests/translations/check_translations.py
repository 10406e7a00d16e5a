#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Sonavista developers

"""Checks the program's translation sources.

A source is stale when lupdate, run again over the program's files, would change it: a text
was added, changed or removed since the last extraction. A shipped language must translate
every text. Every translation, shipped or draft, keeps the placeholders (%1, %n, %L1) and
the markup (tags, entities) of its source, which the program fills in or renders.

    check_translations.py --lupdate LUPDATE --project-cmake FILE --generate-script FILE
                          --lupdate-option=-locations ... --shipped de,fr --ts X_de.ts ...
"""

import argparse
import collections
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

PLACEHOLDER = re.compile(r"%L?(?:[1-9][0-9]?|n)")
MARKUP = re.compile(r"</?[A-Za-z][^<>]*>|&[A-Za-z]+;|&#[0-9]+;")


def language_of(ts_path):
    """The ISO 639 code a source is for, from its name: sonavista_de.ts is German."""
    stem = os.path.splitext(os.path.basename(ts_path))[0]
    return stem.rsplit("_", 1)[-1]


def messages(ts_path):
    """(context, source, translations, unfinished) for every live message of a source."""
    root = ElementTree.parse(ts_path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name", default="")
        for message in context.iter("message"):
            translation = message.find("translation")
            kind = translation.get("type", "") if translation is not None else "unfinished"
            if kind in ("vanished", "obsolete"):
                continue
            source = message.findtext("source", default="")
            if translation is None:
                texts = [""]
            elif message.get("numerus") == "yes":
                texts = [form.text or "" for form in translation.iter("numerusform")] or [""]
            else:
                texts = [translation.text or ""]
            yield name, source, texts, kind == "unfinished"


def content_problems(ts_path, shipped):
    """What is wrong with the translations in one source, as lines to show."""
    problems = []
    for context, source, texts, unfinished in messages(ts_path):
        where = f"{os.path.basename(ts_path)}: {context}: {source[:60]!r}"
        if shipped and (unfinished or any(not text.strip() for text in texts)):
            problems.append(f"{where}: not translated")
            continue
        for text in texts:
            if not text:
                continue
            for what, pattern in (("placeholders", PLACEHOLDER), ("markup", MARKUP)):
                want = collections.Counter(pattern.findall(source))
                have = collections.Counter(pattern.findall(text))
                if want != have:
                    problems.append(f"{where}: {what} differ: source has {sorted(want.elements())}, "
                                    f"translation {text[:60]!r} has {sorted(have.elements())}")
    return problems


def stale_sources(ts_paths, extract):
    """The sources that extract(copies) changes. extract runs lupdate on the copies given."""
    with tempfile.TemporaryDirectory() as folder:
        copies = []
        for path in ts_paths:
            copy = os.path.join(folder, os.path.basename(path))
            shutil.copyfile(path, copy)
            copies.append(copy)
        extract(copies)
        stale = []
        for path, copy in zip(ts_paths, copies):
            with open(path, "rb") as original, open(copy, "rb") as extracted:
                if original.read() != extracted.read():
                    stale.append(path)
        return stale


def lupdate_extractor(lupdate, project_cmake, generate_script, options):
    """Extraction as the build's lupdate target does it: its project file, its options."""
    def extract(copies):
        with tempfile.TemporaryDirectory() as folder:
            project_json = os.path.join(folder, "project.json")
            subprocess.run(["cmake", f"-DIN_FILE={project_cmake}", f"-DOUT_FILE={project_json}",
                            "-P", generate_script], check=True, stdout=subprocess.DEVNULL)
            subprocess.run([lupdate, "-project", project_json, *options, "-ts", *copies], check=True,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return extract


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--lupdate", required=True)
    parser.add_argument("--project-cmake", required=True)
    parser.add_argument("--generate-script", required=True)
    parser.add_argument("--lupdate-option", action="append", default=[])
    parser.add_argument("--shipped", default="")
    parser.add_argument("--ts", nargs="+", required=True)
    args = parser.parse_args()

    shipped = {code for code in args.shipped.split(",") if code}
    problems = []
    for path in args.ts:
        problems += content_problems(path, language_of(path) in shipped)
    extract = lupdate_extractor(args.lupdate, args.project_cmake, args.generate_script, args.lupdate_option)
    for path in stale_sources(args.ts, extract):
        problems.append(f"{os.path.basename(path)}: stale: the build's update_translations target changes it")
    for problem in problems:
        print(problem)
    print(f"{len(args.ts)} translation sources checked ({', '.join(sorted(shipped)) or 'none'} shipped): "
          f"{'no problem' if not problems else f'{len(problems)} problems'}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
