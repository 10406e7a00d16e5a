// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

// The free desktops' ways of taking a file: xdg-open, the file manager's ShowItems and the
// portal's application chooser, the last two over the session bus.

#include "ui/test_sound/desktop_file_steps.h"

#include "ui/test_sound/clip_log.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusUnixFileDescriptor>
#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QProcess>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <set>
#include <unistd.h>
#include <vector>

namespace sonavista::ui {

namespace {

const QString kOpenerProgram = QStringLiteral("xdg-open");

// Without a desktop environment xdg-open runs the player itself and ends when the player
// does, with the player's status. An opener that ran longer than this has started something
// that played; how that ended says nothing about the hand-over.
constexpr std::chrono::milliseconds kOpenerVerdictTime{5000};
// A file manager or the portal may be started on demand by the bus; nothing waits for it.
constexpr int kDesktopAnswerTimeoutMs = 10'000;

const QString kFileManagerService = QStringLiteral("org.freedesktop.FileManager1");
const QString kFileManagerPath = QStringLiteral("/org/freedesktop/FileManager1");
const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kPortalOpenUriInterface = QStringLiteral("org.freedesktop.portal.OpenURI");

// xdg-open's documented exit statuses.
QString OpenerStatusMeaning(int status)
{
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

// An opener that outlives the steps that started it is kept here until it ends, so it is
// neither stopped nor lost: the program never stops what plays the clip.
void LetFinish(QProcess* opener)
{
    static auto* const leftToFinish = new std::set<QProcess*>;
    leftToFinish->insert(opener);
    const auto forget = [opener] {
        leftToFinish->erase(opener);
        opener->deleteLater();
    };
    QObject::connect(opener, &QProcess::finished, opener, forget);
    QObject::connect(opener, &QProcess::errorOccurred, opener, [forget](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            forget();
    });
}

// Hands `failure` to `answer` from the event loop, as every step answers, unless `context` went.
void AnswerLater(QObject* context, DesktopFileSteps::Answer answer, const QString& failure)
{
    QTimer::singleShot(0, context, [answer = std::move(answer), failure] { answer(failure); });
}

// Whether the program may run xdg-open itself and learn from its status whether the desktop
// opened the file. On X11 and Wayland xdg-open reaches the same desktop session as the
// program; on other platforms (offscreen, a framebuffer) there may be no desktop for it.
bool PlatformLetsTheOpenerBeWatched()
{
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
}

class FreeDesktopSteps final : public DesktopFileSteps {
public:
    FreeDesktopSteps(Clock clock, OpenerWatch watch) : clock_(std::move(clock)), watch_(watch) {}
    ~FreeDesktopSteps() override
    {
        for (QProcess* opener : openers_)
            LetFinish(opener);
    }

    void openWithApplication(const QString& filePath, QObject* context, Answer answer) override
    {
        // xdg-open, run as a process of its own, says by its exit status whether the desktop
        // opened the file, so that a file nothing opened still reaches the user another way.
        // Qt's own hand-over only says whether it could pass the request on.
        if (watch_ == OpenerWatch::WhereThePlatformAllows && !PlatformLetsTheOpenerBeWatched()) {
            const bool passedOn = QDesktopServices::openUrl(QUrl::fromLocalFile(filePath));
            AnswerLater(context, std::move(answer), passedOn ? QString() : QStringLiteral("the desktop refused the request"));
            return;
        }
        // No parent: a program that ends must not take its openers with it.
        auto* opener = new QProcess;
        opener->setProgram(kOpenerProgram);
        opener->setArguments({filePath});
        // The player it starts writes where the program does, and never into a pipe that
        // closes when the program ends.
        opener->setProcessChannelMode(QProcess::ForwardedChannels);
        opener->setStandardInputFile(QProcess::nullDevice());
        openers_.push_back(opener);

        // The handlers reach these steps, so they live as long as the steps do; the answer
        // goes only to a context that is still there.
        const auto started = clock_();
        const QPointer<QObject> asker(context);
        QObject::connect(opener, &QProcess::finished, &lifetime_,
                         [this, opener, filePath, started, asker, answer](int exitCode, QProcess::ExitStatus exitStatus) {
                             QString failure;
                             if (exitStatus == QProcess::CrashExit)
                                 failure = QStringLiteral("%1 crashed").arg(kOpenerProgram);
                             else if (exitCode != 0)
                                 failure = QStringLiteral("%1 ended with status %2: %3")
                                               .arg(kOpenerProgram)
                                               .arg(exitCode)
                                               .arg(OpenerStatusMeaning(exitCode));
                             if (!failure.isEmpty() && clock_() - started > kOpenerVerdictTime) {
                                 qCDebug(lcClip) << "The player of" << filePath << "ended:" << failure;
                                 failure.clear();
                             }
                             ended(opener);
                             if (!asker.isNull())
                                 answer(failure);
                         });
        QObject::connect(opener, &QProcess::errorOccurred, &lifetime_,
                         [this, opener, asker, answer](QProcess::ProcessError error) {
                             if (error != QProcess::FailedToStart)
                                 return;
                             const QString failure =
                                 QStringLiteral("%1 could not be started: %2").arg(kOpenerProgram, opener->errorString());
                             ended(opener);
                             if (!asker.isNull())
                                 answer(failure);
                         });
        opener->start();
    }

    void showInFileManager(const QString& filePath, QObject* context, Answer answer) override
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected()) {
            AnswerLater(context, std::move(answer), QStringLiteral("no session bus: %1").arg(bus.lastError().message()));
            return;
        }
        QDBusMessage showItems = QDBusMessage::createMethodCall(kFileManagerService, kFileManagerPath,
                                                                kFileManagerService, QStringLiteral("ShowItems"));
        showItems << QStringList{QUrl::fromLocalFile(filePath).toString(QUrl::FullyEncoded)} << QString();
        Await(bus.asyncCall(showItems, kDesktopAnswerTimeoutMs), context, std::move(answer), QStringLiteral("file manager: "));
    }

