// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#include "ui/sheet/file_sync.h"

#include <QFileDevice>

#include <cerrno>
#include <cstring>
#include <io.h>

namespace sonavista::ui {

std::optional<QString> SyncToDisk(QFileDevice& file)
{
    // FlushFileBuffers underneath; a handle that cannot be flushed (a console, a pipe) says EBADF.
    if (::_commit(file.handle()) == 0 || errno == EBADF)
        return std::nullopt;
    return QString::fromLocal8Bit(std::strerror(errno));
}

}  // namespace sonavista::ui
