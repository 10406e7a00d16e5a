// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

// The windows' timers as they run: on simulated time, each wake-up at its planned time, the
// windows' own handlers deciding when the next one comes.

#include "ui/common/twips.h"
#include "ui/common/window_timer.h"
#include "ui/measurement/banner_position.h"
#include "ui/startup/splash_window.h"
#include "window_test_fixture.h"

#include <QSignalSpy>

#include <chrono>
#include <set>

using namespace sonavista::ui;
using namespace sonavista::ui::testing;
using namespace std::chrono_literals;

namespace {

constexpr auto kBannerPeriod = std::chrono::milliseconds(timer_rates::kGranularityMs);
constexpr auto kStartup = std::chrono::milliseconds(timer_rates::kStartupMs);

// Two whole cycles of the banner, tick by tick.
constexpr int kTwoCyclesTicks =
    2 * (BannerPosition::kRestartTwips - BannerPosition::kWrapLimitTwips) / BannerPosition::kStepTwips;

int LabelX(const MeasurementWindow& window) { return Child(&window, "Label4")->x(); }

}  // namespace

class WindowTimingTest : public WindowTestFixture {
    Q_OBJECT

    void setUp() override {}

private slots:
    void theBannerWakesOnlyToMoveAndMovesOnEveryPixel();
    void lateWakeUpsNeverMoveTheBannerBack();
    void aMeasurementWindowMadeAgainShowsFiveSecondsAfterItIsMade_data();
    void aMeasurementWindowMadeAgainShowsFiveSecondsAfterItIsMade();
};

void WindowTimingTest::theBannerWakesOnlyToMoveAndMovesOnEveryPixel()
{
    SimulatedTime time;
    {
        MeasurementWindow window;
        window.runLoadSteps();
        std::set<SimulatedTime::Clock::time_point> wakeUps;
        connect(Child<WindowTimer>(&window, "Timer2"), &WindowTimer::ticked, this,
                [&] { wakeUps.insert(time.now()); });

        BannerPosition everyTick;
        everyTick.start();
        int moves = 0;
        int shownX = LabelX(window);
        for (int k = 1; k <= kTwoCyclesTicks; ++k) {
            time.advance(kBannerPeriod);
            everyTick.tick();
            QCOMPARE(LabelX(window), TwipsToPixels(everyTick.positionTwips()));
            moves += LabelX(window) != shownX;
            shownX = LabelX(window);
        }
        QCOMPARE(static_cast<int>(wakeUps.size()), moves);
        QVERIFY2(moves < kTwoCyclesTicks * 7 / 10, qPrintable(QString::number(moves)));
    }
}

void WindowTimingTest::lateWakeUpsNeverMoveTheBannerBack()
{
    SimulatedTime time;
    {
        MeasurementWindow window;
        window.runLoadSteps();
        const int restartX = TwipsToPixels(BannerPosition::kRestartTwips);
        int shownX = LabelX(window);
        // Busy for less than a period up to several periods: the ticks missed are dropped and
        // the banner goes on from where it stands.
        const std::chrono::milliseconds lateness[] = {5ms, 16ms, 17ms, 40ms, 100ms, 1000ms};
        for (int round = 0; round < 300; ++round) {
            time.stall(lateness[round % std::size(lateness)]);
            time.advance(kBannerPeriod * (round % 3));
            const int x = LabelX(window);
            QVERIFY2(x <= shownX || x == restartX,
                     qPrintable(QStringLiteral("round %1: %2 after %3").arg(round).arg(x).arg(shownX)));
            shownX = x;
        }
    }
}

void WindowTimingTest::aMeasurementWindowMadeAgainShowsFiveSecondsAfterItIsMade_data()
{
    QTest::addColumn<int>("closedAfterMs");  // after the first window was made
    QTest::newRow("just after its first tick") << 5300;
    QTest::newRow("between later ticks") << 7300;
    QTest::newRow("on a later tick") << 10000;
    QTest::newRow("late in a later period") << 14900;
}

void WindowTimingTest::aMeasurementWindowMadeAgainShowsFiveSecondsAfterItIsMade()
{
    QFETCH(int, closedAfterMs);
    SimulatedTime time;
    {
        WindowRegistry windows;
        MeasurementWindow* first = StartWindows(windows);
        QVERIFY(first != nullptr);
        const auto firstMade = time.now();
        time.advance(kStartup);
        QVERIFY(first->isVisible());
        Type(first, "Text1", QStringLiteral("144"));
        QTest::mouseClick(Child(first, "Command1"), Qt::LeftButton);
        QVERIFY(windows.existingResultsWindow() != nullptr);

        time.advance(firstMade + std::chrono::milliseconds(closedAfterMs) - time.now());
        first->close();
        FlushClosedWindows();
        // The results window's next refresh makes it again, the splash up at once.
        while (windows.existingMeasurementWindow() == nullptr && time.now() < firstMade + 1h)
            time.advance(1ms);
        MeasurementWindow* again = windows.existingMeasurementWindow();
        QVERIFY(again != nullptr);
        const auto made = time.now();
        QVERIFY(made - firstMade - std::chrono::milliseconds(closedAfterMs) <= 2 * kBannerPeriod);
        QVERIFY(windows.existingSplashWindow() != nullptr && windows.existingSplashWindow()->isVisible());

        time.advance(kStartup - 1ms);
        QVERIFY(!again->isVisible());
        time.advance(1ms);
        QVERIFY(again->isVisible());
        QVERIFY(!windows.existingSplashWindow()->isVisible());
    }
}

SONAVISTA_UI_TEST_MAIN(WindowTimingTest)
#include "window_timing_test.moc"
