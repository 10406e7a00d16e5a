// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

// The print dialog itself: the only code of the program that needs Qt's print support.

#include "ui/sheet/print_dialog.h"

#include <QCoreApplication>
#include <QPageSize>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>

namespace sonavista::ui {

PrintChoice AskHowToPrint(QWidget* window, const QString& title, const QPageSize& filePageSize)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(QCoreApplication::translate("ResultsSheet", "Speaker placement"));
    // A real printer brings its own paper; printing to a file takes the one asked for.
    if (printer->outputFormat() == QPrinter::PdfFormat)
        printer->setPageSize(filePageSize);
    // On the heap: a dialog the window owns goes with the window, should that close first.
    QPointer<QPrintDialog> dialog = new QPrintDialog(printer.get(), window);
    dialog->setObjectName(QStringLiteral("PrintResultsDialog"));
    dialog->setWindowTitle(title);
    dialog->setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    const int answer = dialog->exec();
    if (dialog.isNull())
        return {};
    delete dialog;
    if (answer != QDialog::Accepted)
        return {};
    PrintChoice choice;
    choice.accepted = true;
    if (printer->outputFormat() == QPrinter::PdfFormat) {
        choice.file = printer->outputFileName();
        choice.layout = printer->pageLayout();
    }
    if (choice.file.isEmpty())
        choice.printer = std::move(printer);
    return choice;
}

}  // namespace sonavista::ui

#ifdef SONAVISTA_PRINT_MODULE
// The module's one entry, looked up by name when it is loaded.
extern "C" Q_DECL_EXPORT sonavista::ui::AskHowToPrintFunction sonavista_print_dialog()
{
    return &sonavista::ui::AskHowToPrint;
}
#endif
