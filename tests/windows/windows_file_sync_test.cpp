// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

// The Windows sync of a saved sheet under Wine, on real handles: a file whose data the
// system takes, a file whose flush the system refuses, and a handle that holds no file data.

#include "tests/ui/qt_test_main.h"
#include "ui/sheet/file_sync.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <optional>

using namespace sonavista::ui;

namespace {

// What the system calls `error`, looked up here on its own so that the test does not take
// the words from the code it checks.
QString SystemWords(DWORD error)
{
    wchar_t text[512] = {};
    const DWORD length = ::FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
                                          text, static_cast<DWORD>(std::size(text)), nullptr);
    return QString::fromWCharArray(text, static_cast<qsizetype>(length)).trimmed();
}

enum class Handle { WrittenFile, FileOpenedToRead, MailslotClient };

}  // namespace

class WindowsFileSyncTest : public QObject {
    Q_OBJECT

private slots:
    void theSystemsAnswerIsPassedOn_data()
    {
        QTest::addColumn<Handle>("handle");
        QTest::addColumn<QString>("reason");  // empty: the save may go on
        QTest::newRow("a file written in full") << Handle::WrittenFile << QString();
        // A flush through a handle without write access fails on Windows and under Wine alike.
        QTest::newRow("a file opened only to read") << Handle::FileOpenedToRead << SystemWords(ERROR_ACCESS_DENIED);
        // Nothing of a mailslot waits for a disk: its flush is refused as no file's.
        QTest::newRow("a mailslot's sending end") << Handle::MailslotClient << QString();
    }
    void theSystemsAnswerIsPassedOn()
    {
        QFETCH(Handle, handle);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("Speaker placement.pdf"));
        QFile file(path);
        HANDLE mailslot = INVALID_HANDLE_VALUE;
        switch (handle) {
        case Handle::WrittenFile:
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write("%PDF-1.4\n"), 9);
            QVERIFY(file.flush());
            break;
        case Handle::FileOpenedToRead: {
            QFile writer(path);
            QVERIFY(writer.open(QIODevice::WriteOnly) && writer.write("%PDF-1.4\n") == 9);
            writer.close();
            QVERIFY(file.open(QIODevice::ReadOnly));
            break;
        }
        case Handle::MailslotClient: {
            const wchar_t* const name = L"\\\\.\\mailslot\\sonavista_file_sync_test";
            mailslot = ::CreateMailslotW(name, 0, 0, nullptr);
            QVERIFY(mailslot != INVALID_HANDLE_VALUE);
            const HANDLE client =
                ::CreateFileW(name, GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
            QVERIFY(client != INVALID_HANDLE_VALUE);
            const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(client), _O_WRONLY);
            QVERIFY(fd >= 0);
            QVERIFY(file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
            break;
        }
        }
        const std::optional<QString> failure = SyncToDisk(file);
        file.close();
        if (mailslot != INVALID_HANDLE_VALUE)
            ::CloseHandle(mailslot);
        QVERIFY(!reason.isEmpty() || !failure.has_value());
        if (!reason.isEmpty()) {
            QVERIFY2(failure.has_value(), "a refused flush was taken for a flushed one");
            QCOMPARE(*failure, reason);
        }
    }
};

SONAVISTA_QTEST_MAIN(WindowsFileSyncTest)
#include "windows_file_sync_test.moc"
