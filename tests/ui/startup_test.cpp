// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

// Start-up, the splash, and when the program ends.

#include "ui/startup/splash_window.h"
#include "window_test_fixture.h"

#include <QElapsedTimer>
#include <QScreen>
#include <QSignalSpy>

using namespace sonavista::ui;
using namespace sonavista::ui::testing;

// Drives a WindowRegistry through start-up and program end, checking after each step which of the
// splash, the measurement window and the results window exist and which are on screen. The tests
// make a registry of their own, then push it along by running the event loop, ticking a window's
// Timer1, pressing keys or closing windows. A closed window stays reachable through the registry
// until FlushClosedWindows has run, so null checks come after that call. A function ending in
// _data fills the table for the test of the same name, which runs once per row. The last test
// needs no windows and checks the placement arithmetic alone.
class StartupTest : public WindowTestFixture {
    Q_OBJECT

    // Each test starts the windows its own way.
    void setUp() override {}

private slots:
    void theSplashGoesUpBeforeAnythingElseIsMade();
    void aSplashNeverPaintedHoldsNothingBack();
    void startShowsOnlyTheSplashUntilTheFirstTick();
    void characterKeysCloseTheSplash_data();
    void characterKeysCloseTheSplash();
    void otherKeysAndClicksLeaveTheSplash_data();
    void otherKeysAndClicksLeaveTheSplash();
    void programEndsWhenNeitherWindowRemains_data();
    void programEndsWhenNeitherWindowRemains();
    void refreshBringsTheMeasurementWindowBack();
    void windowsHaveTheirDesignedKinds();
    void titleBarsStayWithinReach_data();
    void titleBarsStayWithinReach();
};

void StartupTest::theSplashGoesUpBeforeAnythingElseIsMade()
{
    WindowRegistry windows;
    windows.start();
    QVERIFY(windows.existingSplashWindow() != nullptr && windows.existingSplashWindow()->isVisible());
    QCOMPARE(windows.existingMeasurementWindow(), nullptr);

    // The spy may be attached after start() because the paint arrives through the event loop,
    // which first runs inside wait().
    QSignalSpy painted(windows.existingSplashWindow(), &SplashWindow::firstPainted);
    QVERIFY(painted.wait());
    QCOMPARE(windows.existingMeasurementWindow(), nullptr);  // after the paint has gone out
    // The measurement window is made in a later turn of the event loop than the paint, hence the
    // polling.
    QTRY_VERIFY(windows.existingMeasurementWindow() != nullptr);
    QVERIFY(!windows.existingMeasurementWindow()->isVisible());
    QVERIFY(windows.existingSplashWindow()->isVisible());

    // Made once: closed, it is not made again when the wait for an unpainted splash runs out.
    QSignalSpy ended(&windows, &WindowRegistry::programEnded);
    // The measurement window is still hidden here, yet closing it ends the program: no results
    // window is open, and the splash does not count.
    windows.existingMeasurementWindow()->close();
    FlushClosedWindows();
    // Waits 200 ms past the limit, so a fallback timer left running would have fired and made a
    // second window by the time of the check below.
    QTest::qWait(WindowRegistry::kSplashPaintWaitMs + 200);
    QCOMPARE(windows.existingMeasurementWindow(), nullptr);
    QCOMPARE(ended.count(), 1);
}

void StartupTest::aSplashNeverPaintedHoldsNothingBack()
{
    WindowRegistry windows;
    windows.start();
    // Hidden before the event loop has run, the splash cannot report a first paint, so the time
    // limit alone can bring the measurement window.
    windows.hideSplash();  // as a window system might never show it
    QElapsedTimer waited;
    waited.start();
    QTRY_VERIFY_WITH_TIMEOUT(windows.existingMeasurementWindow() != nullptr, 3 * WindowRegistry::kSplashPaintWaitMs);
    // The clock was started after start() returned and timers may fire slightly early, so 50 ms of
    // slack is allowed. The lower bound shows that the window came from the time limit and not
    // from a paint.
    QVERIFY(waited.elapsed() >= WindowRegistry::kSplashPaintWaitMs - 50);
    QVERIFY(windows.existingSplashWindow()->isVisible());  // the load steps ask for it as ever
}

