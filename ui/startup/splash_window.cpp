// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#include "ui/startup/splash_window.h"

#include "ui/common/accessible_role.h"
#include "ui/common/design_controls.h"
#include "ui/common/design_window.h"

#include <qdrawutil.h>
#include <QKeyEvent>
#include <QPainter>

namespace sonavista::ui {

namespace {

constexpr int kClientWidthTwips = 7380;
constexpr int kClientHeightTwips = 4245;
// The thin fixed frame around the client area, drawn raised like a dialog frame.
constexpr int kFramePixels = 2;
constexpr double kTitlePoints = 27.75;
const char* const kTitle = QT_TRANSLATE_NOOP("sonavista::ui::SplashWindow", "5.1 and Quad Sonavista Helper");

}  // namespace

SplashWindow::SplashWindow() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    // Without a title bar the title picture is the window's name: a screen reader announces
    // it as the splash comes up.
    PresentInRole<SplashWindow, QAccessible::Window>();
    setAccessibleName(tr(kTitle));

    auto* client = new QWidget(this);
    SetUpFixedWindow(client, "client", kClientWidthTwips, kClientHeightTwips);
    client->move(kFramePixels, kFramePixels);
    client->setFocusProxy(this);
    setObjectName(QStringLiteral("frmSplash"));
    setFixedSize(client->width() + 2 * kFramePixels, client->height() + 2 * kFramePixels);

    // Bottom to top: the silver shadow of the title passes under the photograph and the red title.
    MakeLabel({"Label2(1)", {720, 1920, 6135, 1335}, kTitle, colour::kSilver, kTitlePoints, false, true},
              staticMetaObject.className(), client);
    MakePicture("Image1", {240, 240, 1800, 1740}, QStringLiteral(":/assets/surround_set.jpg"), false, client);
    MakePicture("Image2", {5760, 240, 1200, 1200}, QStringLiteral(":/assets/emblem.gif"), false, client);
    MakeLabel({"Label2(0)", {840, 1800, 6135, 1335}, kTitle, colour::kDarkRed, kTitlePoints, false, true},
              staticMetaObject.className(), client);

    static const AccessibleDesign kAccessibleDesigns[] = {
        {"Image1", QT_TRANSLATE_NOOP("sonavista::ui::SplashWindow", "Surround set"),
         QT_TRANSLATE_NOOP("sonavista::ui::SplashWindow",
                           "A home-cinema room with a screen, speakers and a lit listening area.")},
        {"Image2", QT_TRANSLATE_NOOP("sonavista::ui::SplashWindow", "Sonavista emblem"), ""},
    };
    ApplyAccessibleDesigns(kAccessibleDesigns, staticMetaObject.className(), this);
}

void SplashWindow::showCentred() { ShowCentred(this); }

void SplashWindow::dismiss()
{
    hide();
    destroy();
}

void SplashWindow::keyPressEvent(QKeyEvent* event)
{
    // Letters, digits, space, Enter, Escape and Backspace type a character; arrows,
    // function keys and modifiers alone do not.
    if (event->text().isEmpty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    close();
}

void SplashWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    qDrawWinPanel(&painter, rect(), palette(), false);
    if (!painted_) {
        painted_ = true;
        emit firstPainted();
    }
}

}  // namespace sonavista::ui
