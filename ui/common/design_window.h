// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#pragma once

#include <QWidget>

namespace sonavista::ui {

// Shows a top-level window with its client area centred on the primary screen.
void ShowCentred(QWidget* window);

// A top-level window of the program: fixed size, black, discarded when closed. It says
// so at once through closing(), before Qt deletes it, so that nothing uses it after that
// and its timers stop with the close.
class DesignWindow : public QWidget {
    Q_OBJECT

public:
    DesignWindow(const char* name, int widthTwips, int heightTwips, Qt::WindowFlags flags);

    // Shows the window centred on its screen.
    void showCentred();

signals:
    void closing();

protected:
    void closeEvent(QCloseEvent* event) override;
};

// A fixed-size tool window: a small title bar with the caption and a close button only,
// no taskbar entry.
inline constexpr Qt::WindowFlags kToolWindowFlags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                    Qt::WindowCloseButtonHint;

}  // namespace sonavista::ui
