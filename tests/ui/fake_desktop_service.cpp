// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

// Stands in for the desktop's file manager and its portal on a private session bus, and
// notes each call in a log, one line a call, with the checksum of the file it was handed:
//
//   fake_desktop_service LOG file-manager|portal...
//
// It prints "ready" once its names are on the bus.

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusObjectPath>
#include <QDBusUnixFileDescriptor>
#include <QFile>
#include <QUrl>

#include <cstdio>
#include <unistd.h>

namespace {

// Answers under the desktop's own bus names and writes down what it was asked to open. The main
// function sets the log path, exports the wanted objects and enters the event loop; from then on
// the bus delivers each call to a slot, which hashes the file it was given and appends a line
// through Note. Both objects share this path, so it has to be set before either is registered.
QString LogPath;

// Opens and closes the log for each line, so the line is written out before the slot returns and
// the D-Bus reply goes back. A test can read the log as soon as its call has finished.
void Note(const QStringList& fields)
{
    QFile log(LogPath);
    if (log.open(QIODevice::Append | QIODevice::Text))
        log.write((fields.join(QLatin1Char('\t')) + QLatin1Char('\n')).toUtf8());
}

QString Sha256(QIODevice& file)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return QString::fromLatin1(hash.result().toHex());
}

}  // namespace

class FileManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")

public slots:
    void ShowItems(const QStringList& uris, const QString& startupId)
    {
        Q_UNUSED(startupId);
        for (const QString& uri : uris) {
            QFile file(QUrl(uri).toLocalFile());
            // A URI that is not a local file gives an empty path, which fails to open and is
            // logged as unreadable.
            Note({QStringLiteral("ShowItems"), uri, file.open(QIODevice::ReadOnly) ? Sha256(file) : QStringLiteral("unreadable")});
        }
    }
};

class Portal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.OpenURI")

public slots:
    QDBusObjectPath OpenFile(const QString& parentWindow, const QDBusUnixFileDescriptor& fd, const QVariantMap& options)
    {
        Q_UNUSED(parentWindow);
        QFile file;
        // The D-Bus wrapper closes its own descriptor, so QFile gets a duplicate to close; sharing
        // one number would close it twice. The duplicate shares the file offset, so the checksum
        // covers what lies from the sender's current position to the end.
        const bool readable = fd.isValid() && file.open(::dup(fd.fileDescriptor()), QIODevice::ReadOnly, QFile::AutoCloseHandle);
        Note({QStringLiteral("OpenFile"), options.value(QStringLiteral("ask")).toBool() ? QStringLiteral("ask=true") : QStringLiteral("ask=false"),
              readable ? Sha256(file) : QStringLiteral("unreadable")});
        return QDBusObjectPath(QStringLiteral("/org/freedesktop/portal/desktop/request/1"));
    }
};

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: fake_desktop_service LOG file-manager|portal...\n");
        return 2;
    }
    LogPath = arguments[1];
    QDBusConnection bus = QDBusConnection::sessionBus();
    FileManager fileManager;
    Portal portal;
    for (const QString& service : arguments.mid(2)) {
        // The object is exported before the name is claimed, so a client that waits for the name
        // finds the object already there.
        const bool registered =
            service == QLatin1String("file-manager")
                ? bus.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), &fileManager, QDBusConnection::ExportAllSlots) &&
                      bus.registerService(QStringLiteral("org.freedesktop.FileManager1"))
                : bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portal, QDBusConnection::ExportAllSlots) &&
                      bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
        if (!registered) {
            std::fprintf(stderr, "fake_desktop_service: could not offer %s: %s\n", qPrintable(service),
                         qPrintable(bus.lastError().message()));
            return 1;
        }
    }
    std::printf("ready\n");
    // Output to a pipe is buffered in blocks, so without the flush the waiting test would not see
    // the line while the event loop runs.
    std::fflush(stdout);
    return QCoreApplication::exec();
}

#include "fake_desktop_service.moc"
