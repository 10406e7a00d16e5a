// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#pragma once

// Shared ground of the window tests: manual time, the design font, and helpers that reach
// the real widgets by their design names.

#include "qt_test_main.h"
#include "ui/common/design_font.h"
#include "ui/common/window_timer.h"
#include "ui/measurement/measurement_window.h"
#include "ui/sheet/print_dialog.h"
#include "ui/startup/window_registry.h"
#include "tests/worked_examples.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <array>
#include <cstddef>

namespace sonavista::ui::testing {

template <typename T = QWidget>
T* Child(const QObject* window, const char* name)
{
    return window == nullptr ? nullptr : window->findChild<T*>(QString::fromLatin1(name));
}

inline QString Caption(const QObject* window, const char* name)
{
    const QLabel* label = Child<QLabel>(window, name);
    return label == nullptr ? QStringLiteral("<no %1>").arg(QString::fromLatin1(name)) : label->text();
}

// The ten value labels of the results window, Label1(0) to Label1(9), as the user sees them.
inline QStringList ValueCaptions(const QWidget* resultsWindow)
{
    QStringList captions;
    for (int place = 0; place < 10; ++place)
        captions << Caption(resultsWindow, QByteArray("Label1(" + QByteArray::number(place) + ')').constData());
    return captions;
}

// Starts the windows as main does and lets the event loop paint the splash, after which the
// measurement window exists (hidden until the start-up timer's first tick); null if it never
// came.
inline MeasurementWindow* StartWindows(WindowRegistry& windows)
{
    windows.start();
    const bool made = QTest::qWaitFor([&windows] { return windows.existingMeasurementWindow() != nullptr; },
                                      2 * WindowRegistry::kSplashPaintWaitMs);
    return made ? windows.existingMeasurementWindow() : nullptr;
}

// Steps a window's timer by hand, as that many ticks of real time would.
inline void Tick(const QObject* window, const char* timerName, int times = 1)
{
    WindowTimer* ticker = Child<WindowTimer>(window, timerName);
    QVERIFY2(ticker != nullptr, timerName);
    for (int i = 0; i < times; ++i)
        ticker->tick();
}

// Replaces an entry's text by typing, as the user would. Characters beyond ASCII (the primes
// ′ and ″) come as key events carrying their text, as a keyboard layout or input method
// delivers them.
inline void Type(const QObject* window, const char* entryName, const QString& text)
{
    QLineEdit* entry = Child<QLineEdit>(window, entryName);
    QVERIFY2(entry != nullptr, entryName);
    entry->selectAll();
    QTest::keyClick(entry, Qt::Key_Delete);
    for (const QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(entry, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, entry, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Types the measurements into Text1, Text2, ... in order; fewer than five leave the rest.
inline void EnterMeasurements(const QObject* measurementWindow, const QStringList& measurements)
{
    const char* names[] = {"Text1", "Text2", "Text3", "Text4", "Text5"};
    for (int i = 0; i < measurements.size(); ++i)
        Type(measurementWindow, names[i], measurements[i]);
}

// Centred on the screen, to the pixel that an odd size leaves over.
inline bool IsCentredOnScreen(const QWidget* window)
{
    const QPoint offset = window->geometry().center() - QGuiApplication::primaryScreen()->availableGeometry().center();
    return offset.manhattanLength() <= 2;
}

// Lets Qt delete the windows that were closed.
inline void FlushClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// The set-up every window test shares: no real timers, the design font, the program's style.
// Lines the offscreen platform writes for what it cannot do, raising a window, passing a
// message box's size hints on and letting an open menu grab the keyboard; they say nothing
// about the program and would bury the warnings that do.
inline bool IsOffscreenPlatformNoise(const QString& message)
{
    return message.contains(QLatin1String("does not support raise")) ||
           message == QLatin1String("This plugin does not support propagateSizeHints()") ||
           message == QLatin1String("This plugin does not support grabbing the keyboard");
}

// Drops the offscreen platform's noise and passes everything else to the handler that was in
// place when it was installed; puts that handler back when it goes. Qt Test installs its own
// handler when it runs the test functions, so the window tests' fixture installs one of these
// for each test function, over Qt Test's.
class PlatformNoiseFilter {
public:
    PlatformNoiseFilter() { previous() = qInstallMessageHandler(&Filter); }
    ~PlatformNoiseFilter() { qInstallMessageHandler(previous()); }
    PlatformNoiseFilter(const PlatformNoiseFilter&) = delete;
    PlatformNoiseFilter& operator=(const PlatformNoiseFilter&) = delete;

private:
    static QtMessageHandler& previous()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static void Filter(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (!IsOffscreenPlatformNoise(message) && previous() != nullptr)
            previous()(type, context, message);
    }
};

// The worked examples' texts as the windows show them.
template <std::size_t N>
QStringList Texts(const std::array<const char*, N>& texts)
{
    QStringList list;
    for (const char* text : texts)
        list << QString::fromUtf8(text);
    return list;
}

// The set-up every window test shares: no real timers, the design font, the program's style.
inline void PrepareApplication()
{
    // Outside Qt Test's functions (set-up, the soak) there is no handler to chain to but Qt's.
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (!IsOffscreenPlatformNoise(message))
            previous(type, context, message);
    });
    WindowTimer::setManualTime(true);
    // What the windows remember for the next start goes to a folder of the test run's own,
    // never the user's settings.
    static QTemporaryDir settingsFolder;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder.path());
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setQuitOnLastWindowClosed(false);
    RegisterDesignFont();
#ifdef SONAVISTA_PRINT_MODULE_FOLDER
    AlsoLookForPrintModuleIn(QStringLiteral(SONAVISTA_PRINT_MODULE_FOLDER));
#endif
}

}  // namespace sonavista::ui::testing

#define SONAVISTA_UI_TEST_MAIN(TestClass)                       \
    int main(int argc, char* argv[])                            \
    {                                                           \
        sonavista::testing::CallInitMain<TestClass>();          \
        QApplication app(argc, argv);                           \
        sonavista::ui::testing::PrepareApplication();           \
        TestClass test;                                         \
        return sonavista::testing::RunTestObject(test, argc, argv); \
    }
