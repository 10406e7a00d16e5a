# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Sonavista developers

"""What a screen reader gets of the program over the desktop's accessibility bus.

usage: screen_reader_test.py PROGRAM   (run inside with_accessibility_bus.sh)

Starts the real program and reads its windows the way Orca does, through AT-SPI: the splash
window's name, the entries' names, the banner, the ten results with their meaning after
Configure and after an edit (and the name-change events that tell of them, none while nothing
changes), the results window's title and the "Enter Only Numbers" alert. The entries are
filled and the buttons pressed through the bus as well.
"""

import subprocess
import sys

import pyatspi
from atspi_client import (application, check, check_frame, children, descendants, press, pump, showing, shown_window,
                          stop, value_labels, verdict, wait_for)
from gi.repository import Atspi, GLib

SPLASH_TITLE = "5.1 and Quad Sonavista Helper"
MEASUREMENT_TITLE = "Quorvalent Sonavista"
RESULTS_TITLE = "Result"
BANNER = ("Quorvalent Quad and 5.1 Sonavista is an Easy Way to Setup a Basic Speaker Placement in any "
          "Size Room... Give Feedback to feedback@sonavista.org")
ENTRY_NAMES = [
    "0-X (Left To Right) : inches",
    "0-Z (Front to Back) : inches",
    "Your Height Standing : inches",
    "Your Height Sitting : inches",
    "Height from Floor to Ceiling : inches",
]
WORKED_EXAMPLE = ["144", "192", "70", "48", "96"]
# (Result, unit) -> the text shown.
WORKED_RESULTS = {
    (1, "inches"): "40", (1, "feet"): "3.33333333333333",
    (2, "inches"): "58", (2, "feet"): "4.83333333333333",
    (3, "inches"): "71.3333333333333", (3, "feet"): "5.94444444444444",
    (4, "inches"): "64", (4, "feet"): "5.33333333333333",
    (5, "inches"): "128", (5, "feet"): "10.6666666666667",
}
# The standing height 70 retyped as 71 changes Result 3 alone.
EDITED_RESULT_3 = {(3, "inches"): "71.6666666666667", (3, "feet"): "5.97222222222222"}
QUIET_SECONDS = 1.0

# ------------------------------------------------------------------ the bus
name_events = []  # the objects whose name a screen reader heard had changed, in order


def heard_name_change(event):
    name_events.append(event.source)
    # As Orca does, the screen reader looks at the object and its window when it hears of it;
    # what it reads then is what it keeps, until an event says otherwise.
    accessible = event.source
    try:
        while accessible is not None and accessible.getRole() != pyatspi.ROLE_APPLICATION:
            accessible.getState()
            accessible = accessible.parent
    except GLib.GError:
        pass


def times_heard(label):
    return sum(1 for source in name_events if source == label)


def results_read(labels, expected, afresh):
    """Whether every label's name tells its Result with the expected number: read afresh from
    the program, or as a screen reader holds it, kept up to date by the events alone."""
    for key, label in labels.items():
        if afresh:
            label.clearCache()
        if label.name != "Result %d: %s" % (key[0], expected[key]):
            return False
    return True


# ------------------------------------------------------------------ the checks
def check_splash(app):
    splash = wait_for(lambda: shown_window(app, SPLASH_TITLE), 4)
    if splash is None:
        print("      shown: %r" % [(w.getRoleName(), w.name) for w in children(app) if showing(w)])
    check_frame(splash, SPLASH_TITLE)


def check_measurement_window(app):
    window = wait_for(lambda: shown_window(app, MEASUREMENT_TITLE), 15)
    if not check_frame(window, MEASUREMENT_TITLE):
        return None
    # Flat review reads only what is showing and visible, as the screen reader last learnt it;
    # the window was built hidden.
    unseen = [(a.getRoleName(), a.name) for a in [window] + list(descendants(window))
              if not a.getState().contains(pyatspi.STATE_VISIBLE)]
    check(not unseen, "the shown window and its controls are visible to the screen reader", unseen)
    entries = [a for a in descendants(window) if a.getRole() == pyatspi.ROLE_TEXT]
    check([e.name for e in entries] == ENTRY_NAMES, "the five entries are named by caption and unit",
          [e.name for e in entries])

    first = entries[0].queryText()
    selection = [first.getSelection(i) for i in range(first.getNSelections())]
    check(selection == [(0, 1)], "the first entry starts with its \"0\" selected, so typing replaces it", selection)

    banner = [a for a in descendants(window) if a.name.startswith("Quorvalent Quad")]
    check(len(banner) == 1 and banner[0].getRole() == pyatspi.ROLE_LABEL and banner[0].name == BANNER,
          "the banner is static text with its whole text",
          [(a.getRoleName(), a.name) for a in banner])
    return window, entries


