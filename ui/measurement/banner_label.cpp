// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#include "ui/measurement/banner_label.h"

#include "ui/common/accessible_role.h"
#include "ui/common/design_controls.h"
#include "ui/measurement/window_system_banner.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPlatformSurfaceEvent>
#include <QWindow>

namespace sonavista::ui {

BannerLabel::BannerLabel(const QString& text, QWidget* parent) : QWidget(parent), text_(text)
{
    setAttribute(Qt::WA_OpaquePaintEvent);  // lets Qt scroll the pixels on a move
    // Read as the label it looks like, with its whole text, wherever it has moved to.
    PresentInRole<BannerLabel, QAccessible::StaticText>();
    setAccessibleName(text);
}

BannerLabel::~BannerLabel() = default;

const QPixmap& BannerLabel::rendered()
{
    const qreal ratio = devicePixelRatioF();
    if (rendered_.isNull() || rendered_.devicePixelRatio() != ratio || rendered_.deviceIndependentSize() != size()) {
        rendered_ = QPixmap(size() * ratio);
        rendered_.setDevicePixelRatio(ratio);
        rendered_.fill(colour::kBlack);
        QPainter painter(&rendered_);
        painter.setFont(font());
        painter.setPen(colour::kRed);
        painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text_);
    }
    return rendered_;
}

void BannerLabel::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setClipRect(event->rect());
    painter.drawPixmap(0, 0, rendered());
}

void BannerLabel::showEvent(QShowEvent* /*event*/)
{
    window()->installEventFilter(this);
    handToWindowSystem();
}

void BannerLabel::moveEvent(QMoveEvent* /*event*/)
{
    if (windowSystemBanner_)
        windowSystemBanner_->moveTo(pos());  // the banner is a child of its window itself
}

void BannerLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        rendered_ = QPixmap();
        takeBackFromWindowSystem();
        if (isVisible())
            handToWindowSystem();
    }
    QWidget::changeEvent(event);
}

bool BannerLabel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::PlatformSurface && windowSystemBanner_ &&
        static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
            QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed) {
        // The native window takes the banner's strip along.
        windowSystemBanner_->forgetWindow();
        takeBackFromWindowSystem();
    }
    if (watched == window()) {
        if (event->type() == QEvent::WinIdChange && windowSystemBanner_) {
            // The window system took the banner's windows along with the old native window.
            windowSystemBanner_->forgetWindow();
            takeBackFromWindowSystem();
        } else if (event->type() == QEvent::ScreenChangeInternal && isVisible()) {
            handToWindowSystem();  // the picture may need drawing at another scale
        }
    }
    return QWidget::eventFilter(watched, event);
}

void BannerLabel::handToWindowSystem()
{
    const QWidget* const window = this->window();
    if (QWindow* handle = window->windowHandle())
        handle->installEventFilter(this);
    if (windowSystemBanner_ && windowSystemBanner_->fits(window->internalWinId(), window->devicePixelRatioF())) {
        windowSystemBanner_->moveTo(pos());
        return;
    }
    windowSystemBanner_.reset();
    windowSystemBanner_ = WindowSystemBanner::Create(*window, geometry(), rendered());
    // While the window system shows the banner, Qt must not also scroll, repaint and send it
    // to the screen on every move: that is what the banner costs otherwise.
    setAttribute(Qt::WA_DontShowOnScreen, windowSystemBanner_ != nullptr);
}

void BannerLabel::takeBackFromWindowSystem()
{
    windowSystemBanner_.reset();
    setAttribute(Qt::WA_DontShowOnScreen, false);
}

}  // namespace sonavista::ui
