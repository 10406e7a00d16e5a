// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#pragma once

namespace sonavista::ui {

// A screen reader meets the room plan as a canvas with one child per thing drawn on it (the
// seat and each speaker), named, placed where it is drawn, and described by where it stands
// and the result that puts it there. Installed once; harmless to call again.
void InstallRoomPlanAccessibility();

}  // namespace sonavista::ui
