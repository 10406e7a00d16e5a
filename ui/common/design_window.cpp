// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#include "ui/common/design_window.h"

#include "ui/common/accessible_role.h"
#include "ui/common/design_controls.h"
#include "ui/common/window_timer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace sonavista::ui {

DesignWindow::DesignWindow(const char* name, int widthTwips, int heightTwips, Qt::WindowFlags flags)
    : QWidget(nullptr, flags)
{
    // A frame, whose title screen readers announce and read on request.
    PresentInRole<DesignWindow, QAccessible::Window>();
    SetUpFixedWindow(this, name, widthTwips, heightTwips);
    setAttribute(Qt::WA_DeleteOnClose);
}

QPoint CentredFramePosition(const QSize& frameSize, const QRect& available)
{
    const QPoint centred = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, frameSize, available).topLeft();
    return {std::max(centred.x(), available.left()), std::max(centred.y(), available.top())};
}

namespace {

QMargins FrameAround(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

// The window manager tells a window's frame only once the window has been on the screen.
// Before that, another of the program's windows of the same kind that is on the screen has
// the same frame; with none, the client area stands for the frame, and the window sits lower
// by half a title bar.
QMargins ExpectedFrame(const QWidget* window)
{
    const QMargins own = FrameAround(window);
    if (!own.isNull())
        return own;
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other != window && other->isVisible() && other->windowFlags() == window->windowFlags() &&
            !FrameAround(other).isNull())
            return FrameAround(other);
    }
    return own;
}

}  // namespace

void ShowCentred(QWidget* window)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // move() places the frame, title bar included, where the client area alone would go
        // with setGeometry() and leave the title bar above the screen.
        window->move(CentredFramePosition(window->size().grownBy(ExpectedFrame(window)), screen->availableGeometry()));
    }
    window->show();
}

void DesignWindow::showCentred() { ShowCentred(this); }

void DesignWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (!event->isAccepted())
        return;
    for (WindowTimer* ticker : findChildren<WindowTimer*>())
        ticker->stop();
    emit closing();
}

}  // namespace sonavista::ui
