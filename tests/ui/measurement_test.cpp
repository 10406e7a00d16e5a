// The measurement window: its layout, Configure and its check of the entries.

#include "message_box_answerer.h"
#include "window_test_fixture.h"

#include <QPushButton>

using namespace sonavista::ui;
using namespace sonavista::ui::testing;

using Entries = QStringList;

class MeasurementTest : public WindowTestFixture {
    Q_OBJECT

private slots:
    void controlsSitWhereDesigned_data();
    void controlsSitWhereDesigned();
    void tabGoesFromDepthToConfigureToStandingHeight();
    void configureChecksTheEntriesInOrder_data();
    void configureChecksTheEntriesInOrder();
    void configureShowsTheErrorBoxOncePerFailingClick();
    void configureLeavesAnOpenResultsWindowAloneOnBadEntries();
    void typicalRunsShowTheWorkedExamples_data();
    void typicalRunsShowTheWorkedExamples();
    void configureAfterClosingTheResultsStartsAFreshWindow();
};

void MeasurementTest::controlsSitWhereDesigned_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("pixels");
    QTest::addColumn<QString>("caption");
    QTest::newRow("picture") << "Image1" << QRect(40, 16, 368, 278) << QString();
    QTest::newRow("Configure") << "Command1" << QRect(248, 256, 153, 33) << "Configure";
    QTest::newRow("heading") << "Label1" << QRect(40, 304, 193, 25) << "Room Measurement";
    QTest::newRow("width caption") << "Label2(0)" << QRect(40, 336, 201, 25) << "0-X (Left To Right) :";
    QTest::newRow("width") << "Text1" << QRect(232, 336, 105, 25) << "0";
    QTest::newRow("width unit") << "Label5" << QRect(344, 336, 57, 25) << "inches";
    QTest::newRow("depth caption") << "Label3" << QRect(40, 368, 193, 25) << "0-Z (Front to Back) :";
    QTest::newRow("ceiling caption") << "Label2(3)" << QRect(40, 464, 201, 41) << "Height from Floor to Ceiling :";
    QTest::newRow("ceiling") << "Text5" << QRect(232, 464, 105, 25) << "0";
    QTest::newRow("ceiling unit") << "Label6(3)" << QRect(344, 464, 57, 25) << "inches";
    QTest::newRow("banner") << "Label4" << QRect(333, 512, 945, 25) << QString();
}

void MeasurementTest::controlsSitWhereDesigned()
{
    QFETCH(QString, name);
    QFETCH(QRect, pixels);
    QFETCH(QString, caption);
    const QWidget* control = Child(measurementWindow(), name.toLatin1().constData());
    QVERIFY(control != nullptr);
    QCOMPARE(control->geometry(), pixels);
    if (const auto* label = qobject_cast<const QLabel*>(control); label != nullptr && !caption.isEmpty())
        QCOMPARE(label->text(), caption);
    if (const auto* entry = qobject_cast<const QLineEdit*>(control))
        QCOMPARE(entry->text(), caption);
    if (const auto* button = qobject_cast<const QPushButton*>(control)) {
        QCOMPARE(button->text(), caption);
        QCOMPARE(button->palette().color(QPalette::Button), QColor(0, 255, 0));
        QVERIFY(!button->isDefault() && !button->autoDefault());
    }
}

void MeasurementTest::tabGoesFromDepthToConfigureToStandingHeight()
{
    QCOMPARE(measurementWindow()->focusWidget(), Child(measurementWindow(), "Text1"));
    measurementWindow()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(measurementWindow()));
    const char* order[] = {"Text1", "Text2", "Command1", "Text3", "Text4", "Text5", "Text1"};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
        QCOMPARE(QApplication::focusWidget(), Child(measurementWindow(), order[i]));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), Child(measurementWindow(), "Text1"));
}

void MeasurementTest::configureChecksTheEntriesInOrder_data()
{
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<int>("boxes");
    QTest::addColumn<bool>("resultsOpen");
    QTest::addColumn<QString>("result1Inches");
    QTest::newRow("all zero") << Entries{"0", "0", "0", "0", "0"} << 0 << true << "0";
    QTest::newRow("negative width") << Entries{"-144", "192", "70", "48", "96"} << 0 << true << "0";
    QTest::newRow("depth letters") << Entries{"144", "abc", "70", "48", "96"} << 1 << false << "";
    QTest::newRow("width and ceiling letters") << Entries{"x", "192", "70", "48", "y"} << 1 << false << "";
    QTest::newRow("empty ceiling") << Entries{"144", "192", "70", "48", ""} << 1 << false << "";
    QTest::newRow("comma decimal") << Entries{"144,5", "192", "70", "48", "96"} << 1 << false << "";
    QTest::newRow("spaces around") << Entries{" 144 ", "192", "70", "48", "96"} << 0 << true << "40";
    QTest::newRow("width too small to divide by") << Entries{"1e-323", "192", "70", "48", "96"} << 0 << true << "0";
}

