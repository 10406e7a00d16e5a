// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#pragma once

#include <QLoggingCategory>

namespace sonavista::ui {

// What Test Sound tells the log. Warnings and worse show by default, each the real reason of a
// failure; the commentary below them only when asked, as with
// QT_LOGGING_RULES="sonavista.clip.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcClip)

}  // namespace sonavista::ui
