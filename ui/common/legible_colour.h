// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#pragma once

#include <QColor>

namespace sonavista::ui {

// Contrast between two colours as the ratio of their relative luminances (sRGB, each plus
// 0.05): 1 for the same colour, 21 for black on white.
double ContrastRatio(const QColor& first, const QColor& second);

// Captions lighter or darker than this against their face are hard to read for many eyes.
inline constexpr double kLegibleContrastRatio = 4.5;

// The caption colour itself where it stands out from the face enough, else black: the
// buttons' faces are a light green, on which black stands out best.
QColor LegibleCaptionColour(const QColor& caption, const QColor& face);

}  // namespace sonavista::ui
