// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

// On X11 the banner is a window of the program's own inside the measurement window: a strip
// across the label's rows, drawn by the X server from its own copy of the banner's track (the
// picture with a strip's width of black on either side). Showing a position is one CopyArea
// request, and the server copies nothing else: no window moves, no exposures to repaint from
// the background. The strip asks for nothing but its exposures, which it redraws, and lets the
// pointer through to the window below.

#include "ui/measurement/window_system_banner.h"

#include "ui/measurement/banner_track.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QSysInfo>
#include <QtGlobal>

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <algorithm>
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

// A child window with the given background that asks for its exposures only and takes no
// pointer input; XCB_NONE when the server refused it.
xcb_window_t MakePassiveWindow(xcb_connection_t* connection, xcb_window_t parent, const QRect& geometry,
                               std::uint32_t backgroundMask, std::uint32_t background)
{
    const xcb_window_t window = xcb_generate_id(connection);
    const std::uint32_t values[] = {background, XCB_EVENT_MASK_EXPOSURE};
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

// The strip, drawn from the server's copy of the track.
class StripPainter {
public:
    StripPainter(xcb_connection_t* connection, xcb_window_t strip, xcb_pixmap_t track, QSize stripSize)
        : connection_(connection), strip_(strip), track_(track), stripSize_(stripSize)
    {
        gc_ = xcb_generate_id(connection);
        const std::uint32_t noExposures = 0;
        xcb_create_gc(connection, gc_, strip, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    }

    ~StripPainter()
    {
        if (strip_ != XCB_NONE)
            xcb_destroy_window(connection_, strip_);
        xcb_free_gc(connection_, gc_);
        xcb_free_pixmap(connection_, track_);
        xcb_flush(connection_);
    }

    StripPainter(const StripPainter&) = delete;
    StripPainter& operator=(const StripPainter&) = delete;

    // The strip's width of the track from `sourceX` on.
    void draw(int sourceX)
    {
        xcb_copy_area(connection_, track_, strip_, gc_, static_cast<std::int16_t>(sourceX), 0, 0, 0,
                      static_cast<std::uint16_t>(stripSize_.width()), static_cast<std::uint16_t>(stripSize_.height()));
        xcb_flush(connection_);
    }

    xcb_window_t strip() const { return strip_; }
    void forgetStrip() { strip_ = XCB_NONE; }

private:
    xcb_connection_t* connection_;
    xcb_window_t strip_;
    xcb_pixmap_t track_;
    xcb_gcontext_t gc_ = XCB_NONE;
    QSize stripSize_;
};

class X11Banner final : public WindowSystemBanner, private QAbstractNativeEventFilter {
public:
    X11Banner(std::unique_ptr<StripPainter> painter, const BannerTrack& track, WId parent, int labelX)
        : painter_(std::move(painter)), track_(track), parent_(parent), shownX_(track.pictureX(labelX))
    {
        // Drawing on a window that is not on screen yet is lost; its exposure redraws it.
        QCoreApplication::instance()->installNativeEventFilter(this);
        painter_->draw(track_.sourceX(shownX_));
    }

    ~X11Banner() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    void moveTo(QPoint topLeft) override
    {
        if (painter_->strip() == XCB_NONE)
            return;
        const int x = track_.pictureX(topLeft.x());
        if (x == shownX_)
            return;
        shownX_ = x;
        painter_->draw(track_.sourceX(x));
    }

    bool fits(WId nativeWindow, qreal devicePixelRatio) const override
    {
        return painter_->strip() != XCB_NONE && nativeWindow == parent_ &&
               devicePixelRatio == track_.devicePixelRatio();
    }

    void forgetWindow() override { painter_->forgetStrip(); }

private:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_EXPOSE)
            return false;
        const auto* expose = static_cast<const xcb_expose_event_t*>(message);
        if (expose->window != painter_->strip() || expose->window == XCB_NONE)
            return false;
        if (expose->count == 0)  // the last of a series: the whole strip once
            painter_->draw(track_.sourceX(shownX_));
        return true;
    }

    std::unique_ptr<StripPainter> painter_;
    BannerTrack track_;  // for the geometry; its pixels are in the server's copy
    WId parent_;
    int shownX_;  // the picture's left end in the strip, in device pixels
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

    const BannerTrack track(window, labelGeometry, picture);
    const QRect strip = track.strip();
    const xcb_pixmap_t trackPixmap = Upload(connection, parentWindow, geometry->depth, track.image());
    if (trackPixmap == XCB_NONE)
        return nullptr;
    const std::uint32_t opaqueBlack = geometry->depth == 32 ? 0xff000000u : 0u;
    const xcb_window_t stripWindow = MakePassiveWindow(connection, parentWindow, strip, XCB_CW_BACK_PIXEL, opaqueBlack);
    if (stripWindow == XCB_NONE) {
        xcb_free_pixmap(connection, trackPixmap);
        xcb_flush(connection);
        return nullptr;
    }
    xcb_map_window(connection, stripWindow);
    auto painter = std::make_unique<StripPainter>(connection, stripWindow, trackPixmap, strip.size());
    return std::make_unique<X11Banner>(std::move(painter), track, parent, labelGeometry.x());
}

}  // namespace sonavista::ui
