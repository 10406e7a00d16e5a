#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Sonavista developers

"""Checks that the desktop entry and the AppStream record speak each of the program's languages.

    check_translated.py LANGUAGES DESKTOP_ENTRY METAINFO     LANGUAGES as "de,fr,es"
    check_translated.py --self-test LANGUAGES DESKTOP_ENTRY METAINFO

In the desktop entry every translatable key (Name, GenericName, Comment, Keywords) has a value
in each language; in the AppStream record the summary has one, and each paragraph of the
description is followed by its translation into each language, in the same order. Only the
program's name may read as the English does: another text that does is a copy, not a
translation. A language the program does not speak has no texts there. Exits 1 with every
problem found.

--self-test breaks the two files in memory in each way the check is there to find, and fails
where it finds one of them not.
"""

import re
import sys
import xml.etree.ElementTree as ElementTree

DESKTOP_KEYS = ("Name", "GenericName", "Comment", "Keywords")
# The program's name is a name in every language.
MAY_READ_AS_ENGLISH = {"Name"}
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def desktop_problems(text, languages):
    entries = dict(re.findall(r"^([A-Za-z]+(?:\[[^]]+\])?)=(.*)$", text, re.M))
    problems = []
    for key in DESKTOP_KEYS:
        english = entries.get(key)
        if english is None:
            continue
        for language in languages:
            translated = entries.get(f"{key}[{language}]", "")
            if not translated.strip(" ;"):
                problems.append(f"desktop entry: {key}[{language}] is missing or empty")
            elif translated == english and key not in MAY_READ_AS_ENGLISH:
                problems.append(f"desktop entry: {key}[{language}] is the English text")
    for key, language in re.findall(r"^([A-Za-z]+)\[([^]]+)\]=", text, re.M):
        if language not in languages:
            problems.append(f"desktop entry: {key}[{language}] is in a language the program does not speak")
    return problems


def element_text(element):
    return " ".join("".join(element.itertext()).split())


def metainfo_problems(text, languages):
    root = ElementTree.fromstring(text)
    problems = []
    summaries = {summary.get(XML_LANG): element_text(summary) for summary in root.findall("summary")}
    for language in languages:
        if not summaries.get(language):
            problems.append(f"AppStream record: no summary in {language}")
        elif summaries[language] == summaries.get(None):
            problems.append(f"AppStream record: the summary in {language} is the English one")
    for language in summaries.keys() - set(languages) - {None}:
        problems.append(f"AppStream record: a summary in {language}, which the program does not speak")

    description = root.find("description")
    if description is None:
        return problems + ["AppStream record: no description"]
    # Each English paragraph, then its translations; the order of those is free.
    paragraphs = []
    for paragraph in description:
        language = paragraph.get(XML_LANG)
        if language is None:
            paragraphs.append((element_text(paragraph), {}))
        elif not paragraphs:
            problems.append(f"AppStream record: a paragraph in {language} before any English one")
        elif language not in languages:
            problems.append(f"AppStream record: a paragraph in {language}, which the program does not speak")
        elif language in paragraphs[-1][1]:
            problems.append(f"AppStream record: English paragraph {len(paragraphs)} has two in {language}")
        else:
            paragraphs[-1][1][language] = element_text(paragraph)
    for number, (english, translations) in enumerate(paragraphs, 1):
        for language in languages:
            if not translations.get(language):
                problems.append(f"AppStream record: English paragraph {number} has none in {language} after it")
            elif translations[language] == english:
                problems.append(f"AppStream record: paragraph {number} in {language} is the English one")
    return problems


def problems(languages, desktop_text, metainfo_text):
    return desktop_problems(desktop_text, languages) + metainfo_problems(metainfo_text, languages)


def self_test(languages, desktop_text, metainfo_text):
    """Each way of breaking the files, and whether the check saw it."""
    language = languages[0]
    english_comment = re.search(r"^Comment=(.*)$", desktop_text, re.M).group(1)
    english_summary = re.search(r"<summary>(.*)</summary>", metainfo_text).group(1)
    first_paragraph = re.search(rf'\s*<p xml:lang="{language}">.*?</p>', metainfo_text, re.S).group(0)
    breakages = {
        "a translated key left out":
            (re.sub(rf"^GenericName\[{language}\]=.*\n", "", desktop_text, flags=re.M), metainfo_text),
        "a key in English under a language":
            (re.sub(rf"^Comment\[{language}\]=.*$", f"Comment[{language}]={english_comment}", desktop_text,
                    flags=re.M), metainfo_text),
        "a language the program does not speak":
            (desktop_text.replace("\nExec=", "\nComment[xx]=Xx\nExec="), metainfo_text),
        "a summary left out":
            (desktop_text, re.sub(rf'\s*<summary xml:lang="{language}">.*?</summary>', "", metainfo_text)),
        "a summary in English under a language":
            (desktop_text, re.sub(rf'(<summary xml:lang="{language}">).*?(</summary>)',
                                  rf"\g<1>{english_summary}\g<2>", metainfo_text)),
        "a paragraph left out": (desktop_text, metainfo_text.replace(first_paragraph, "", 1)),
        "a paragraph's translation moved after the next paragraph":
            (desktop_text, metainfo_text.replace(first_paragraph, "", 1).replace(
                "</description>", first_paragraph + "\n  </description>")),
    }
    missed = []
    for name, (desktop, metainfo) in breakages.items():
        found = problems(languages, desktop, metainfo)
        print(f"{name}: {'; '.join(found) if found else 'NOT FOUND'}")
        if not found:
            missed.append(name)
    if problems(languages, desktop_text, metainfo_text):
        missed.append("the files as they are should pass")
    return missed


def main():
    arguments = sys.argv[1:]
    testing_itself = arguments[:1] == ["--self-test"]
    if testing_itself:
        arguments = arguments[1:]
    if len(arguments) != 3:
        sys.exit(__doc__)
    languages = [language for language in arguments[0].split(",") if language]
    if not languages:
        sys.exit("no languages given besides English")
    desktop_text = open(arguments[1], encoding="utf-8").read()
    metainfo_text = open(arguments[2], encoding="utf-8").read()
    if testing_itself:
        missed = self_test(languages, desktop_text, metainfo_text)
        if missed:
            sys.exit(f"the check missed: {', '.join(missed)}")
        return
    found = problems(languages, desktop_text, metainfo_text)
    for problem in found:
        print(problem)
    if found:
        sys.exit(1)
    print(f"the desktop entry and the AppStream record speak {', '.join(languages)}")


if __name__ == "__main__":
    main()
