// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#pragma once

#include <QString>

#include <optional>

class QFileDevice;

namespace sonavista::ui {

// Waits until what was written to `file` is on the disk. Network and some local file systems
// find a full disk or a failed device only then, where closing the file would hide it. Gives
// the system's reason when the data did not get there; nothing where the file cannot be synced
// at all (a pipe, a device).
std::optional<QString> SyncToDisk(QFileDevice& file);

}  // namespace sonavista::ui
