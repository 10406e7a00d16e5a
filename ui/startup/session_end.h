// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#pragma once

#include <QObject>

#include <memory>

namespace sonavista::ui {

// What the program asks of the system about the end of the desktop session (log-out,
// shut-down): to hear of it in time to end the ordinary way. Each system has its own
// (session_end_posix.cpp, session_end_windows.cpp); the program keeps nothing that would
// need saving on the way out.
class SessionEndWatch : public QObject {
    Q_OBJECT

signals:
    // The session is ending: the program should quit now.
    void sessionEnding();
};

// This system's, watching for as long as it lives.
std::unique_ptr<SessionEndWatch> MakeSessionEndWatch();

}  // namespace sonavista::ui
