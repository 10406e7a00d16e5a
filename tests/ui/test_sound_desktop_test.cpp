// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

// Test Sound on a real desktop, run through with_recording_desktop.sh: a private X server
// and session bus, xdg-open as the opener (the real one, or a stand-in that fails or is
// slow on request), and a stand-in file manager and portal on the bus.

#include "file_tree_snapshot.h"
#include "ui/test_sound/clip_hand_over.h"
#include "window_test_fixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolTip>

#include <chrono>
#include <memory>

using namespace sonavista::ui;
using namespace sonavista::ui::testing;

namespace {

// The lines of a tab-separated log, each split into its fields.
QList<QStringList> LogLines(const QString& logPath)
{
    // A log that does not exist yet reads as no lines, so callers can poll for a count before
    // another process has created the file.
    QFile log(logPath);
    QList<QStringList> lines;
    if (!log.open(QIODevice::ReadOnly | QIODevice::Text))
        return lines;
    // The text after the final newline is an empty piece, which is skipped so that it does not
    // count as a line.
    for (const QByteArray& line : log.readAll().split('\n'))
        if (!line.isEmpty())
            lines << QString::fromUtf8(line).split(QLatin1Char('\t'));
    return lines;
}

QString ClipSha256()
{
    // Reads the clip built into the program. A failure gives an empty string, which initTestCase()
    // rejects before a test can compare against it.
    QFile clip(ClipHandOver::kClipResourcePath);
    return clip.open(QIODevice::ReadOnly)
               ? QString::fromLatin1(QCryptographicHash::hash(clip.readAll(), QCryptographicHash::Sha256).toHex())
               : QString();
}

// Sets an environment variable for as long as it lives; the openers the program starts see it.
class ScopedEnvironment {
public:
    // The old value is taken before the new one is written. qgetenv() returns an empty array for
    // an unset variable as well as for an empty one, so hadValue_ tells the two apart. The name is
    // kept as a pointer and must outlive the object; the callers pass literals.
    ScopedEnvironment(const char* name, const QByteArray& value)
        : name_(name), hadValue_(qEnvironmentVariableIsSet(name)), previous_(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~ScopedEnvironment() { hadValue_ ? qputenv(name_, previous_) : qunsetenv(name_); }
    // A copy would restore the variable a second time, possibly over a newer value.
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* name_;
    bool hadValue_;
    QByteArray previous_;
};

// Counts the warnings that match a pattern while it lives, and hands every message on, so
// that the test's expectations still see them. Warnings of the hand-over come when the
// desktop answers, after the click.
class WarningCounter {
public:
    // Qt takes a plain function pointer as its message handler, so the lambda cannot capture and
    // the state is static. Two counters must therefore not live at the same time. Pattern and
    // count are set before the handler goes in, as a message may come at once.
    explicit WarningCounter(const QRegularExpression& pattern)
    {
        pattern_ = pattern;
        count_ = 0;
        previous_ = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (type == QtWarningMsg && pattern_.match(message).hasMatch())
                ++count_;
            previous_(type, context, message);
        });
    }
    ~WarningCounter() { qInstallMessageHandler(previous_); }
    WarningCounter(const WarningCounter&) = delete;
    WarningCounter& operator=(const WarningCounter&) = delete;

    int count() const { return count_; }

private:
    static inline QRegularExpression pattern_;
    static inline int count_ = 0;
    static inline QtMessageHandler previous_ = nullptr;
};

}  // namespace

class TestSoundDesktopTest : public WindowTestFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void eachClickReachesThePlayerWithThePrivateClip();
    void aFailedOpenLeadsToTheClip_data();
    void aFailedOpenLeadsToTheClip();
    void endingRightAfterAClickLeavesTheWholeClip_data();
    void endingRightAfterAClickLeavesTheWholeClip();

private:
    void setUp() override;
    void tearDown() override;
    ResultsWindow* configureAndWaitForTheResults();
    void testSound();
    bool startDesktopServices(const QStringList& services);

    // The hash the logs are compared with; equal hashes mean the other process read the complete
    // clip.
    QString clipSha256_;
    QString openerLog_;
    // Null unless the running test has called startDesktopServices().
    std::unique_ptr<QProcess> services_;
    QTemporaryDir servicesLogFolder_;
    QString servicesLog_;
    // The hand-over's clock. It moves only in testSound(), so how fast the test runs cannot merge
    // two clicks into one request.
    std::chrono::steady_clock::time_point now_{};
};

