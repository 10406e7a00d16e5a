// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#include "ui/test_sound/clip_opener.h"

#include "ui/test_sound/clip_log.h"

namespace sonavista::ui {

// Each request runs as a chain of callbacks, from application to file manager to chooser, and an
// empty failure text ends it. No member records the current file: the path and the reasons so far
// travel in the lambdas' captures, so overlapping requests do not mix. A success at the first step
// is silent, while a later one still logs why the application failed.
ClipOpener::ClipOpener(QObject* parent) : ClipOpener(MakeDesktopFileSteps(), parent) {}

ClipOpener::ClipOpener(std::unique_ptr<DesktopFileSteps> steps, QObject* parent)
    : QObject(parent), steps_(std::move(steps))
{
}

ClipOpener::~ClipOpener() = default;

void ClipOpener::open(const QString& filePath)
{
    // Passing this as the context drops the answer once the opener is gone, which keeps the
    // captured pointer from being used afterwards. The path is captured by value because the
    // answer comes after this call has returned.
    steps_->openWithApplication(filePath, this, [this, filePath](const QString& whyNotOpened) {
        if (!whyNotOpened.isEmpty())
            showInFileManager(filePath, whyNotOpened);
    });
}

void ClipOpener::showInFileManager(const QString& filePath, const QString& whyNotOpened)
{
    steps_->showInFileManager(filePath, this, [this, filePath, whyNotOpened](const QString& whyNotShown) {
        if (!whyNotShown.isEmpty()) {
            offerChooser(filePath, whyNotOpened, whyNotShown);
            return;
        }
        qCWarning(lcClip).noquote() << QStringLiteral("Test Sound: the desktop did not open %1 (%2); its file manager shows it instead.")
                                           .arg(filePath, whyNotOpened);
    });
}

void ClipOpener::offerChooser(const QString& filePath, const QString& whyNotOpened, const QString& whyNotShown)
{
    steps_->offerChooser(filePath, this, [this, filePath, whyNotOpened, whyNotShown](const QString& whyNotChosen) {
        if (!whyNotChosen.isEmpty()) {
            // Both fallback reasons share one argument, so "no session bus" and "timed out" become
            // "no session bus; timed out".
            giveUp(filePath, whyNotOpened, whyNotShown + QStringLiteral("; ") + whyNotChosen);
            return;
        }
        qCWarning(lcClip).noquote()
            << QStringLiteral("Test Sound: the desktop did not open %1 (%2); its application chooser offers it instead.")
                   .arg(filePath, whyNotOpened);
    });
}

void ClipOpener::giveUp(const QString& filePath, const QString& whyNotOpened, const QString& whyNotShown)
{
    qCWarning(lcClip).noquote()
        << QStringLiteral("Test Sound: the desktop did not open %1 (%2), nor could it show it (%3). Open it with a media player.")
               .arg(filePath, whyNotOpened, whyNotShown);
    emit nothingOpened(filePath);
}

}  // namespace sonavista::ui