    void offerChooser(const QString& filePath, QObject* context, Answer answer) override
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.connectionCapabilities().testFlag(QDBusConnection::UnixFileDescriptorPassing)) {
            AnswerLater(context, std::move(answer), QStringLiteral("the session bus passes no files"));
            return;
        }
        // The portal takes a local file as an open descriptor, not as a name.
        const int fd = ::open(QFile::encodeName(filePath).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            AnswerLater(context, std::move(answer), qt_error_string(errno));
            return;
        }
        const QDBusUnixFileDescriptor file(fd);  // holds its own duplicate
        ::close(fd);
        QDBusMessage openFile = QDBusMessage::createMethodCall(kPortalService, kPortalPath, kPortalOpenUriInterface,
                                                               QStringLiteral("OpenFile"));
        openFile << QString() << QVariant::fromValue(file) << QVariantMap{{QStringLiteral("ask"), true}};
        Await(bus.asyncCall(openFile, kDesktopAnswerTimeoutMs), context, std::move(answer),
              QStringLiteral("application chooser: "));
    }

private:
    static void Await(const QDBusPendingCall& call, QObject* context, Answer answer, const QString& failurePrefix)
    {
        auto* watcher = new QDBusPendingCallWatcher(call, context);
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                         [answer = std::move(answer), failurePrefix](QDBusPendingCallWatcher* finished) {
                             finished->deleteLater();
                             answer(finished->isError() ? failurePrefix + finished->error().message() : QString());
                         });
    }

    void ended(QProcess* opener)
    {
        openers_.erase(std::remove(openers_.begin(), openers_.end(), opener), openers_.end());
        opener->deleteLater();
    }

    Clock clock_;
    OpenerWatch watch_;
    std::vector<QProcess*> openers_;
    // What the openers' handlers are tied to: they go with the steps, whose state they use.
    QObject lifetime_;
};

}  // namespace

std::unique_ptr<DesktopFileSteps> MakeDesktopFileSteps(DesktopFileSteps::Clock clock, OpenerWatch watch)
{
    return std::make_unique<FreeDesktopSteps>(std::move(clock), watch);
}

}  // namespace sonavista::ui
