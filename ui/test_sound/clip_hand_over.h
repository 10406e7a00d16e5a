// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#pragma once

#include "ui/test_sound/clip_home.h"
#include "ui/test_sound/clip_opener.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

namespace sonavista::ui {

// Hands the test clip that the program carries to the desktop, which opens it with the
// application it associates with the clip's type. The clip is kept as one file in a folder
// of the user's own (see ClipHome), written once and left in place for the players that
// may still read it after the program ends; a click is then one request to the desktop,
// and the user-interface thread waits for neither the desktop nor the disk.
//
// A burst of clicks is one request: a click that comes within a moment of the previous one
// joins it, so that an impatient user gets one player, not fifty.
class ClipHandOver : public QObject {
    Q_OBJECT

public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    static const QString kClipName;          // "6_Channel_ID.wma", the name the player shows
    static const QString kClipResourcePath;  // where the program carries the clip
    // A click this soon after the previous one belongs to the same request.
    static constexpr std::chrono::milliseconds kBurstQuietTime{1000};

    ClipHandOver();
    ~ClipHandOver() override;
    ClipHandOver(const ClipHandOver&) = delete;
    ClipHandOver& operator=(const ClipHandOver&) = delete;

    // One click of Test Sound. False when the clip could not be placed for the desktop;
    // whether the desktop opened it is learned later. The reasons go to the program's log,
    // and with the signals below to the window.
    bool open();

    // The folder the clip was handed over from, empty until the first request.
    QString folderPath() const { return home_.folderPath(); }

    // Time as the burst rule sees it; tests step it by hand.
    void setClock(Clock clock) { clock_ = std::move(clock); }

signals:
    // Nothing on the desktop took the clip, which lies at `clipPath`.
    void nothingOpened(const QString& clipPath);
    // The clip could not even be written out; `reasons` says why in words for the user, one
    // line for each folder tried.
    void notWrittenOut(const QString& reasons);

private:
    QByteArray clip_;
    ClipHome home_;
    ClipOpener opener_;
    Clock clock_;
    std::optional<std::chrono::steady_clock::time_point> lastClick_;
};

}  // namespace sonavista::ui
