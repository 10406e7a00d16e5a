// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#include "ui/sheet/file_sync.h"

namespace sonavista::ui {

// Reduces a disk flush to a failure reason or nothing, making the system's own flush when the
// caller passes none.
std::optional<QString> SyncToDisk(QFileDevice& file, DiskFlush& flush)
{
    QString reason;
    if (flush.flush(file, &reason) == DiskFlush::Result::Failed)
        return reason;
    // Flushed and NotFlushable both end here, so writing to a pipe is no failure.
    return std::nullopt;
}

std::optional<QString> SyncToDisk(QFileDevice& file)
{
    const std::unique_ptr<DiskFlush> flush = MakeDiskFlush();
    return SyncToDisk(file, *flush);
}

}  // namespace sonavista::ui
