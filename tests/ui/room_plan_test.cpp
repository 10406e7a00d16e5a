// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

// The room plan window: opened from the results window, following its results, heard as
// well as seen, in the units chosen, and remembered for the next start.

#include "tests/worked_examples.h"
#include "ui/plan/room_plan_view.h"
#include "ui/common/legible_colour.h"
#include "ui/plan/room_plan_window.h"
#include "window_test_fixture.h"

#include <QAccessible>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>

using namespace sonavista;
using namespace sonavista::ui;
using namespace sonavista::ui::testing;

namespace {

// Opens the room plan as a user would, then changes entries, units or sizes and checks what the
// plan holds, draws and says. openPlan() is the common way in: configure with a worked example,
// one tick of Timer1 to fill the results, then the shortcut in the results window. Changed entries
// reach the plan with a later tick, while a unit button acts at once. The colour tests need no
// plan and pass a palette of their own to the view's static functions.
QStringList Measurements(const sonavista::testing::WorkedExample& example)
{
    QStringList measurements;
    for (const char* entry : example.entries)
        measurements << QString::fromLatin1(entry);
    return measurements;
}

}  // namespace

class RoomPlanTest : public WindowTestFixture {
    Q_OBJECT

    void setUp() override
    {
        QVERIFY(settingsFolder_.isValid());
        // The path must be set before startWindows(), so that the windows neither read nor change
        // the user's own settings. The folder lives as long as the test object, so clear() removes
        // what an earlier test function left, such as a plan remembered as open.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder_.path());
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Sonavista"), QStringLiteral("Sonavista"))
            .clear();
        startWindows();
    }

    // Configure with the example's measurements and one refresh, then the plan by its shortcut.
    RoomPlanWindow* openPlan(const sonavista::testing::WorkedExample& example)
    {
        // Failure is reported by a null return, which the callers check: a QVERIFY in here would
        // leave this helper but let the test function run on.
        ResultsWindow* results = configure(Measurements(example));
        if (results == nullptr)
            return nullptr;
        Tick(results, "Timer1");
        // The shortcut belongs to the results window and works while that window is active, so the
        // key waits until the platform has reported the activation.
        results->activateWindow();
        if (!QTest::qWaitForWindowActive(results))
            return nullptr;
        QTest::keySequence(Child(results, "Command1"), QKeySequence(Qt::CTRL | Qt::Key_L));
        return windows().existingRoomPlanWindow();
    }

    // view() and notes() look the plan up at each call, so they hold no pointer to a closed
    // window. Call them while a plan is open.
    RoomPlanView* view() const { return Child<RoomPlanView>(windows().existingRoomPlanWindow(), "RoomPlanView"); }
    QString notes() const { return Child<QLabel>(windows().existingRoomPlanWindow(), "PlanNotes")->text(); }

private slots:
    void opensByItsShortcutAndFollowsTheResults();
    void keepsTheLastGoodPlanWithACalmNote();
    void saysWhatDoesNotFitInTheUnitsChosen();
    void aScreenReaderHearsEveryPartOfIt();
    void keepsItsAspectRatioAtAnySize_data();
    void keepsItsAspectRatioAtAnySize();
    void coloursStandOutOnEveryTheme_data();
    void coloursStandOutOnEveryTheme();
    void drawsNothingBeyondItsMargins_data();
    void drawsNothingBeyondItsMargins();
    void closesWithTheResultsAndIsRememberedOpen();

private:
    QTemporaryDir settingsFolder_;
};

