// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#include "ui/test_sound/clip_home.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <array>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

namespace sonavista::ui {

namespace {

constexpr mode_t kOwnerOnlyFolderMode = 0700;
constexpr mode_t kOwnerOnlyFileMode = 0600;
constexpr mode_t kAnyoneElseMayWrite = S_IWGRP | S_IWOTH;
constexpr mode_t kAnyoneElse = S_IRWXG | S_IRWXO;
constexpr std::size_t kCompareChunkBytes = 64 * 1024;
constexpr int kTemporaryNameAttempts = 8;

// A file descriptor that closes itself.
class OwnedFd {
public:
    OwnedFd() = default;
    explicit OwnedFd(int fd) : fd_(fd) {}
    ~OwnedFd()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    OwnedFd(const OwnedFd&) = delete;
    OwnedFd& operator=(const OwnedFd&) = delete;
    OwnedFd(OwnedFd&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    OwnedFd& operator=(OwnedFd&& other) noexcept
    {
        std::swap(fd_, other.fd_);
        return *this;
    }

    int get() const { return fd_; }
    bool isValid() const { return fd_ >= 0; }

    // Closes now, and says what the system said: 0, or its error number.
    int close()
    {
        const int result = ::close(fd_) == 0 ? 0 : errno;
        fd_ = -1;
        return result;
    }

private:
    int fd_ = -1;
};

QString ErrnoText(int error) { return qt_error_string(error); }

std::int64_t Nanoseconds(const timespec& time) { return std::int64_t{time.tv_sec} * 1'000'000'000 + time.tv_nsec; }

ClipHome::Identity IdentityOf(const struct stat& status)
{
    return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino), status.st_size,
            Nanoseconds(status.st_mtim), Nanoseconds(status.st_ctim)};
}

// Why an open with O_NOFOLLOW | O_DIRECTORY failed, in the user's words.
QString OpenFailure(const QString& path, int error)
{
    // Linux says "not a folder" of a link to one, as O_DIRECTORY sees the link itself; the
    // user should hear that it is a link. The look is for the words only.
    struct stat status {};
    if (error == ELOOP ||
        (error == ENOTDIR && ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISLNK(status.st_mode)))
        return QStringLiteral("%1 is a symbolic link.").arg(path);
    if (error == ENOTDIR)
        return QStringLiteral("%1 is not a folder.").arg(path);
    return QStringLiteral("%1 could not be opened (%2).").arg(path, ErrnoText(error));
}

// Only a folder that this user owns and that no one else may write in can hold nothing
// planted by someone else.
bool IsTheUsersAlone(int fd, const QString& path, QString* whyNot)
{
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        *whyNot = QStringLiteral("%1 could not be looked at (%2).").arg(path, ErrnoText(errno));
        return false;
    }
    if (status.st_uid != ::geteuid()) {
        *whyNot = QStringLiteral("%1 belongs to another user (user number %2).").arg(path).arg(status.st_uid);
        return false;
    }
    if ((status.st_mode & kAnyoneElseMayWrite) != 0) {
        *whyNot = QStringLiteral("Other users may write in %1 (its mode is %2).")
                      .arg(path)
                      .arg(status.st_mode & 07777, 4, 8, QLatin1Char('0'));
        return false;
    }
    return true;
}

// Opens the runtime or cache directory that the folder goes in. A missing cache directory
// is made, as the user's programs make it; the runtime directory belongs to the system.
OwnedFd OpenBase(const QString& path, bool makeWhenMissing, QString* whyNot)
{
    const QByteArray name = QFile::encodeName(path);
    constexpr int kFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
    OwnedFd base(::open(name.constData(), kFlags));
    if (!base.isValid() && errno == ENOENT && makeWhenMissing && ::mkdir(name.constData(), kOwnerOnlyFolderMode) == 0)
        base = OwnedFd(::open(name.constData(), kFlags));
    if (!base.isValid()) {
        *whyNot = OpenFailure(path, errno);
        return {};
    }
    return IsTheUsersAlone(base.get(), path, whyNot) ? std::move(base) : OwnedFd();
}

// Opens the program's own folder inside the base, making it owner-only when it is new.
OwnedFd OpenOwnFolder(int baseFd, const QString& path, QString* whyNot)
{
    const QByteArray name = QFile::encodeName(ClipHome::kFolderName);
    if (::mkdirat(baseFd, name.constData(), kOwnerOnlyFolderMode) != 0 && errno != EEXIST) {
        *whyNot = QStringLiteral("%1 could not be made (%2).").arg(path, ErrnoText(errno));
        return {};
    }
    OwnedFd folder(::openat(baseFd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!folder.isValid()) {
        *whyNot = OpenFailure(path, errno);
        return {};
    }
    struct stat status {};
    if (::fstat(folder.get(), &status) != 0 || status.st_uid != ::geteuid()) {
        *whyNot = QStringLiteral("%1 belongs to another user.").arg(path);
        return {};
    }
    // The folder is the user's own: a looser mode, from an older version or a hand, is mended.
    if ((status.st_mode & kAnyoneElse) != 0 && ::fchmod(folder.get(), kOwnerOnlyFolderMode) != 0) {
        *whyNot = QStringLiteral("%1 could not be made private (%2).").arg(path, ErrnoText(errno));
        return {};
    }
    return folder;
}

// True when the folder holds a regular file of the user's, readable by them alone, whose
// bytes are the clip's; `status` then describes it.
bool HoldsIntactCopy(int folderFd, const char* name, const QByteArray& clip, struct stat* status)
{
    // O_NONBLOCK: a FIFO in the clip's place must not hang the click.
    OwnedFd file(::openat(folderFd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!file.isValid() || ::fstat(file.get(), status) != 0)
        return false;
    if (!S_ISREG(status->st_mode) || status->st_uid != ::geteuid() || (status->st_mode & kAnyoneElse) != 0 ||
        status->st_size != clip.size())
        return false;
    std::array<char, kCompareChunkBytes> chunk;
    qsizetype offset = 0;
    while (offset < clip.size()) {
        const ssize_t got = ::read(file.get(), chunk.data(), chunk.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0 || got > clip.size() - offset ||
            std::memcmp(chunk.data(), clip.constData() + offset, static_cast<std::size_t>(got)) != 0)
            return false;
        offset += got;
    }
    return true;
}

// Writes everything or says why not: a short write goes on until the system names its reason.
int WriteAll(int fd, const QByteArray& bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t now = ::write(fd, bytes.constData() + written, static_cast<std::size_t>(bytes.size() - written));
        if (now < 0 && errno == EINTR)
            continue;
        if (now < 0)
            return errno;
        if (now == 0)
            return ENOSPC;
        written += now;
    }
    return 0;
}

// A program that died while it wrote the clip left its half copy behind, megabytes that
// nothing else would ever remove. Only regular files of this user that bear the name of such
// a copy go: a link of that name is not the program's (it makes none) and is left, as is
// its target, and so is a folder. The folder is the user's alone, so nothing swaps an entry
// between the look and the removal. A second program writing its copy at this very moment
// would lose it; its click then says so, and the next one finds this program's copy.
void RemoveHalfCopies(int folderFd, const char* name)
{
    const int listFd = ::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listFd < 0)
        return;
    DIR* const list = ::fdopendir(listFd);
    if (list == nullptr) {
        ::close(listFd);
        return;
    }
    while (const dirent* entry = ::readdir(list)) {
        struct stat status {};
        if (IsClipTemporaryName(entry->d_name, name) &&
            ::fstatat(folderFd, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode) &&
            status.st_uid == ::geteuid())
            ::unlinkat(folderFd, entry->d_name, 0);
    }
    ::closedir(list);
}

// Writes the clip beside its final name and renames it over that name once complete, so
// that a player never sees half a clip and one still reading an older copy keeps it. The
// rename replaces a symbolic link in the clip's place and never follows it.
bool WriteAtomically(int folderFd, const QString& folder, const char* name, const QByteArray& clip, QString* whyNot)
{
    RemoveHalfCopies(folderFd, name);
    QByteArray temporary;
    OwnedFd file;
    for (int attempt = 0; attempt < kTemporaryNameAttempts && !file.isValid(); ++attempt) {
        temporary = QByteArray::fromStdString(ClipTemporaryName(name, QRandomGenerator::system()->generate64()));
        file = OwnedFd(::openat(folderFd, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                                kOwnerOnlyFileMode));
        if (!file.isValid() && errno != EEXIST)
            break;
    }
    if (!file.isValid()) {
        *whyNot = QStringLiteral("No copy could be written in %1 (%2).").arg(folder, ErrnoText(errno));
        return false;
    }
    int error = WriteAll(file.get(), clip);
    // Closing is where some file systems report a full disk or quota.
    const int closeError = file.close();
    if (error == 0)
        error = closeError;
    if (error == 0 && ::renameat(folderFd, temporary.constData(), folderFd, name) != 0)
        error = errno;
    if (error != 0) {
        ::unlinkat(folderFd, temporary.constData(), 0);
        *whyNot = QStringLiteral("%1/%2 could not be written (%3).").arg(folder, QFile::decodeName(name), ErrnoText(error));
        return false;
    }
    return true;
}

}  // namespace

