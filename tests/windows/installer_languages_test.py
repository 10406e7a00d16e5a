#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Sonavista developers

"""The Windows installer in the user's display language, under Wine in a private Xvfb.

Wine takes the Windows user's display language from the Unix locale. For each locale of the
table the installer, started as a user starts it, opens its first page under the caption of
the language expected (NSIS's own text for it) and asks nothing first; installed silently,
its Start-menu entries carry that language's names and description (installer_texts.nsh);
uninstalled by a user whose language is English, it leaves none of them behind. A regional
variant of a language gives that language, and a language the installer lacks gives English.

usage: installer_languages_test.py WINE_RUNNER INSTALLER INSTALLER_TEXTS [SCREENSHOT_FOLDER]
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

# The Unix locale the user runs Wine in, and the installer's language for it.
CASES = (
    ("C.UTF-8", "English"),
    ("de_DE.UTF-8", "German"),
    ("de_AT.UTF-8", "German"),
    ("fr_FR.UTF-8", "French"),
    ("es_ES.UTF-8", "Spanish"),
    ("it_IT.UTF-8", "English"),
)
UNINSTALLING_LOCALE = "C.UTF-8"
PRODUCT_NAME = "Sonavista"
NSIS_LANGUAGE_FILES = "/usr/share/nsis/Contrib/Language files"
SCREEN = "1280x1024x24"
PAGE_WAIT_S = 60
REQUIRED_TOOLS = ("Xvfb", "xvfb-run", "xdotool", "xprop", "wineserver", "winepath", "localedef")


def run(*command, **kwargs):
    return subprocess.run(command, check=True, capture_output=True, text=True, **kwargs).stdout


def installer_texts(path):
    """{(text name, NSIS language): text} from the installer's LangString lines."""
    pattern = re.compile(r'^LangString (\w+) \$\{LANG_(\w+)\} "(.*)"$', re.M)
    return {(name, language.lower()): text for name, language, text in
            pattern.findall(open(path, encoding="utf-8").read())}


def setup_caption(language):
    """The installer window's caption in NSIS's own language file."""
    lines = open(os.path.join(NSIS_LANGUAGE_FILES, f"{language}.nlf"), encoding="utf-8-sig").read().splitlines()
    return lines[lines.index("# ^SetupCaption") + 1].replace("$(^Name)", PRODUCT_NAME)


def visible_captions():
    """The UTF-8 titles of the visible windows on the display."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "."],
                           capture_output=True, text=True).stdout.split()
    captions = []
    for window in found:
        line = subprocess.run(["xprop", "-id", window, "_NET_WM_NAME"], capture_output=True, text=True,
                              env=dict(os.environ, LC_ALL="C.UTF-8")).stdout
        match = re.match(r'_NET_WM_NAME\(UTF8_STRING\) = "(.*)"$', line.strip())
        if match:
            captions.append(match.group(1))
    return captions


def wait_for_caption(caption):
    """Whether a window of that caption shows; the captions seen."""
    deadline = time.monotonic() + PAGE_WAIT_S
    seen = []
    while time.monotonic() < deadline:
        seen = visible_captions()
        if caption in seen:
            return True, seen
        time.sleep(0.3)
    return False, seen


class Prefix:
    """A fresh Wine prefix; each start of Wine in it runs in the locale given."""

    def __init__(self, folder, wine_runner, locales):
        self.folder = folder
        self.wine_runner = wine_runner
        self.locales = locales
        self.drive_c = os.path.join(folder, "drive_c")

    def env(self, locale):
        env = {name: value for name, value in os.environ.items() if not name.startswith("LC_")}
        return dict(env, WINEPREFIX=self.folder, LANG=locale, LOCPATH=self.locales)

    def wine(self, locale, *arguments, background=False):
        # A server started in another locale would hand its own to the programs it starts.
        subprocess.run(["wineserver", "-k"], env=self.env(locale), capture_output=True)
        command = [self.wine_runner, *arguments]
        if background:
            return subprocess.Popen(command, env=self.env(locale), stdout=subprocess.DEVNULL,
                                    stderr=subprocess.DEVNULL)
        return subprocess.run(command, env=self.env(locale), capture_output=True, text=True)

    def start_menu_entries(self):
        """The program's Start-menu folders, each with the files in it."""
        entries = {}
        for root, folders, files in os.walk(self.drive_c):
            if re.search(r"/start menu/programs/", root + "/", re.I) and os.path.basename(root) == PRODUCT_NAME:
                entries[os.path.relpath(root, self.drive_c)] = sorted(files)
        return entries


