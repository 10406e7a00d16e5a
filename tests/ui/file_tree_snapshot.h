// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#pragma once

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace sonavista::ui::testing {

// Every entry under a folder, links not followed, with its mode and its content or link
// target: what a user would miss if a program wrote or deleted anything there.
inline QStringList FileTreeSnapshot(const QString& root)
{
    QStringList entries;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        QString content;
        if (entry.isSymLink()) {
            content = QStringLiteral("link to ") + entry.symLinkTarget();
        } else if (entry.isFile()) {
            QFile file(entry.filePath());
            content = file.open(QIODevice::ReadOnly)
                          ? QString::fromLatin1(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex())
                          : QStringLiteral("unreadable");
        }
        entries << QStringLiteral("%1 %2 %3").arg(entry.filePath()).arg(int(entry.permissions()), 0, 16).arg(content);
    }
    entries.sort();
    return entries;
}

}  // namespace sonavista::ui::testing
