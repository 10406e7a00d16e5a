// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

// On a real window system (an X server, or Windows) the banner is shown and moved by the
// window system. What the screen shows in the banner's rows is read back from it and must be,
// pixel for pixel, what Qt paints there for the same position, while the program paints
// nothing as the banner moves; and the pointer over the banner must still be over the
// measurement window. With real time, the banner runs and the screen shows it where the label
// stands. Runs in a private Xvfb (in_xvfb.sh; under Wine, xvfb-run), at the scale
// QT_SCALE_FACTOR gives.
//
// At a fractional scale the label's edges may fall inside a device pixel. Qt is then asked
// to paint the whole window, whose origin is a device pixel's, and the banner's rows are cut
// from that: every row the label touches, as the window system's copy of the banner covers
// them.

#include "tests/desktop/screen_pixels.h"
#include "tests/ui/window_test_support.h"
#include "ui/measurement/banner_label.h"
#include "ui/measurement/measurement_window.h"

#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

using namespace sonavista::ui;
using namespace sonavista::ui::testing;

// A measurement window whose native window a test can take away, as Qt does when a widget
// moves to another parent.
class RecreatableWindow : public MeasurementWindow {
public:
    void destroyNativeWindow() { destroy(); }
};

class BannerOnScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void theScreenShowsWhatQtWouldPaint_data();
    void theScreenShowsWhatQtWouldPaint();
    void theBannerComesBackWithAWindowMadeAnew();
    void thePointerOverTheBannerIsOverTheWindow();
    void withRealTimeTheBannerRunsByItself();
    void withRealTimeItRunsOnInAWindowMadeAnew();

private:
    BannerLabel* banner() const { return Child<BannerLabel>(window_.get(), "Label4"); }
    void showWindow();
    QRect bannerDeviceRows() const;
    QImage paintedBannerRows() const;
    QImage shownBannerRows() const;
    void compareBannerRows(const char* when);
    int shownBannerX();
    void useRealTime();

    std::unique_ptr<RecreatableWindow> window_;
};

namespace {

// Counts one kind of event reaching an object.
class EventCounter : public QObject {
public:
    EventCounter(QObject* watched, QEvent::Type type) : type_(type) { watched->installEventFilter(this); }
    int count() const { return count_; }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        count_ += event->type() == type_;
        return false;
    }

private:
    QEvent::Type type_;
    int count_ = 0;
};

// How far `painted` must move right, in device pixels, to show as `shown`, within `reach` either
// way; nothing when no shift does.
std::optional<int> ShiftBetween(const QImage& shown, const QImage& painted, int reach)
{
    if (shown.size() != painted.size())
        return std::nullopt;
    for (int shift = -reach; shift <= reach; ++shift) {
        bool same = true;
        for (int y = 0; y < painted.height() && same; ++y) {
            for (int x = std::max(0, shift); x < std::min(painted.width(), painted.width() + shift) && same; ++x)
                same = shown.pixel(x, y) == painted.pixel(x - shift, y);
        }
        if (same)
            return shift;
    }
    return std::nullopt;
}

}  // namespace

void BannerOnScreenTest::initTestCase()
{
    if (!ScreenPixelsReadable())
        QSKIP("needs a real window system (run through in_xvfb.sh, or under Wine with -platform windows)");
}

void BannerOnScreenTest::init()
{
    // A request about a window the server no longer has shows up as an XCB error.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("XCB error")));
    window_ = std::make_unique<RecreatableWindow>();
    window_->runLoadSteps();
}

void BannerOnScreenTest::cleanup()
{
    // A window made with real time must go before manual time comes back.
    window_.reset();
    WindowTimer::setManualTime(true);
}

void BannerOnScreenTest::useRealTime()
{
    window_.reset();
    WindowTimer::setManualTime(false);
    window_ = std::make_unique<RecreatableWindow>();
    window_->runLoadSteps();
}

void BannerOnScreenTest::showWindow()
{
    // Wholly on the screen: Windows cascades each new window further down and right, and
    // what lies beyond the screen's edge is not drawn, nor is the pointer let there.
    window_->move(window_->screen()->availableGeometry().topLeft());
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    QVERIFY2(banner()->shownByWindowSystem(), "the window system was not given the banner");
}

// The device rows the label touches, across the whole window.
QRect BannerOnScreenTest::bannerDeviceRows() const
{
    const qreal ratio = window_->devicePixelRatioF();
    const int top = static_cast<int>(std::floor(banner()->y() * ratio));
    const int bottom = static_cast<int>(std::ceil((banner()->y() + banner()->height()) * ratio));
    return {0, top, static_cast<int>(std::ceil(window_->width() * ratio)), bottom - top};
}

QImage BannerOnScreenTest::paintedBannerRows() const
{
    const QImage window = window_->grab().toImage().convertToFormat(QImage::Format_RGB32);
    return window.copy(bannerDeviceRows());
}

QImage BannerOnScreenTest::shownBannerRows() const { return ScreenPixels(window_->winId(), bannerDeviceRows()); }

