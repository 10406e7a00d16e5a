// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

namespace sonavista::ui {

// The banner's one line of red text on black. It moves on every timer tick, so its text is
// laid out once into a picture and each repaint only copies pixels.
class BannerLabel : public QWidget {
    Q_OBJECT

public:
    BannerLabel(const QString& text, QWidget* parent);

    QString text() const { return text_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QPixmap& rendered();

    QString text_;
    QPixmap rendered_;
};

}  // namespace sonavista::ui
