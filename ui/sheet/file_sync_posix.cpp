// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#include "ui/sheet/file_sync.h"

#include <QFileDevice>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace sonavista::ui {

std::optional<QString> SyncToDisk(QFileDevice& file)
{
    int result = 0;
    do {
        result = ::fsync(file.handle());
    } while (result != 0 && errno == EINTR);
    // EINVAL and EROFS: a file that cannot be synced, which holds nothing to lose.
    if (result == 0 || errno == EINVAL || errno == EROFS)
        return std::nullopt;
    return QString::fromLocal8Bit(std::strerror(errno));
}

}  // namespace sonavista::ui