const QString ClipHome::kFolderName = QStringLiteral("sonavista");

QStringList ClipHome::candidateFolders()
{
    // Relative paths in these variables are void: they would land in the working directory.
    const auto absoluteOrEmpty = [](const QString& path) {
        return QDir::isAbsolutePath(path) ? QDir::cleanPath(path) : QString();
    };
    const QString runtime = absoluteOrEmpty(qEnvironmentVariable("XDG_RUNTIME_DIR"));
    QString cache = absoluteOrEmpty(qEnvironmentVariable("XDG_CACHE_HOME"));
    if (cache.isEmpty()) {
        const QString home = absoluteOrEmpty(qEnvironmentVariable("HOME"));
        cache = home.isEmpty() ? QString() : home + QStringLiteral("/.cache");
    }
    return {runtime, cache};
}

QString ClipHome::place(const QByteArray& clip, const QString& fileName, QString* whyNot)
{
    QStringList reasons;
    const QStringList bases = candidateFolders();
    for (int index = 0; index < bases.size(); ++index) {
        if (bases[index].isEmpty()) {
            reasons << (index == 0 ? QStringLiteral("No runtime folder is named (XDG_RUNTIME_DIR is not a full path).")
                                   : QStringLiteral("No cache folder is named (neither XDG_CACHE_HOME nor HOME is a full path)."));
            continue;
        }
        QString why;
        const bool isCache = index > 0;
        const QString path = placeIn(bases[index], isCache, clip, fileName, &why);
        if (!path.isEmpty())
            return path;
        reasons << why;
    }
    *whyNot = reasons.join(u'\n');
    return {};
}

