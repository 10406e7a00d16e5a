// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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

    // What the file looked like when its content was last found to be the clip, as each
    // platform's file status gives it. A change to the content changes its modification or
    // status-change time.
    struct Identity {
        std::uint64_t device = 0;
        std::uint64_t file = 0;
        std::int64_t size = 0;
        std::int64_t modifiedNs = 0;
        std::int64_t changedNs = 0;

        bool operator==(const Identity& other) const = default;
    };

private:
    QString placeIn(const QString& base, bool isCache, const QByteArray& clip, const QString& fileName, QString* whyNot);

    QString folderPath_;
    QString verifiedPath_;
    std::optional<Identity> verified_;
};

// The name a copy of the clip has while it is written beside `fileName`: "." + name + "." +
// a random number in base 36. Only names of this form are the program's to remove.
std::string ClipTemporaryName(std::string_view fileName, std::uint64_t number);
bool IsClipTemporaryName(std::string_view entry, std::string_view fileName);

}  // namespace sonavista::ui
