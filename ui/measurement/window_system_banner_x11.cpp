// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

// On X11 the banner is two windows of the program's own inside the measurement window: a
// black strip across the label's rows and, inside it, a window the size of the label whose
// background is the label's picture, kept by the X server. Moving that window is one
// ConfigureWindow request: the server copies what stays in view and fills what comes into
// view from the picture, or from the strip's black. Neither window asks for any event, so a
// move sends nothing back, and both let the pointer through to the window below.

#include "ui/measurement/window_system_banner.h"

#include <QGuiApplication>
#include <QImage>
#include <QSysInfo>
#include <QtGlobal>

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace sonavista::ui {

namespace {

template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
ReplyPointer<Reply> Owned(Reply* reply)
{
    return ReplyPointer<Reply>(reply, &std::free);
}

// The layouts a QImage of Format_RGB32 can be sent in as it is: 32 bits a pixel, red, green
// and blue in the low three bytes, least significant byte first, on a true-colour visual of
// depth 24, or 32 where the top byte is alpha and Format_RGB32's 0xff there is opaque.
bool TakesRgb32AsItIs(xcb_connection_t* connection, std::uint8_t depth, xcb_visualid_t visual)
{
    const xcb_setup_t* setup = xcb_get_setup(connection);
    if (QSysInfo::ByteOrder != QSysInfo::LittleEndian || setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST)
        return false;
    if (depth != 24 && depth != 32)
        return false;
    bool thirtyTwoBitPixels = false;
    for (auto formats = xcb_setup_pixmap_formats_iterator(setup); formats.rem > 0; xcb_format_next(&formats)) {
        if (formats.data->depth == depth)
            thirtyTwoBitPixels = formats.data->bits_per_pixel == 32 && formats.data->scanline_pad == 32;
    }
    if (!thirtyTwoBitPixels)
        return false;
    for (auto screens = xcb_setup_roots_iterator(setup); screens.rem > 0; xcb_screen_next(&screens)) {
        for (auto depths = xcb_screen_allowed_depths_iterator(screens.data); depths.rem > 0; xcb_depth_next(&depths)) {
            for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem > 0;
                 xcb_visualtype_next(&visuals)) {
                const xcb_visualtype_t& type = *visuals.data;
                if (type.visual_id == visual)
                    return type._class == XCB_VISUAL_CLASS_TRUE_COLOR && type.red_mask == 0xff0000u &&
                           type.green_mask == 0x00ff00u && type.blue_mask == 0x0000ffu;
            }
        }
    }
    return false;
}

// Sends `picture` into a new pixmap, in as many requests as the server's request length needs.
xcb_pixmap_t Upload(xcb_connection_t* connection, xcb_window_t window, std::uint8_t depth, const QImage& picture)
{
    const xcb_pixmap_t pixmap = xcb_generate_id(connection);
    const xcb_void_cookie_t made =
        xcb_create_pixmap_checked(connection, depth, pixmap, window, static_cast<std::uint16_t>(picture.width()),
                                  static_cast<std::uint16_t>(picture.height()));
    if (xcb_generic_error_t* error = xcb_request_check(connection, made)) {
        std::free(error);
        return XCB_NONE;
    }
    const xcb_gcontext_t gc = xcb_generate_id(connection);
    xcb_create_gc(connection, gc, pixmap, 0, nullptr);
    constexpr std::size_t kPutImageHeaderBytes = 24;
    const std::size_t requestBytes = std::size_t{xcb_get_maximum_request_length(connection)} * 4;
    const auto rowBytes = static_cast<std::size_t>(picture.bytesPerLine());
    const int rowsPerRequest = std::max(1, static_cast<int>((requestBytes - kPutImageHeaderBytes) / rowBytes));
    for (int top = 0; top < picture.height(); top += rowsPerRequest) {
        const int rows = std::min(rowsPerRequest, picture.height() - top);
        xcb_put_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc, static_cast<std::uint16_t>(picture.width()),
                      static_cast<std::uint16_t>(rows), 0, static_cast<std::int16_t>(top), 0, depth,
                      static_cast<std::uint32_t>(rowBytes * static_cast<std::size_t>(rows)),
                      picture.constScanLine(top));
    }
    xcb_free_gc(connection, gc);
    return pixmap;
}

