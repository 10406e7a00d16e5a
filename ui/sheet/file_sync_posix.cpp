// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#include "ui/sheet/file_sync.h"

#include <QFileDevice>

#include <cerrno>
#include <unistd.h>

namespace sonavista::ui {

namespace {

class FsyncFlush final : public DiskFlush {
public:
    Result flush(QFileDevice& file, QString* reason) override
    {
        int result = 0;
        do {
            result = ::fsync(file.handle());
        } while (result != 0 && errno == EINTR);
        if (result == 0)
            return Result::Flushed;
        // EINVAL and EROFS: a file that cannot be synced, which holds nothing to lose.
        if (errno == EINVAL || errno == EROFS)
            return Result::NotFlushable;
        *reason = qt_error_string(errno);
        return Result::Failed;
    }
};

}  // namespace

std::unique_ptr<DiskFlush> MakeDiskFlush() { return std::make_unique<FsyncFlush>(); }

}  // namespace sonavista::ui
