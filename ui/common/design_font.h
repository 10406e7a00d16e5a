// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#pragma once

#include <QFont>

namespace sonavista::ui {

// The windows are drawn in Tahoma bold. Where the system has no Tahoma, the program
// registers the Tahoma-metric face it carries, so captions wrap where they were designed to.
void RegisterDesignFont();

// Tahoma bold at a size in points as the design gives it (12, 8.25, 27.75); the size
// becomes logical pixels at 96 dots per inch, so it does not vary with the screen's DPI.
QFont DesignFont(double points);

}  // namespace sonavista::ui
