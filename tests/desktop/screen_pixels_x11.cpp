// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#include "tests/desktop/screen_pixels.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>

namespace sonavista::ui::testing {

namespace {

xcb_connection_t* Connection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 == nullptr ? nullptr : x11->connection();
}

}  // namespace

bool ScreenPixelsReadable() { return Connection() != nullptr; }

QImage ScreenPixels(WId window, const QRect& area)
{
    xcb_connection_t* connection = Connection();
    const xcb_get_image_cookie_t cookie = xcb_get_image(
        connection, XCB_IMAGE_FORMAT_Z_PIXMAP, static_cast<xcb_drawable_t>(window), static_cast<std::int16_t>(area.x()),
        static_cast<std::int16_t>(area.y()), static_cast<std::uint16_t>(area.width()),
        static_cast<std::uint16_t>(area.height()), ~0u);
    xcb_get_image_reply_t* reply = xcb_get_image_reply(connection, cookie, nullptr);
    if (reply == nullptr)
        return {};
    const QImage shown = QImage(xcb_get_image_data(reply), area.width(), area.height(), area.width() * 4,
                                QImage::Format_RGB32)
                             .copy();
    std::free(reply);
    return shown;
}

}  // namespace sonavista::ui::testing
