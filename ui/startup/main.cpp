#include "ui/common/design_font.h"
#include "ui/startup/window_registry.h"

#include <QApplication>
#include <QIcon>
#include <QStyleFactory>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Sonavista"));
    QApplication::setApplicationVersion(QStringLiteral("1.00"));
    // Fusion draws the fixed-size controls the same on every desktop.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/no_smoking.ico")));
    // Every window is a tool window, which never counts as the last one; the registry decides.
    QApplication::setQuitOnLastWindowClosed(false);
    sonavista::ui::RegisterDesignFont();

    sonavista::ui::WindowRegistry windows;
    QObject::connect(&windows, &sonavista::ui::WindowRegistry::programEnded, &app, &QCoreApplication::quit);
    windows.start();
    return QApplication::exec();
}
