// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#pragma once

#include <QString>

#include <chrono>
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
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    virtual ~DesktopFileSteps() = default;

    // Opens the file with the application the desktop associates with its type.
    virtual void openWithApplication(const QString& filePath, QObject* context, Answer answer) = 0;
    // Shows the file, selected, in the desktop's file manager.
    virtual void showInFileManager(const QString& filePath, QObject* context, Answer answer) = 0;
    // Offers the desktop's chooser of applications for the file.
    virtual void offerChooser(const QString& filePath, QObject* context, Answer answer) = 0;
};

// How the steps learn whether the desktop's opener took a file.
enum class OpenerWatch {
    // By the opener's own answer where the platform lets the program run the desktop's opener
    // itself and watch it; elsewhere by Qt's hand-over, which only knows that it passed the
    // request on.
    WhereThePlatformAllows,
    // Always by the opener's own answer, whatever the platform: tests watch it offscreen.
    Always,
};

// This platform's steps. `clock` is time as the steps see it when they judge how long an
// opener ran; tests step it by hand. Platforms whose desktop answers for itself ignore both.
std::unique_ptr<DesktopFileSteps> MakeDesktopFileSteps(DesktopFileSteps::Clock clock = &std::chrono::steady_clock::now,
                                                       OpenerWatch watch = OpenerWatch::WhereThePlatformAllows);

}  // namespace sonavista::ui
