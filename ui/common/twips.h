// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#pragma once

// The windows are designed in twips, 1/1440 inch: 15 twips to a logical pixel. Qt scales
// logical pixels on dense screens, so the design keeps its proportions everywhere.

#include <QRect>

namespace sonavista::ui {

inline constexpr int kTwipsPerPixel = 15;

// Rounds toward minus infinity, so that positions left of the window keep even steps.
constexpr int TwipsToPixels(int twips)
{
    return twips >= 0 ? twips / kTwipsPerPixel : -((-twips + kTwipsPerPixel - 1) / kTwipsPerPixel);
}

// A rectangle given as left, top, width, height in twips.
struct TwipsRect {
    int left;
    int top;
    int width;
    int height;

    QRect toPixels() const
    {
        return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
    }
};

}  // namespace sonavista::ui
