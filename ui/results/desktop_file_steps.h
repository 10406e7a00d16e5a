// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#pragma once

#include <QString>

#include <functional>
#include <memory>

class QObject;

namespace sonavista::ui {

// The three ways a desktop can take a file from the program, as each platform offers them.
// Every step answers exactly once, later, on the user-interface thread: with an empty text
// when the desktop took the file, with the reason in plain words when it did not. No step
// waits on the user-interface thread. An answer is dropped when `context` is gone.
class DesktopFileSteps {
public:
    using Answer = std::function<void(const QString& failure)>;

    virtual ~DesktopFileSteps() = default;

    // Opens the file with the application the desktop associates with its type.
    virtual void openWithApplication(const QString& filePath, QObject* context, Answer answer) = 0;
    // Shows the file, selected, in the desktop's file manager.
    virtual void showInFileManager(const QString& filePath, QObject* context, Answer answer) = 0;
    // Offers the desktop's chooser of applications for the file.
    virtual void offerChooser(const QString& filePath, QObject* context, Answer answer) = 0;
};

// This platform's steps.
std::unique_ptr<DesktopFileSteps> MakeDesktopFileSteps();

}  // namespace sonavista::ui
