// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#include "ui/results/clip_hand_over_opener.h"

#include "ui/results/clip_log.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusUnixFileDescriptor>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <set>
#include <unistd.h>

namespace sonavista::ui {

namespace {

// Gets a file opened by the desktop and, when that fails, works down a chain of fallbacks. The
// first attempt is a separate opener process or Qt's own call, a choice the constructor makes
// once. A failure moves on to the file manager, then to the portal's application chooser, and ends
// in a logged warning and the nothingOpened signal. The reason for the first failure travels along
// as an argument, so the final message can name it. Process ends and bus answers arrive as
// signals, so the chain needs a running event loop; openers_ lists the processes not yet ended.
const QString kOpenerProgram = QStringLiteral("xdg-open");

// Without a desktop environment xdg-open runs the player itself and ends when the player
// does, with the player's status. An opener that ran this long has started something that
// played; how that ended says nothing about the hand-over.
constexpr qint64 kOpenerVerdictMs = 5000;
// A file manager or the portal may be started on demand by the bus; nothing waits for it.
constexpr int kDesktopAnswerTimeoutMs = 10'000;

// For the file manager the bus name is also the interface name, so this constant is passed for
// both; the portal needs a separate interface name.
const QString kFileManagerService = QStringLiteral("org.freedesktop.FileManager1");
const QString kFileManagerPath = QStringLiteral("/org/freedesktop/FileManager1");
const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kPortalOpenUriInterface = QStringLiteral("org.freedesktop.portal.OpenURI");

// xdg-open's documented exit statuses.
QString OpenerStatusMeaning(int status)
{
    // The caller asks only about a status other than 0. Status 3 gives "xdg-open ended with status
    // 3: it found no application or tool for the file's type"; 127, say, falls to the default.
    switch (status) {
    case 1:
        return QStringLiteral("it did not understand its command line");
    case 2:
        return QStringLiteral("it found no such file");
    case 3:
        return QStringLiteral("it found no application or tool for the file's type");
    case 4:
        return QStringLiteral("the application it started failed");
    default:
        return QStringLiteral("unknown status");
    }
}

// An opener that outlives its ClipOpener is kept here until it ends, so it is neither
// stopped nor lost: the program never stops what plays the clip.
void LetFinish(QProcess* opener)
{
    // The set is allocated once and never freed. Destroying a QProcess kills its running child, so
    // nothing here may be destroyed at program exit while a player is still at work.
    static auto* const leftToFinish = new std::set<QProcess*>;
    leftToFinish->insert(opener);
    const auto forget = [opener] {
        leftToFinish->erase(opener);
        opener->deleteLater();
    };
    QObject::connect(opener, &QProcess::finished, opener, forget);
    // A process that never started emits no finished signal, so it has to be forgotten here. Other
    // errors are left alone, because a crash is followed by finished.
    QObject::connect(opener, &QProcess::errorOccurred, opener, [forget](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            forget();
    });
}

}  // namespace

// Qt knows its platform name only once the QGuiApplication exists, so create this object after it;
// before that the comparison fails and the Qt route is taken even on X11.
ClipOpener::ClipOpener(QObject* parent)
    : QObject(parent), useProcess_(QGuiApplication::platformName() == QLatin1String("xcb"))
{
}

ClipOpener::~ClipOpener()
{
    for (QProcess* opener : openers_) {
        // The connected handlers use this object and its openers_, so they are cut off first.
        // LetFinish then adds connections that depend on the opener alone.
        opener->disconnect(this);
        LetFinish(opener);
    }
}

void ClipOpener::open(const QString& filePath)
{
    if (useProcess_) {
        openWithProcess(filePath);
        return;
    }
    // Only an immediate refusal leads to the fallbacks on this route; a player that fails later
    // goes unnoticed.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(filePath)))
        showInFileManager(filePath, QStringLiteral("the desktop refused the request"));
}

void ClipOpener::openWithProcess(const QString& filePath)
{
    // No parent: a program that ends must not take its openers with it.
    auto* opener = new QProcess;
    opener->setProgram(kOpenerProgram);
    opener->setArguments({filePath});
    // The player it starts writes where the program does, and never into a pipe that
    // closes when the program ends.
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    opener->setStandardInputFile(QProcess::nullDevice());
    // Listed and connected before start(), so that openerEnded finds the opener however early a
    // failure is reported.
    openers_.push_back(opener);

    QElapsedTimer running;
    running.start();
    connect(opener, &QProcess::finished, this,
            [this, opener, filePath, running](int exitCode, QProcess::ExitStatus exitStatus) {
                QString failure;
                // Checked before the exit code, which means nothing after a crash.
                if (exitStatus == QProcess::CrashExit)
                    failure = QStringLiteral("%1 crashed").arg(kOpenerProgram);
                else if (exitCode != 0)
                    failure = QStringLiteral("%1 ended with status %2: %3")
                                  .arg(kOpenerProgram)
                                  .arg(exitCode)
                                  .arg(OpenerStatusMeaning(exitCode));
                // Status 4 after 2000 ms remains a failure and starts the fallbacks. The same
                // status after 60000 ms is only logged for debugging, and the cleared text makes
                // openerEnded treat the hand-over as done.
                if (!failure.isEmpty() && running.elapsed() > kOpenerVerdictMs) {
                    qCDebug(lcClip) << "The player of" << filePath << "ended:" << failure;
                    failure.clear();
                }
                openerEnded(opener, filePath, failure);
            });
    connect(opener, &QProcess::errorOccurred, this, [this, opener, filePath](QProcess::ProcessError error) {
        // Reacting to a crash here too would run openerEnded twice, since finished also reports
        // it, and start the fallbacks twice.
        if (error == QProcess::FailedToStart)
            openerEnded(opener, filePath, QStringLiteral("%1 could not be started: %2").arg(kOpenerProgram, opener->errorString()));
    });
    opener->start();
}

void ClipOpener::openerEnded(QProcess* opener, const QString& filePath, const QString& failure)
{
    // A pointer left in the list would dangle after the deletion, and the destructor would still
    // use it. The deletion is deferred because this runs inside a signal of the opener itself.
    openers_.erase(std::remove(openers_.begin(), openers_.end(), opener), openers_.end());
    opener->deleteLater();
    if (!failure.isEmpty())
        showInFileManager(filePath, failure);
}

void ClipOpener::showInFileManager(const QString& filePath, const QString& whyNotOpened)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The chooser is reached over the same bus, so without a connection both remaining steps are
    // skipped.
    if (!bus.isConnected()) {
        giveUp(filePath, whyNotOpened, QStringLiteral("no session bus: %1").arg(bus.lastError().message()));
        return;
    }
    QDBusMessage showItems =
        QDBusMessage::createMethodCall(kFileManagerService, kFileManagerPath, kFileManagerService, QStringLiteral("ShowItems"));
    showItems << QStringList{QUrl::fromLocalFile(filePath).toString(QUrl::FullyEncoded)} << QString();
    // A missing service or a timeout also arrives as an error answer, so the chain cannot stall.
    // The watcher is a child of this object: if the object goes first, the answer is dropped
    // without a warning or signal.
    auto* answer = new QDBusPendingCallWatcher(bus.asyncCall(showItems, kDesktopAnswerTimeoutMs), this);
    connect(answer, &QDBusPendingCallWatcher::finished, this, [this, filePath, whyNotOpened](QDBusPendingCallWatcher* call) {
        call->deleteLater();
        if (call->isError()) {
            offerChooser(filePath, whyNotOpened, QStringLiteral("file manager: %1").arg(call->error().message()));
            return;
        }
        // Both texts go in with one arg call, so a "%2" inside a path is not mistaken for a
        // placeholder.
        qCWarning(lcClip).noquote() << QStringLiteral("Test Sound: the desktop did not open %1 (%2); its file manager shows it instead.")
                                           .arg(filePath, whyNotOpened);
    });
}