void MeasurementTest::configureChecksTheEntriesInOrder()
{
    QFETCH(Entries, entries);
    QFETCH(int, boxes);
    QFETCH(bool, resultsOpen);
    QFETCH(QString, result1Inches);
    enter(entries);
    const MessageBoxAnswerer answerer;
    configure();
    QCOMPARE(answerer.answered(), boxes);
    QCOMPARE(answerer.oddBox(), QString());  // each is the entry error box
    ResultsWindow* form2 = resultsWindow();
    QCOMPARE(form2 != nullptr, resultsOpen);
    if (form2 != nullptr) {
        QVERIFY(form2->isVisible());
        QCOMPARE(Caption(form2, "Label1(0)"), result1Inches);
    }
    const char* names[] = {"Text1", "Text2", "Text3", "Text4", "Text5"};
    for (int i = 0; i < entries.size(); ++i)
        QCOMPARE(Child<QLineEdit>(measurementWindow(), names[i])->text(), entries[i]);  // nothing typed is lost
}

void MeasurementTest::configureShowsTheErrorBoxOncePerFailingClick()
{
    const MessageBoxAnswerer answerer;
    enter({"abc"});
    configure();
    configure();
    QCOMPARE(answerer.answered(), 2);
    enter({"144"});
    configure();
    QCOMPARE(answerer.answered(), 2);
    enter({"1.2.3"});
    configure();
    QCOMPARE(answerer.answered(), 3);
}

void MeasurementTest::configureLeavesAnOpenResultsWindowAloneOnBadEntries()
{
    enter(Texts(sonavista::testing::kExampleA.entries));
    configure();
    ResultsWindow* form2 = resultsWindow();
    QCOMPARE(Caption(form2, "Label1(1)"), QStringLiteral("3.33333333333333"));
    enter({"251", "oops"});
    const MessageBoxAnswerer answerer;
    configure();
    QCOMPARE(answerer.answered(), 1);
    QCOMPARE(resultsWindow(), form2);
    QVERIFY(form2->isVisible());
    QCOMPARE(Caption(form2, "Label1(0)"), QStringLiteral("40"));
    QCOMPARE(Caption(form2, "Label1(1)"), QStringLiteral("3.33333333333333"));
}

void MeasurementTest::typicalRunsShowTheWorkedExamples_data()
{
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<QStringList>("shown");
    for (const sonavista::testing::WorkedExample& example : sonavista::testing::kWorkedExamples)
        QTest::newRow(example.name) << Texts(example.entries) << Texts(example.shown);
}

void MeasurementTest::typicalRunsShowTheWorkedExamples()
{
    QFETCH(Entries, entries);
    QFETCH(QStringList, shown);
    enter(entries);
    configure();
    ResultsWindow* form2 = resultsWindow();
    QVERIFY(form2 != nullptr);
    QCOMPARE(Caption(form2, "Label1(2)"), QStringLiteral("0"));  // Results 2 to 5 wait for the first tick
    Tick(form2, "Timer1");
    for (int k = 0; k < shown.size(); ++k)
        QCOMPARE(Caption(form2, QStringLiteral("Label1(%1)").arg(k).toLatin1().constData()), shown[k]);
}

void MeasurementTest::configureAfterClosingTheResultsStartsAFreshWindow()
{
    enter(Texts(sonavista::testing::kExampleA.entries));
    configure();
    Tick(resultsWindow(), "Timer1");
    resultsWindow()->close();
    FlushClosedWindows();
    QCOMPARE(resultsWindow(), nullptr);

    enter({"251"});
    configure();
    ResultsWindow* fresh = resultsWindow();
    QVERIFY(fresh != nullptr && fresh->isVisible());
    QVERIFY(IsCentredOnScreen(fresh));
    QCOMPARE(Caption(fresh, "Label1(0)"), QStringLiteral("30.2165010535908"));
    QCOMPARE(Caption(fresh, "Label1(2)"), QStringLiteral("0"));
    QCOMPARE(Caption(fresh, "Label1(9)"), QStringLiteral("0"));
}

SONAVISTA_UI_TEST_MAIN(MeasurementTest)
#include "measurement_test.moc"
