// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#include "ui/common/design_window.h"

#include "ui/common/accessible_role.h"
#include "ui/common/design_controls.h"
#include "ui/common/ticker.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

namespace sonavista::ui {

DesignWindow::DesignWindow(const char* name, int widthTwips, int heightTwips, Qt::WindowFlags flags)
    : QWidget(nullptr, flags)
{
    // A frame, whose title screen readers announce and read on request.
    PresentInRole<DesignWindow, QAccessible::Window>();
    SetUpFixedWindow(this, name, widthTwips, heightTwips);
    setAttribute(Qt::WA_DeleteOnClose);
}

void ShowCentred(QWidget* window)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        window->setGeometry(
            QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window->size(), screen->availableGeometry()));
    }
    window->show();
}

void DesignWindow::showCentred() { ShowCentred(this); }

void DesignWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (!event->isAccepted())
        return;
    for (Ticker* ticker : findChildren<Ticker*>())
        ticker->stop();
    emit closing();
}

}  // namespace sonavista::ui
