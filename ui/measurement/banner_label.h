// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <memory>

namespace sonavista::ui {

class WindowSystemBanner;

// The banner's one line of red text on black. It moves on every timer tick, so its text is
// laid out once into a picture. Where the window system can show and move that picture by
// itself, it does, and a move costs the program no painting; elsewhere each repaint only
// copies pixels.
class BannerLabel : public QWidget {
    Q_OBJECT

public:
    BannerLabel(const QString& text, QWidget* parent);
    ~BannerLabel() override;

    QString text() const { return text_; }
    // Whether the window system is showing the banner rather than Qt's painting.
    bool shownByWindowSystem() const { return windowSystemBanner_ != nullptr; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const QPixmap& rendered();
    void handToWindowSystem();
    void takeBackFromWindowSystem();

    QString text_;
    QPixmap rendered_;
    std::unique_ptr<WindowSystemBanner> windowSystemBanner_;
};

}  // namespace sonavista::ui
