#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace sonavista::ui {

// Hands the test clip that the program carries to the desktop, which opens it with the
// application it associates with the clip's type. Each request writes the clip afresh into
// a folder of this program's own (owner-only, random name) and asks the desktop to open
// that file; nothing is waited for. The folder goes when this object does.
class ClipHandOver {
public:
    static const QString kClipName;          // "6_Channel_ID.wma", the name the player shows
    static const QString kClipResourcePath;  // where the program carries the clip

    ClipHandOver();
    ~ClipHandOver();
    ClipHandOver(const ClipHandOver&) = delete;
    ClipHandOver& operator=(const ClipHandOver&) = delete;

    // Writes the clip and asks the desktop to open it. False when the clip could not be
    // written or the desktop refused; the reason goes to the program's log.
    bool open();

    // The folder the clip is written to, empty until the first request.
    QString folderPath() const;

private:
    bool ensureFolder();
    bool writeClip(const QString& filePath);

    std::unique_ptr<QTemporaryDir> folder_;
};

}  // namespace sonavista::ui
