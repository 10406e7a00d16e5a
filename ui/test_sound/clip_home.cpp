// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#include "ui/test_sound/clip_home.h"

#include <QCoreApplication>
#include <QDir>
#include <QIODevice>
#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <cstring>

namespace sonavista::ui {

namespace {

constexpr std::string_view kTemporaryMark = ".sonavista-";
constexpr std::size_t kTemporaryDigits = 16;  // 64 random bits
constexpr int kTemporaryNameAttempts = 8;
constexpr qint64 kCompareChunkBytes = 64 * 1024;

QString Shown(const QString& path) { return QDir::toNativeSeparators(path); }

// The system's reason inside the program's sentence: "(Permission denied)." and never "(Access denied.).".
QString Reason(QString text)
{
    text = text.trimmed();
    while (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

// True when `file` holds exactly `clip`'s bytes.
bool HoldsBytes(QIODevice& file, const QByteArray& clip)
{
    std::array<char, kCompareChunkBytes> chunk;
    qint64 offset = 0;
    while (offset < clip.size()) {
        const qint64 got = file.read(chunk.data(), chunk.size());
        if (got <= 0 || got > clip.size() - offset ||
            std::memcmp(chunk.data(), clip.constData() + offset, static_cast<std::size_t>(got)) != 0)
            return false;
        offset += got;
    }
    return file.read(chunk.data(), 1) == 0;
}

// True when `name` is a file of this user's alone whose bytes are the clip's; `entry` then
// describes it.
bool HoldsIntactCopy(ClipFolder& folder, const QString& name, const QByteArray& clip, ClipFolder::Entry* entry)
{
    const std::unique_ptr<QIODevice> file = folder.openToRead(name, entry);
    return file && entry->kind == ClipFolder::Kind::File && entry->usersAlone && entry->identity.size == clip.size() &&
           HoldsBytes(*file, clip);
}

// A program that died while it wrote the clip left its half copy behind, megabytes that
// nothing else would ever remove. Only files of this user's that bear the exact name of such
// a copy go. A second program writing its copy at this very moment would lose it; its click
// then says so, and the next one finds this program's copy.
void RemoveHalfCopies(ClipFolder& folder, const QString& fileName)
{
    const std::string name = fileName.toStdString();
    for (const QString& entry : folder.names()) {
        if (IsClipTemporaryName(entry.toStdString(), name))
            folder.removeFile(entry);
    }
}

// Writes the clip beside its final name and renames it over that name once complete, so
// that a player never sees half a clip and one still reading an older copy keeps it.
bool WriteAtomically(ClipFolder& folder, const QString& fileName, const QByteArray& clip, QString* whyNot)
{
    RemoveHalfCopies(folder, fileName);
    QString temporary;
    QString reason;
    ClipFolder::NewFile made = ClipFolder::NewFile::NameTaken;
    for (int attempt = 0; attempt < kTemporaryNameAttempts && made == ClipFolder::NewFile::NameTaken; ++attempt) {
        temporary = QString::fromStdString(ClipTemporaryName(fileName.toStdString(), QRandomGenerator::system()->generate64()));
        made = folder.writeNew(temporary, clip, &reason);
    }
    if (made == ClipFolder::NewFile::NameTaken || made == ClipFolder::NewFile::NotMade) {
        *whyNot = QCoreApplication::translate("ClipHome", "No copy could be written in %1 (%2).")
                      .arg(Shown(folder.path()), Reason(reason));
        return false;
    }
    ClipFolder::Failure failure;
    if (made == ClipFolder::NewFile::NotFilled)
        failure = reason;
    else
        failure = folder.rename(temporary, fileName);
    if (failure) {
        folder.removeFile(temporary);
        *whyNot = QCoreApplication::translate("ClipHome", "%1 could not be written (%2).")
                      .arg(Shown(folder.path() + u'/' + fileName), Reason(*failure));
        return false;
    }
    return true;
}

}  // namespace

std::string ClipTemporaryName(std::string_view fileName, std::uint64_t number)
{
    constexpr char kHexDigits[] = "0123456789abcdef";
    std::string name = "." + std::string(fileName) + std::string(kTemporaryMark);
    for (std::size_t digit = kTemporaryDigits; digit-- > 0;)
        name += kHexDigits[(number >> (4 * digit)) & 0xf];
    return name;
}

bool IsClipTemporaryName(std::string_view entry, std::string_view fileName)
{
    const std::size_t prefix = 1 + fileName.size() + kTemporaryMark.size();
    if (entry.size() != prefix + kTemporaryDigits || entry[0] != '.' || entry.substr(1, fileName.size()) != fileName ||
        entry.substr(1 + fileName.size(), kTemporaryMark.size()) != kTemporaryMark)
        return false;
    const std::string_view digits = entry.substr(prefix);
    return std::all_of(digits.begin(), digits.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

ClipHome::ClipHome(std::unique_ptr<ClipFileSystem> system) : system_(std::move(system)) {}

ClipHome::~ClipHome() = default;

QString ClipHome::place(const QByteArray& clip, const QString& fileName, QString* whyNot)
{
    QStringList reasons;
    for (const ClipFileSystem::Base& base : system_->bases()) {
        if (base.path.isEmpty()) {
            reasons << base.whyNone;
            continue;
        }
        QString why;
        const QString path = placeIn(base, clip, fileName, &why);
        if (!path.isEmpty())
            return path;
        reasons << why;
    }
    *whyNot = reasons.join(u'\n');
    return {};
}

QString ClipHome::placeIn(const ClipFileSystem::Base& base, const QByteArray& clip, const QString& fileName,
                          QString* whyNot)
{
    const std::unique_ptr<ClipFolder> folder = system_->openFolder(base, whyNot);
    if (!folder)
        return {};
    const QString path = folder->path() + u'/' + fileName;
    ClipFolder::Entry entry = folder->look(fileName);
    if (entry.kind == ClipFolder::Kind::Folder) {
        *whyNot = QCoreApplication::translate("ClipHome", "%1 is a folder.").arg(Shown(path));
        return {};
    }
    const bool unchanged = entry.kind == ClipFolder::Kind::File && verified_ && verifiedPath_ == path &&
                           entry.identity == *verified_;
    if (!unchanged && !HoldsIntactCopy(*folder, fileName, clip, &entry)) {
        if (!WriteAtomically(*folder, fileName, clip, whyNot))
            return {};
        entry = folder->look(fileName);
        if (entry.kind != ClipFolder::Kind::File) {
            *whyNot = QCoreApplication::translate("ClipHome", "%1 went as soon as it was written (%2).")
                          .arg(Shown(path), Reason(entry.whyMissing));
            return {};
        }
    }
    verified_ = entry.identity;
    verifiedPath_ = path;
    folderPath_ = folder->path();
    return path;
}

}  // namespace sonavista::ui
