# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Sonavista developers

# The installer's own texts in each language it speaks (NSIS.template.in).

LangString ProgramShortcutName ${LANG_ENGLISH} "Sonavista"
LangString ProgramShortcutName ${LANG_GERMAN} "Sonavista"
LangString ProgramShortcutName ${LANG_FRENCH} "Sonavista"
LangString ProgramShortcutName ${LANG_SPANISH} "Sonavista"

LangString ProgramShortcutDescription ${LANG_ENGLISH} "Place the speakers of a Quad or 5.1 surround set in a room"
LangString ProgramShortcutDescription ${LANG_GERMAN} "Die Lautsprecher eines Quad- oder 5.1-Surround-Systems im Raum aufstellen"
LangString ProgramShortcutDescription ${LANG_FRENCH} "Placer les enceintes d'un ensemble surround Quad ou 5.1 dans une pièce"
LangString ProgramShortcutDescription ${LANG_SPANISH} "Coloque los altavoces de un equipo envolvente Quad o 5.1 en una sala"

LangString UninstallShortcutName ${LANG_ENGLISH} "Uninstall"
LangString UninstallShortcutName ${LANG_GERMAN} "Sonavista deinstallieren"
LangString UninstallShortcutName ${LANG_FRENCH} "Désinstaller Sonavista"
LangString UninstallShortcutName ${LANG_SPANISH} "Desinstalar Sonavista"

LangString AlreadyInstalled ${LANG_ENGLISH} "$(^Name) is already installed.$\n$\nDo you want to uninstall the old version before installing the new one?"
LangString AlreadyInstalled ${LANG_GERMAN} "$(^Name) ist bereits installiert.$\n$\nMöchten Sie die alte Version deinstallieren, bevor die neue installiert wird?"
LangString AlreadyInstalled ${LANG_FRENCH} "$(^Name) est déjà installé.$\n$\nVoulez-vous désinstaller l'ancienne version avant d'installer la nouvelle ?"
LangString AlreadyInstalled ${LANG_SPANISH} "$(^Name) ya está instalado.$\n$\n¿Desea desinstalar la versión anterior antes de instalar la nueva?"

LangString UninstallFailed ${LANG_ENGLISH} "Uninstall failed."
LangString UninstallFailed ${LANG_GERMAN} "Die Deinstallation ist fehlgeschlagen."
LangString UninstallFailed ${LANG_FRENCH} "La désinstallation a échoué."
LangString UninstallFailed ${LANG_SPANISH} "No se pudo desinstalar."