QString ClipHome::placeIn(const QString& base, bool isCache, const QByteArray& clip, const QString& fileName,
                          QString* whyNot)
{
    const OwnedFd baseFd = OpenBase(base, isCache, whyNot);
    if (!baseFd.isValid())
        return {};
    const QString folder = base + QLatin1Char('/') + kFolderName;
    const OwnedFd folderFd = OpenOwnFolder(baseFd.get(), folder, whyNot);
    if (!folderFd.isValid())
        return {};

    const QString path = folder + QLatin1Char('/') + fileName;
    const QByteArray name = QFile::encodeName(fileName);
    struct stat status {};
    const bool unchanged = ::fstatat(folderFd.get(), name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
                           verified_ && verifiedPath_ == path && IdentityOf(status) == *verified_;
    if (!unchanged && !HoldsIntactCopy(folderFd.get(), name.constData(), clip, &status)) {
        if (!WriteAtomically(folderFd.get(), folder, name.constData(), clip, whyNot))
            return {};
        if (::fstatat(folderFd.get(), name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
            *whyNot = QStringLiteral("%1 went as soon as it was written (%2).").arg(path, ErrnoText(errno));
            return {};
        }
    }
    verified_ = IdentityOf(status);
    verifiedPath_ = path;
    folderPath_ = folder;
    return path;
}

}  // namespace sonavista::ui
