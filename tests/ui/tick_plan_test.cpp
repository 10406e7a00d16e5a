// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

// When the timers of one interval wake the program, and how many ticks each is owed then.

#include "qt_test_main.h"
#include "ui/common/tick_plan.h"

#include <QTest>

#include <chrono>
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
    void timersShareTheGridsWakeUps();
    void aFirstTickComesAWholePeriodAfterJoining();
    void restingTicksComeWithTheNextOne();
    void aSleeperIsOwedNothingUntilWoken();
    void ticksMissedWhileBusyAreDropped_data();
    void ticksMissedWhileBusyAreDropped();
};

void TickPlanTest::timersShareTheGridsWakeUps()
{
    Plan plan(kPeriod);
    plan.join("banner", kOrigin);         // sets the grid
    plan.join("refresh", Tick(1) + 9ms);  // joins later, off the grid
    QCOMPARE(plan.nextWake(), Tick(1));
    QCOMPARE(plan.takeDue(Tick(1)), (Due{{"banner", 1}}));
    QCOMPARE(plan.takeDue(Tick(2)), (Due{{"banner", 1}}));
    QCOMPARE(plan.nextWake(), Tick(3));
    QCOMPARE(plan.takeDue(Tick(3) + 1ms), (Due{{"banner", 1}, {"refresh", 1}}));
    plan.leave("banner");
    QCOMPARE(plan.takeDue(Tick(4)), (Due{{"refresh", 1}}));
    plan.leave("refresh");
    QVERIFY(plan.empty());
    QCOMPARE(plan.nextWake(), std::nullopt);
}

void TickPlanTest::aFirstTickComesAWholePeriodAfterJoining()
{
    constexpr auto kStartup = 5000ms;
    Plan plan(kStartup);
    plan.join("first window", kOrigin);
    QCOMPARE(plan.nextWake(), kOrigin + kStartup);
    QCOMPARE(plan.takeDue(kOrigin + kStartup), (Due{{"first window", 1}}));

    // A timer that joins while another runs keeps to that one's grid, but never ticks sooner
    // than a period after it joined.
    plan.join("second", kOrigin + 7300ms);
    QCOMPARE(plan.takeDue(kOrigin + 10000ms), (Due{{"first window", 1}}));
    QCOMPARE(plan.nextWake(), kOrigin + 15000ms);
    plan.leave("second");

    // Alone again after the others left, a timer starts a grid of its own.
    plan.leave("first window");
    plan.join("window made again", kOrigin + 12100ms);
    QCOMPARE(plan.nextWake(), kOrigin + 17100ms);
}

void TickPlanTest::restingTicksComeWithTheNextOne()
{
    Plan plan(kPeriod);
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
    Plan plan(kPeriod);
    plan.join("refresh", kOrigin);
    plan.sleep("refresh");
    QCOMPARE(plan.nextWake(), std::nullopt);
    QCOMPARE(plan.takeDue(Tick(100)), Due{});
    plan.wake("refresh", Tick(100) + 5ms);
    plan.wake("refresh", Tick(100) + 6ms);  // waking the awake changes nothing
    QCOMPARE(plan.nextWake(), Tick(101));
    QCOMPARE(plan.takeDue(Tick(101)), (Due{{"refresh", 1}}));
}

void TickPlanTest::ticksMissedWhileBusyAreDropped_data()
{
    QTest::addColumn<int>("restTicks");
    QTest::addColumn<int>("latenessUs");  // after the tick planned
    QTest::addColumn<int>("owed");
    QTest::addColumn<int>("nextTick");
    QTest::newRow("on time") << 0 << 0 << 1 << 2;
    QTest::newRow("late within its period") << 0 << 15'999 << 1 << 2;
    QTest::newRow("late by one period") << 0 << 16'000 << 1 << 3;
    QTest::newRow("late by three and a half periods") << 0 << 56'000 << 1 << 5;
    QTest::newRow("resting, late by a fifth of a second") << 1 << 200'000 << 2 << 15;
}

void TickPlanTest::ticksMissedWhileBusyAreDropped()
{
    QFETCH(int, restTicks);
    QFETCH(int, latenessUs);
    QFETCH(int, owed);
    QFETCH(int, nextTick);
    Plan plan(kPeriod);
    plan.join("banner", kOrigin);
    plan.rest("banner", restTicks);
    const Time planned = Tick(1 + restTicks);
    QCOMPARE(plan.nextWake(), planned);
    // The ticks planned, no more, and the next on the grid after the late wake-up.
    QCOMPARE(plan.takeDue(planned + std::chrono::microseconds(latenessUs)), (Due{{"banner", owed}}));
    QCOMPARE(plan.nextWake(), Tick(nextTick));
}

SONAVISTA_QTEST_MAIN(TickPlanTest)
#include "tick_plan_test.moc"
