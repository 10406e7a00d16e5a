// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

// Window systems without movable picture windows: the label paints itself.

#include "ui/measurement/window_system_banner.h"

namespace sonavista::ui {

std::unique_ptr<WindowSystemBanner> WindowSystemBanner::Create(const QWidget& /*window*/,
                                                                const QRect& /*labelGeometry*/,
                                                                const QPixmap& /*picture*/)
{
    return nullptr;
}

}  // namespace sonavista::ui
