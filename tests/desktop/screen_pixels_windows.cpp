// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#include "tests/desktop/screen_pixels.h"

#include "ui/common/rgb32_bitmap_windows.h"

#include <QGuiApplication>

#include <windows.h>

#include <cstring>

namespace sonavista::ui::testing {

bool ScreenPixelsReadable() { return QGuiApplication::platformName() == QLatin1String("windows"); }

QImage ScreenPixels(WId window, const QRect& area)
{
    // A device context over the window that leaves its child windows in: the banner's strip
    // is one.
    const auto handle = reinterpret_cast<HWND>(window);
    HDC windowDc = GetDCEx(handle, nullptr, DCX_CACHE | DCX_WINDOW);
    if (windowDc == nullptr)
        return {};
    const BITMAPINFO info = Rgb32BitmapInfo(area.width(), area.height());
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC memoryDc = CreateCompatibleDC(windowDc);
    QImage shown;
    if (bitmap != nullptr && memoryDc != nullptr) {
        const HGDIOBJ previous = SelectObject(memoryDc, bitmap);
        // The window's rectangle starts at its frame; the area is in its client's pixels.
        POINT client{0, 0};
        ClientToScreen(handle, &client);
        RECT frame;
        GetWindowRect(handle, &frame);
        const int left = client.x - frame.left + area.x();
        const int top = client.y - frame.top + area.y();
        if (BitBlt(memoryDc, 0, 0, area.width(), area.height(), windowDc, left, top, SRCCOPY)) {
            GdiFlush();
            shown = QImage(area.size(), QImage::Format_RGB32);
            const auto rowBytes = static_cast<std::size_t>(area.width()) * 4;
            for (int y = 0; y < area.height(); ++y) {
                auto* row = reinterpret_cast<QRgb*>(shown.scanLine(y));
                std::memcpy(row, static_cast<const unsigned char*>(bits) + rowBytes * static_cast<std::size_t>(y),
                            rowBytes);
                for (int x = 0; x < area.width(); ++x)
                    row[x] |= 0xff000000u;  // GDI leaves the top byte as it was
            }
        }
        SelectObject(memoryDc, previous);
    }
    if (memoryDc != nullptr)
        DeleteDC(memoryDc);
    if (bitmap != nullptr)
        DeleteObject(bitmap);
    ReleaseDC(handle, windowDc);
    return shown;
}

}  // namespace sonavista::ui::testing