def check_results(app, measurement, entries):
    configure = next(a for a in descendants(measurement) if a.getRole() == pyatspi.ROLE_PUSH_BUTTON)
    # With every entry "0" Configure opens the window and leaves every result at "0".
    press(configure)
    results = wait_for(lambda: shown_window(app, RESULTS_TITLE), 10)
    if not check_frame(results, RESULTS_TITLE):
        return
    labels = value_labels(results)
    if not check(sorted(labels) == sorted(WORKED_RESULTS), "ten value labels, each described by its Result and unit",
                 sorted(labels)):
        print("      the window's static text: %r" % [a.name for a in descendants(results)
                                                       if a.getRole() == pyatspi.ROLE_LABEL])
        return
    zeros = {key: "0" for key in WORKED_RESULTS}
    check(wait_for(lambda: results_read(labels, zeros, afresh=True), 5), "the results start at \"0\"",
          {key: label.name for key, label in labels.items()})

    # The refresh runs a thousand times a second; only a change of a shown text is told.
    pump(QUIET_SECONDS)
    name_events.clear()
    pump(QUIET_SECONDS)
    check(not name_events, "no name change is told while nothing changes", len(name_events))

    # Results 3 to 5 follow the entries as they are typed; Result 3 reads no other result.
    for entry, text in zip(entries, WORKED_EXAMPLE):
        entry.queryEditableText().setTextContents(text)
    result_3 = {key: WORKED_RESULTS[key] for key in EDITED_RESULT_3}
    check(wait_for(lambda: results_read({key: labels[key] for key in result_3}, result_3, afresh=True), 5),
          "Result 3 follows the entries without Configure")
    pump(QUIET_SECONDS)
    name_events.clear()
    # Configure writes Result 1, from which the next tick works out Results 2, 4 and 5.
    press(configure)
    settled = wait_for(lambda: results_read(labels, WORKED_RESULTS, afresh=False), 10)
    check(settled, "each value label is heard with its Result and the number it shows",
          {key: label.name for key, label in labels.items()})
    pump(QUIET_SECONDS)
    told = {key: times_heard(label) for key, label in labels.items() if times_heard(label)}
    check(told == {key: 1 for key in labels if key[0] != 3}, "Configure's new numbers are told once each", told)
    check(results_read(labels, WORKED_RESULTS, afresh=True), "what was heard is what the program shows")

    name_events.clear()
    entries[2].queryEditableText().setTextContents("71")
    edited = {**WORKED_RESULTS, **EDITED_RESULT_3}
    settled = wait_for(lambda: results_read(labels, edited, afresh=False), 10)
    check(settled, "after an edit Result 3 is heard with its new numbers",
          {key: label.name for key, label in labels.items()})
    pump(QUIET_SECONDS)
    told = {key: times_heard(label) for key, label in labels.items() if times_heard(label)}
    check(told == {key: 1 for key in EDITED_RESULT_3}, "the edit is told once for each label it changed, and for no other",
          told)
    check(results_read(labels, edited, afresh=True), "what was heard after the edit is what the program shows")

    # Configure with the same width writes Result 1 anew, the same texts as before.
    name_events.clear()
    press(configure)
    pump(QUIET_SECONDS)
    check(not name_events, "Configure that changes no result tells nothing", len(name_events))


def check_alert(app, measurement, entries):
    entries[1].queryEditableText().setTextContents("ten")
    press(next(a for a in descendants(measurement) if a.getRole() == pyatspi.ROLE_PUSH_BUTTON))
    alert = wait_for(lambda: next((w for w in children(app) if w.getRole() == pyatspi.ROLE_ALERT and showing(w)),
                                  None), 10)
    if not check(alert is not None, "a letter in an entry brings up an alert"):
        return
    said = [alert.name, alert.description] + [a.name for a in descendants(alert)]
    check(alert.name == "ERROR Code B2FFF0" and "Enter Only Numbers" in said,
          "the alert is titled \"ERROR Code B2FFF0\" and says \"Enter Only Numbers\"", said)
    buttons = [a for a in descendants(alert) if a.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    check([b.name for b in buttons] == ["OK"], "the alert has one button, OK", [b.name for b in buttons])
    if buttons:
        press(buttons[0])
        # The box is gone with its window: the application no longer has an alert on show.
        gone = wait_for(lambda: not any(w.getRole() == pyatspi.ROLE_ALERT and showing(w) for w in children(app)), 5)
        check(gone, "OK closes the alert")


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    pyatspi.Registry.registerEventListener(heard_name_change, "object:property-change:accessible-name")
    # Keep what was read, as a screen reader running its own event loop does.
    pyatspi.Registry.getDesktop(0).set_cache_mask(Atspi.Cache.ALL)
    program = subprocess.Popen([sys.argv[1]])
    try:
        app = wait_for(lambda: application(program.pid), 10)
        if not check(app is not None, "the program is on the accessibility bus"):
            return 1
        check_splash(app)
        found = check_measurement_window(app)
        if found:
            check_results(app, *found)
            check_alert(app, *found)
        check(program.poll() is None, "the program is still running")
    finally:
        stop(program)
    return verdict()


if __name__ == "__main__":
    sys.exit(main())
