// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class QIODevice;

namespace sonavista::ui {

class ClipFolder;

// What the clip's home asks of the system: the folders of the user's own that may hold the
// program's folder, and that folder opened safely. Each system has its own
// (clip_home_posix.cpp, clip_home_windows.cpp), which says which folders those are.
class ClipFileSystem {
public:
    // A folder that may hold the program's folder.
    struct Base {
        QString path;     // empty where the environment names none
        QString whyNone;  // then why not, in the user's words
        // Made when missing, as the user's own programs make it.
        bool makeWhenMissing = false;
    };

    virtual ~ClipFileSystem() = default;

    // The folders to try, in order.
    virtual QList<Base> bases() = 0;
    // Opens the program's folder in `base`, making it, owner-only, when it is new. Refuses a
    // base or folder that is not the user's alone, and a folder that is not the one asked for
    // (reached through a link at a step the program makes), with the reason in `whyNot`.
    virtual std::unique_ptr<ClipFolder> openFolder(const Base& base, QString* whyNot) = 0;
};

// This system's.
std::unique_ptr<ClipFileSystem> MakeClipFileSystem();

// The program's folder, held open while the clip is checked or written in it, so that it
// cannot be swapped for a link in between. Names are of entries in the folder; no step
// follows a link at one.
class ClipFolder {
public:
    // What an entry looked like, as the system's file status gives it. A change to a file's
    // content changes its modification or status-change time.
    struct Identity {
        std::uint64_t device = 0;
        std::uint64_t file = 0;
        std::int64_t size = 0;
        // In the system's own units, only ever compared.
        std::int64_t modifiedTime = 0;
        std::int64_t changedTime = 0;

        bool operator==(const Identity& other) const = default;
    };
    enum class Kind { Missing, File, Folder, Other };
    struct Entry {
        Kind kind = Kind::Missing;
        Identity identity;
        // A file of this user's that no one else may read or change.
        bool usersAlone = false;
        // Why it could not be looked at, when it is missing.
        QString whyMissing;
    };
    // A step that failed, with the system's reason in its own words; none when it went well.
    using Failure = std::optional<QString>;

    virtual ~ClipFolder() = default;

    // The folder's path, with '/' between names.
    virtual QString path() const = 0;
    // What is at `name`, never following a link there.
    virtual Entry look(const QString& name) = 0;
    // The file at `name` opened to read, never through a link; `entry` then describes the
    // file that was opened. Null where there is no file to read.
    virtual std::unique_ptr<QIODevice> openToRead(const QString& name, Entry* entry) = 0;
    // The names of the folder's entries.
    virtual QStringList names() = 0;
    // Removes `name` when it is a file of this user's: never a folder, and of a link the link
    // itself, never what it leads to.
    virtual void removeFile(const QString& name) = 0;
    enum class NewFile {
        Written,
        NameTaken,  // another entry has the name
        NotMade,    // the system made no file: `reason` says why
        NotFilled,  // the file was made but not every byte reached it: `reason` says why
    };
    // Makes a file `name` that did not exist, owner-only, holding `bytes`.
    virtual NewFile writeNew(const QString& name, const QByteArray& bytes, QString* reason) = 0;
    // Gives `from` the name `to`, replacing what had it (a link itself, never what it leads to).
    virtual Failure rename(const QString& from, const QString& to) = 0;
};

// Where the test clip lives while players may read it: a folder of the program's own in a
// folder of the user's own, which each system names. The clip is written there once,
// atomically, and used again while it is intact; nothing there is ever removed but the
// program's own half-written copies: its own when a write fails, and at each write those
// that a program which died while writing left behind.
class ClipHome {
public:
    explicit ClipHome(std::unique_ptr<ClipFileSystem> system = MakeClipFileSystem());
    ~ClipHome();
    ClipHome(const ClipHome&) = delete;
    ClipHome& operator=(const ClipHome&) = delete;

    // Makes sure one of the folders holds an intact copy of `clip` under `fileName` and
    // returns its path; empty when none could, with the reasons in `whyNot`, in words for the
    // user, one line for each folder tried. Cheap while the copy found last time is still in
    // place: a few metadata calls and no content read.
    QString place(const QByteArray& clip, const QString& fileName, QString* whyNot);

    // The folder of the last copy placed, empty before the first.
    QString folderPath() const { return folderPath_; }

private:
    QString placeIn(const ClipFileSystem::Base& base, const QByteArray& clip, const QString& fileName, QString* whyNot);

    std::unique_ptr<ClipFileSystem> system_;
    QString folderPath_;
    QString verifiedPath_;
    std::optional<ClipFolder::Identity> verified_;
};

// The name a copy of the clip has while it is written beside `fileName`: "." + name +
// ".sonavista-" + 16 hexadecimal digits of `number`. Only names of exactly this form are the
// program's to remove; a user's file that merely starts like one is not.
std::string ClipTemporaryName(std::string_view fileName, std::uint64_t number);
bool IsClipTemporaryName(std::string_view entry, std::string_view fileName);

}  // namespace sonavista::ui
