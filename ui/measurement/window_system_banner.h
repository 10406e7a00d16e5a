// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#pragma once

#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <memory>

namespace sonavista::ui {

// The banner's picture, shown and moved by the window system itself. Moving a label through
// Qt scrolls the window's backing store, repaints the uncovered column and sends the strip
// to the screen, some forty times a second. Where the window system can keep the picture
// itself, a move is one short request: the server draws the strip from its own copy of the
// picture, and the program draws nothing.
//
// It covers the whole width of the label's rows in its window and lets the pointer through.
// Create() gives nothing where the window system cannot do this (a platform without such
// windows, or a pixel format it does not handle); the label then paints itself as usual.
class WindowSystemBanner {
public:
    virtual ~WindowSystemBanner() = default;

    // `picture` is the label's look in device pixels; `labelGeometry` is in the window's
    // coordinates, the label being a child of `window`, which must be created.
    static std::unique_ptr<WindowSystemBanner> Create(const QWidget& window, const QRect& labelGeometry,
                                                      const QPixmap& picture);

    // The label's new top-left corner in its window; it moves along its row only. Shown at
    // once.
    virtual void moveTo(QPoint topLeft) = 0;
    // Whether it is still right for the window's native handle and scale.
    virtual bool fits(WId nativeWindow, qreal devicePixelRatio) const = 0;
    // The window it was made in is gone, and the window system took the banner with it.
    virtual void forgetWindow() = 0;
};

}  // namespace sonavista::ui
