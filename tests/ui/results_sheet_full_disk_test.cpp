// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

// Save Results as PDF and Print Results to a file on a disk with too little room for the
// sheet: a small tmpfs of its own for each case, filled until only so much is free. The save
// is whole or absent, an earlier sheet stays as it was, and the warning gives the system's
// reason.
//
// The file systems are mounted in a mount namespace of the test's own, so that none is seen
// outside it or outlives it, even when the test is killed. Root makes one directly; any other
// user makes one inside a user namespace of its own, where it is root, as `unshare -rm` does.
// Where the system allows neither, the test says "skipped"; once it could enter a namespace,
// a mount that fails is a failure.

#include "results_sheet_test_support.h"
#include "window_test_fixture.h"
#include "ui/sheet/results_sheet.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QLocale>
#include <QPageSize>
#include <QProcess>
#include <QPushButton>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <deque>
#include <optional>

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

using namespace sonavista::ui;
using namespace sonavista::ui::testing;

namespace {

constexpr qint64 kKiB = 1024;

QString SystemError(const char* call)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(call), QString::fromLocal8Bit(std::strerror(errno)));
}

// In one write, as the kernel takes a namespace's id map. Empty once written, else why not.
QString WriteProcFile(const char* path, const QByteArray& text)
{
    QFile file(QString::fromLatin1(path));
    if (file.open(QIODevice::WriteOnly | QIODevice::ExistingOnly | QIODevice::Unbuffered) &&
        file.write(text) == text.size())
        return {};
    return QStringLiteral("%1: %2").arg(file.fileName(), file.errorString());
}

// Moves the process into a mount namespace of its own, as root of a new user namespace when it
// is not root already. The kernel lets only a process with a single thread enter a user
// namespace: this runs before the application starts any. Empty once in one, else why not.
QString EnterOwnMountNamespace()
{
    if (unshare(CLONE_NEWNS) != 0) {
        const QString asRoot = SystemError("unshare(CLONE_NEWNS)");
        const uid_t uid = geteuid();
        const gid_t gid = getegid();
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return QStringLiteral("neither root (%1) nor in a user namespace of its own (%2)")
                .arg(asRoot, SystemError("unshare(CLONE_NEWUSER)"));
        // Without a privileged helper a process maps only its own ids, and its group only once
        // it gives up setgroups().
        for (const auto& [path, text] : {std::pair{"/proc/self/setgroups", QByteArray("deny")},
                                         std::pair{"/proc/self/uid_map", "0 " + QByteArray::number(uid) + " 1"},
                                         std::pair{"/proc/self/gid_map", "0 " + QByteArray::number(gid) + " 1"}}) {
            if (QString failure = WriteProcFile(path, text); !failure.isEmpty())
                return failure;
        }
    }
    // Mounts made here do not spread to the namespace the test came from. In a chroot the root
    // is no mount point and keeps its propagation (EINVAL): each mount is still undone when its
    // test ends.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 && errno != EINVAL)
        return SystemError("mount(MS_PRIVATE)");
    return {};
}

QString RunTool(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000))
        return QStringLiteral("%1 did not finish").arg(tool);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QStringLiteral("%1 failed: %2").arg(tool, QString::fromLocal8Bit(process.readAllStandardError()));
    return {};
}

