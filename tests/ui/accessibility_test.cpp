// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

// What screen readers hear of the windows, what a keyboard-only user meets first, legible
// buttons under any theme, and the distances a hover tells.

#include "ui/common/legible_colour.h"
#include "message_box_answerer.h"
#include "ui/results/value_label.h"
#include "ui/startup/splash_window.h"
#include "window_test_fixture.h"

#include <QAccessible>
#include <QPushButton>
#include <QToolTip>


using namespace sonavista::ui;
using namespace sonavista::ui::testing;

namespace {

// Builds the real windows through the shared fixture, drives them as a user would, and compares
// what Qt's accessibility layer, focus, palettes and tooltips report with literal expectations.
// Most tests reach a control by its object name, press Configure through configure() where results
// are needed, and read the control through its accessible interface. The value labels follow a
// tick of the results window's Timer1, so tests that read them tick first. Table-driven tests pair
// a _data slot with the slot that checks one row.
QAccessibleInterface* Accessible(QWidget* control)
{
    // Qt caches and owns the interface, so callers must not delete it. A missing control gives
    // null, which lets a caller's null check fail the test instead of crashing it.
    return control == nullptr ? nullptr : QAccessible::queryAccessibleInterface(control);
}

}  // namespace

class AccessibilityTest : public WindowTestFixture {
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in order of declaration. A slot ending in _data only fills a
    // table, and its partner then runs once for each row.
    void entriesAreNamedByCaptionAndUnit_data();
    void entriesAreNamedByCaptionAndUnit();
    void valueLabelsSayWhichResultAndUnit();
    void typingReplacesTheFirstEntrysZero();
    void contrastFollowsRelativeLuminance_data();
    void contrastFollowsRelativeLuminance();
    void buttonCaptionsStandOutFromTheGreenFace_data();
    void buttonCaptionsStandOutFromTheGreenFace();
    void picturesAndButtonsAreDescribed_data();
    void picturesAndButtonsAreDescribed();
    void theErrorMessageIsAnnounced();
    void hoveringAValueTellsFeetInchesAndCentimetres_data();
    void hoveringAValueTellsFeetInchesAndCentimetres();

private:
    // Kept out of the slots section, or Qt Test would treat it as a test candidate.
    QWidget* window(const QString& name) const;
};

// Turns the window column of a table row into a live window. A name other than Form1 or Form2
// falls through to the splash, so a misspelt row would search the splash for its control.
QWidget* AccessibilityTest::window(const QString& name) const
{
    if (name == QLatin1String("Form1"))
        return measurementWindow();
    if (name == QLatin1String("Form2"))
        return resultsWindow();
    return windows().existingSplashWindow();
}

void AccessibilityTest::entriesAreNamedByCaptionAndUnit_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("name");
    QTest::newRow("width") << "Text1" << "0-X (Left To Right) : inches";
    QTest::newRow("depth") << "Text2" << "0-Z (Front to Back) : inches";
    QTest::newRow("standing") << "Text3" << "Your Height Standing : inches";
    QTest::newRow("sitting") << "Text4" << "Your Height Sitting : inches";
    QTest::newRow("ceiling") << "Text5" << "Height from Floor to Ceiling : inches";
}

void AccessibilityTest::entriesAreNamedByCaptionAndUnit()
{
    QFETCH(QString, entry);
    QFETCH(QString, name);
    // Column values are QString while controls are looked up by Latin-1 object name, hence the
    // conversion.
    QAccessibleInterface* field = Accessible(Child(measurementWindow(), entry.toLatin1()));
    QVERIFY(field != nullptr);
    QCOMPARE(field->role(), QAccessible::EditableText);
    QCOMPARE(field->text(QAccessible::Name), name);
    // The value is read separately from the name, so a caption that swallowed the typed text, or a
    // value that repeated the caption, would fail here.
    QCOMPARE(field->text(QAccessible::Value), QStringLiteral("0"));
}

