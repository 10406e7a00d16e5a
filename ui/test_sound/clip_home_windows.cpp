// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

// The clip's home on Windows: a "Sonavista" folder in the user's local application data,
// never reached through a reparse point (a symbolic link or a junction) at a step the
// program makes. The folder is held open while the clip is checked or written, so it cannot
// be swapped for a link in between; the clip is written beside its name and renamed over it,
// which replaces a link in its place rather than writing through it.

#include "ui/test_sound/clip_home.h"
#include "ui/test_sound/clip_home_windows.h"

#include <QDir>
#include <QRandomGenerator>

#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>

#include <array>
#include <cstring>
#include <utility>

namespace sonavista::ui {

namespace windows_files {

namespace {
AttributeFilter& Filter()
{
    static AttributeFilter filter;
    return filter;
}
}  // namespace

void SetAttributeFilter(AttributeFilter filter) { Filter() = std::move(filter); }

}  // namespace windows_files

namespace {

constexpr DWORD kCompareChunkBytes = 64 * 1024;
constexpr int kTemporaryNameAttempts = 8;

// A handle that closes itself.
class OwnedHandle {
public:
    OwnedHandle() = default;
    explicit OwnedHandle(HANDLE handle) : handle_(handle) {}
    ~OwnedHandle()
    {
        if (isValid())
            ::CloseHandle(handle_);
    }
    OwnedHandle(const OwnedHandle&) = delete;
    OwnedHandle& operator=(const OwnedHandle&) = delete;
    OwnedHandle(OwnedHandle&& other) noexcept : handle_(std::exchange(other.handle_, INVALID_HANDLE_VALUE)) {}
    OwnedHandle& operator=(OwnedHandle&& other) noexcept
    {
        std::swap(handle_, other.handle_);
        return *this;
    }

    HANDLE get() const { return handle_; }
    bool isValid() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }

