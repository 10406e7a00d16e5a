// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#include "ui/common/design_font.h"

#include <QFontDatabase>
#include <QString>

#include <cmath>

namespace sonavista::ui {

namespace {
const QString kDesignFamily = QStringLiteral("Tahoma");
constexpr double kLogicalDotsPerInch = 96.0;
constexpr double kPointsPerInch = 72.0;
}  // namespace

void RegisterDesignFont()
{
    if (QFontDatabase::hasFamily(kDesignFamily))
        return;
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/tahomabd.ttf"));
}

QFont DesignFont(double points)
{
    QFont font(kDesignFamily);
    font.setPixelSize(static_cast<int>(std::lround(points * kLogicalDotsPerInch / kPointsPerInch)));
    font.setWeight(QFont::Bold);
    return font;
}

}  // namespace sonavista::ui
