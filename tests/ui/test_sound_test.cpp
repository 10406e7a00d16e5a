// Test Sound: the clip the program carries, the package box, and the hand-over of the clip
// to the desktop, caught here by a URL handler in place of the desktop.

#include "ui/measurement/measurement_window.h"
#include "ui/results/clip_hand_over.h"
#include "ui/results/package_box.h"
#include "ui/results/results_window.h"
#include "ui/startup/termination_signals.h"
#include "ui/startup/window_registry.h"
#include "window_test_support.h"

#include <csignal>

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include <memory>

using namespace sonavista::ui;
using namespace sonavista::ui::testing;

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The ten value labels as the user sees them.
QStringList ValueCaptions(const QWidget* results)
{
    QStringList captions;
    for (int place = 0; place < 10; ++place)
        captions << Caption(results, QStringLiteral("Label1(%1)").arg(place).toLatin1().constData());
    return captions;
}

constexpr QFile::Permissions kAnyoneElse = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                           QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;

}  // namespace

// Stands in for the desktop: remembers each file it is asked to open, as it was at that moment.
class DesktopRecorder : public QObject {
    Q_OBJECT

public:
    struct Request {
        QUrl url;
        QByteArray bytes;
        QFile::Permissions filePermissions;
        QFile::Permissions folderPermissions;
    };

    DesktopRecorder() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~DesktopRecorder() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    std::vector<Request> requests;

public slots:
    void open(const QUrl& url)
    {
        const QFileInfo file(url.toLocalFile());
        requests.push_back({url, ReadAll(file.filePath()), file.permissions(), QFileInfo(file.path()).permissions()});
    }
};

class TestSoundTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void theProgramCarriesTheCommittedClip();
    void eachClickHandsOverOneCompletePrivateCopy();
    void testSoundLeavesTheResultsAndTheTicksAlone();
    void doubleClickOnTheBoxOpensTheClip();
    void aNewResultsWindowCarriesTheSameClip();
    void theBoxShowsTheClipsIconView();
    void aRefusedRequestIsOnlyLogged();
    void aFolderTakenAwayIsMadeAgain();
    void theFolderGoesWithTheProgram();
    void theFolderGoesWhenTheDesktopEndsTheProgram_data();
    void theFolderGoesWhenTheDesktopEndsTheProgram();

private:
    ResultsWindow* configure(const QStringList& entries);
    void testSound(int clicks = 1);

    std::unique_ptr<WindowRegistry> windows_;
    std::unique_ptr<DesktopRecorder> desktop_;
    QByteArray clip_;
};

void TestSoundTest::init()
{
    clip_ = ReadAll(ClipHandOver::kClipResourcePath);
    desktop_ = std::make_unique<DesktopRecorder>();
    windows_ = std::make_unique<WindowRegistry>();
    windows_->start();
    Tick(windows_->existingMeasurementWindow(), "Timer1");
}

void TestSoundTest::cleanup()
{
    windows_.reset();
    desktop_.reset();
}

ResultsWindow* TestSoundTest::configure(const QStringList& entries)
{
    MeasurementWindow* form1 = windows_->existingMeasurementWindow();
    EnterMeasurements(form1, entries);
    QTest::mouseClick(Child(form1, "Command1"), Qt::LeftButton);
    return windows_->existingResultsWindow();
}

void TestSoundTest::testSound(int clicks)
{
    for (int i = 0; i < clicks; ++i)
        QTest::mouseClick(Child(windows_->existingResultsWindow(), "Command1"), Qt::LeftButton);
}

void TestSoundTest::theProgramCarriesTheCommittedClip()
{
    const QByteArray committed = ReadAll(QStringLiteral(SONAVISTA_CLIP_PATH));
    QVERIFY2(committed.size() > 1'000'000, "the committed clip is missing or truncated");
    QVERIFY(clip_ == committed);
}

void TestSoundTest::eachClickHandsOverOneCompletePrivateCopy()
{
    configure({"144", "192", "70", "48", "96"});
    testSound(2);

    QCOMPARE(desktop_->requests.size(), 2u);
    const QString folder = windows_->clipHandOver().folderPath();
    QVERIFY(!folder.isEmpty());
    for (const DesktopRecorder::Request& request : desktop_->requests) {
        QVERIFY(request.url.isLocalFile());
        const QFileInfo handed(request.url.toLocalFile());
        QCOMPARE(handed.fileName(), QStringLiteral("6_Channel_ID.wma"));
        QCOMPARE(handed.path(), folder);
        QVERIFY(request.bytes == clip_);
        QCOMPARE(request.filePermissions & kAnyoneElse, QFile::Permissions());
        QCOMPARE(request.folderPermissions & kAnyoneElse, QFile::Permissions());
        QVERIFY(request.folderPermissions.testFlag(QFile::ExeOwner));
    }
    // Nothing but the clip is left beside it, not even a half-written copy.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("6_Channel_ID.wma")});
}

