#include "ui/results/clip_hand_over.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QUrl>

namespace sonavista::ui {

namespace {
Q_LOGGING_CATEGORY(lcClip, "sonavista.clip")
}  // namespace

const QString ClipHandOver::kClipName = QStringLiteral("6_Channel_ID.wma");
const QString ClipHandOver::kClipResourcePath = QStringLiteral(":/assets/6_Channel_ID.wma");

ClipHandOver::ClipHandOver() = default;
ClipHandOver::~ClipHandOver() = default;

QString ClipHandOver::folderPath() const { return folder_ ? folder_->path() : QString(); }

bool ClipHandOver::open()
{
    if (!ensureFolder())
        return false;
    const QString filePath = QDir(folder_->path()).filePath(kClipName);
    if (!writeClip(filePath))
        return false;
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(filePath))) {
        qCWarning(lcClip) << "The desktop did not open" << filePath << "- open it with a media player.";
        return false;
    }
    return true;
}

bool ClipHandOver::ensureFolder()
{
    // A temporary-files cleaner may have taken the folder since the last request.
    if (folder_ && folder_->isValid() && QFileInfo(folder_->path()).isDir())
        return true;
    // QTemporaryDir makes the folder with a random name and owner-only permissions.
    folder_ = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("sonavista-XXXXXX")));
    if (!folder_->isValid()) {
        qCWarning(lcClip) << "No private folder for the test clip:" << folder_->errorString();
        folder_.reset();
        return false;
    }
    return true;
}

bool ClipHandOver::writeClip(const QString& filePath)
{
    QFile clip(kClipResourcePath);
    if (!clip.open(QIODevice::ReadOnly)) {
        qCWarning(lcClip) << "The program carries no test clip:" << clip.errorString();
        return false;
    }
    // Written beside the final name and renamed over it once complete, so a player still
    // reading an earlier copy keeps its file and the desktop never sees half a clip.
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) ||
        file.write(clip.readAll()) != clip.size() || !file.commit()) {
        qCWarning(lcClip) << "Could not write" << filePath << ':' << file.errorString();
        return false;
    }
    return true;
}

}  // namespace sonavista::ui