void StartupTest::startShowsOnlyTheSplashUntilTheFirstTick()
{
    WindowRegistry windows;
    MeasurementWindow* form1 = StartWindows(windows);
    SplashWindow* splash = windows.existingSplashWindow();
    QVERIFY(form1 != nullptr && splash != nullptr);
    QVERIFY(!form1->isVisible());
    QVERIFY(splash->isVisible());
    QVERIFY(IsCentredOnScreen(splash));
    QCOMPARE(windows.existingResultsWindow(), nullptr);

    // The interval asked for and the interval in force are separate values; both have to be 5000
    // ms, so the request was not altered on the way.
    const WindowTimer* startup = Child<WindowTimer>(form1, "Timer1");
    QCOMPARE(startup->requestedIntervalMs(), 5000);
    QCOMPARE(startup->intervalMs(), 5000);
    Tick(form1, "Timer1");
    QVERIFY(form1->isVisible());
    QVERIFY(!splash->isVisible());
    QCOMPARE(splash->windowHandle(), nullptr);  // its window and backing store given back

    Tick(form1, "Timer1", 3);  // later ticks change nothing
    QVERIFY(form1->isVisible());
    QVERIFY(!splash->isVisible());
    // Hiding keeps the same splash object for later use, unlike closing it with a key, after which
    // the registry returns null.
    QCOMPARE(windows.existingSplashWindow(), splash);
}

void StartupTest::characterKeysCloseTheSplash_data()
{
    // Keys travel as int and are cast back in the test. Enter, Escape and Backspace belong here
    // because they yield a control character, as the letter and the digit yield a printable one.
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Backspace") << int(Qt::Key_Backspace);
    QTest::newRow("letter") << int(Qt::Key_Q);
    QTest::newRow("digit") << int(Qt::Key_7);
}

void StartupTest::characterKeysCloseTheSplash()
{
    QFETCH(int, key);
    WindowRegistry windows;
    StartWindows(windows);
    QTest::keyClick(windows.existingSplashWindow(), Qt::Key(key));
    FlushClosedWindows();
    // Null means the splash was closed and deleted; a splash that was merely hidden would still be
    // returned.
    QCOMPARE(windows.existingSplashWindow(), nullptr);
    MeasurementWindow* form1 = windows.existingMeasurementWindow();
    QVERIFY(!form1->isVisible());  // nothing on screen until the first tick

    // The first tick shows the measurement window. The second would reveal a tick that makes a new
    // splash when it finds none.
    Tick(form1, "Timer1", 2);
    QVERIFY(form1->isVisible());
    QCOMPARE(windows.existingSplashWindow(), nullptr);  // not brought back by the ticks
}

void StartupTest::otherKeysAndClicksLeaveTheSplash_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("arrow") << int(Qt::Key_Left);
    QTest::newRow("function key") << int(Qt::Key_F1);
    QTest::newRow("Shift") << int(Qt::Key_Shift);
    QTest::newRow("Ctrl") << int(Qt::Key_Control);
    // Zero is no key of the table and selects the mouse branch of the test.
    QTest::newRow("mouse click") << 0;
}

void StartupTest::otherKeysAndClicksLeaveTheSplash()
{
    QFETCH(int, key);
    WindowRegistry windows;
    StartWindows(windows);
    SplashWindow* splash = windows.existingSplashWindow();
    if (key == 0) {
        QTest::mouseClick(splash, Qt::LeftButton);
        // A click on a child widget is delivered to that child first, so the picture is clicked as
        // well as the splash itself.
        QTest::mouseClick(Child(splash, "Image2"), Qt::LeftButton);
    } else {
        QTest::keyClick(splash, Qt::Key(key));
    }
    // Nothing should have closed, but a wrongly closed splash would still be returned until this
    // call has deleted it.
    FlushClosedWindows();
    QCOMPARE(windows.existingSplashWindow(), splash);
    QVERIFY(splash->isVisible());
}

void StartupTest::programEndsWhenNeitherWindowRemains_data()
{
    // The second flag is read only when the first is true, so three rows cover the cases.
    QTest::addColumn<bool>("openResults");
    QTest::addColumn<bool>("resultsClosedFirst");
    QTest::newRow("measurement window alone") << false << false;
    QTest::newRow("results, then measurement") << true << true;
    QTest::newRow("measurement, then results") << true << false;
}

