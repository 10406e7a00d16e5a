// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#pragma once

#include "ui/common/twips.h"

// The scrolling banner's position: it runs right to left along the bottom of the
// measurement window and starts again just beyond the right edge once it has passed.
namespace sonavista::ui {

class BannerPosition {
public:
    static constexpr int kStartTwips = 5000;
    static constexpr int kStepTwips = 10;
    // A position at or below this after a step restarts the banner; its right end is
    // then 1175 twips from the window's left edge.
    static constexpr int kWrapLimitTwips = -13000;
    static constexpr int kRestartTwips = 7000;  // just beyond the 6735-twip client area

    int positionTwips() const { return positionTwips_; }
    void setPositionTwips(int twips) { positionTwips_ = twips; }

    void start() { positionTwips_ = kStartTwips; }

    void tick()
    {
        positionTwips_ -= kStepTwips;
        if (positionTwips_ <= kWrapLimitTwips)
            positionTwips_ = kRestartTwips;
    }

    // Ticks from now until the banner stands on another pixel: a step is two thirds of one,
    // so it is 1 or 2.
    int ticksToNextPixel() const
    {
        const int pixel = TwipsToPixels(positionTwips_);
        BannerPosition next = *this;
        int ticks = 0;
        do {
            next.tick();
            ++ticks;
        } while (TwipsToPixels(next.positionTwips_) == pixel);
        return ticks;
    }

private:
    int positionTwips_ = kStartTwips;
};

}  // namespace sonavista::ui