void TestSoundTest::testSoundLeavesTheResultsAndTheTicksAlone()
{
    ResultsWindow* form2 = configure({"144", "192", "70", "48", "96"});
    Tick(form2, "Timer1");
    const QStringList before = ValueCaptions(form2);
    QWidget* focusBefore = QApplication::focusWidget();

    testSound(3);
    QCOMPARE(desktop_->requests.size(), 3u);
    QCOMPARE(ValueCaptions(form2), before);
    QVERIFY(form2->isVisible());
    QCOMPARE(QApplication::focusWidget(), focusBefore);

    Type(windows_->existingMeasurementWindow(), "Text5", QStringLiteral("108"));
    Tick(form2, "Timer1");
    QVERIFY2(ValueCaptions(form2) != before, "the refresh stopped after Test Sound");
}

void TestSoundTest::doubleClickOnTheBoxOpensTheClip()
{
    ResultsWindow* form2 = configure({"144"});
    QWidget* box = Child(form2, "OLE1");
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(desktop_->requests.size(), 0u);
    QTest::mouseDClick(box, Qt::LeftButton);
    QCOMPARE(desktop_->requests.size(), 1u);
    QVERIFY(desktop_->requests[0].bytes == clip_);
}

void TestSoundTest::aNewResultsWindowCarriesTheSameClip()
{
    configure({"144"})->close();
    FlushClosedWindows();
    QVERIFY(windows_->existingResultsWindow() == nullptr);

    ResultsWindow* again = configure({"120"});
    QCOMPARE(Child(again, "OLE1")->toolTip(), QStringLiteral("6_Channel_ID.wma"));
    testSound();
    QCOMPARE(desktop_->requests.size(), 1u);
    QCOMPARE(QFileInfo(desktop_->requests[0].url.toLocalFile()).fileName(), QStringLiteral("6_Channel_ID.wma"));
    QVERIFY(desktop_->requests[0].bytes == clip_);
}

void TestSoundTest::theBoxShowsTheClipsIconView()
{
    auto* box = Child<PackageBox>(configure({"144"}), "OLE1");
    QVERIFY(box != nullptr);
    QCOMPARE(box->size(), QSize(49, 41));  // 735 x 615 twips
    QVERIFY(!box->typeIcon().isNull());  // the theme's, or a drawn speaker

    // An icon in the upper part and the name below it, both drawn inside the box.
    const QImage view = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const auto inkRows = [&](int top, int bottom) {
        int rows = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < view.width(); ++x)
                if (qGray(view.pixel(x, y)) < 160) {
                    ++rows;
                    break;
                }
        return rows;
    };
    QVERIFY2(inkRows(0, 21) >= 8, "no icon drawn");
    QVERIFY2(inkRows(21, view.height()) >= 3, "no name drawn under the icon");
}

void TestSoundTest::aRefusedRequestIsOnlyLogged()
{
    ResultsWindow* form2 = configure({"144", "192", "70", "48", "96"});
    const QStringList before = ValueCaptions(form2);
    desktop_.reset();  // The offscreen desktop refuses to open anything.

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("does not support .*openDocument")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("did not open.*media player")));
    testSound();
    QVERIFY(windows_->existingResultsWindow() == form2);
    QCOMPARE(ValueCaptions(form2), before);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void TestSoundTest::aFolderTakenAwayIsMadeAgain()
{
    configure({"144"});
    testSound();
    QVERIFY(QDir(windows_->clipHandOver().folderPath()).removeRecursively());

    testSound();
    QCOMPARE(desktop_->requests.size(), 2u);
    QVERIFY(QFileInfo::exists(desktop_->requests[1].url.toLocalFile()));
    QVERIFY(desktop_->requests[1].bytes == clip_);
}

void TestSoundTest::theFolderGoesWithTheProgram()
{
    configure({"144"});
    testSound();
    const QString folder = windows_->clipHandOver().folderPath();
    QVERIFY(QFileInfo(folder).isDir());
    windows_.reset();
    QVERIFY(!QFileInfo::exists(folder));
}

void TestSoundTest::theFolderGoesWhenTheDesktopEndsTheProgram_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("log-out") << SIGTERM;
    QTest::newRow("hang-up") << SIGHUP;
    QTest::newRow("interrupt") << SIGINT;
}

void TestSoundTest::theFolderGoesWhenTheDesktopEndsTheProgram()
{
    QFETCH(int, signalNumber);
    configure({"144"});
    testSound();
    const QString folder = windows_->clipHandOver().folderPath();

    // As the program's main() does: the signal ends the event loop, which ends the registry.
    TerminationSignals termination;
    connect(&termination, &TerminationSignals::terminationRequested, this, [this] { windows_.reset(); });
    std::raise(signalNumber);
    QTRY_VERIFY(windows_ == nullptr);
    QVERIFY(!QFileInfo::exists(folder));
}

SONAVISTA_UI_TEST_MAIN(TestSoundTest)
#include "test_sound_test.moc"
