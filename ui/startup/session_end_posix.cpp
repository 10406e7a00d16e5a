// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#include "ui/startup/session_end.h"

#include "ui/startup/termination_signals.h"

#include <QCoreApplication>

namespace sonavista::ui {

// Log-out sends SIGTERM (or SIGHUP, with the terminal); they quit like closing the windows.
std::unique_ptr<QObject> QuitWhenSessionEnds(QCoreApplication& app)
{
    auto termination = std::make_unique<TerminationSignals>();
    QObject::connect(termination.get(), &TerminationSignals::terminationRequested, &app, &QCoreApplication::quit);
    return termination;
}

}  // namespace sonavista::ui