void TestSoundDesktopTest::initTestCase()
{
    openerLog_ = qEnvironmentVariable("SONAVISTA_OPENER_LOG");
    // A skip in initTestCase() skips the whole class, so an ordinary run without the script does
    // not fail.
    if (QGuiApplication::platformName() != QLatin1String("xcb") || openerLog_.isEmpty() ||
        !qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
        QSKIP("needs an X server, a session bus and a recording player: run through with_recording_desktop.sh");
    clipSha256_ = ClipSha256();
    QVERIFY(!clipSha256_.isEmpty());
    servicesLog_ = servicesLogFolder_.filePath(QStringLiteral("services.log"));
}

void TestSoundDesktopTest::setUp()
{
    // Both logs start empty, since the tests count lines from the beginning. The hand-over log is
    // emptied by the one test that reads it.
    QFile::remove(servicesLog_);
    QFile(openerLog_).resize(0);
    // The clock goes in through the callback that receives the registry, before a test clicks
    // anything.
    startWindows([this](WindowRegistry& registry) { registry.clipHandOver().setClock([this] { return now_; }); });
}

void TestSoundDesktopTest::tearDown()
{
    // The windows go first, while the services they may have asked are still running.
    windows_.reset();
    QToolTip::hideText();
    if (services_) {
        services_->kill();
        // Waiting until the process has gone frees its names on the session bus for the services
        // of the next row.
        services_->waitForFinished();
        services_.reset();
    }
}

ResultsWindow* TestSoundDesktopTest::configureAndWaitForTheResults()
{
    ResultsWindow* form2 = configure(Texts(sonavista::testing::kExampleA.entries));
    // Null when the window does not appear in time, which callers have to check before using it.
    return QTest::qWaitForWindowExposed(form2) ? form2 : nullptr;
}

// A click the user means: a moment after the previous one.
void TestSoundDesktopTest::testSound()
{
    // Clicks closer together than kBurstQuietTime join one request, so the clock is moved on by
    // that much before the click.
    now_ += ClipHandOver::kBurstQuietTime;
    QTest::mouseClick(Child(resultsWindow(), "Command1"), Qt::LeftButton);
}

// Starts the stand-in file manager and portal (those named) on the session bus.
bool TestSoundDesktopTest::startDesktopServices(const QStringList& services)
{
    services_ = std::make_unique<QProcess>();
    // Error output goes straight to the test's own, while standard output stays readable for the
    // "ready" message.
    services_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    services_->start(QStringLiteral(SONAVISTA_FAKE_DESKTOP_SERVICE), QStringList{servicesLog_} + services);
    return services_->waitForReadyRead(10'000) && services_->readAll().startsWith("ready");
}

void TestSoundDesktopTest::eachClickReachesThePlayerWithThePrivateClip()
{
    const QString handOverLog = qEnvironmentVariable("SONAVISTA_HANDOVER_LOG");
    QFile(handOverLog).resize(0);
    ResultsWindow* form2 = configureAndWaitForTheResults();
    QVERIFY(form2 != nullptr);
    testSound();
    // The second click must yield a second hand-over, although the clip is by then already in its
    // folder.
    testSound();

    // The opener runs apart from the program and may take a while to start the player.
    QTRY_COMPARE_WITH_TIMEOUT(LogLines(handOverLog).size(), 2, 30'000);
    const QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/sonavista");
    for (const QStringList& handed : LogLines(handOverLog)) {
        // The fields are the path, two permission modes and the hash of the clip as the player
        // read it. Modes 700 and 600 give group and others no access.
        QCOMPARE(handed.size(), 4);
        const QFileInfo file(handed[0]);
        QCOMPARE(file.fileName(), QStringLiteral("6_Channel_ID.wma"));
        QCOMPARE(file.path(), folder);
        QCOMPARE(handed[1], QStringLiteral("700"));
        QCOMPARE(handed[2], QStringLiteral("600"));
        QCOMPARE(handed[3], clipSha256_);
    }
    QVERIFY(resultsWindow() == form2);
    QVERIFY2(!QToolTip::isVisible(), "a hint showed although the player took the clip");
}

void TestSoundDesktopTest::aFailedOpenLeadsToTheClip_data()
{
    QTest::addColumn<QString>("openerStatus");  // empty: no opener on PATH at all
    QTest::addColumn<QStringList>("services");
    QTest::addColumn<QString>("expectedCall");  // what the desktop is asked next, empty for nothing
    QTest::addColumn<QString>("warning");
    // The rows take away one step after another: first the application, then also the file
    // manager, and finally the opener and both services. Each warning pattern requires the reason
    // for the failure as well as what was done instead.
    QTest::newRow("no application: the file manager shows it")
        << "3" << QStringList{"file-manager", "portal"} << "ShowItems"
        << "did not open .*status 3: it found no application.*file manager shows it instead";
    QTest::newRow("the player failed, no file manager: the chooser")
        << "4" << QStringList{"portal"} << "OpenFile"
        << "did not open .*status 4: the application it started failed.*application chooser offers it instead";
    QTest::newRow("no opener and nothing on the bus: a tip")
        << "" << QStringList{} << ""
        << "did not open .*xdg-open could not be started.*nor could it show it \\(file manager: .*application chooser: "
           ".*\\)\\. Open it with a media player";
}

void TestSoundDesktopTest::aFailedOpenLeadsToTheClip()
{
    QFETCH(QString, openerStatus);
    QFETCH(QStringList, services);
    QFETCH(QString, expectedCall);
    QFETCH(QString, warning);
    if (!services.isEmpty())
        QVERIFY(startDesktopServices(services));
    // Used as the whole PATH when the row has no opener, so that xdg-open cannot be found. It is
    // declared before the PATH guard and therefore outlives it.
    QTemporaryDir emptyFolder;
    const ScopedEnvironment status("SONAVISTA_OPENER_STATUS", openerStatus.toUtf8());
    const ScopedEnvironment path("PATH", openerStatus.isEmpty() ? QFile::encodeName(emptyFolder.path()) : qgetenv("PATH"));

    ResultsWindow* form2 = configureAndWaitForTheResults();
    QVERIFY(form2 != nullptr);
    const WarningCounter warnings{QRegularExpression(warning)};
    // ignoreMessage() makes the test fail if the warning never comes, but it cannot be polled; the
    // counter shows when it has come.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
    testSound();
    const QString clip = windows().clipHandOver().folderPath() + QStringLiteral("/6_Channel_ID.wma");

    if (!openerStatus.isEmpty()) {
        QTRY_COMPARE_WITH_TIMEOUT(LogLines(openerLog_).size(), 1, 10'000);
        // The opener was given the clip's full path and could read all of it, so the failure that
        // follows is the opener's status and not a missing file.
        QCOMPARE(LogLines(openerLog_)[0], (QStringList{QStringLiteral("1"), clip, clipSha256_}));
    }
    if (expectedCall.isEmpty()) {
        // The tip appears once opener, file manager and chooser have all failed, and it must name
        // the clip's path so that the user can find it.
        QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 15'000);
        QVERIFY2(QToolTip::text().contains(clip), qPrintable(QToolTip::text()));
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(LogLines(servicesLog_).size(), 1, 15'000);
        // The file manager is given the clip's URL. The chooser's line records its ask option
        // instead of a path, and the hash shows that it could read the clip.
        const QStringList call = LogLines(servicesLog_)[0];
        if (expectedCall == QLatin1String("ShowItems"))
            QCOMPARE(call, (QStringList{expectedCall, QUrl::fromLocalFile(clip).toString(), clipSha256_}));
        else
            QCOMPARE(call, (QStringList{expectedCall, QStringLiteral("ask=true"), clipSha256_}));
        // The warning is written after the service has answered. Waiting for it first means the
        // outcome is settled when the absence of a tip is checked.
        QTRY_COMPARE_WITH_TIMEOUT(warnings.count(), 1, 15'000);
        QVERIFY2(!QToolTip::isVisible(), "a hint showed although the desktop led to the clip");
    }

    // The program stays up and answers: the results follow the entries, and a later click
    // is a new request.
    QVERIFY(resultsWindow() == form2);
    // This tick settles the captions, so the difference found below comes from the new entry
    // alone.
    Tick(form2, "Timer1");
    const QStringList before = ValueCaptions(form2);
    Type(measurementWindow(), "Text5", QStringLiteral("108"));
    Tick(form2, "Timer1");
    QVERIFY(ValueCaptions(form2) != before);
    if (!openerStatus.isEmpty()) {
        // One ignoreMessage() covers one message, so the second request needs its own. The counter
        // goes on from 1 and must reach 2.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        testSound();
        QTRY_COMPARE_WITH_TIMEOUT(LogLines(openerLog_).size(), 2, 10'000);
        QTRY_COMPARE_WITH_TIMEOUT(warnings.count(), 2, 15'000);
        if (!expectedCall.isEmpty())
            QCOMPARE(LogLines(servicesLog_).size(), 2);
    }
}

void TestSoundDesktopTest::endingRightAfterAClickLeavesTheWholeClip_data()
{
    QTest::addColumn<QString>("ending");
    QTest::newRow("both windows closed") << "close";
    QTest::newRow("log-out") << "SIGTERM";
    QTest::newRow("killed") << "SIGKILL";
}

// The program ends while a slow opener has not yet read the clip. A link planted in place
// of the clip's folder points at the user's files, which stay as they were.
void TestSoundDesktopTest::endingRightAfterAClickLeavesTheWholeClip()
{
    QFETCH(QString, ending);
    QTemporaryDir fixture;
    const QDir root(fixture.path());
    QVERIFY(root.mkpath(QStringLiteral("runtime")) && root.mkpath(QStringLiteral("cache")) &&
            root.mkpath(QStringLiteral("user files/photos")));
    // Owner-only rights leave the planted link as the one reason to turn the runtime folder down,
    // whatever the umask was.
    QVERIFY(QFile::setPermissions(root.filePath(QStringLiteral("runtime")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    for (const char* name : {"user files/thesis.odt", "user files/photos/beach.jpg"}) {
        QFile file(root.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("the user's own ") + name);
    }
    // The program's folder name in the runtime directory now leads to the user's files, so the
    // clip has to go to the cache directory.
    QVERIFY(QFile::link(root.filePath(QStringLiteral("user files")), root.filePath(QStringLiteral("runtime/sonavista"))));
    const QStringList userFiles = FileTreeSnapshot(root.filePath(QStringLiteral("user files")));

    // The changes apply to the child process alone. The copy also passes on the opener log's path
    // and the PATH under which the opener is found.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), root.filePath(QStringLiteral("runtime")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), root.filePath(QStringLiteral("cache")));
    environment.insert(QStringLiteral("SONAVISTA_OPENER_STATUS"), QStringLiteral("0"));
    // The opener sleeps this long before it reads the clip, which leaves time for the program to
    // end first.
    environment.insert(QStringLiteral("SONAVISTA_OPENER_DELAY_S"), QStringLiteral("1.5"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(SONAVISTA_ENDING_CHILD), {ending == QLatin1String("close") ? QStringLiteral("close") : QStringLiteral("wait")});
    QVERIFY(program.waitForReadyRead(30'000));
    // The child prints this after its click has been handled, so the opener has been asked by now.
    QCOMPARE(program.readLine().trimmed(), QByteArray("clicked"));
    if (ending == QLatin1String("SIGTERM"))
        program.terminate();
    else if (ending == QLatin1String("SIGKILL"))
        program.kill();
    QVERIFY(program.waitForFinished(10'000));
    if (ending == QLatin1String("SIGKILL")) {
        // A process ended by a signal counts as crashed. On SIGTERM the child leaves its event
        // loop through quit() instead, and so exits with 0 like the row that closes the windows.
        QCOMPARE(program.exitStatus(), QProcess::CrashExit);
    } else {
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }
    // Guards the premise: had the opener finished earlier, the clip would not have needed to
    // outlast the program.
    QVERIFY2(LogLines(openerLog_).isEmpty(), "the opener read the clip before the program ended: the test proves nothing");

    const QString clip = root.filePath(QStringLiteral("cache/sonavista/6_Channel_ID.wma"));
    // The opener goes on after its parent has ended, and its log line appears once the delay is
    // over.
    QTRY_COMPARE_WITH_TIMEOUT(LogLines(openerLog_).size(), 1, 10'000);
    QCOMPARE(LogLines(openerLog_)[0], (QStringList{QStringLiteral("1"), clip, clipSha256_}));
    QCOMPARE(FileTreeSnapshot(root.filePath(QStringLiteral("user files"))), userFiles);
    // The clip stands alone in the folder, hidden entries included, so no partial copy was left
    // even by the killed program.
    QCOMPARE(QDir(root.filePath(QStringLiteral("cache/sonavista"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("6_Channel_ID.wma")});
}

SONAVISTA_UI_TEST_MAIN(TestSoundDesktopTest)
#include "test_sound_desktop_test.moc"
