// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

// The yardstick for desktop_figures.sh: Qt's own "hello world", one window with one line of
// text shown at start, so that what Sonavista costs beyond it stands out. A window that draws
// no text would never load a font, which every program that shows a word must do.
// usage: minimal_qt [--banner-wake-ups] [WIDTH HEIGHT]   (default 449x541, the size of
// Sonavista's main window). --banner-wake-ups: the program also wakes when the banner moves,
// two ticks in three of a 16 ms timer (after 16 ms, then 32 ms, and so on), and does nothing
// else then: the least a banner at that rate can cost on this machine.

#include <QApplication>
#include <QLabel>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QStringList args = QApplication::arguments();
    const bool bannerWakeUps = args.removeAll(QStringLiteral("--banner-wake-ups")) > 0;
    const int width = args.size() > 2 ? args.at(1).toInt() : 449;
    const int height = args.size() > 2 ? args.at(2).toInt() : 541;

    QLabel window(QStringLiteral("Hello world!"));
    window.setWindowTitle(QStringLiteral("Minimal Qt"));
    window.resize(width, height);
    window.show();

    QTimer wakeUps;
    wakeUps.setTimerType(Qt::PreciseTimer);
    wakeUps.setSingleShot(true);
    constexpr int kTickMs = 16;
    int wakeUpCount = 0;
    QObject::connect(&wakeUps, &QTimer::timeout, [&] { wakeUps.start(++wakeUpCount % 2 == 1 ? 2 * kTickMs : kTickMs); });
    if (bannerWakeUps)
        wakeUps.start(kTickMs);
    return QApplication::exec();
}
