// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#pragma once

// What the Windows clip home asks of the file system, so that tests can show it a reparse
// point where the system they run on cannot make one (Wine makes no links or junctions).

#include <QString>

#include <functional>

namespace sonavista::ui::windows_files {

// Gives the attributes the program acts on for the file or folder at `path`, from the
// attributes its open handle reported. By default they are passed on unchanged.
using AttributeFilter = std::function<unsigned long(const QString& path, unsigned long attributes)>;
void SetAttributeFilter(AttributeFilter filter);

}  // namespace sonavista::ui::windows_files
