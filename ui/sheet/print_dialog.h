// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#pragma once

#include <QPageLayout>
#include <QString>

#include <memory>

class QPagedPaintDevice;
class QPageSize;
class QWidget;

namespace sonavista::ui {

// What the user chose in the print dialog.
struct PrintChoice {
    bool accepted = false;
    // Printing to a file: its name and the page the dialog set up.
    QString file;
    QPageLayout layout;
    // Printing on a printer: the device to paint the sheet on; the job ends when it goes.
    std::unique_ptr<QPagedPaintDevice> printer;
};

// Shows the desktop's print dialog over `window`, printing to a file on `filePageSize`
// unless the user picks another page. Modal; `window` may be gone when it returns.
using AskHowToPrintFunction = PrintChoice (*)(QWidget* window, const QString& title, const QPageSize& filePageSize);

// The print dialog, or why it cannot be had. Printing drags in the print support, the
// printer plugins and CUPS; where libraries load at run time it lives in a module of its own,
// loaded at the first Print, so that no start pays for it.
struct PrintDialogOffer {
    AskHowToPrintFunction askHowToPrint = nullptr;
    QString whyNot;
};
PrintDialogOffer LoadPrintDialog();

// One more folder the module may lie in, for the tests, which run from folders of their own
// in the build tree. Where there is no module this does nothing.
void AlsoLookForPrintModuleIn(const QString& folder);

}  // namespace sonavista::ui