def check_language(prefix, installer, texts, locale, language, screenshots):
    """What is wrong with the installer in this locale."""
    problems = []
    caption = setup_caption(language)
    page = prefix.wine(locale, installer, background=True)
    try:
        shown, seen = wait_for_caption(caption)
        if not shown:
            problems.append(f"no first page titled {caption!r} within {PAGE_WAIT_S} s; windows shown: {seen}")
        elif screenshots:
            run("import", "-window", "root", os.path.join(screenshots, f"installer-{locale.split('.')[0]}.png"))
    finally:
        page.kill()
        page.wait()

    installed = prefix.wine(locale, installer, "/S")
    if installed.returncode != 0:
        return problems + [f"the silent install ended with status {installed.returncode}"]
    entries = prefix.start_menu_entries()
    wanted = sorted(texts[(name, language.lower())] + ".lnk" for name in ("ProgramShortcutName", "UninstallShortcutName"))
    if list(entries.values()) != [wanted]:
        problems.append(f"Start-menu entries {entries}, expected one folder holding {wanted}")
    else:
        folder = os.path.join(prefix.drive_c, next(iter(entries)))
        shortcut = open(os.path.join(folder, texts[("ProgramShortcutName", language.lower())] + ".lnk"), "rb").read()
        description = texts[("ProgramShortcutDescription", language.lower())]
        if description.encode("utf-16-le") not in shortcut:
            problems.append(f"the program's shortcut lacks the description {description!r}")
    print(f"{locale}: caption {caption!r}, Start menu {entries}")

    # In place, so that Wine waits for the whole uninstall.
    install_folder = r"C:\Program Files\Sonavista"
    uninstalled = prefix.wine(UNINSTALLING_LOCALE, install_folder + r"\Uninstall.exe", "/S", "_?=" + install_folder)
    if uninstalled.returncode != 0:
        problems.append(f"the uninstall ended with status {uninstalled.returncode}")
    left = prefix.start_menu_entries()
    if left:
        problems.append(f"uninstalled in {UNINSTALLING_LOCALE}, the Start menu still holds {left}")
    return problems


def inside_display(wine_runner, installer, texts_path, screenshots):
    texts = installer_texts(texts_path)
    with tempfile.TemporaryDirectory() as work:
        locales = os.path.join(work, "locales")
        os.mkdir(locales)
        for locale, _ in CASES:
            if locale != "C.UTF-8":
                name, charset = locale.split(".")
                run("localedef", "-i", name, "-f", charset, os.path.join(locales, locale))
        prefix = Prefix(os.path.join(work, "prefix"), wine_runner, locales)
        windows_installer = run("winepath", "-w", installer, env=prefix.env("C.UTF-8")).strip()
        failures = []
        try:
            for locale, language in CASES:
                for problem in check_language(prefix, windows_installer, texts, locale, language, screenshots):
                    print(f"FAIL {locale}: {problem}")
                    failures.append(locale)
        finally:
            subprocess.run(["wineserver", "-k"], env=prefix.env("C.UTF-8"), capture_output=True)
    if failures:
        sys.exit(f"failed in {', '.join(sorted(set(failures)))}")
    print(f"the installer spoke each of {len(CASES)} locales' languages and left no Start-menu entry behind")


def main():
    if len(sys.argv) >= 2 and sys.argv[1] == "--inside-display":
        inside_display(*sys.argv[2:5], sys.argv[5] if len(sys.argv) > 5 else "")
        return
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    missing = [tool for tool in REQUIRED_TOOLS if shutil.which(tool) is None]
    if not os.path.isdir(NSIS_LANGUAGE_FILES):
        missing.append(f"NSIS's language files in {NSIS_LANGUAGE_FILES}")
    if missing:
        print(f"skipped: {', '.join(missing)} missing")
        sys.exit(77)
    wine_runner, installer, texts = (os.path.abspath(path) for path in sys.argv[1:4])
    if not os.path.isfile(installer):
        sys.exit(f"no installer at {installer}: packaging.windows_installer makes it")
    screenshots = os.path.abspath(sys.argv[4]) if len(sys.argv) > 4 else ""
    if screenshots:
        os.makedirs(screenshots, exist_ok=True)
    env = {name: value for name, value in os.environ.items() if name != "WAYLAND_DISPLAY"}
    display = subprocess.run(["xvfb-run", "-a", "-s", f"-screen 0 {SCREEN}", sys.executable, __file__,
                              "--inside-display", wine_runner, installer, texts, screenshots], env=env)
    sys.exit(display.returncode)


if __name__ == "__main__":
    main()