void RoomPlanTest::opensByItsShortcutAndFollowsTheResults()
{
    RoomPlanWindow* plan = openPlan(sonavista::testing::kExampleA);
    QVERIFY(plan != nullptr && plan->isVisible());
    QVERIFY(view()->plan().has_value());
    QCOMPARE(view()->plan()->widthInches, 144.0);
    // The seat stands 64 inches short of the full depth of 192, so its z is 128.
    QCOMPARE(view()->plan()->thing(PlanPlace::Seat).at.z, 192.0 - 64);
    QCOMPARE(notes(), QStringLiteral("Everything fits the room."));

    // A new width reaches the plan with the refresh that writes the new results.
    Type(measurementWindow(), "Text1", QStringLiteral("150"));
    // The click works out Result 1 for the new width; a tick alone would leave Result 1 as it was.
    QTest::mouseClick(Child(measurementWindow(), "Command1"), Qt::LeftButton);
    Tick(resultsWindow(), "Timer1");
    QCOMPARE(view()->plan()->widthInches, 150.0);
    // The rear left speaker's x must equal Result 1 as the window shows it. QCOMPARE allows
    // doubles a tiny relative difference, which covers the digits that the shown text leaves out.
    QCOMPARE(view()->plan()->thing(PlanPlace::RearLeft).at.x,
             std::stod(resultsWindow()->shownResults()[0]));
}

void RoomPlanTest::keepsTheLastGoodPlanWithACalmNote()
{
    QVERIFY(openPlan(sonavista::testing::kExampleA) != nullptr);
    // 19x is not a number, so the refresh cannot use the depth. The plan keeps the 192 of the last
    // good refresh, and the note says that it shows an earlier room.
    Type(measurementWindow(), "Text2", QStringLiteral("19x"));
    Tick(resultsWindow(), "Timer1");
    QVERIFY(view()->plan().has_value());
    QCOMPARE(view()->plan()->depthInches, 192.0);
    QVERIFY2(notes().contains(QStringLiteral("last room")), qPrintable(notes()));

    Type(measurementWindow(), "Text2", QStringLiteral("200"));
    Tick(resultsWindow(), "Timer1");
    QCOMPARE(view()->plan()->depthInches, 200.0);
    QCOMPARE(notes(), QStringLiteral("Everything fits the room."));
}

void RoomPlanTest::saysWhatDoesNotFitInTheUnitsChosen()
{
    QVERIFY(openPlan(sonavista::testing::kExampleC) != nullptr);
    // The notes are rewritten within the click, with no tick before the check. The 1 ft 11 1/2 in
    // expected here is 23.5 inches, which is the 59.7 cm of the metric note.
    Child<QRadioButton>(windows().existingRoomPlanWindow(), "FeetAndInches")->click();
    QVERIFY2(notes().contains(QStringLiteral("The rear speakers would stand 1 ft 11 1/2 in outside the side walls: "
                                             "the room is narrower than this rule expects.")),
             qPrintable(notes()));
    QVERIFY2(notes().contains(QStringLiteral("The seat and the rear speakers would stand 8 ft 11 in behind the back wall")), qPrintable(notes()));
    Child<QRadioButton>(windows().existingRoomPlanWindow(), "Metric")->click();
    QVERIFY2(notes().contains(QStringLiteral("The rear speakers would stand 59.7 cm outside the side walls")),
             qPrintable(notes()));
    // 8 ft 11 in is 107 inches, or 271.8 cm, yet the metric note says 271.9. Each unit is rounded
    // from the exact distance, a little over 107 inches, and not from the other unit's rounded
    // text.
    QVERIFY2(notes().contains(QStringLiteral("The seat and the rear speakers would stand 2 m 71.9 cm behind the back wall")),
             qPrintable(notes()));
}

