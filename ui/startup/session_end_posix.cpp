// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#include "ui/startup/session_end.h"

#include "ui/startup/termination_signals.h"

namespace sonavista::ui {

namespace {

// Log-out sends SIGTERM (or SIGHUP, with the terminal).
class TerminationSignalWatch final : public SessionEndWatch {
public:
    TerminationSignalWatch()
    {
        connect(&signals_, &TerminationSignals::terminationRequested, this, &SessionEndWatch::sessionEnding);
    }

private:
    TerminationSignals signals_;
};

}  // namespace

std::unique_ptr<SessionEndWatch> MakeSessionEndWatch() { return std::make_unique<TerminationSignalWatch>(); }

}  // namespace sonavista::ui
