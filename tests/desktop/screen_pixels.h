// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

namespace sonavista::ui::testing {

// Whether this platform's screen can be read back: a real window system, not offscreen.
bool ScreenPixelsReadable();

// What the window system shows of `window` in a rectangle of its device pixels, the windows
// inside it included, in Format_RGB32; a null image when it cannot be read.
QImage ScreenPixels(WId window, const QRect& area);

}  // namespace sonavista::ui::testing