// The banner's rows across the whole window: as the screen shows them, and as Qt paints them.
void BannerOnScreenTest::compareBannerRows(const char* when)
{
    const QImage painted = paintedBannerRows();
    const QImage shown = shownBannerRows();
    QVERIFY2(!shown.isNull(), when);
    QCOMPARE(shown.size(), painted.size());
    for (int y = 0; y < painted.height(); ++y) {
        for (int x = 0; x < painted.width(); ++x) {
            if (shown.pixel(x, y) == painted.pixel(x, y))
                continue;
            const std::optional<int> shift = ShiftBetween(shown, painted, 3);
            QFAIL(qPrintable(QStringLiteral("%1, label at %2 (%3 device px): the screen shows %4 at (%5, %6) where "
                                            "Qt paints %7; %8")
                                 .arg(QLatin1String(when))
                                 .arg(banner()->x())
                                 .arg(banner()->x() * window_->devicePixelRatioF())
                                 .arg(QColor(shown.pixel(x, y)).name())
                                 .arg(x)
                                 .arg(y)
                                 .arg(QColor(painted.pixel(x, y)).name())
                                 .arg(!shift ? QStringLiteral("no shift of Qt's picture within 3 px gives the screen's")
                                             : QStringLiteral("the screen shows Qt's picture moved %1 device px right")
                                                   .arg(*shift))));
        }
    }
}

// Where the screen shows the banner, in the window's device pixels: the shift of what Qt
// paints at the label's position that gives what the screen shows, within a second's travel
// either way. -1 when no shift does.
int BannerOnScreenTest::shownBannerX()
{
    const int labelX = banner()->x();
    const QImage painted = paintedBannerRows();
    const QImage shown = shownBannerRows();
    const qreal ratio = window_->devicePixelRatioF();
    const std::optional<int> shift = ShiftBetween(shown, painted, qRound(60 * ratio));
    return shift ? qRound(labelX * ratio) + *shift : -1;
}

void BannerOnScreenTest::theScreenShowsWhatQtWouldPaint_data()
{
    QTest::addColumn<int>("ticks");
    // 10 twips a tick, 15 twips a pixel: start 333 px; wrap after 1800 ticks to 466 px.
    QTest::newRow("at the start, black to its left") << 0;
    QTest::newRow("the first tick, a pixel on") << 1;
    QTest::newRow("a tick that stays on the pixel") << 2;
    QTest::newRow("its start gone past the left edge") << 600;
    QTest::newRow("its end inside the window, black after it") << 1500;
    QTest::newRow("restarted beyond the right edge") << 1800;
    QTest::newRow("coming in again from the right") << 1830;
}

void BannerOnScreenTest::theScreenShowsWhatQtWouldPaint()
{
    QFETCH(int, ticks);
    showWindow();
    const EventCounter paints(banner(), QEvent::Paint);
    Tick(window_.get(), "Timer2", ticks);
    QCOMPARE(paints.count(), 0);  // before compareBannerRows, whose grab paints
    compareBannerRows("after the ticks");
}

void BannerOnScreenTest::theBannerComesBackWithAWindowMadeAnew()
{
    showWindow();
    Tick(window_.get(), "Timer2", 40);
    const WId before = window_->winId();
    // The window system takes the banner's windows along with the native window they live in.
    window_->hide();
    window_->destroyNativeWindow();
    showWindow();
    QVERIFY(window_->winId() != before);
    Tick(window_.get(), "Timer2", 40);
    compareBannerRows("in the new window");
}

void BannerOnScreenTest::thePointerOverTheBannerIsOverTheWindow()
{
    showWindow();
    const QWidget* entry = Child(window_.get(), "Text5");
    QCursor::setPos(entry->mapToGlobal(entry->rect().center()));
    QTRY_VERIFY(entry->underMouse());
    const EventCounter leaves(window_.get(), QEvent::Leave);
    // A little way into the text, which starts a third of the way across the window.
    QCursor::setPos(banner()->mapToGlobal(QPoint(20, banner()->height() / 2)));
    // The window below the pointer is the banner's own; the measurement window must not be
    // told the pointer left it, and the label under the pointer must know it is there.
    QTRY_VERIFY(banner()->underMouse());
    QCOMPARE(leaves.count(), 0);
}

void BannerOnScreenTest::withRealTimeTheBannerRunsByItself()
{
    useRealTime();
    showWindow();
    const EventCounter paints(banner(), QEvent::Paint);
    const int labelStartX = banner()->x();
    const qreal ratio = window_->devicePixelRatioF();
    QTest::qWait(300);
    QCOMPARE(paints.count(), 0);  // before the grabs, which paint
    const int first = shownBannerX();
    QTest::qWait(300);
    const int second = shownBannerX();
    // Two thirds of a pixel every 16 ms: some 12 pixels in 300 ms, the machine allowing.
    QVERIFY2(first >= 0 && second >= 0, "the screen shows the banner at no position along its track");
    QVERIFY2(second < first && first < qRound(labelStartX * ratio),
             qPrintable(QStringLiteral("the banner did not run left: at %1, then %2").arg(first).arg(second)));
    // The label moves on every step: the screen shows the banner where the label stands.
    QCOMPARE(second, qRound(banner()->x() * ratio));
}

void BannerOnScreenTest::withRealTimeItRunsOnInAWindowMadeAnew()
{
    useRealTime();
    showWindow();
    QTest::qWait(300);
    window_->hide();
    window_->destroyNativeWindow();
    showWindow();
    // The window system's copy of the banner is made again for the new native window, and it runs
    // on from where the label stands.
    QTest::qWait(100);
    const int first = shownBannerX();
    QTest::qWait(200);
    const int second = shownBannerX();
    QVERIFY2(first >= 0 && second >= 0, "the screen shows the banner at no position along its track");
    QVERIFY2(second < first, qPrintable(QStringLiteral("the banner stood still: at %1, then %2").arg(first).arg(second)));
    QCOMPARE(second, qRound(banner()->x() * window_->devicePixelRatioF()));
}

SONAVISTA_UI_TEST_MAIN(BannerOnScreenTest)
#include "banner_on_screen_test.moc"
