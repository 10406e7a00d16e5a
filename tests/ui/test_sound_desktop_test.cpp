// Test Sound on a real desktop: the button's request goes through the platform's opener
// (xdg-open on X11) to the application associated with the clip's type, here a recorder
// set up by with_recording_desktop.sh.

#include "ui/measurement/measurement_window.h"
#include "ui/results/clip_hand_over.h"
#include "ui/results/results_window.h"
#include "ui/startup/window_registry.h"
#include "window_test_support.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QGuiApplication>

using namespace sonavista::ui;
using namespace sonavista::ui::testing;

namespace {

// One line per file the recorder was given: path, folder mode, file mode, SHA-256.
QList<QStringList> HandedOver(const QString& logPath)
{
    QFile log(logPath);
    QList<QStringList> lines;
    if (!log.open(QIODevice::ReadOnly | QIODevice::Text))
        return lines;
    for (const QByteArray& line : log.readAll().split('\n'))
        if (!line.isEmpty())
            lines << QString::fromUtf8(line).split(QLatin1Char('\t'));
    return lines;
}

}  // namespace

class TestSoundDesktopTest : public QObject {
    Q_OBJECT

private slots:
    void eachClickReachesThePlayerWithThePrivateClip();
};

void TestSoundDesktopTest::eachClickReachesThePlayerWithThePrivateClip()
{
    const QString logPath = qEnvironmentVariable("SONAVISTA_HANDOVER_LOG");
    if (QGuiApplication::platformName() != QLatin1String("xcb") || logPath.isEmpty())
        QSKIP("needs an X server and a recording player: run through with_recording_desktop.sh");

    QFile clip(ClipHandOver::kClipResourcePath);
    QVERIFY(clip.open(QIODevice::ReadOnly));
    const QString clipSha256 = QString::fromLatin1(QCryptographicHash::hash(clip.readAll(), QCryptographicHash::Sha256).toHex());

    WindowRegistry windows;
    windows.start();
    MeasurementWindow* form1 = windows.existingMeasurementWindow();
    Tick(form1, "Timer1");
    EnterMeasurements(form1, {"144", "192", "70", "48", "96"});
    QTest::mouseClick(Child(form1, "Command1"), Qt::LeftButton);
    ResultsWindow* form2 = windows.existingResultsWindow();
    QVERIFY(QTest::qWaitForWindowExposed(form2));

    QAbstractButton* testSound = Child<QAbstractButton>(form2, "Command1");
    QTest::mouseClick(testSound, Qt::LeftButton);
    QTest::mouseClick(testSound, Qt::LeftButton);

    // The opener runs apart from the program and may take a while to start the player.
    QTRY_COMPARE_WITH_TIMEOUT(HandedOver(logPath).size(), 2, 30'000);
    for (const QStringList& handed : HandedOver(logPath)) {
        QCOMPARE(handed.size(), 4);
        const QFileInfo file(handed[0]);
        QCOMPARE(file.fileName(), QStringLiteral("6_Channel_ID.wma"));
        QCOMPARE(file.path(), windows.clipHandOver().folderPath());
        QCOMPARE(handed[1], QStringLiteral("700"));
        QCOMPARE(handed[2], QStringLiteral("600"));
        QCOMPARE(handed[3], clipSha256);
    }
    QVERIFY(windows.existingResultsWindow() == form2);
}

SONAVISTA_UI_TEST_MAIN(TestSoundDesktopTest)
#include "test_sound_desktop_test.moc"
