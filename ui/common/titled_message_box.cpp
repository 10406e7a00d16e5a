// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#include "ui/common/titled_message_box.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>

namespace sonavista::ui {

namespace {
// Beside the title: the window's icon, the minimise, maximise and close buttons and the space
// around the title, each about as wide as the title bar is high, and the bar about two lines
// of its font high.
constexpr int kTitleBarPieces = 5;
constexpr int kTitleBarLines = 2;
}  // namespace

int TitledMessageBox::titleBarWidth() const
{
    // The platform's title bar font where it names one (Windows' caption font), in bold as
    // many window managers draw their titles.
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const QFontMetrics title(font);
    return title.horizontalAdvance(windowTitle()) + kTitleBarPieces * kTitleBarLines * title.lineSpacing();
}

void TitledMessageBox::showEvent(QShowEvent* event)
{
    // Qt sizes the box here, before the window goes up.
    auto* grid = qobject_cast<QGridLayout*>(layout());
    if (grid != nullptr) {
        const QMargins margins = grid->contentsMargins();
        const int roomWidth = titleBarWidth() - margins.left() - margins.right();
        if (titleRoom_ == nullptr) {
            titleRoom_ = new QSpacerItem(roomWidth, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
            grid->addItem(titleRoom_, grid->rowCount(), 0, 1, grid->columnCount());
        } else {
            titleRoom_->changeSize(roomWidth, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
            grid->invalidate();
        }
    }
    QMessageBox::showEvent(event);
}

}  // namespace sonavista::ui
