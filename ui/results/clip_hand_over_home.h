// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <sys/stat.h>

#include <optional>

namespace sonavista::ui {

// Where the test clip lives while players may read it: a "sonavista" folder of this user's
// own, first in the per-user runtime directory (emptied at log-out), else in the user's
// cache directory. Only folders that belong to the user and that no one else may write in
// are used, none is reached through a symbolic link at a step the program makes, and the
// working directory is never a fallback. The clip is written there once, atomically, and
// used again while it is intact; nothing there is ever removed but the program's own
// half-written copies: its own when a write fails, and at each write those that a program
// which died while writing left behind.
class ClipHome {
public:
    static const QString kFolderName;  // "sonavista"

    // The folders tried, in order; empty entries where the environment names none.
    static QStringList candidateFolders();

    // Makes sure one of the folders holds an intact copy of `clip` under `fileName` and
    // returns its path; empty when none could, with the reasons in `whyNot`, in words for the
    // user, one line for each folder tried. Cheap while the copy found last time is still in
    // place: a few metadata calls and no content read.
    QString place(const QByteArray& clip, const QString& fileName, QString* whyNot);

    // The folder of the last copy placed, empty before the first.
    QString folderPath() const { return folderPath_; }

private:
    // What the file looked like when its content was last found to be the clip. A change to
    // the content changes its modification or status-change time.
    struct Identity {
        dev_t device;
        ino_t inode;
        off_t size;
        timespec modified;
        timespec changed;

        static Identity of(const struct stat& status);
        bool operator==(const Identity& other) const;
    };

    QString placeIn(const QString& base, bool isCache, const QByteArray& clip, const QString& fileName, QString* whyNot);

    QString folderPath_;
    QString verifiedPath_;
    std::optional<Identity> verified_;
};

}  // namespace sonavista::ui
