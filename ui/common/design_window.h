// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#pragma once

#include <QWidget>

namespace sonavista::ui {

// Where the top-left corner of a window's frame goes so that the frame is centred on the
// screen's free area. A window larger than that area keeps its top-left corner at the area's,
// so that its title bar, where the user grabs it to move it, is always within reach; what
// does not fit runs off the right and bottom.
QPoint CentredFramePosition(const QSize& frameSize, const QRect& available);

// Shows a top-level window with its frame centred on the primary screen's free area, as
// CentredFramePosition places it.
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
