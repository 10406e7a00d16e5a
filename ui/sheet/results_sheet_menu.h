// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#pragma once

#include "ui/sheet/results_sheet.h"

#include <QObject>

#include <functional>

class QAction;
class QKeySequence;
class QMenu;
class QPoint;
class QWidget;

namespace sonavista::ui {

// The results window's way of taking the results along: a context menu with Copy Results,
// Save Results as PDF... and Print Results..., each also a shortcut while the window is
// active. Opens with the right mouse button anywhere on the window, and with the Menu key or
// Shift+F10 from the keyboard. Every command takes the sheet as the window shows it then.
class ResultsSheetMenu : public QObject {
    Q_OBJECT

public:
    using SheetSource = std::function<ResultsSheet()>;

    // Installs itself on `window`, which owns it; adds nothing the window shows.
    ResultsSheetMenu(QWidget* window, SheetSource currentSheet);

    // A command of the window's own at the end of the menu, with its shortcut while the
    // window is active.
    QAction* addCommand(const char* name, const QString& text, const QKeySequence& shortcut);

    // Where the save dialog starts: the user's documents folder.
    static QString suggestedPdfPath();

private:
    void openAt(const QPoint& windowPos);
    void openFromKeyboard();
    void copyResults();
    void saveResults();
    void printResults();

    QWidget* window_;
    SheetSource currentSheet_;
    QMenu* menu_;
};

}  // namespace sonavista::ui
