// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#pragma once

#include <QMessageBox>

class QSpacerItem;

namespace sonavista::ui {

// A message box whose title reads whole in its title bar. Qt sizes a box for its text and
// gives the title its own width and 50 pixels more, while a title bar also holds the window's
// icon and buttons: under a short text a longer title would be cut short with an ellipsis.
class TitledMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

    // The width the title bar needs for the title, its icon, three buttons and some space.
    int titleBarWidth() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Qt sets the box's size from its layout's least width whenever the layout changes; a
    // row of the layout as wide as the title bar keeps the box that wide.
    QSpacerItem* titleRoom_ = nullptr;
};

}  // namespace sonavista::ui
