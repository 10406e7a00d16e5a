// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

// Looks at the screen of the X display it is started on, for the Wayland session check, where
// the nested compositor's output is a window on that display.
//
// The program's three windows are painted black from edge to edge, so each visible one shows
// on the screen as an area of pure black: its client rectangle, whatever the compositor drew
// around it. Prints every such area at least kMinimumSidePx on each side that no larger one
// holds, as "area X Y WIDTH HEIGHT", one a line.
//
// usage: screen_areas [--save FILE.png] [--ink X,Y,WIDTH,HEIGHT]...
//   --save  keeps the grab as a picture
//   --ink   also prints "ink X,Y,WIDTH,HEIGHT N": how many pixels of that rectangle are darker
//           than mid-grey, such as the text typed into a white entry field
//        screen_areas --platform-plugin-dir
//           prints the folder where this Qt looks for its platform plugins, and needs no display

#include <QGuiApplication>
#include <QImage>
#include <QLibraryInfo>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace {

constexpr int kMinimumSidePx = 64;
constexpr int kMidGrey = 128;

bool IsBlack(const QImage& image, int x, int y)
{
    return (image.pixel(x, y) & 0xFFFFFF) == 0;
}

// The bounding rectangles of the 4-connected areas of black pixels that are large enough.
std::vector<QRect> BlackAreas(const QImage& image)
{
    const int width = image.width();
    const int height = image.height();
    std::vector<bool> seen(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), false);
    auto index = [width](int x, int y) {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    };
    auto seenAt = [&](int x, int y) { return seen[index(x, y)]; };
    auto markSeen = [&](int x, int y) { seen[index(x, y)] = true; };

    std::vector<QRect> areas;
    std::vector<QPoint> pending;
    for (int startY = 0; startY < height; ++startY) {
        for (int startX = 0; startX < width; ++startX) {
            if (seenAt(startX, startY) || !IsBlack(image, startX, startY))
                continue;
            int left = startX, right = startX, top = startY, bottom = startY;
            markSeen(startX, startY);
            pending.push_back({startX, startY});
            while (!pending.empty()) {
                const QPoint point = pending.back();
                pending.pop_back();
                left = std::min(left, point.x());
                right = std::max(right, point.x());
                top = std::min(top, point.y());
                bottom = std::max(bottom, point.y());
                for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint next = point + step;
                    if (next.x() < 0 || next.y() < 0 || next.x() >= width || next.y() >= height ||
                        seenAt(next.x(), next.y()) || !IsBlack(image, next.x(), next.y()))
                        continue;
                    markSeen(next.x(), next.y());
                    pending.push_back(next);
                }
            }
            const QRect area(QPoint(left, top), QPoint(right, bottom));
            if (area.width() >= kMinimumSidePx && area.height() >= kMinimumSidePx)
                areas.push_back(area);
        }
    }
    // Black pictures and labels inside a window are areas of their own: keep the outermost.
    std::vector<QRect> outermost;
    for (const QRect& area : areas) {
        const bool held = std::any_of(areas.begin(), areas.end(), [&](const QRect& other) {
            return other != area && other.contains(area);
        });
        if (!held)
            outermost.push_back(area);
    }
    return outermost;
}

int InkIn(const QImage& image, const QRect& rectangle)
{
    int ink = 0;
    const QRect inside = rectangle.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (qGray(image.pixel(x, y)) < kMidGrey)
                ++ink;
    return ink;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc == 2 && QLatin1String(argv[1]) == QLatin1String("--platform-plugin-dir")) {
        QTextStream(stdout) << QLibraryInfo::path(QLibraryInfo::PluginsPath) << "/platforms\n";
        return 0;
    }
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);

    QString savePath;
    std::vector<QRect> inkRectangles;
    const QStringList arguments = QGuiApplication::arguments().mid(1);
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--save") && i + 1 < arguments.size()) {
            savePath = arguments[++i];
        } else if (arguments[i] == QLatin1String("--ink") && i + 1 < arguments.size()) {
            const QStringList numbers = arguments[++i].split(u',');
            if (numbers.size() != 4) {
                err << "--ink takes X,Y,WIDTH,HEIGHT\n";
                return 2;
            }
            inkRectangles.emplace_back(numbers[0].toInt(), numbers[1].toInt(), numbers[2].toInt(),
                                       numbers[3].toInt());
        } else {
            err << "usage: screen_areas [--save FILE.png] [--ink X,Y,WIDTH,HEIGHT]...\n";
            return 2;
        }
    }

    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        err << "no screen\n";
        return 2;
    }
    const QImage image = screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    if (image.isNull()) {
        err << "the screen could not be grabbed\n";
        return 2;
    }
    if (!savePath.isEmpty() && !image.save(savePath)) {
        err << "could not save " << savePath << '\n';
        return 2;
    }
    for (const QRect& area : BlackAreas(image))
        out << "area " << area.x() << ' ' << area.y() << ' ' << area.width() << ' ' << area.height() << '\n';
    for (const QRect& rectangle : inkRectangles)
        out << "ink " << rectangle.x() << ',' << rectangle.y() << ',' << rectangle.width() << ','
            << rectangle.height() << ' ' << InkIn(image, rectangle) << '\n';
    return 0;
}
