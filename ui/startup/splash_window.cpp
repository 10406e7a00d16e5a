#include "ui/startup/splash_window.h"

#include "ui/common/design_controls.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>

namespace sonavista::ui {

namespace {

constexpr int kClientWidthTwips = 7380;
constexpr int kClientHeightTwips = 4245;
// The thin fixed frame around the client area, drawn raised like a dialog frame.
constexpr int kFramePixels = 2;
constexpr double kTitlePoints = 27.75;
const QString kTitle = QStringLiteral("5.1 and Quad Sonavista Helper");

}  // namespace

SplashWindow::SplashWindow() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);

    auto* client = new QWidget(this);
    SetUpFixedWindow(client, "client", kClientWidthTwips, kClientHeightTwips);
    client->move(kFramePixels, kFramePixels);
    client->setFocusProxy(this);
    setObjectName(QStringLiteral("frmSplash"));
    setFixedSize(client->width() + 2 * kFramePixels, client->height() + 2 * kFramePixels);

    // Bottom to top: the silver shadow of the title passes under the photograph and the red title.
    MakeLabel({"Label2(1)", {720, 1920, 6135, 1335}, kTitle, colour::kSilver, kTitlePoints, false, true}, client);
    MakePicture("Image1", {240, 240, 1800, 1740}, QStringLiteral(":/assets/surround_set.jpg"), false, client);
    MakePicture("Image2", {5760, 240, 1200, 1200}, QStringLiteral(":/assets/emblem.gif"), false, client);
    MakeLabel({"Label2(0)", {840, 1800, 6135, 1335}, kTitle, colour::kDarkRed, kTitlePoints, false, true}, client);
}

void SplashWindow::showCentred()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));
    show();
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
    const QRect outer = rect().adjusted(0, 0, -1, -1);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(outer.topLeft(), outer.topRight());
    painter.drawLine(outer.topLeft(), outer.bottomLeft());
    painter.setPen(palette().color(QPalette::Shadow));
    painter.drawLine(outer.bottomLeft(), outer.bottomRight());
    painter.drawLine(outer.topRight(), outer.bottomRight());
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    painter.setPen(palette().color(QPalette::Midlight));
    painter.drawLine(inner.topLeft(), inner.topRight());
    painter.drawLine(inner.topLeft(), inner.bottomLeft());
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(inner.bottomLeft(), inner.bottomRight());
    painter.drawLine(inner.topRight(), inner.bottomRight());
}

}  // namespace sonavista::ui
