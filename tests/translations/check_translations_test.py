#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Sonavista developers

"""The translation check finds each fault it is there for, in small made-up sources, and
passes sources without them. Exits 77 (skipped) without lupdate. Usage: TEST LUPDATE"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_translations  # noqa: E402

LUPDATE = sys.argv.pop(1) if len(sys.argv) > 1 else "lupdate"

TS_TEMPLATE = """<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Window</name>
    <message>
        <source>{source}</source>
        {translation}
    </message>
</context>
</TS>
"""

# source, translation element, shipped, the problem expected (None: none)
CONTENT_CASES = [
    ("Configure", "<translation>Berechnen</translation>", True, None),
    ("Configure", '<translation type="unfinished"></translation>', True, "not translated"),
    ("Configure", '<translation type="unfinished">Berechnen</translation>', True, "not translated"),
    ("Configure", "<translation></translation>", True, "not translated"),
    ("Configure", "<translation>   </translation>", True, "not translated"),
    # A draft language may be unfinished, but what it has must still be right.
    ("Configure", '<translation type="unfinished"></translation>', False, None),
    ("Result %1: %2", '<translation type="unfinished">Ergebnis %1</translation>', False, "placeholders differ"),
    ("Result %1: %2", "<translation>Ergebnis %1: %2</translation>", True, None),
    ("Result %1: %2", "<translation>Ergebnis %2: %1</translation>", True, None),
    ("Result %1: %2", "<translation>Ergebnis %1: %1</translation>", True, "placeholders differ"),
    ("at most %L1 characters", "<translation>höchstens %1 Zeichen</translation>", True, "placeholders differ"),
    ("%n files", "<translation>Dateien</translation>", True, "placeholders differ"),
    ("&lt;b&gt;Seat&lt;/b&gt;", "<translation>&lt;b&gt;Sitz&lt;/b&gt;</translation>", True, None),
    ("&lt;b&gt;Seat&lt;/b&gt;", "<translation>Sitz</translation>", True, "markup differ"),
    ("Fish &amp;amp; chips", "<translation>Fisch und Pommes</translation>", True, "markup differ"),
    # An accelerator is no markup: the translation picks its own letter.
    ("&amp;Units:", "<translation>&amp;Einheiten:</translation>", True, None),
    ("&amp;Units:", "<translation>Ein&amp;heiten:</translation>", True, None),
]


class ContentTest(unittest.TestCase):
    def test_cases(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "sonavista_de.ts")
            for source, translation, shipped, expected in CONTENT_CASES:
                with self.subTest(source=source, translation=translation, shipped=shipped):
                    with open(path, "w", encoding="utf-8") as ts:
                        ts.write(TS_TEMPLATE.format(source=source, translation=translation))
                    problems = check_translations.content_problems(path, shipped)
                    if expected is None:
                        self.assertEqual(problems, [])
                    else:
                        self.assertEqual(len(problems), 1, problems)
                        self.assertIn(expected, problems[0])

    def test_language_comes_from_the_name(self):
        self.assertEqual(check_translations.language_of("/x/sonavista_fr.ts"), "fr")


class StaleTest(unittest.TestCase):
    """A source is stale after a text is added or removed in the code, and current once
    extracted again."""

    def setUp(self):
        self.folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.folder)
        self.code = os.path.join(self.folder, "window.cpp")
        self.ts = os.path.join(self.folder, "sonavista_de.ts")

    def write_code(self, *texts):
        with open(self.code, "w", encoding="utf-8") as code:
            code.write("#include <QCoreApplication>\n")
            for n, text in enumerate(texts):
                code.write(f'QString t{n}() {{ return QCoreApplication::translate("Window", "{text}"); }}\n')

    def extract(self, copies):
        subprocess.run([LUPDATE, "-locations", "none", "-no-obsolete", self.code, "-ts", *copies], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def stale(self):
        return check_translations.stale_sources([self.ts], self.extract)

    def test_added_changed_and_removed_texts(self):
        self.write_code("Configure", "Test Sound")
        self.extract([self.ts])
        self.assertEqual(self.stale(), [])
        for texts in (["Configure", "Test Sound", "Result"], ["Configure", "Test sound"], ["Configure"]):
            with self.subTest(texts=texts):
                self.write_code(*texts)
                self.assertEqual(self.stale(), [self.ts])
                self.extract([self.ts])
                self.assertEqual(self.stale(), [])

    def test_a_translation_is_no_change(self):
        self.write_code("Configure")
        self.extract([self.ts])
        with open(self.ts, encoding="utf-8") as ts:
            text = ts.read()
        with open(self.ts, "w", encoding="utf-8") as ts:
            ts.write(text.replace('<translation type="unfinished"></translation>',
                                  "<translation>Berechnen</translation>"))
        self.assertEqual(self.stale(), [])


if __name__ == "__main__":
    if shutil.which(LUPDATE) is None:
        print(f"SKIP: {LUPDATE} is missing (qt6-l10n-tools)")
        sys.exit(77)
    unittest.main()
