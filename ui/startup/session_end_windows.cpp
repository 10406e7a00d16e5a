// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#include "ui/startup/session_end.h"

#include <QCoreApplication>

namespace sonavista::ui {

// Windows asks each top-level window (WM_QUERYENDSESSION, then WM_ENDSESSION); Qt's windows
// platform answers for the program, emits aboutToQuit and quits. Windows ends the process as
// soon as that answer is given, so there is nothing to add here: the clip on disk is always
// whole (it only ever takes its name complete) and the program keeps no settings.
std::unique_ptr<QObject> QuitWhenSessionEnds(QCoreApplication&)
{
    return nullptr;
}

}  // namespace sonavista::ui
