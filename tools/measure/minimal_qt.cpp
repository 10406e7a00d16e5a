// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

// The yardstick for desktop_figures.sh: Qt's own "hello world", one window with one line of
// text shown at start, so that what Sonavista costs beyond it stands out. A window that draws
// no text would never load a font, which every program that shows a word must do.
// usage: minimal_qt [WIDTH HEIGHT]   (default 449x541, the size of Sonavista's main window)

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    const int width = args.size() > 2 ? args.at(1).toInt() : 449;
    const int height = args.size() > 2 ? args.at(2).toInt() : 541;

    QLabel window(QStringLiteral("Hello world!"));
    window.setWindowTitle(QStringLiteral("Minimal Qt"));
    window.resize(width, height);
    window.show();
    return QApplication::exec();
}