    // Closes now, and says what the system said: 0, or its error code.
    DWORD close()
    {
        const DWORD result = ::CloseHandle(std::exchange(handle_, INVALID_HANDLE_VALUE)) ? 0 : ::GetLastError();
        return result;
    }

private:
    HANDLE handle_ = INVALID_HANDLE_VALUE;
};

QString ErrorText(DWORD error) { return qt_error_string(static_cast<int>(error)); }

std::wstring Wide(const QString& path) { return QDir::toNativeSeparators(path).toStdWString(); }

// Opens the file or folder itself, never what a reparse point there leads to.
OwnedHandle OpenNoFollow(const QString& path, DWORD access, DWORD share)
{
    return OwnedHandle(::CreateFileW(Wide(path).c_str(), access, share, nullptr, OPEN_EXISTING,
                                     FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
}

bool Describe(HANDLE handle, const QString& path, BY_HANDLE_FILE_INFORMATION* info)
{
    if (!::GetFileInformationByHandle(handle, info))
        return false;
    if (windows_files::Filter())
        info->dwFileAttributes = windows_files::Filter()(path, info->dwFileAttributes);
    return true;
}

std::int64_t Join(DWORD high, DWORD low) { return static_cast<std::int64_t>((std::uint64_t{high} << 32) | low); }

ClipHome::Identity IdentityOf(const BY_HANDLE_FILE_INFORMATION& info)
{
    ClipHome::Identity identity;
    identity.device = info.dwVolumeSerialNumber;
    identity.file = static_cast<std::uint64_t>(Join(info.nFileIndexHigh, info.nFileIndexLow));
    identity.size = Join(info.nFileSizeHigh, info.nFileSizeLow);
    identity.modifiedNs = Join(info.ftLastWriteTime.dwHighDateTime, info.ftLastWriteTime.dwLowDateTime);
    // Windows keeps no status-change time here; a new file under the name has a new index.
    identity.changedNs = Join(info.ftCreationTime.dwHighDateTime, info.ftCreationTime.dwLowDateTime);
    return identity;
}

// Opens the program's folder, making it when it is new. A reparse point there is refused:
// where it leads is not the program's to write in.
OwnedHandle OpenOwnFolder(const QString& folder, QString* whyNot)
{
    if (!::CreateDirectoryW(Wide(folder).c_str(), nullptr) && ::GetLastError() != ERROR_ALREADY_EXISTS) {
        *whyNot = QStringLiteral("%1 could not be made (%2).").arg(QDir::toNativeSeparators(folder), ErrorText(::GetLastError()));
        return {};
    }
    // No FILE_SHARE_DELETE: while it is open the folder can be neither renamed nor replaced.
    OwnedHandle handle = OpenNoFollow(folder, FILE_LIST_DIRECTORY, FILE_SHARE_READ | FILE_SHARE_WRITE);
    BY_HANDLE_FILE_INFORMATION info{};
    if (!handle.isValid() || !Describe(handle.get(), folder, &info)) {
        *whyNot = QStringLiteral("%1 could not be opened (%2).").arg(QDir::toNativeSeparators(folder), ErrorText(::GetLastError()));
        return {};
    }
    if ((info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        *whyNot = QStringLiteral("%1 is a link to another place.").arg(QDir::toNativeSeparators(folder));
        return {};
    }
    if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        *whyNot = QStringLiteral("%1 is not a folder.").arg(QDir::toNativeSeparators(folder));
        return {};
    }
    return handle;
}

// True when `path` is a regular file, not a reparse point, whose bytes are the clip's; `info`
// then describes it.
bool HoldsIntactCopy(const QString& path, const QByteArray& clip, BY_HANDLE_FILE_INFORMATION* info)
{
    OwnedHandle file = OpenNoFollow(path, GENERIC_READ, FILE_SHARE_READ);
    if (!file.isValid() || !Describe(file.get(), path, info))
        return false;
    if ((info->dwFileAttributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY)) != 0 ||
        Join(info->nFileSizeHigh, info->nFileSizeLow) != clip.size())
        return false;
    std::array<char, kCompareChunkBytes> chunk;
    qsizetype offset = 0;
    while (offset < clip.size()) {
        DWORD got = 0;
        if (!::ReadFile(file.get(), chunk.data(), kCompareChunkBytes, &got, nullptr) || got == 0 ||
            got > clip.size() - offset || std::memcmp(chunk.data(), clip.constData() + offset, got) != 0)
            return false;
        offset += got;
    }
    return true;
}

DWORD WriteAll(HANDLE file, const QByteArray& bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        DWORD now = 0;
        const auto wanted = static_cast<DWORD>(std::min<qsizetype>(bytes.size() - written, 1 << 20));
        if (!::WriteFile(file, bytes.constData() + written, wanted, &now, nullptr))
            return ::GetLastError();
        if (now == 0)
            return ERROR_DISK_FULL;
        written += now;
    }
    return ::FlushFileBuffers(file) ? 0 : ::GetLastError();
}

// A program that died while it wrote the clip left its half copy behind, megabytes that
// nothing else would ever remove. Only regular files that bear the name of such a copy go;
// a link or a folder of that name is not the program's, and where a link leads is never
// touched (DeleteFileW removes a link itself).
void RemoveHalfCopies(const QString& folder, const QString& fileName)
{
    const std::string name = fileName.toStdString();
    const QString pattern = folder + QStringLiteral("/.") + fileName + QStringLiteral(".*");
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW(Wide(pattern).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        const QString entry = QString::fromWCharArray(found.cFileName);
        if ((found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0 ||
            !IsClipTemporaryName(entry.toStdString(), name))
            continue;
        ::DeleteFileW(Wide(folder + QLatin1Char('/') + entry).c_str());
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
}

bool WriteAtomically(const QString& folder, const QString& fileName, const QByteArray& clip, QString* whyNot)
{
    RemoveHalfCopies(folder, fileName);
    QString temporary;
    OwnedHandle file;
    DWORD error = 0;
    for (int attempt = 0; attempt < kTemporaryNameAttempts && !file.isValid(); ++attempt) {
        temporary = folder + QLatin1Char('/') +
                    QString::fromStdString(ClipTemporaryName(fileName.toStdString(), QRandomGenerator::system()->generate64()));
        file = OwnedHandle(::CreateFileW(Wide(temporary).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                         FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
        error = file.isValid() ? 0 : ::GetLastError();
        if (error != 0 && error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS)
            break;
    }
    if (!file.isValid()) {
        *whyNot = QStringLiteral("No copy could be written in %1 (%2).").arg(QDir::toNativeSeparators(folder), ErrorText(error));
        return false;
    }
    error = WriteAll(file.get(), clip);
    const DWORD closeError = file.close();
    if (error == 0)
        error = closeError;
    const QString path = folder + QLatin1Char('/') + fileName;
    // The rename replaces whatever has the name, a link included, and never writes through it.
    if (error == 0 &&
        !::MoveFileExW(Wide(temporary).c_str(), Wide(path).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        error = ::GetLastError();
    if (error != 0) {
        ::DeleteFileW(Wide(temporary).c_str());
        *whyNot = QStringLiteral("%1 could not be written (%2).").arg(QDir::toNativeSeparators(path), ErrorText(error));
        return false;
    }
    return true;
}

}  // namespace

const QString ClipHome::kFolderName = QStringLiteral("Sonavista");

QStringList ClipHome::candidateFolders()
{
    PWSTR localAppData = nullptr;
    QString folder;
    if (SUCCEEDED(::SHGetKnownFolderPath(FOLDERID_LocalAppData, KF_FLAG_DEFAULT, nullptr, &localAppData)))
        folder = QDir::fromNativeSeparators(QString::fromWCharArray(localAppData));
    ::CoTaskMemFree(localAppData);
    return {folder};
}

QString ClipHome::place(const QByteArray& clip, const QString& fileName, QString* whyNot)
{
    const QString base = candidateFolders().constFirst();
    if (base.isEmpty()) {
        *whyNot = QStringLiteral("Windows names no local application data folder.");
        return {};
    }
    return placeIn(base, false, clip, fileName, whyNot);
}

QString ClipHome::placeIn(const QString& base, bool, const QByteArray& clip, const QString& fileName, QString* whyNot)
{
    const QString folder = base + QLatin1Char('/') + kFolderName;
    const OwnedHandle folderHandle = OpenOwnFolder(folder, whyNot);
    if (!folderHandle.isValid())
        return {};
    const QString path = folder + QLatin1Char('/') + fileName;
    BY_HANDLE_FILE_INFORMATION info{};
    const auto describe = [&] {
        const OwnedHandle file = OpenNoFollow(path, FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
        return file.isValid() && Describe(file.get(), path, &info);
    };
    const bool unchanged = describe() && verified_ && verifiedPath_ == path && IdentityOf(info) == *verified_;
    if (!unchanged && !HoldsIntactCopy(path, clip, &info)) {
        if (!WriteAtomically(folder, fileName, clip, whyNot))
            return {};
        if (!describe()) {
            *whyNot = QStringLiteral("%1 went as soon as it was written (%2).")
                          .arg(QDir::toNativeSeparators(path), ErrorText(::GetLastError()));
            return {};
        }
    }
    verified_ = IdentityOf(info);
    verifiedPath_ = path;
    folderPath_ = folder;
    return path;
}

}  // namespace sonavista::ui