void AccessibilityTest::valueLabelsSayWhichResultAndUnit()
{
    ResultsWindow* form2 = configure(Texts(sonavista::testing::kExampleA.entries));
    Tick(form2, "Timer1");
    // The ten labels come in pairs, inches at even places and feet at odd ones. Place 4 is
    // therefore Result 3 in inches (4 / 2 + 1), and place 9 is Result 5 in feet.
    for (int place = 0; place < 10; ++place) {
        const QByteArray name = "Label1(" + QByteArray::number(place) + ')';
        QAccessibleInterface* label = Accessible(Child(form2, name));
        QVERIFY2(label != nullptr, name);
        QCOMPARE(label->role(), QAccessible::StaticText);
        // Screen readers on Linux read static text by its name alone.
        QCOMPARE(label->text(QAccessible::Name), QStringLiteral("Result %1: %2").arg(place / 2 + 1).arg(Caption(form2, name)));
        QCOMPARE(label->text(QAccessible::Description),
                 QStringLiteral("Result %1 in %2").arg(place / 2 + 1).arg(place % 2 == 0 ? "inches" : "feet"));
        QCOMPARE(label->text(QAccessible::Value), Caption(form2, name));
    }
    // The loop compares each label with its own caption, so it would pass even if every caption
    // were wrong. This literal ties one of them to a known result.
    QCOMPARE(Accessible(Child(form2, "Label1(0)"))->text(QAccessible::Name), QStringLiteral("Result 1: 40"));

    // The name follows the refresh.
    Type(measurementWindow(), "Text5", QStringLiteral("108"));
    // Configure is not pressed again: one tick alone must carry the new ceiling height into both
    // the caption and the accessible name.
    Tick(form2, "Timer1");
    QCOMPARE(Accessible(Child(form2, "Label1(4)"))->text(QAccessible::Name), QStringLiteral("Result 3: 75.3333333333333"));
}

void AccessibilityTest::typingReplacesTheFirstEntrysZero()
{
    MeasurementWindow* form1 = measurementWindow();
    // Qt gives keyboard focus only within the active window, and the change may arrive through the
    // event loop, so the next line waits for it rather than comparing once.
    QApplication::setActiveWindow(form1);
    QTRY_COMPARE(QApplication::focusWidget(), Child(form1, "Text1"));
    // Typed where the focus is, as the user does.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("144"));
    // Had the initial 0 not been selected when focus arrived, the typed digits would have joined
    // it, giving 0144 or 1440.
    QCOMPARE(Child<QLineEdit>(form1, "Text1")->text(), QStringLiteral("144"));
}

void AccessibilityTest::contrastFollowsRelativeLuminance_data()
{
    QTest::addColumn<QColor>("first");
    QTest::addColumn<QColor>("second");
    QTest::addColumn<double>("ratio");
    // The expected ratios are (lighter + 0.05) / (darker + 0.05) on relative luminance. White has
    // luminance 1 and black 0, so 1.05 / 0.05 = 21. Pure green has 0.7152, so against black it
    // gives 0.7652 / 0.05 = 15.304.
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("same colour") << QColor(0, 255, 0) << QColor(0, 255, 0) << 1.0;
    QTest::newRow("black on green") << QColor(Qt::black) << QColor(0, 255, 0) << 15.304;
    QTest::newRow("white on green") << QColor(Qt::white) << QColor(0, 255, 0) << 1.372;
    // Here the lighter colour comes first, while the black rows put the darker one first, so the
    // table covers both argument orders.
    QTest::newRow("mid grey on white, either way") << QColor(Qt::white) << QColor(119, 119, 119) << 4.478;
}

void AccessibilityTest::contrastFollowsRelativeLuminance()
{
    QFETCH(QColor, first);
    QFETCH(QColor, second);
    QFETCH(double, ratio);
    // The table's ratios are rounded to three decimals, an error of at most 0.0005, which this
    // tolerance leaves room for.
    QVERIFY2(std::abs(ContrastRatio(first, second) - ratio) < 0.001, qPrintable(QString::number(ContrastRatio(first, second))));
}

