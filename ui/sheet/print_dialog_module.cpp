// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

// Loads the print dialog's module, which lies beside the program in the build tree and in
// the program's own library folder once installed: only the program's own folders are
// looked in, never a place the environment or the user names.

#include "ui/sheet/print_dialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

namespace sonavista::ui {

namespace {

QString& extraFolder()
{
    static QString folder;
    return folder;
}

QStringList ModuleCandidates()
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    QStringList candidates{
        programFolder.filePath(QStringLiteral(SONAVISTA_PRINT_MODULE_FROM_PROGRAM)),
        programFolder.filePath(QStringLiteral(SONAVISTA_PRINT_MODULE_NAME)),
    };
    if (!extraFolder().isEmpty())
        candidates << QDir(extraFolder()).filePath(QStringLiteral(SONAVISTA_PRINT_MODULE_NAME));
    return candidates;
}

}  // namespace

void AlsoLookForPrintModuleIn(const QString& folder) { extraFolder() = folder; }

PrintDialogOffer LoadPrintDialog()
{
    // Loaded once and kept: the printer it hands out lives on code in the module.
    static const PrintDialogOffer offer = [] {
        QStringList reasons;
        for (const QString& path : ModuleCandidates()) {
            if (!QFileInfo::exists(path))
                continue;
            QLibrary module(path);
            using Entry = AskHowToPrintFunction (*)();
            if (const auto entry = reinterpret_cast<Entry>(module.resolve("sonavista_print_dialog")))
                return PrintDialogOffer{entry(), {}};
            reasons << module.errorString();
        }
        if (reasons.isEmpty())
            reasons << QCoreApplication::translate("sonavista::ui::ResultsSheetMenu", "The print module %1 is missing.")
                           .arg(QStringLiteral(SONAVISTA_PRINT_MODULE_NAME));
        return PrintDialogOffer{nullptr, reasons.join(u'\n')};
    }();
    return offer;
}

}  // namespace sonavista::ui
