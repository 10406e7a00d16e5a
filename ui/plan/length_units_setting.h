// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#pragma once

#include "model/length_text.h"

#include <QSettings>

namespace sonavista::ui {

// The units the system's measurement setting asks for: metres where it is metric, feet and
// inches where it is the United States' or no setting at all (the C and POSIX locales).
LengthUnits SystemLengthUnits();

// The units the user last chose for the room plan, else the system's.
LengthUnits PlanLengthUnits();
void RememberPlanLengthUnits(LengthUnits units);

// Where the room plan's settings are kept for the next start.
QSettings PlanSettings();

}  // namespace sonavista::ui