void AccessibilityTest::buttonCaptionsStandOutFromTheGreenFace_data()
{
    QTest::addColumn<QColor>("themeCaption");
    QTest::addColumn<QColor>("shownCaption");
    // White reaches only about 1.37 to 1 on the green face, so the button must show black in its
    // place.
    QTest::newRow("dark theme's white") << QColor(Qt::white) << QColor(Qt::black);
    QTest::newRow("dark theme's light grey") << QColor(238, 238, 236) << QColor(Qt::black);
    QTest::newRow("light theme's black") << QColor(Qt::black) << QColor(Qt::black);
    // This grey reaches roughly 9 to 1 on the green, so it must come through unchanged. The row
    // catches code that paints every caption black.
    QTest::newRow("light theme's dark grey is kept") << QColor(46, 52, 54) << QColor(46, 52, 54);
}

void AccessibilityTest::buttonCaptionsStandOutFromTheGreenFace()
{
    QFETCH(QColor, themeCaption);
    QFETCH(QColor, shownCaption);
    // The application palette is shared by all tests in this process, so it is saved here and put
    // back at the end.
    const QPalette original = QApplication::palette();
    QPalette theme = original;
    theme.setColor(QPalette::ButtonText, themeCaption);
    // An unusual entry background, so that the last comparison can tell the theme's colour from a
    // default one.
    theme.setColor(QPalette::Base, Qt::darkGray);
    QApplication::setPalette(theme);
    startWindows();  // again, under the theme
    ResultsWindow* form2 = configure({"144"});
    const std::pair<QWidget*, const char*> buttons[] = {{measurementWindow(), "Command1"},
                                                        {form2, "Command1"}};
    for (const auto& [window, name] : buttons) {
        auto* button = Child<QPushButton>(window, name);
        QVERIFY(button != nullptr);
        QCOMPARE(button->palette().color(QPalette::Button), QColor(0, 255, 0));
        // A palette stores colours separately for active and inactive windows. Checking both
        // groups catches a caption that turns illegible once its window loses focus.
        QCOMPARE(button->palette().color(QPalette::Active, QPalette::ButtonText), shownCaption);
        QCOMPARE(button->palette().color(QPalette::Inactive, QPalette::ButtonText), shownCaption);
    }
    // The entries keep the theme's colours.
    QCOMPARE(Child<QLineEdit>(measurementWindow(), "Text1")->palette().color(QPalette::Base),
             QColor(Qt::darkGray));
    // The windows go first, so that restoring the palette does not restyle live widgets.
    windows_.reset();
    QApplication::setPalette(original);
}

void AccessibilityTest::picturesAndButtonsAreDescribed_data()
{
    // Object names repeat across windows: Image1 is the room corner on Form1 but the surround set
    // on Form2 and frmSplash. A row needs both columns to pick out one control.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("describes");  // a word the description must hold
    QTest::newRow("room corner") << "Form1" << "Image1" << "Room corner" << "width";
    QTest::newRow("Configure") << "Form1" << "Command1" << "Configure" << "placements";
    QTest::newRow("banner") << "Form1" << "Label4"
                            << "Quorvalent Quad and 5.1 Sonavista is an Easy Way to Setup a Basic Speaker Placement in "
                               "any Size Room... Give Feedback to feedback@sonavista.org"
                            << "";
    QTest::newRow("surround set") << "Form2" << "Image1" << "Surround set" << "speakers";
    QTest::newRow("diagram") << "Form2" << "Image2" << "Speaker diagram" << "Result 5";
    QTest::newRow("package box") << "Form2" << "OLE1" << "Test clip 6_Channel_ID.wma" << "Double-click";
    QTest::newRow("Test Sound") << "Form2" << "Command1" << "Test Sound" << "media player";
    QTest::newRow("splash photograph") << "frmSplash" << "Image1" << "Surround set" << "speakers";
    QTest::newRow("splash emblem") << "frmSplash" << "Image2" << "Sonavista emblem" << "";
}

