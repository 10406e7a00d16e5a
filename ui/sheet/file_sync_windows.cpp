// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#include "ui/sheet/file_sync.h"

#include <QFileDevice>

#include <io.h>
#include <windows.h>

namespace sonavista::ui {

namespace {

// The system's own words for `error`, as one line.
QString SystemText(DWORD error)
{
    wchar_t* text = nullptr;
    const DWORD length = ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                              FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_MAX_WIDTH_MASK,
                                          nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    QString words = length > 0 ? QString::fromWCharArray(text, static_cast<qsizetype>(length)).trimmed() : QString();
    ::LocalFree(text);
    return words.isEmpty() ? QStringLiteral("system error %1").arg(error) : words;
}

// The C runtime's _commit would say EBADF for every failure and keep the system's reason to
// itself, so the file's own handle is flushed here.
class FileBuffersFlush final : public DiskFlush {
public:
    Result flush(QFileDevice& file, QString* reason) override
    {
        const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(file.handle()));
        if (handle == INVALID_HANDLE_VALUE) {
            *reason = SystemText(ERROR_INVALID_HANDLE);
            return Result::Failed;
        }
        if (::FlushFileBuffers(handle))
            return Result::Flushed;
        const DWORD error = ::GetLastError();
        // A console answers ERROR_INVALID_HANDLE, a device without buffers ERROR_INVALID_FUNCTION
        // and, under Wine, a Unix pipe or device ERROR_INVALID_PARAMETER. The same codes for a
        // file on a disk would be a real failure, so the kind of handle decides too.
        const bool refusedAsNoFile =
            error == ERROR_INVALID_HANDLE || error == ERROR_INVALID_FUNCTION || error == ERROR_INVALID_PARAMETER;
        if (refusedAsNoFile && ::GetFileType(handle) != FILE_TYPE_DISK)
            return Result::NotFlushable;
        *reason = SystemText(error);
        return Result::Failed;
    }
};

}  // namespace

std::unique_ptr<DiskFlush> MakeDiskFlush() { return std::make_unique<FileBuffersFlush>(); }

}  // namespace sonavista::ui
