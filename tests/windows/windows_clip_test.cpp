// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

// Test Sound's Windows parts under Wine: the clip's home in the user's local application
// data, and the shell's answer when nothing is associated with a file. Wine makes no
// symbolic links or junctions, so a reparse point is shown to the home through its
// attribute filter.

#include "tests/ui/qt_test_main.h"
#include "ui/test_sound/clip_hand_over.h"
#include "ui/test_sound/clip_home.h"
#include "ui/test_sound/clip_home_windows.h"
#include "ui/test_sound/desktop_file_steps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QResource>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <windows.h>

using namespace sonavista::ui;

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file's number on its volume: a new file under the same name has another.
quint64 FileIndex(const QString& path)
{
    const HANDLE file = ::CreateFileW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(path).utf16()),
                                      FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    BY_HANDLE_FILE_INFORMATION info{};
    const bool described = file != INVALID_HANDLE_VALUE && ::GetFileInformationByHandle(file, &info);
    if (file != INVALID_HANDLE_VALUE)
        ::CloseHandle(file);
    return described ? (quint64{info.nFileIndexHigh} << 32) | info.nFileIndexLow : 0;
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

class WindowsClipTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        base_ = ClipHome::candidateFolders().value(0);
        QVERIFY2(!base_.isEmpty(), "no local application data folder");
        folder_ = base_ + QStringLiteral("/Sonavista");
        clip_ = QResource(ClipHandOver::kClipResourcePath).uncompressedData();
        QVERIFY(!clip_.isEmpty());
    }
    void init()
    {
        windows_files::SetAttributeFilter({});
        QDir(folder_).removeRecursively();
    }
    void cleanup() { windows_files::SetAttributeFilter({}); }

    void theClipGoesIntoLocalAppDataOnceAndIsUsedAgain()
    {
        QVERIFY2(base_.endsWith(QStringLiteral("/AppData/Local"), Qt::CaseInsensitive), qPrintable(base_));
        ClipHome home;
        QString whyNot;
        const QString path = home.place(clip_, ClipHandOver::kClipName, &whyNot);
        QCOMPARE(path, folder_ + QStringLiteral("/6_Channel_ID.wma"));
        QVERIFY(whyNot.isEmpty());
        QCOMPARE(ReadAll(path), clip_);
        QCOMPARE(home.folderPath(), folder_);

        const QDateTime written = QFileInfo(path).lastModified();
        QTest::qWait(20);
        QCOMPARE(home.place(clip_, ClipHandOver::kClipName, &whyNot), path);
        QCOMPARE(QFileInfo(path).lastModified(), written);
        // A fresh start finds the copy intact and leaves it as it is.
        ClipHome later;
        QCOMPARE(later.place(clip_, ClipHandOver::kClipName, &whyNot), path);
        QCOMPARE(QFileInfo(path).lastModified(), written);
        QCOMPARE(QDir(folder_).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{ClipHandOver::kClipName});
    }

    void aDamagedCopyIsReplacedWhole_data()
    {
        QTest::addColumn<QByteArray>("damaged");
        QByteArray changed = clip_;
        changed[changed.size() / 2] = static_cast<char>(changed[changed.size() / 2] ^ 0x55);
        QTest::newRow("a byte changed") << changed;
        QTest::newRow("cut short") << clip_.left(clip_.size() / 3);
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("longer") << clip_ + QByteArray("junk");
    }
    void aDamagedCopyIsReplacedWhole()
    {
        QFETCH(QByteArray, damaged);
        QVERIFY(QDir().mkpath(folder_));
        const QString path = folder_ + QStringLiteral("/6_Channel_ID.wma");
        QVERIFY(WriteFile(path, damaged));
        ClipHome home;
        QString whyNot;
        QCOMPARE(home.place(clip_, ClipHandOver::kClipName, &whyNot), path);
        QCOMPARE(ReadAll(path), clip_);
    }

    void leftoversOfAnInterruptedWriteGoAtTheNextWrite()
    {
        QVERIFY(QDir().mkpath(folder_ + QStringLiteral("/.6_Channel_ID.wma.folder")));
        const QStringList leftovers{QStringLiteral(".6_Channel_ID.wma.1x2y3z"), QStringLiteral(".6_Channel_ID.wma.a")};
        for (const QString& name : leftovers)
            QVERIFY(WriteFile(folder_ + QLatin1Char('/') + name, clip_.left(1000)));
        const QStringList kept{QStringLiteral("notes.txt"), QStringLiteral("6_Channel_ID.wma.bak"),
                               QStringLiteral(".6_Channel_ID.wmax")};
        for (const QString& name : kept)
            QVERIFY(WriteFile(folder_ + QLatin1Char('/') + name, "the user's"));

        ClipHome home;
        QString whyNot;
        QVERIFY(!home.place(clip_, ClipHandOver::kClipName, &whyNot).isEmpty());
        QStringList expected = kept;
        expected << QStringLiteral(".6_Channel_ID.wma.folder") << ClipHandOver::kClipName;
        expected.sort();
        QStringList found = QDir(folder_).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        found.sort();
        QCOMPARE(found, expected);
        for (const QString& name : kept)
            QCOMPARE(ReadAll(folder_ + QLatin1Char('/') + name), QByteArray("the user's"));
    }

    void aReparsePointAtTheFolderIsRefused()
    {
        QVERIFY(QDir().mkpath(folder_));
        windows_files::SetAttributeFilter([this](const QString& path, unsigned long attributes) {
            return QDir::cleanPath(path) == folder_ ? attributes | FILE_ATTRIBUTE_REPARSE_POINT : attributes;
        });
        ClipHome home;
        QString whyNot;
        QVERIFY(home.place(clip_, ClipHandOver::kClipName, &whyNot).isEmpty());
        QVERIFY2(whyNot.contains(QStringLiteral("is a link")), qPrintable(whyNot));
        QVERIFY(QDir(folder_).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    }

    void aReparsePointInTheClipsPlaceIsReplacedNotFollowed()
    {
        // Even an intact copy that is a link would lead elsewhere: a file takes its place.
        QVERIFY(QDir().mkpath(folder_));
        const QString path = folder_ + QStringLiteral("/6_Channel_ID.wma");
        QVERIFY(WriteFile(path, clip_));
        const quint64 planted = FileIndex(path);
        windows_files::SetAttributeFilter([&](const QString& filePath, unsigned long attributes) {
            const bool isPlanted = QDir::cleanPath(filePath) == path && FileIndex(path) == planted;
            return isPlanted ? attributes | FILE_ATTRIBUTE_REPARSE_POINT : attributes;
        });
        ClipHome home;
        QString whyNot;
        QCOMPARE(home.place(clip_, ClipHandOver::kClipName, &whyNot), path);
        QVERIFY2(FileIndex(path) != planted, "the link in the clip's place is still there");
        QCOMPARE(ReadAll(path), clip_);
    }

    // The real shell's answer for a file that no application takes.
    void theShellSaysWhenNoApplicationIsAssociated()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("clip.sonavista-unassociated"));
        QVERIFY(WriteFile(path, "no player takes this"));
        QObject context;
        QString answer = QStringLiteral("no answer");
        bool answered = false;
        MakeDesktopFileSteps()->openWithApplication(path, &context, [&](const QString& failure) {
            answer = failure;
            answered = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(answered, 30'000);
        // Windows answers ERROR_NO_ASSOCIATION; Wine tries such a file as a program and answers
        // ERROR_BAD_EXE_FORMAT. Either way the step reports that the shell did not open it.
        QVERIFY2(answer == QStringLiteral("no application is associated with the file's type") ||
                     answer.startsWith(QStringLiteral("the shell refused to open it")),
                 qPrintable(answer));
    }

private:
    QString base_;    // the user's local application data
    QString folder_;  // the program's folder in it
    QByteArray clip_;
};

SONAVISTA_QTEST_MAIN(WindowsClipTest)
#include "windows_clip_test.moc"
