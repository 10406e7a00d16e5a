// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

// When the tickers wake the program, and that the banner, waking only when it moves, stands
// where it would stand had every tick woken it.

#include "qt_test_main.h"
#include "ui/common/tick_plan.h"
#include "ui/common/twips.h"
#include "ui/measurement/banner_position.h"

#include <QTest>

#include <chrono>
#include <map>
#include <string>
#include <vector>

using namespace sonavista::ui;
using namespace std::chrono_literals;

namespace {

using Plan = TickPlan<std::string>;
using Time = Plan::Clock::time_point;

const Time kOrigin{1000s};
constexpr auto kPeriod = 16ms;

Time Tick(int k) { return kOrigin + k * kPeriod; }

using Due = std::vector<std::pair<std::string, int>>;

}  // namespace

class TickPlanTest : public QObject {
    Q_OBJECT

private slots:
    void tickersShareTheGridsWakeUps();
    void aTicksTimeIsItsGridPoint();
    void restingTicksComeWithTheNextOne();
    void aSleeperIsOwedNothingUntilWoken();
    void ticksMissedWhileBusyAreDropped();
    void theBannerStandsWhereEveryTickWouldPutIt();
};

void TickPlanTest::tickersShareTheGridsWakeUps()
{
    Plan plan(kOrigin, kPeriod);
    plan.join("banner", kOrigin + 3ms);
    plan.join("refresh", Tick(1) + 9ms);  // joins later, off the grid
    QCOMPARE(plan.nextWake(), Tick(1));
    QCOMPARE(plan.takeDue(Tick(1)), (Due{{"banner", 1}}));
    QCOMPARE(plan.nextWake(), Tick(2));
    QCOMPARE(plan.takeDue(Tick(2) + 1ms), (Due{{"banner", 1}, {"refresh", 1}}));
    plan.leave("banner");
    QCOMPARE(plan.takeDue(Tick(3)), (Due{{"refresh", 1}}));
    plan.leave("refresh");
    QVERIFY(plan.empty());
    QCOMPARE(plan.nextWake(), std::nullopt);
}

void TickPlanTest::restingTicksComeWithTheNextOne()
{
    Plan plan(kOrigin, kPeriod);
    plan.join("banner", kOrigin);
    plan.join("refresh", kOrigin);
    QCOMPARE(plan.takeDue(Tick(1)).size(), 2u);
    plan.rest("banner", 2);
    plan.sleep("refresh");
    QCOMPARE(plan.nextWake(), Tick(4));
    QCOMPARE(plan.takeDue(Tick(2)), Due{});
    QCOMPARE(plan.takeDue(Tick(4)), (Due{{"banner", 3}}));
    QCOMPARE(plan.nextWake(), Tick(5));  // back to every tick
    plan.rest("banner", 1);
    plan.rest("banner", 1);  // rests add up
    QCOMPARE(plan.takeDue(Tick(7)), (Due{{"banner", 3}}));
}

void TickPlanTest::aSleeperIsOwedNothingUntilWoken()
{
    Plan plan(kOrigin, kPeriod);
    plan.join("refresh", kOrigin);
    plan.sleep("refresh");
    QCOMPARE(plan.nextWake(), std::nullopt);
    QCOMPARE(plan.takeDue(Tick(100)), Due{});
    plan.wake("refresh", Tick(100) + 5ms);
    plan.wake("refresh", Tick(100) + 6ms);  // waking the awake changes nothing
    QCOMPARE(plan.nextWake(), Tick(101));
    QCOMPARE(plan.takeDue(Tick(101)), (Due{{"refresh", 1}}));
}

void TickPlanTest::ticksMissedWhileBusyAreDropped()
{
    Plan plan(kOrigin, kPeriod);
    plan.join("banner", kOrigin);
    plan.rest("banner", 1);
    // Woken 0.2 s late: the two ticks planned, no more, and the next on the grid after now.
    QCOMPARE(plan.takeDue(Tick(2) + 200ms), (Due{{"banner", 2}}));
    QCOMPARE(plan.nextWake(), Tick(15));
}

void TickPlanTest::aTicksTimeIsItsGridPoint()
{
    // What the banner's own timing starts from: the grid point of the tick being delivered,
    // however late in its period the delivery comes.
    const Plan plan(kOrigin, kPeriod);
    QCOMPARE(plan.lastTickAtOrBefore(Tick(3)), Tick(3));
    QCOMPARE(plan.lastTickAtOrBefore(Tick(4) - 1ns), Tick(3));
    QCOMPARE(plan.lastTickAtOrBefore(kOrigin - 5ms), kOrigin);
}

void TickPlanTest::theBannerStandsWhereEveryTickWouldPutIt()
{
    // Two cycles of the banner, once woken by every tick and once resting as the window does.
    constexpr int kTicks = 2 * (BannerPosition::kRestartTwips - BannerPosition::kWrapLimitTwips) / BannerPosition::kStepTwips;
    std::map<int, int> everyTick;  // tick -> pixel on screen after it
    BannerPosition reference;
    for (int k = 1; k <= kTicks; ++k) {
        reference.tick();
        everyTick[k] = TwipsToPixels(reference.positionTwips());
    }

    Plan plan(kOrigin, kPeriod);
    plan.join("banner", kOrigin);
    BannerPosition banner;
    int wakeUps = 0;
    int moves = 0;
    int shownPixel = TwipsToPixels(banner.positionTwips());
    for (int k = 1; k <= kTicks; ++k) {
        const Due due = plan.takeDue(Tick(k));
        if (!due.empty()) {
            ++wakeUps;
            for (int i = 0; i < due.front().second; ++i)
                banner.tick();
            plan.rest("banner", banner.ticksToNextPixel() - 1);
            moves += TwipsToPixels(banner.positionTwips()) != shownPixel;
            shownPixel = TwipsToPixels(banner.positionTwips());
        }
        QCOMPARE(shownPixel, everyTick[k]);
    }
    QCOMPARE(wakeUps, moves);  // no wake-up without a move
    QVERIFY2(wakeUps < kTicks * 7 / 10, qPrintable(QString::number(wakeUps)));
}

SONAVISTA_QTEST_MAIN(TickPlanTest)
#include "tick_plan_test.moc"