// A child window with the given background that asks for no events and takes no pointer
// input; XCB_NONE when the server refused it.
xcb_window_t MakePassiveWindow(xcb_connection_t* connection, xcb_window_t parent, const QRect& geometry,
                               std::uint32_t backgroundMask, std::uint32_t background)
{
    const xcb_window_t window = xcb_generate_id(connection);
    const std::uint32_t values[] = {background, 0 /* event mask */};
    const xcb_void_cookie_t made = xcb_create_window_checked(
        connection, XCB_COPY_FROM_PARENT, window, parent, static_cast<std::int16_t>(geometry.x()),
        static_cast<std::int16_t>(geometry.y()), static_cast<std::uint16_t>(geometry.width()),
        static_cast<std::uint16_t>(geometry.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
        backgroundMask | XCB_CW_EVENT_MASK, values);
    if (xcb_generic_error_t* error = xcb_request_check(connection, made)) {
        std::free(error);
        return XCB_NONE;
    }
    // An empty input shape: the pointer goes through to the measurement window, which so
    // never sees it leave for a window it does not know.
    xcb_shape_rectangles(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_CLIP_ORDERING_UNSORTED, window, 0, 0,
                         0, nullptr);
    return window;
}

class X11Banner final : public WindowSystemBanner {
public:
    X11Banner(xcb_connection_t* connection, WId parent, qreal devicePixelRatio, xcb_window_t strip,
              xcb_window_t picture, xcb_pixmap_t pixmap, int pictureX)
        : connection_(connection), parent_(parent), devicePixelRatio_(devicePixelRatio), strip_(strip),
          picture_(picture), pixmap_(pixmap), pictureX_(pictureX)
    {
    }

    ~X11Banner() override
    {
        if (strip_ != XCB_NONE)
            xcb_destroy_window(connection_, strip_);  // and the picture's window inside it
        xcb_free_pixmap(connection_, pixmap_);
        xcb_flush(connection_);
    }

    void moveTo(QPoint topLeft) override
    {
        const int x = qRound(topLeft.x() * devicePixelRatio_);
        if (x == pictureX_ || picture_ == XCB_NONE)
            return;
        pictureX_ = x;
        // A negative position goes as its two's complement; the server reads its low 16 bits.
        const auto value = static_cast<std::uint32_t>(x);
        xcb_configure_window(connection_, picture_, XCB_CONFIG_WINDOW_X, &value);
        xcb_flush(connection_);
    }

    bool fits(WId nativeWindow, qreal devicePixelRatio) const override
    {
        return strip_ != XCB_NONE && nativeWindow == parent_ && devicePixelRatio == devicePixelRatio_;
    }

    void forgetWindow() override { strip_ = picture_ = XCB_NONE; }

private:
    xcb_connection_t* connection_;
    WId parent_;
    qreal devicePixelRatio_;
    xcb_window_t strip_;
    xcb_window_t picture_;
    xcb_pixmap_t pixmap_;
    int pictureX_;
};

}  // namespace

std::unique_ptr<WindowSystemBanner> WindowSystemBanner::Create(const QWidget& window, const QRect& labelGeometry,
                                                                const QPixmap& picture)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 == nullptr ? nullptr : x11->connection();
    const WId parent = window.internalWinId();
    if (connection == nullptr || parent == 0 || picture.isNull())
        return nullptr;
    const xcb_query_extension_reply_t* shape = xcb_get_extension_data(connection, &xcb_shape_id);
    if (shape == nullptr || !shape->present)
        return nullptr;

    const auto parentWindow = static_cast<xcb_window_t>(parent);
    const auto geometry = Owned(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, parentWindow), nullptr));
    const auto attributes = Owned(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, parentWindow), nullptr));
    if (!geometry || !attributes || !TakesRgb32AsItIs(connection, geometry->depth, attributes->visual))
        return nullptr;

    // Device pixels: the strip takes every row the label touches, the picture sits where Qt
    // would have drawn it.
    const qreal ratio = window.devicePixelRatioF();
    const int stripTop = static_cast<int>(std::floor(labelGeometry.top() * ratio));
    const int stripBottom = static_cast<int>(std::ceil((labelGeometry.top() + labelGeometry.height()) * ratio));
    const QRect strip(0, stripTop, static_cast<int>(std::ceil(window.width() * ratio)), stripBottom - stripTop);
    const QRect pictureGeometry(qRound(labelGeometry.x() * ratio), qRound(labelGeometry.y() * ratio) - stripTop,
                                picture.width(), picture.height());

    const xcb_pixmap_t pixmap =
        Upload(connection, parentWindow, geometry->depth, picture.toImage().convertToFormat(QImage::Format_RGB32));
    if (pixmap == XCB_NONE)
        return nullptr;
    const std::uint32_t opaqueBlack = geometry->depth == 32 ? 0xff000000u : 0u;
    const xcb_window_t stripWindow = MakePassiveWindow(connection, parentWindow, strip, XCB_CW_BACK_PIXEL, opaqueBlack);
    const xcb_window_t pictureWindow = stripWindow == XCB_NONE ? XCB_NONE
                                                               : MakePassiveWindow(connection, stripWindow,
                                                                                   pictureGeometry,
                                                                                   XCB_CW_BACK_PIXMAP, pixmap);
    if (pictureWindow == XCB_NONE) {
        if (stripWindow != XCB_NONE)
            xcb_destroy_window(connection, stripWindow);
        xcb_free_pixmap(connection, pixmap);
        xcb_flush(connection);
        return nullptr;
    }
    xcb_map_window(connection, pictureWindow);
    xcb_map_window(connection, stripWindow);
    xcb_flush(connection);
    return std::make_unique<X11Banner>(connection, parent, ratio, stripWindow, pictureWindow, pixmap,
                                       pictureGeometry.x());
}

}  // namespace sonavista::ui
