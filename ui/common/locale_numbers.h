// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#pragma once

#include <QLocale>

namespace sonavista::ui {

// The decimal separator the model writes into readings and lengths for `locale` ("4,20 m" in
// German). The model takes one byte: a locale whose separator is none falls back to the point.
inline char DecimalSeparator(const QLocale& locale = QLocale())
{
    const QString point = locale.decimalPoint();
    return point.size() == 1 && point.front().unicode() < 0x80 ? point.front().toLatin1() : '.';
}

}  // namespace sonavista::ui
