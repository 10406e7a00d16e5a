// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

// A program linked whole (as on Windows, with Qt inside the program) has the dialog at hand.

#include "ui/sheet/print_dialog.h"

namespace sonavista::ui {

PrintChoice AskHowToPrint(QWidget* window, const QString& title, const QPageSize& filePageSize);

PrintDialogOffer LoadPrintDialog() { return {&AskHowToPrint, {}}; }

void AlsoLookForPrintModuleIn(const QString&) {}

}  // namespace sonavista::ui
