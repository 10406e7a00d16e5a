// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#include "ui/common/design_font.h"

#include <QFontDatabase>
#include <QResource>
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
    // Stored plain and handed over as data, the face is read where it lies in the program's
    // image; registered by its resource name, Qt would copy it into memory once more.
    QFontDatabase::addApplicationFontFromData(QResource(QStringLiteral(":/fonts/tahomabd.ttf")).uncompressedData());
}

QFont DesignFont(double points)
{
    QFont font(kDesignFamily);
    font.setPixelSize(static_cast<int>(std::lround(points * kLogicalDotsPerInch / kPointsPerInch)));
    font.setWeight(QFont::Bold);
    // The captions wrap where the design's widths put them: horizontal advances as the face
    // gives them, as Linux desktops draw by default. Full hinting (FreeType's default where no
    // fontconfig says otherwise, as on Windows) widens each letter by rounding.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

}  // namespace sonavista::ui