// A tmpfs of `size` mounted on a fresh folder for as long as this lives.
class SmallFileSystem {
public:
    explicit SmallFileSystem(qint64 size)
    {
        if (!folder_.isValid()) {
            failure_ = QStringLiteral("no folder to mount on");
            return;
        }
        failure_ = RunTool("mount", {"-t", "tmpfs", "-o", QStringLiteral("size=%1k,mode=0755").arg(size / kKiB),
                                     "tmpfs", folder_.path()});
        mounted_ = failure_.isEmpty();
    }
    ~SmallFileSystem()
    {
        // A file left open would keep it busy: then it goes once that closes.
        if (mounted_ && !RunTool("umount", {folder_.path()}).isEmpty())
            RunTool("umount", {"-l", folder_.path()});
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    // Empty once mounted, else why not.
    const QString& failure() const { return failure_; }
    QString filePath(const QString& name) const { return folder_.filePath(name); }
    QString path() const { return folder_.path(); }

    qint64 bytesFree() const
    {
        QStorageInfo storage(folder_.path());
        storage.refresh();
        return storage.bytesAvailable();
    }

    // Takes up all but `free` bytes with a file of its own.
    bool fillUntilFree(qint64 free)
    {
        QFile filler(filePath("filler"));
        if (!filler.open(QIODevice::WriteOnly))
            return false;
        const qint64 taken = bytesFree() - free;
        return taken >= 0 && filler.write(QByteArray(taken, 'x')) == taken && filler.flush() && bytesFree() == free;
    }

    // The names in the folder, temporary and hidden ones too.
    QStringList names() const
    {
        return QDir(folder_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

private:
    QTemporaryDir folder_;
    bool mounted_ = false;
    QString failure_;
};

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class ResultsSheetFullDiskTest : public WindowTestFixture {
    Q_OBJECT

public:
    static void initMain() { namespaceFailure() = EnterOwnMountNamespace(); }

protected:
    void setUp() override;
    void tearDown() override;

private slots:
    void initTestCase();
    void sheetIsWholeOrAbsent_data();
    void sheetIsWholeOrAbsent();

private:
    // Empty when the process runs in a mount namespace of its own.
    static QString& namespaceFailure()
    {
        static QString failure;
        return failure;
    }

    ResultsWindow* form2_ = nullptr;
};

void ResultsSheetFullDiskTest::initTestCase()
{
    if (!namespaceFailure().isEmpty())
        QSKIP(qPrintable("cannot mount file systems of its own: " + namespaceFailure()));
}

void ResultsSheetFullDiskTest::setUp()
{
    startWindows();
    form2_ = configure(Texts(sonavista::testing::kExampleA.entries));
    QVERIFY(form2_ != nullptr);
    Tick(form2_, "Timer1");
}

void ResultsSheetFullDiskTest::tearDown()
{
    form2_ = nullptr;
    windows_.reset();
    FlushClosedWindows();
}

void ResultsSheetFullDiskTest::sheetIsWholeOrAbsent_data()
{
    QTest::addColumn<QString>("command");  // the menu entry
    QTest::addColumn<qint64>("size");      // of the file system
    QTest::addColumn<qint64>("free");      // once filled; below 0: not filled at all
    QTest::addColumn<bool>("earlier");     // an earlier sheet where the new one goes
    QTest::addColumn<bool>("fits");
    // A sheet is about 100 KB. First that a sheet does save and print on such a disk.
    QTest::newRow("save, room enough") << "SaveResultsAsPdf" << 256 * kKiB << qint64(-1) << false << true;
    QTest::newRow("print, room enough") << "PrintResults" << 256 * kKiB << qint64(-1) << false << true;
    QTest::newRow("save, 40 KB free") << "SaveResultsAsPdf" << 64 * kKiB << 40 * kKiB << false << false;
    QTest::newRow("save, 4 KB free") << "SaveResultsAsPdf" << 64 * kKiB << 4 * kKiB << false << false;
    QTest::newRow("save, nothing free") << "SaveResultsAsPdf" << 64 * kKiB << qint64(0) << false << false;
    QTest::newRow("save over an earlier sheet, 36 KB free")
        << "SaveResultsAsPdf" << 160 * kKiB << 36 * kKiB << true << false;
    QTest::newRow("print, 40 KB free") << "PrintResults" << 64 * kKiB << 40 * kKiB << false << false;
    QTest::newRow("print over an earlier sheet, 36 KB free")
        << "PrintResults" << 160 * kKiB << 36 * kKiB << true << false;
}

void ResultsSheetFullDiskTest::sheetIsWholeOrAbsent()
{
    QFETCH(QString, command);
    QFETCH(qint64, size);
    QFETCH(qint64, free);
    QFETCH(bool, earlier);
    QFETCH(bool, fits);
    const bool saving = command == "SaveResultsAsPdf";

    SmallFileSystem disk(size);
    QVERIFY2(disk.failure().isEmpty(), qPrintable("cannot mount a tmpfs: " + disk.failure()));
    const QString target = disk.filePath("sheet.pdf");
    QByteArray earlierSheet;
    if (earlier) {
        // A good sheet of other results, saved while there was room.
        QVERIFY(!WriteResultsSheetPdf(ResultsSheet{}, target, SheetPageSizeFor(QLocale())));
        earlierSheet = Contents(target);
        QVERIFY(earlierSheet.endsWith("%%EOF\n"));
    }
    if (free >= 0)
        QVERIFY2(disk.fillUntilFree(free), qPrintable(QString::number(disk.bytesFree())));
    const QStringList namesBefore = disk.names();

    std::deque<MessageBoxAnswerer::Step> steps;
    if (saving) {
        steps.push_back([&](QWidget* shown) {
            auto* dialog = qobject_cast<QFileDialog*>(shown);
            QVERIFY(dialog != nullptr);
            dialog->selectFile(target);
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        });
    } else {
        // The print dialog's own "print to file" printer, confirmed with its OK button, which
        // is where it asks before printing over a file.
        steps.push_back([&](QWidget* shown) {
            auto* printers = shown->findChild<QComboBox*>("printers");
            auto* file = shown->findChild<QLineEdit*>("filename");
            auto* buttons = shown->findChild<QDialogButtonBox*>();
            QVERIFY(printers != nullptr && file != nullptr && buttons != nullptr);
            printers->setCurrentIndex(printers->count() - 1);
            file->setText(target);
            QMetaObject::invokeMethod(buttons->button(QDialogButtonBox::Ok), "click", Qt::QueuedConnection);
        });
    }
    if (earlier) {
        steps.push_back([](QWidget* shown) {
            auto* question = qobject_cast<QMessageBox*>(shown);
            QVERIFY(question != nullptr && question->button(QMessageBox::Yes) != nullptr);
            question->button(QMessageBox::Yes)->click();
        });
    }
    QString warning;
    if (!fits) {
        steps.push_back([&](QWidget* shown) {
            auto* box = qobject_cast<QMessageBox*>(shown);
            QVERIFY(box != nullptr);
            warning = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        // The save asks again where to put it; the user gives up.
        if (saving) {
            steps.push_back([](QWidget* shown) {
                QVERIFY(qobject_cast<QFileDialog*>(shown) != nullptr);
                QMetaObject::invokeMethod(shown, "reject", Qt::QueuedConnection);
            });
        }
    }
    MessageBoxAnswerer answerer(std::move(steps));
    QMenu* menu = RightClick(form2_, "Image2");
    QVERIFY(menu != nullptr);
    ChooseFromMenu(menu, command.toLatin1());
    QTRY_VERIFY(answerer.finished());
    QCOMPARE(answerer.unexpected(), 0);

    if (fits) {
        QVERIFY(warning.isEmpty());
        const QByteArray sheet = Contents(target);
        QVERIFY2(sheet.startsWith("%PDF-") && sheet.endsWith("%%EOF\n"), qPrintable(QString::number(sheet.size())));
        QCOMPARE(disk.names(), QStringList{"sheet.pdf"});
        return;
    }
    QVERIFY2(warning.contains("No space left on device") && warning.contains(target), qPrintable(warning));
    QVERIFY2(warning.contains("Nothing was written"), qPrintable(warning));
    if (earlier)
        QVERIFY(Contents(target) == earlierSheet);
    else
        QVERIFY(!QFileInfo::exists(target));
    // No temporary file left behind, and the room it took is free again.
    QCOMPARE(disk.names(), namesBefore);
    QCOMPARE(disk.bytesFree(), free);
}

SONAVISTA_UI_TEST_MAIN(ResultsSheetFullDiskTest)
#include "results_sheet_full_disk_test.moc"
