// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#include "ui/startup/session_end.h"

namespace sonavista::ui {

namespace {

// Windows asks each top-level window (WM_QUERYENDSESSION, then WM_ENDSESSION); Qt's windows
// platform answers for the program, emits aboutToQuit and quits. Windows ends the process as
// soon as that answer is given, so this watch has nothing to add: the clip on disk is always
// whole (it only ever takes its name complete).
class QtAnswersForThePlatform final : public SessionEndWatch {};

}  // namespace

std::unique_ptr<SessionEndWatch> MakeSessionEndWatch() { return std::make_unique<QtAnswersForThePlatform>(); }

}  // namespace sonavista::ui
