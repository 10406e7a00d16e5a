// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#pragma once

#include <QObject>
#include <QProcess>
#include <QString>

#include <vector>

namespace sonavista::ui {

// Asks the desktop to open a file with the application it associates with the file's type,
// and learns whether it did, without ever waiting for it on the user-interface thread.
// When nothing opened the file, it asks the desktop to show the file in its file manager
// and, failing that, to offer its application chooser, so that the user can still open it
// with a player by hand. One warning in the log gives the real reason of a failure.
//
// On X11 the desktop's opener is xdg-open, run as a process of its own (its arguments as a
// list, no shell) whose exit status tells. Elsewhere Qt's own hand-over is used, which only
// says whether it could pass the request on.
class ClipOpener : public QObject {
    Q_OBJECT

public:
    explicit ClipOpener(QObject* parent = nullptr);
    // Openers still at work are left to finish: the program never stops what plays the clip.
    ~ClipOpener() override;

    void open(const QString& filePath);

signals:
    // Neither the desktop's application, nor its file manager, nor its chooser took the file.
    void nothingOpened(const QString& filePath);

private:
    void openWithProcess(const QString& filePath);
    void openerEnded(QProcess* opener, const QString& filePath, const QString& failure);
    // Leads the user to the file another way, after the desktop did not open it.
    void showInFileManager(const QString& filePath, const QString& whyNotOpened);
    void offerChooser(const QString& filePath, const QString& whyNotOpened, const QString& whyNotShown);
    void giveUp(const QString& filePath, const QString& whyNotOpened, const QString& whyNotShown);

    bool useProcess_;
    std::vector<QProcess*> openers_;
};

}  // namespace sonavista::ui
