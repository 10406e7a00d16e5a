// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#pragma once

#include <QWidget>

namespace sonavista::ui {

// Five seconds of title picture while the measurement window waits hidden. Any key that
// types a character closes it at once; it has no title bar and cannot be moved.
class SplashWindow : public QWidget {
    Q_OBJECT

public:
    SplashWindow();

    void showCentred();
    // Hides it and gives back what it takes on screen (its window and the 0.6 MB picture of
    // it the program keeps); shown again, it gets them anew.
    void dismiss();

signals:
    // Its first paint has been made; the picture reaches the screen as the paint ends.
    void firstPainted();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool painted_ = false;
};

}  // namespace sonavista::ui
