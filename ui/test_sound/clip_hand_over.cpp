// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#include "ui/test_sound/clip_hand_over.h"

#include "ui/test_sound/clip_log.h"

#include <QResource>

namespace sonavista::ui {

// Turns a click into at most one request to the desktop. The constructor reads the clip from the
// program's resources; open() filters bursts, has home_ place the clip as a file and gives that
// path to opener_. A failure before that point is logged and emitted as notWrittenOut, while the
// opener's own arrives later as nothingOpened.
Q_LOGGING_CATEGORY(lcClip, "sonavista.clip", QtWarningMsg)

const QString ClipHandOver::kClipName = QStringLiteral("6_Channel_ID.wma");
const QString ClipHandOver::kClipResourcePath = QStringLiteral(":/assets/6_Channel_ID.wma");

ClipHandOver::ClipHandOver()
    // Stored uncompressed, the clip is read straight from the program's image.
    : clip_(QResource(kClipResourcePath).uncompressedData()), clock_(&std::chrono::steady_clock::now)
{
    connect(&opener_, &ClipOpener::nothingOpened, this, &ClipHandOver::nothingOpened);
}

ClipHandOver::~ClipHandOver() = default;

bool ClipHandOver::open()
{
    const auto now = clock_();
    const bool sameBurst = lastClick_ && now - *lastClick_ < kBurstQuietTime;
    // Joined clicks count too, so the quiet time restarts with each: clicks at 0, 900 and 1800 ms
    // make one request, and one at 2800 ms starts another.
    lastClick_ = now;
    if (sameBurst) {
        qCDebug(lcClip) << "A click within a moment of the last one joins its request";
        return true;
    }
    if (clip_.isEmpty()) {
        qCWarning(lcClip) << "Test Sound: the program carries no test clip at" << kClipResourcePath;
        emit notWrittenOut(tr("This copy of the program carries no test clip."));
        return false;
    }
    QString whyNot;
    const QString clipPath = home_.place(clip_, kClipName, &whyNot);
    if (clipPath.isEmpty()) {
        // The line breaks go from a copy only, as the signal below still needs them.
        qCWarning(lcClip).noquote() << QStringLiteral("Test Sound: no folder of the user's own takes the clip: %1")
                                           .arg(QString(whyNot).replace(u'\n', u' '));
        emit notWrittenOut(whyNot);
        return false;
    }
    opener_.open(clipPath);
    return true;
}

}  // namespace sonavista::ui