void RoomPlanTest::aScreenReaderHearsEveryPartOfIt()
{
    QVERIFY(openPlan(sonavista::testing::kExampleA) != nullptr);
    // The unit is chosen first, so that the texts expected below do not depend on the one the plan
    // starts with.
    Child<QRadioButton>(windows().existingRoomPlanWindow(), "FeetAndInches")->click();
    QAccessibleInterface* canvas = QAccessible::queryAccessibleInterface(view());
    QVERIFY(canvas != nullptr);
    QCOMPARE(canvas->role(), QAccessible::Canvas);
    QCOMPARE(canvas->text(QAccessible::Name), QStringLiteral("Room plan"));
    QVERIFY2(canvas->text(QAccessible::Description).startsWith(QStringLiteral("A room 12 ft 0 in wide, 16 ft 0 in deep")),
             qPrintable(canvas->text(QAccessible::Description)));
    QCOMPARE(canvas->childCount(), 8);
    QStringList names;
    // Parent, child and index must agree in both directions for a screen reader to move among the
    // things, and each needs an area on the screen.
    for (int i = 0; i < canvas->childCount(); ++i) {
        QAccessibleInterface* thing = canvas->child(i);
        QCOMPARE(thing->parent(), canvas);
        QCOMPARE(canvas->indexOfChild(thing), i);
        QVERIFY(!thing->rect().isEmpty());
        names << thing->text(QAccessible::Name);
    }
    QVERIFY(names.contains(QStringLiteral("Rear left speaker")));
    QVERIFY(names.contains(QStringLiteral("Centre speaker")));
    // Looked up by name, which leaves the order of the children free. Its 3 ft 4 in is 40 inches,
    // the Result 1 of example A.
    const QString rearLeft = canvas->child(static_cast<int>(names.indexOf(QStringLiteral("Rear left speaker"))))
                                 ->text(QAccessible::Description);
    QVERIFY2(rearLeft.startsWith(QStringLiteral("3 ft 4 in from the left wall (Result 1), level with the seat")),
             qPrintable(rearLeft));
}

void RoomPlanTest::keepsItsAspectRatioAtAnySize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("wide") << QSize(1000, 400);
    QTest::newRow("tall") << QSize(420, 900);
    QTest::newRow("small") << QSize(360, 300);
}

void RoomPlanTest::keepsItsAspectRatioAtAnySize()
{
    QFETCH(QSize, size);
    RoomPlanWindow* plan = openPlan(sonavista::testing::kExampleA);
    QVERIFY(plan != nullptr);
    plan->resize(size);
    // The view takes its new size while events are processed; rectangles read before that could
    // still belong to the old size.
    QCoreApplication::processEvents();
    // Across: the rear speakers 64 in apart; along: the centre speaker 128 cos 30 degrees
    // ahead of the seat. One scale for both.
    const QRectF rearLeft = view()->thingRect(PlanPlace::RearLeft);
    const QRectF rearRight = view()->thingRect(PlanPlace::RearRight);
    const QRectF seat = view()->thingRect(PlanPlace::Seat);
    const QRectF centre = view()->thingRect(PlanPlace::Centre);
    // Pixels per inch in each direction. The 40 is Result 1, the gap to each side wall, and 128 *
    // sqrt(3) / 2 is about 110.85 inches.
    const double across = (rearRight.center().x() - rearLeft.center().x()) / (144 - 2 * 40);
    const double along = (seat.center().y() - centre.center().y()) / (128 * std::sqrt(3.0) / 2);
    // Equal scales prove little if both are zero, hence across > 0. The tolerance is relative, so
    // it suits a small view and a large one alike.
    QVERIFY2(across > 0 && std::fabs(across - along) < 1e-9 * across,
             qPrintable(QStringLiteral("%1 px/in across, %2 along").arg(across).arg(along)));
    QVERIFY(QRectF(view()->rect()).contains(centre) && QRectF(view()->rect()).contains(rearRight));
}

void RoomPlanTest::coloursStandOutOnEveryTheme_data()
{
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("highlight");
    QTest::addColumn<bool>("quieterThanText");
    QTest::addColumn<bool>("highlightAsItIs");
    // By the WCAG formula this highlight has about 3.7:1 on white, enough for a marker to keep it.
    // The dark theme's highlight has about 1.6:1 on its background, so there the marker must take
    // another colour.
    QTest::newRow("light theme") << QColor(Qt::black) << QColor(Qt::white) << QColor(0x30, 0x8c, 0xc6) << true << true;
    // A common dark scheme (qt6ct's "darker"): its Mid colour nearly its Base, its highlight a
    // dark blue.
    QTest::newRow("dark theme") << QColor(0xff, 0xff, 0xff) << QColor(0x3d, 0x3d, 0x3d) << QColor(0x12, 0x60, 0x8a)
                                << true << false;
    // Text already near the limit: nothing fainter is legible, the text's own colour it is.
    QTest::newRow("faint theme") << QColor(0x9a, 0x9a, 0x9a) << QColor(0x30, 0x30, 0x30) << QColor(0x30, 0x30, 0x60)
                                 << false << false;
}