void ClipOpener::offerChooser(const QString& filePath, const QString& whyNotOpened, const QString& whyNotShown)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.connectionCapabilities().testFlag(QDBusConnection::UnixFileDescriptorPassing)) {
        giveUp(filePath, whyNotOpened, whyNotShown + QStringLiteral("; the session bus passes no files"));
        return;
    }
    // The portal takes a local file as an open descriptor, not as a name.
    const int fd = ::open(QFile::encodeName(filePath).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    // O_NOFOLLOW makes a symbolic link as the last part of the path fail here as well.
    if (fd < 0) {
        giveUp(filePath, whyNotOpened, whyNotShown + QStringLiteral("; ") + qt_error_string(errno));
        return;
    }
    const QDBusUnixFileDescriptor file(fd);  // holds its own duplicate
    ::close(fd);
    QDBusMessage openFile =
        QDBusMessage::createMethodCall(kPortalService, kPortalPath, kPortalOpenUriInterface, QStringLiteral("OpenFile"));
    // The empty string means no parent window. The "ask" option has the user choose an application
    // instead of the portal silently using the default one that may just have failed.
    openFile << QString() << QVariant::fromValue(file) << QVariantMap{{QStringLiteral("ask"), true}};
    auto* answer = new QDBusPendingCallWatcher(bus.asyncCall(openFile, kDesktopAnswerTimeoutMs), this);
    connect(answer, &QDBusPendingCallWatcher::finished, this,
            [this, filePath, whyNotOpened, whyNotShown](QDBusPendingCallWatcher* call) {
                call->deleteLater();
                if (call->isError()) {
                    giveUp(filePath, whyNotOpened,
                           whyNotShown + QStringLiteral("; application chooser: ") + call->error().message());
                    return;
                }
                // This answer says that the portal accepted the request; which application the
                // user picks, if any, is not followed.
                qCWarning(lcClip).noquote()
                    << QStringLiteral("Test Sound: the desktop did not open %1 (%2); its application chooser offers it instead.")
                           .arg(filePath, whyNotOpened);
            });
}

void ClipOpener::giveUp(const QString& filePath, const QString& whyNotOpened, const QString& whyNotShown)
{
    qCWarning(lcClip).noquote()
        << QStringLiteral("Test Sound: the desktop did not open %1 (%2), nor could it show it (%3). Open it with a media player.")
               .arg(filePath, whyNotOpened, whyNotShown);
    emit nothingOpened(filePath);
}

}  // namespace sonavista::ui
