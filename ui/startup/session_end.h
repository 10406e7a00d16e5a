// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#pragma once

#include <QObject>

#include <memory>

class QCoreApplication;

namespace sonavista::ui {

// Makes the end of the desktop session (log-out, shut-down) end the program the ordinary
// way, through `app`'s quit, for as long as the returned object lives. Each platform has its
// own way of asking; the program keeps nothing that would need saving on the way out.
std::unique_ptr<QObject> QuitWhenSessionEnds(QCoreApplication& app);

}  // namespace sonavista::ui
