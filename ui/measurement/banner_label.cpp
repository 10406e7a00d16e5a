// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#include "ui/measurement/banner_label.h"

#include "ui/common/accessible_role.h"
#include "ui/common/design_controls.h"

#include <QPaintEvent>
#include <QPainter>

namespace sonavista::ui {

BannerLabel::BannerLabel(const QString& text, QWidget* parent) : QWidget(parent), text_(text)
{
    setAttribute(Qt::WA_OpaquePaintEvent);  // lets Qt scroll the pixels on a move
    // Read as the label it looks like, with its whole text, wherever it has moved to.
    PresentInRole<BannerLabel, QAccessible::StaticText>();
    setAccessibleName(text);
}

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

}  // namespace sonavista::ui
