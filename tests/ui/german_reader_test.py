# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Sonavista developers

"""The real program in German, as a German screen-reader user meets it.

usage: german_reader_test.py PROGRAM GERMAN.ts   (run inside with_accessibility_bus.sh)

Starts the program under a German locale (LANGUAGE=de, LANG=de_DE.UTF-8 from the locales that
CTest builds into LOCPATH) and reads over the accessibility bus the splash's, the measurement
window's and the results window's titles and captions in German, as the translation source
has them, and Qt's own "Abbrechen" on the results sheet's save dialog, opened with Ctrl+S.
Exits 77 (skipped) where xdotool is missing.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

import pyatspi
from atspi_client import (application, check, check_frame, descendants, press, pump, shown_window, stop, verdict,
                          wait_for)
from gi.repository import Atspi

WORKED_EXAMPLE = ["144", "192", "70", "48", "96"]
QT_CANCEL = "Abbrechen"  # Qt's own word for the file dialog's Cancel, from qt6-translations-l10n


def translations(ts_path):
    """The finished translations of a source, by (context, English text)."""
    german = {}
    for context in ElementTree.parse(ts_path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is not None and translation.get("type") is None and translation.text:
                german[(name, message.findtext("source"))] = translation.text
    return german


def xdotool(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True, check=False).stdout.split()


def focus_window(pid, title):
    """Gives the keyboard to the program's window of that title, as a click on it would."""
    for window in xdotool("search", "--onlyvisible", "--pid", str(pid), ""):
        if subprocess.run(["xdotool", "getwindowname", window], capture_output=True, text=True,
                          check=False).stdout.strip() == title:
            xdotool("windowfocus", "--sync", window)
            return xdotool("getwindowfocus") == [window]
    return False


def names(window, role):
    return [a.name for a in descendants(window) if a.getRole() == role]


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    if shutil.which("xdotool") is None:
        print("SKIP: xdotool is not installed (tools/setup installs it)")
        return 77
    german = translations(sys.argv[2])

    def word(context, english):
        return german.get(("sonavista::ui::" + context, english))

    splash_title = word("SplashWindow", "5.1 and Quad Sonavista Helper")
    measurement_title = word("MeasurementWindow", "Quorvalent Sonavista")
    room_caption = word("MeasurementWindow", "Room Measurement")
    configure = word("MeasurementWindow", "Configure")
    results_title = word("ResultsWindow", "Result")
    test_sound = word("ResultsWindow", "Test Sound")
    save_title = word("ResultsSheetMenu", "Save Results as PDF")
    wanted = [splash_title, measurement_title, room_caption, configure, results_title, test_sound, save_title]
    if not check(all(wanted), "the German source translates the titles and captions read here", wanted):
        return verdict()

    pyatspi.Registry.getDesktop(0).set_cache_mask(Atspi.Cache.ALL)
    with tempfile.TemporaryDirectory() as home:
        environment = {name: value for name, value in os.environ.items() if not name.startswith("LC_")}
        environment.update(LANGUAGE="de", LANG="de_DE.UTF-8", HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"))
        program = subprocess.Popen([sys.argv[1]], env=environment)
        try:
            app = wait_for(lambda: application(program.pid), 10)
            if not check(app is not None, "the program is on the accessibility bus"):
                return 1
            check_frame(wait_for(lambda: shown_window(app, splash_title), 5), splash_title)

            measurement = wait_for(lambda: shown_window(app, measurement_title), 15)
            if not check_frame(measurement, measurement_title):
                return verdict()
            check(room_caption in names(measurement, pyatspi.ROLE_LABEL), "the measurement window's caption is German",
                  names(measurement, pyatspi.ROLE_LABEL))
            buttons = [a for a in descendants(measurement) if a.getRole() == pyatspi.ROLE_PUSH_BUTTON]
            check([b.name for b in buttons] == [configure], "its button is German", [b.name for b in buttons])
            entries = [a for a in descendants(measurement) if a.getRole() == pyatspi.ROLE_TEXT]
            for entry, text in zip(entries, WORKED_EXAMPLE):
                entry.queryEditableText().setTextContents(text)
            press(buttons[0])

            results = wait_for(lambda: shown_window(app, results_title), 10)
            if not check_frame(results, results_title):
                return verdict()
            check(test_sound in names(results, pyatspi.ROLE_PUSH_BUTTON), "the results window's button is German",
                  names(results, pyatspi.ROLE_PUSH_BUTTON))

            check(focus_window(program.pid, results_title), "the results window is on the screen")
            xdotool("key", "ctrl+s")
            dialog = wait_for(lambda: shown_window(app, save_title), 10)
            if check(dialog is not None, "Ctrl+S brings up the save dialog with its German title"):
                check(QT_CANCEL in names(dialog, pyatspi.ROLE_PUSH_BUTTON), "Qt's own dialog says \"Abbrechen\"",
                      names(dialog, pyatspi.ROLE_PUSH_BUTTON))
                xdotool("key", "Escape")
                pump(0.5)
            check(program.poll() is None, "the program is still running")
        finally:
            stop(program)
    return verdict()


if __name__ == "__main__":
    sys.exit(main())
