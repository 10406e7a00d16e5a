// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#pragma once

#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QWidget>

namespace sonavista::ui {

// Where a window system's own banner shows what, in device pixels: a strip across every row
// the label touches, the whole width of its window, and the track the strip is a window onto
// (the label's picture with a strip's width of black on either side). Showing the label at
// some position is copying one strip's width of the track, from sourceX(), into the strip.
class BannerTrack {
public:
    // `labelGeometry` is in the window's coordinates, the label being a child of `window`;
    // `picture` is the label's look in device pixels.
    BannerTrack(const QWidget& window, const QRect& labelGeometry, const QPixmap& picture);

    qreal devicePixelRatio() const { return devicePixelRatio_; }
    // In the window's device pixels.
    QRect strip() const { return strip_; }
    // The track, in Format_RGB32, strip().height() rows high. Made anew on each call: the
    // window system keeps its own copy, and the program need not hold a second one.
    QImage image() const;

    // Where Qt's raster painting puts the label's left edge, `labelX` in the window's logical
    // coordinates, in device pixels.
    int pictureX(int labelX) const;
    // The track's column that the strip's left edge shows while the picture's left end is at
    // `pictureX` of the strip; beyond the picture's ends the strip is black.
    int sourceX(int pictureX) const;

private:
    qreal devicePixelRatio_;
    QRect strip_;
    int pictureTop_;  // in the strip
    QPixmap picture_;
};

}  // namespace sonavista::ui
