// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#include "ui/plan/length_units_setting.h"

#include <QLocale>

namespace sonavista::ui {

// The user's regional format's measurement system (LOCALE_IMEASURE), as Qt reads it.
LengthUnits SystemLengthUnits()
{
    return QLocale::system().measurementSystem() == QLocale::MetricSystem ? LengthUnits::Metric
                                                                           : LengthUnits::FeetAndInches;
}

}  // namespace sonavista::ui
