// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#pragma once

// Shared ground of the results sheet tests: the context menu reached as the user reaches it,
// and the stand-in user for the modal dialogs that its entries open.

#include "ui/results/results_window.h"
#include "message_box_answerer.h"
#include "window_test_support.h"

#include <QAction>
#include <QMenu>

namespace sonavista::ui::testing {

inline QMenu* ResultsMenu(const QWidget* form2) { return Child<QMenu>(form2, "ResultsMenu"); }

// A right click where a user would make it: on a control of the window, or on the window.
// It goes through the window as the platform delivers it, which is where Qt turns the press
// into a context menu request.
inline void RightClickAt(QWidget* control, QPoint at)
{
    QWidget* window = control->window();
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, Qt::NoModifier, control->mapTo(window, at));
}

inline QMenu* RightClick(QWidget* form2, const char* control)
{
    QWidget* target = control != nullptr ? Child(form2, control) : form2;
    RightClickAt(target, target->rect().center());
    QMenu* menu = ResultsMenu(form2);
    return menu != nullptr && menu->isVisible() ? menu : nullptr;
}

// Clicks an entry of the open menu by its object name.
inline void ChooseFromMenu(QMenu* menu, const char* actionName)
{
    auto* action = menu->findChild<QAction*>(QString::fromLatin1(actionName));
    QVERIFY2(action != nullptr, actionName);
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
}

}  // namespace sonavista::ui::testing