void StartupTest::programEndsWhenNeitherWindowRemains()
{
    QFETCH(bool, openResults);
    QFETCH(bool, resultsClosedFirst);
    WindowRegistry windows;
    QSignalSpy ended(&windows, &WindowRegistry::programEnded);
    MeasurementWindow* form1 = StartWindows(windows);
    Tick(form1, "Timer1");
    if (openResults)
        QTest::mouseClick(Child(form1, "Command1"), Qt::LeftButton);
    // A QPointer turns null if the window is deleted, and it is null from the start in the row
    // that opens no results.
    QPointer<ResultsWindow> form2 = windows.existingResultsWindow();
    QCOMPARE(form2 != nullptr, openResults);

    if (!openResults) {
        form1->close();
    } else if (resultsClosedFirst) {
        form2->close();
        QCOMPARE(ended.count(), 0);
        form1->close();
    } else {
        form1->close();
        QCOMPARE(ended.count(), 0);
        form2->close();
    }
    // Counted before FlushClosedWindows: the signal comes from closing the last window, not from
    // its later deletion, and it comes once.
    QCOMPARE(ended.count(), 1);
    FlushClosedWindows();
    QCOMPARE(windows.existingSplashWindow(), nullptr);  // no invisible window remains
    // Looks at the whole application, so a top-level widget the registry does not know of would
    // also be found.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void StartupTest::refreshBringsTheMeasurementWindowBack()
{
    WindowRegistry windows;
    QSignalSpy ended(&windows, &WindowRegistry::programEnded);
    MeasurementWindow* form1 = StartWindows(windows);
    Tick(form1, "Timer1");
    // A value other than the initial 0, so that the zeros checked below prove a new window and not
    // the old one shown again.
    Type(form1, "Text1", QStringLiteral("144"));
    QTest::mouseClick(Child(form1, "Command1"), Qt::LeftButton);
    ResultsWindow* form2 = windows.existingResultsWindow();
    QVERIFY(form2 != nullptr);

    form1->close();
    FlushClosedWindows();
    QCOMPARE(windows.existingMeasurementWindow(), nullptr);
    QCOMPARE(ended.count(), 0);

    // This is the results window's own Timer1. Its tick needs the measurement window, and since
    // that one is gone the registry makes another, which starts hidden behind the splash like the
    // first.
    Tick(form2, "Timer1");
    MeasurementWindow* again = windows.existingMeasurementWindow();
    QVERIFY(again != nullptr);
    QVERIFY(!again->isVisible());
    QVERIFY(windows.existingSplashWindow() != nullptr && windows.existingSplashWindow()->isVisible());
    for (const char* entry : {"Text1", "Text2", "Text3", "Text4", "Text5"})
        QCOMPARE(Child<QLineEdit>(again, entry)->text(), QStringLiteral("0"));
    // Integer division gives 333 pixels, from 5000 units at 15 to the pixel.
    QCOMPARE(Child(again, "Label4")->x(), 5000 / 15);  // the load steps ran again

    // The new window waits for a first tick of its own Timer1 before it replaces the splash.
    Tick(again, "Timer1");
    QVERIFY(again->isVisible());
    QVERIFY(!windows.existingSplashWindow()->isVisible());
    QCOMPARE(ended.count(), 0);
}

void StartupTest::windowsHaveTheirDesignedKinds()
{
    WindowRegistry windows;
    MeasurementWindow* form1 = StartWindows(windows);
    QTest::mouseClick(Child(form1, "Command1"), Qt::LeftButton);
    const QWidget* form2 = windows.existingResultsWindow();
    const QWidget* splash = windows.existingSplashWindow();

    const struct {
        const QWidget* window;
        QSize client;
        QString title;
    } expected[] = {{form1, {449, 541}, QStringLiteral("Quorvalent Sonavista")},
                    {form2, {734, 444}, QStringLiteral("Result")}};
    for (const auto& e : expected) {
        QCOMPARE(e.window->size(), e.client);
        // Equal minimum and maximum sizes mean the user cannot resize the window.
        QCOMPARE(e.window->minimumSize(), e.window->maximumSize());
        QCOMPARE(e.window->windowTitle(), e.title);
        const Qt::WindowFlags flags = e.window->windowFlags();
        // Qt::Tool shares its bits with Qt::Dialog and Qt::Popup, so the masked type is compared
        // as a whole instead of testing for a bit.
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);  // no taskbar entry
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    }
    QVERIFY(!form1->windowIcon().isNull());

    QVERIFY(splash->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(splash->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    // The client area is 4 pixels smaller each way than the 496 x 287 splash used in the placement
    // table below.
    QCOMPARE(Child(splash, "client")->size(), QSize(492, 283));
    QCOMPARE(splash->minimumSize(), splash->maximumSize());
}

void StartupTest::titleBarsStayWithinReach_data()
{
    // The screens' free areas in Qt's scaled pixels, and the windows' frames: the client area
    // with a frame of 1 pixel and a title bar of 20. An odd pixel left over goes above and left.
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QPoint>("expected");
    const QSize splash(496, 287);  // frameless
    const QSize measurement(449 + 2, 541 + 21);
    const QSize results(734 + 2, 444 + 21);

    // The expected points match halving area and frame separately, each rounded down: 1280/2 -
    // 736/2 = 640 - 368 = 272 across, and 1024/2 - 465/2 = 512 - 232 = 280 down.
    QTest::newRow("fits: centred") << QRect(0, 0, 1280, 1024) << results << QPoint(272, 280);
    QTest::newRow("fits, a panel on top: centred below it") << QRect(0, 32, 1280, 992) << results << QPoint(272, 296);
    QTest::newRow("exactly the screen") << QRect(0, 0, 736, 465) << results << QPoint(0, 0);
    // Across, 533/2 - 496/2 = 266 - 248 = 18, which leaves 19 on the right. Down, 400/2 - 287/2 =
    // 200 - 143 = 57, which leaves 56 below.
    QTest::newRow("800x600 at 150 %: the splash fits") << QRect(0, 0, 533, 400) << splash << QPoint(18, 57);
    QTest::newRow("800x600 at 150 %: results too wide and too tall") << QRect(0, 0, 533, 400) << results << QPoint(0, 0);
    // The axes are handled separately: 562 does not fit into 400, so the top is pinned to 0, while
    // the width is still centred at 266 - 225 = 41.
    QTest::newRow("800x600 at 150 %: measurement too tall") << QRect(0, 0, 533, 400) << measurement << QPoint(41, 0);
    QTest::newRow("1280x1024 at 200 %: results too wide") << QRect(0, 0, 640, 512) << results << QPoint(0, 24);
    QTest::newRow("1366x768 at 150 %, a panel on top: measurement too tall")
        << QRect(0, 18, 910, 494) << measurement << QPoint(230, 18);
    // The smallest overflow: plain centring would give 367 - 368 = -1 and push the frame off the
    // left edge.
    QTest::newRow("one pixel too wide") << QRect(0, 0, 735, 1000) << results << QPoint(0, 268);
    // A frame that does not fit is pinned to the corner of its own screen's free area, which here
    // is not the origin.
    QTest::newRow("a screen left of and below the origin, too small")
        << QRect(-1280, 200, 600, 300) << results << QPoint(-1280, 200);
}

// A window larger than the screen still shows its title bar, to grab and move it by.
void StartupTest::titleBarsStayWithinReach()
{
    QFETCH(QRect, available);
    QFETCH(QSize, frame);
    QFETCH(QPoint, expected);
    const QPoint placed = CentredFramePosition(frame, available);
    QCOMPARE(placed, expected);
    // Holds for oversized frames too, since the top left corner is where the title bar begins.
    QVERIFY(available.contains(placed));
    // Where the frame fits it lies wholly on the free area, its middle on the area's.
    if (frame.width() <= available.width() && frame.height() <= available.height()) {
        const QRect placedFrame(placed, frame);
        QVERIFY(available.contains(placedFrame));
        // QRect::center() rounds down, so the middles may differ by 1 on each axis. For the splash
        // at (18, 57) they are (265, 200) and (266, 199), a distance of 2.
        QVERIFY((placedFrame.center() - available.center()).manhattanLength() <= 2);
    }
}

SONAVISTA_UI_TEST_MAIN(StartupTest)
#include "startup_test.moc"
