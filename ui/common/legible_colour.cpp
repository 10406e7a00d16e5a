// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#include "ui/common/legible_colour.h"

#include <algorithm>
#include <cmath>

namespace sonavista::ui {

namespace {

// An sRGB channel from 0 to 1 made linear again.
double LinearChannel(double encoded)
{
    constexpr double kLinearSegmentLimit = 0.04045;
    return encoded <= kLinearSegmentLimit ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * LinearChannel(rgb.redF()) + 0.7152 * LinearChannel(rgb.greenF()) +
           0.0722 * LinearChannel(rgb.blueF());
}

}  // namespace

double ContrastRatio(const QColor& first, const QColor& second)
{
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor LegibleCaptionColour(const QColor& caption, const QColor& face)
{
    return ContrastRatio(caption, face) >= kLegibleContrastRatio ? caption : QColor(Qt::black);
}

}  // namespace sonavista::ui
