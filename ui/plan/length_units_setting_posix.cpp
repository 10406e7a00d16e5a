// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#include "ui/plan/length_units_setting.h"

#include <QLocale>
#include <QtGlobal>

namespace sonavista::ui {

LengthUnits SystemLengthUnits()
{
    // The variable that decides LC_MEASUREMENT, in the order the C library reads them.
    QByteArray locale;
    for (const char* name : {"LC_ALL", "LC_MEASUREMENT", "LANG"}) {
        locale = qgetenv(name);
        if (!locale.isEmpty())
            break;
    }
    if (locale.isEmpty() || locale == "C" || locale.startsWith("C.") || locale == "POSIX")
        return LengthUnits::FeetAndInches;
    return QLocale::system().measurementSystem() == QLocale::MetricSystem ? LengthUnits::Metric
                                                                           : LengthUnits::FeetAndInches;
}

}  // namespace sonavista::ui
