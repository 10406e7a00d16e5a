// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

// On Windows the banner is a child window of the program's own inside the measurement window:
// a strip across the label's rows with a device context of its own, and the banner's track in
// a memory bitmap beside it. Showing a position is one BitBlt from the track into the strip;
// Qt repaints nothing, posts nothing and flushes no backing store for a move. The strip paints
// itself when the system asks, and lets the pointer through to the window below.

#include "ui/measurement/window_system_banner.h"

#include "ui/common/rgb32_bitmap_windows.h"
#include "ui/measurement/banner_track.h"

#include <QGuiApplication>
#include <QImage>
#include <QtGlobal>

#include <windows.h>

#include <cstring>
#include <memory>

namespace sonavista::ui {

namespace {

constexpr wchar_t kStripClassName[] = L"SonavistaBannerStrip";

// The track as a bitmap GDI copies from, selected into a memory device context; both go with
// it.
class TrackBitmap {
public:
    static std::unique_ptr<TrackBitmap> Make(const QImage& track)
    {
        const BITMAPINFO info = Rgb32BitmapInfo(track.width(), track.height());
        void* bits = nullptr;
        HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        if (bitmap == nullptr)
            return nullptr;
        HDC dc = CreateCompatibleDC(nullptr);
        if (dc == nullptr) {
            DeleteObject(bitmap);
            return nullptr;
        }
        // Rows of 32-bit pixels need no padding in either.
        std::memcpy(bits, track.constBits(), static_cast<std::size_t>(track.sizeInBytes()));
        return std::unique_ptr<TrackBitmap>(new TrackBitmap(bitmap, dc));
    }

    ~TrackBitmap()
    {
        SelectObject(dc_, previous_);
        DeleteDC(dc_);
        DeleteObject(bitmap_);
    }

    TrackBitmap(const TrackBitmap&) = delete;
    TrackBitmap& operator=(const TrackBitmap&) = delete;

    HDC dc() const { return dc_; }

private:
    TrackBitmap(HBITMAP bitmap, HDC dc) : bitmap_(bitmap), dc_(dc), previous_(SelectObject(dc, bitmap)) {}

    HBITMAP bitmap_;
    HDC dc_;
    HGDIOBJ previous_;
};

class WindowsBanner final : public WindowSystemBanner {
public:
    WindowsBanner(const BannerTrack& track, std::unique_ptr<TrackBitmap> bitmap, HWND parent, int labelX)
        : track_(track), bitmap_(std::move(bitmap)), parent_(parent), shownX_(track.pictureX(labelX))
    {
    }

    ~WindowsBanner() override
    {
        if (strip_ != nullptr)
            DestroyWindow(strip_);
    }

    WindowsBanner(const WindowsBanner&) = delete;
    WindowsBanner& operator=(const WindowsBanner&) = delete;

    // False when the system refused the strip.
    bool makeStrip()
    {
        static const ATOM stripClass = RegisterStripClass();
        if (stripClass == 0)
            return false;
        // A parent that draws over its children would hide the strip at its next repaint.
        SetWindowLongPtrW(parent_, GWL_STYLE, GetWindowLongPtrW(parent_, GWL_STYLE) | WS_CLIPCHILDREN);
        const QRect strip = track_.strip();
        strip_ = CreateWindowExW(WS_EX_NOPARENTNOTIFY, kStripClassName, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS,
                                 strip.x(), strip.y(), strip.width(), strip.height(), parent_, nullptr,
                                 GetModuleHandleW(nullptr), this);
        if (strip_ == nullptr)
            return false;
        // The class's own device context: it stays the strip's, so a step asks the system for
        // none.
        stripDc_ = GetDC(strip_);
        return stripDc_ != nullptr;
    }

    void moveTo(QPoint topLeft) override
    {
        if (strip_ == nullptr)
            return;
        const int x = track_.pictureX(topLeft.x());
        if (x == shownX_)
            return;
        shownX_ = x;
        draw(stripDc_);
    }

    bool fits(WId nativeWindow, qreal devicePixelRatio) const override
    {
        return strip_ != nullptr && reinterpret_cast<HWND>(nativeWindow) == parent_ &&
               devicePixelRatio == track_.devicePixelRatio();
    }

    // The strip goes with the measurement window's native window, maybe after this banner:
    // it must not reach the banner then.
    void forgetWindow() override
    {
        if (strip_ != nullptr)
            SetWindowLongPtrW(strip_, GWLP_USERDATA, 0);
        strip_ = nullptr;
        stripDc_ = nullptr;
    }

private:
    static ATOM RegisterStripClass()
    {
        WNDCLASSEXW stripClass{};
        stripClass.cbSize = sizeof(stripClass);
        stripClass.style = CS_OWNDC;
        stripClass.lpfnWndProc = &WindowsBanner::StripProcedure;
        stripClass.hInstance = GetModuleHandleW(nullptr);
        stripClass.lpszClassName = kStripClassName;
        return RegisterClassExW(&stripClass);
    }

    static LRESULT CALLBACK StripProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_NCCREATE) {
            const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
            SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
        }
        auto* banner = reinterpret_cast<WindowsBanner*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        switch (message) {
        case WM_NCHITTEST:
            return HTTRANSPARENT;  // the pointer is over the measurement window
        case WM_ERASEBKGND:
            return 1;  // the paint covers the whole strip
        case WM_PAINT: {
            PAINTSTRUCT paint;
            if (HDC dc = BeginPaint(window, &paint); dc != nullptr && banner != nullptr)
                banner->draw(dc);
            EndPaint(window, &paint);
            return 0;
        }
        case WM_NCDESTROY:
            if (banner != nullptr)
                banner->forgetWindow();
            break;
        default:
            break;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }

    void draw(HDC dc) const
    {
        const QRect strip = track_.strip();
        BitBlt(dc, 0, 0, strip.width(), strip.height(), bitmap_->dc(), track_.sourceX(shownX_), 0, SRCCOPY);
    }

    BannerTrack track_;
    std::unique_ptr<TrackBitmap> bitmap_;
    HWND parent_;
    HWND strip_ = nullptr;
    HDC stripDc_ = nullptr;
    int shownX_;  // the picture's left end in the strip, in device pixels
};

}  // namespace

std::unique_ptr<WindowSystemBanner> WindowSystemBanner::Create(const QWidget& window, const QRect& labelGeometry,
                                                                const QPixmap& picture)
{
    // Only the Windows platform's windows are the system's own: others (offscreen) number
    // their windows themselves, and such a number may name some other window.
    const auto parent = reinterpret_cast<HWND>(window.internalWinId());
    if (QGuiApplication::platformName() != QLatin1String("windows") || parent == nullptr || picture.isNull() ||
        GetWindowThreadProcessId(parent, nullptr) != GetCurrentThreadId())
        return nullptr;
    const BannerTrack track(window, labelGeometry, picture);
    std::unique_ptr<TrackBitmap> bitmap = TrackBitmap::Make(track.image());
    if (!bitmap)
        return nullptr;
    auto banner = std::make_unique<WindowsBanner>(track, std::move(bitmap), parent, labelGeometry.x());
    if (!banner->makeStrip())
        return nullptr;
    return banner;
}

}  // namespace sonavista::ui
