// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#include "ui/measurement/banner_track.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace sonavista::ui {

namespace {

// Where Qt's raster painting puts a widget's logical coordinate in device pixels: halves go
// up, negative ones included (qRound would take -100.5 to -101).
int DevicePixel(int logical, qreal devicePixelRatio)
{
    return static_cast<int>(std::floor(logical * devicePixelRatio + 0.5));
}

}  // namespace

BannerTrack::BannerTrack(const QWidget& window, const QRect& labelGeometry, const QPixmap& picture)
    : devicePixelRatio_(window.devicePixelRatioF()), picture_(picture)
{
    // The strip takes every row the label touches; the picture sits where Qt would have
    // drawn it.
    const int stripTop = static_cast<int>(std::floor(labelGeometry.top() * devicePixelRatio_));
    const int stripBottom =
        static_cast<int>(std::ceil((labelGeometry.top() + labelGeometry.height()) * devicePixelRatio_));
    strip_ = QRect(0, stripTop, static_cast<int>(std::ceil(window.width() * devicePixelRatio_)),
                   stripBottom - stripTop);
    pictureTop_ = DevicePixel(labelGeometry.y(), devicePixelRatio_) - stripTop;
}

QImage BannerTrack::image() const
{
    QImage label = picture_.toImage();
    label.setDevicePixelRatio(1);
    QImage track(strip_.width() * 2 + label.width(), strip_.height(), QImage::Format_RGB32);
    track.fill(Qt::black);
    {
        QPainter painter(&track);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(strip_.width(), pictureTop_, label);
    }
    return track;
}

int BannerTrack::pictureX(int labelX) const { return DevicePixel(labelX, devicePixelRatio_); }

int BannerTrack::sourceX(int pictureX) const
{
    return strip_.width() - std::clamp(pictureX, -picture_.width(), strip_.width());
}

}  // namespace sonavista::ui