void RoomPlanTest::coloursStandOutOnEveryTheme()
{
    QFETCH(QColor, text);
    QFETCH(QColor, background);
    QFETCH(QColor, highlight);
    QFETCH(bool, quieterThanText);
    QFETCH(bool, highlightAsItIs);
    QPalette palette;
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Base, background);
    // Mid is set close to Base, or equal to it for white, so a dimension colour taken straight
    // from Mid would fail the contrast check below.
    palette.setColor(QPalette::Mid, background.lighter(120));
    palette.setColor(QPalette::Highlight, highlight);
    const QColor dimension = RoomPlanView::DimensionColour(palette);
    // Where the theme's own text falls short of the limit, the text's contrast becomes the bar: no
    // colour has to stand out more than the text does.
    QVERIFY2(ContrastRatio(dimension, background) >= std::min(kLegibleContrastRatio, ContrastRatio(text, background)),
             qPrintable(dimension.name()));
    QCOMPARE(dimension != text, quieterThanText);
    // The speakers and the seat: shapes, which need 3:1 against the background.
    const QColor marker = RoomPlanView::MarkerColour(palette);
    QVERIFY2(ContrastRatio(marker, background) >= std::min(3.0, ContrastRatio(text, background)),
             qPrintable(marker.name()));
    QCOMPARE(marker == highlight, highlightAsItIs);
}

void RoomPlanTest::drawsNothingBeyondItsMargins_data()
{
    QTest::addColumn<int>("fontPixels");
    QTest::newRow("the usual font") << 13;
    QTest::newRow("a large font") << 20;
}

// The listener's heights are written beside the seat in the side view, as wide as the font
// makes them: none runs into the margin at the view's right edge, or past it.
void RoomPlanTest::drawsNothingBeyondItsMargins()
{
    QFETCH(int, fontPixels);
    QVERIFY(openPlan(sonavista::testing::kExampleA) != nullptr);
    RoomPlanView* plan = view();
    QFont font = plan->font();
    font.setPixelSize(fontPixels);
    plan->setFont(font);
    plan->resize(760, 360);
    const QImage drawn = plan->grab().toImage();
    const QColor background = plan->palette().color(QPalette::Base);
    const int margin = 8;
    QStringList inked;
    // Looks at the last 8 columns over the full height; a pixel that differs from the background
    // counts as ink. The failure message lists the first ten such points.
    for (int x = drawn.width() - margin; x < drawn.width(); ++x) {
        for (int y = 0; y < drawn.height(); ++y) {
            if (drawn.pixelColor(x, y) != background)
                inked << QStringLiteral("(%1, %2)").arg(x).arg(y);
        }
    }
    QVERIFY2(inked.isEmpty(), qPrintable(inked.mid(0, 10).join(u' ')));
}

void RoomPlanTest::closesWithTheResultsAndIsRememberedOpen()
{
    QVERIFY(openPlan(sonavista::testing::kExampleA) != nullptr);
    resultsWindow()->close();
    // The lookup below gives null once the closed windows have been flushed, so this comes before
    // it.
    FlushClosedWindows();
    QCOMPARE(windows().existingRoomPlanWindow(), nullptr);
    // A plan that closes along with the results still counts as open. Closed on its own, as
    // further down, it does not.
    QVERIFY(RoomPlanWindow::wasOpen());

    // The next results window brings it back; closed by the user, it stays closed.
    QTest::mouseClick(Child(measurementWindow(), "Command1"), Qt::LeftButton);
    RoomPlanWindow* again = windows().existingRoomPlanWindow();
    QVERIFY(again != nullptr && again->isVisible());
    again->close();
    FlushClosedWindows();
    QVERIFY(!RoomPlanWindow::wasOpen());
    QCOMPARE(measurementWindow()->isVisible(), true);  // the plan never ends the program
}

SONAVISTA_UI_TEST_MAIN(RoomPlanTest)
#include "room_plan_test.moc"