void AccessibilityTest::picturesAndButtonsAreDescribed()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, describes);
    if (window != QLatin1String("frmSplash"))
        configure({"144"});
    // The fetched column hides the member function of the same name, so the call needs this->.
    QAccessibleInterface* accessible = Accessible(Child(this->window(window), control.toLatin1()));
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QVERIFY2(accessible->text(QAccessible::Description).contains(describes),
             qPrintable(accessible->text(QAccessible::Description)));
}

void AccessibilityTest::theErrorMessageIsAnnounced()
{
    Type(measurementWindow(), "Text2", QStringLiteral("ten"));

    // A screen reader reads out a window in the alert role the moment it appears.
    QAccessible::Role role = QAccessible::NoRole;
    QString spoken;
    // The answerer is in place before Configure is pressed because the box has to be inspected
    // while it is open. The callback only records: a failing QVERIFY inside it would return from
    // the lambda and not from the test.
    const MessageBoxAnswerer answerer([&](QMessageBox& box) {
        QAccessibleInterface* accessible = Accessible(&box);
        role = accessible->role();
        // Name, value and description are joined so that the checks below accept the message text
        // in whichever of them carries it.
        spoken = accessible->text(QAccessible::Name) + u' ' + accessible->text(QAccessible::Value) + u' ' +
                 accessible->text(QAccessible::Description);
    });
    configure();
    // One answered box proves that the callback ran and that no second box followed. Without it,
    // role and spoken would still hold their starting values.
    QCOMPARE(answerer.answered(), 1);
    QCOMPARE(role, QAccessible::AlertMessage);
    QVERIFY2(spoken.contains(QLatin1String("ERROR Code B2FFF0")) && spoken.contains(QLatin1String("Enter Only Numbers")),
             qPrintable(spoken));
}

void AccessibilityTest::hoveringAValueTellsFeetInchesAndCentimetres_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("reading");
    // Both labels of a result give the same reading, whichever unit they show: 40 inches is 3 ft 4
    // in, and 40 × 2.54 = 101.6, shown as 102 cm.
    QTest::newRow("Result 1, inches") << "Label1(0)" << "3 ft 4 in, 102 cm";
    QTest::newRow("Result 1, feet") << "Label1(1)" << "3 ft 4 in, 102 cm";
    // Exactly 71 inches would be 180 cm. The 181 shows that the centimetres come from the
    // unrounded value and not from the rounded feet and inches.
    QTest::newRow("Result 3, inches") << "Label1(4)" << "5 ft 11 in, 181 cm";
    QTest::newRow("Result 5, feet") << "Label1(9)" << "10 ft 8 in, 325 cm";
}

void AccessibilityTest::hoveringAValueTellsFeetInchesAndCentimetres()
{
    QFETCH(QString, label);
    QFETCH(QString, reading);
    ResultsWindow* form2 = configure(Texts(sonavista::testing::kExampleA.entries));
    Tick(form2, "Timer1");
    auto* value = Child<ValueLabel>(form2, label.toLatin1());
    QVERIFY(value != nullptr);

    // The offscreen platform finds hidden windows under the pointer as well: the splash,
    // hidden since the start-up tick, lies over Result 5 and would take the hover.
    if (QWidget* splash = windows().existingSplashWindow())
        splash->close();
    // Typing goes on in the measurement window; the results window shows tips all the same.
    QApplication::setActiveWindow(measurementWindow());
    QTest::mouseMove(value, QPoint(4, 4));
    // A tooltip appears only after a hover delay, so its visibility is polled before its text is
    // read.
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), reading);
    // A tip left up could satisfy the next row's wait before that row's own tip had appeared.
    QToolTip::hideText();
}

SONAVISTA_UI_TEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
