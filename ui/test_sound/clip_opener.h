// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#pragma once

#include "ui/test_sound/desktop_file_steps.h"

#include <QObject>
#include <QString>

#include <memory>

namespace sonavista::ui {

// Asks the desktop to open a file with the application it associates with the file's type,
// and learns whether it did, without ever waiting for it on the user-interface thread.
// When nothing opened the file, it asks the desktop to show the file in its file manager
// and, failing that, to offer its application chooser, so that the user can still open it
// with a player by hand. One warning in the log gives the real reason of a failure. How each
// step is taken is the platform's (see DesktopFileSteps).
class ClipOpener : public QObject {
    Q_OBJECT

public:
    explicit ClipOpener(QObject* parent = nullptr);
    // With steps of the caller's, as tests stand in for a desktop.
    explicit ClipOpener(std::unique_ptr<DesktopFileSteps> steps, QObject* parent = nullptr);
    // Openers still at work are left to finish: the program never stops what plays the clip.
    ~ClipOpener() override;

    void open(const QString& filePath);

signals:
    // Neither the desktop's application, nor its file manager, nor its chooser took the file.
    void nothingOpened(const QString& filePath);

private:
    // Leads the user to the file another way, after the desktop did not open it.
    void showInFileManager(const QString& filePath, const QString& whyNotOpened);
    void offerChooser(const QString& filePath, const QString& whyNotOpened, const QString& whyNotShown);
    void giveUp(const QString& filePath, const QString& whyNotOpened, const QString& whyNotShown);

    std::unique_ptr<DesktopFileSteps> steps_;
};

}  // namespace sonavista::ui
