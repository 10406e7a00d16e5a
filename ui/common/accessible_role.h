// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#pragma once

#include <QAccessible>
#include <QAccessibleWidget>

namespace sonavista::ui {

// The accessible face of a widget of class Widget, in the role given.
template <typename Widget, QAccessible::Role kRole>
QAccessibleInterface* MakeAccessibleInRole(const QString&, QObject* object)
{
    auto* widget = qobject_cast<Widget*>(object);
    return widget != nullptr ? new QAccessibleWidget(widget, kRole) : nullptr;
}

// Qt presents a widget of a class of its own as the Qt class it derives from: a top-level
// QWidget as a "filler", which screen readers neither announce nor read the title of, and a
// painted QWidget as a filler with no text. Every widget of class Widget (or derived from it)
// is presented in the role given instead. Call before the first widget of the class is shown.
template <typename Widget, QAccessible::Role kRole>
void PresentInRole()
{
    static const bool installed = (QAccessible::installFactory(MakeAccessibleInRole<Widget, kRole>), true);
    Q_UNUSED(installed);
}

}  // namespace sonavista::ui
