// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

// A Qt Test run through qt_test_main.h tells CTest what it did: 77 (read as "skipped") when a
// function, a row or the whole test skipped and nothing failed, a failure when anything
// failed, 0 otherwise; and the output a caller chose still arrives where they asked for it.

#include "qt_test_main.h"

#include <QDir>
#include <QFile>
#include <QObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Starts skip_report_probe as a separate process with chosen functions and options, then checks
// its exit status and what it wrote. A process of its own is needed because the status under test
// is the one that a whole program ends with. initTestCase() finds the program before the other
// functions run, and both tests go through runProbe(), which returns the status and the output
// together.
class SkipReportTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void exitStatusSaysWhatRan_data();
    void exitStatusSaysWhatRan();
    void callersOwnOutputStillArrives_data();
    void callersOwnOutputStillArrives();

private:
    struct Run {
        // Stays at -1 when the probe does not start, crashes or runs out of time, a status that no
        // row expects.
        int exitCode = -1;
        QString output;
    };
    Run runProbe(const QStringList& arguments, bool skipAll = false) const;

    QString probe_;
};

void SkipReportTest::initTestCase()
{
    // Searches the folder of this test and not PATH, so a program of the same name elsewhere is
    // not picked up.
    probe_ = QStandardPaths::findExecutable(QStringLiteral("skip_report_probe"),
                                            {QCoreApplication::applicationDirPath()});
    QVERIFY2(!probe_.isEmpty(), "skip_report_probe is built beside this test");
}

SkipReportTest::Run SkipReportTest::runProbe(const QStringList& arguments, bool skipAll) const
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // An ordinary run removes the variable, since one inherited from the caller's environment
    // would make the probe skip everything.
    if (skipAll)
        environment.insert(QStringLiteral("SONAVISTA_PROBE_SKIP_ALL"), QStringLiteral("1"));
    else
        environment.remove(QStringLiteral("SONAVISTA_PROBE_SKIP_ALL"));
    process.setProcessEnvironment(environment);
    // Both output streams are merged, so the failure messages below can quote everything the probe
    // wrote.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(probe_, arguments);
    if (!process.waitForFinished(60'000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), QString::fromLocal8Bit(process.readAll())};
}

void SkipReportTest::exitStatusSaysWhatRan_data()
{
    QTest::addColumn<QStringList>("functions");
    QTest::addColumn<bool>("skipAll");
    QTest::addColumn<int>("exitCode");

    // The part after the colon picks a single row, here the one that does not skip; without it
    // both rows run and the status is 77.
    QTest::newRow("nothing skips") << QStringList{"passes", "oneRowSkips:runs"} << false << 0;
    QTest::newRow("a function skips") << QStringList{"passes", "skips"} << false << 77;
    QTest::newRow("a row skips") << QStringList{"oneRowSkips"} << false << 77;
    QTest::newRow("the whole test skips") << QStringList{"passes"} << true << 77;
    QTest::newRow("a failure") << QStringList{"fails"} << false << 1;
    QTest::newRow("a failure beside a skip") << QStringList{"skips", "fails", "passes"} << false << 1;
    // Qt Test returns the number of failures, and 77 of them would read as "skipped"; 78 keeps the
    // run a failure.
    QTest::newRow("77 failures") << QStringList{"fails77Times"} << false << 78;
}

void SkipReportTest::exitStatusSaysWhatRan()
{
    QFETCH(QStringList, functions);
    QFETCH(bool, skipAll);
    QFETCH(int, exitCode);
    const Run run = runProbe(functions, skipAll);
    QVERIFY2(run.exitCode == exitCode,
             qPrintable(QStringLiteral("exit status %1, expected %2:\n%3").arg(run.exitCode).arg(exitCode).arg(run.output)));
    // Qt Test's own report still reaches the terminal.
    QVERIFY2(run.output.contains(QLatin1String("Totals: ")), qPrintable(run.output));
}

void SkipReportTest::callersOwnOutputStillArrives_data()
{
    // "{dir}" stands for a folder of the test's own; "log" empty means the terminal.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("log");
    QTest::addColumn<QString>("expected");

    QTest::newRow("-o with a format") << QStringList{"-o", "{dir}/own.txt,txt", "skips"} << "own.txt"
                                      << "SKIP   : SkipReportProbe::skips()";
    // -o may be repeated, each time with its own format, and - stands for standard output. The row
    // looks at the file.
    QTest::newRow("-o with a format, twice")
        << QStringList{"-o", "{dir}/own.tap,tap", "-o", "-,txt", "skips"} << "own.tap" << "# SKIP asked to skip";
    QTest::newRow("-o without a format") << QStringList{"-o", "{dir}/plain.txt", "skips"} << "plain.txt"
                                         << "SKIP   : SkipReportProbe::skips()";
    QTest::newRow("-o without a format and -tap")
        << QStringList{"-tap", "-o", "{dir}/plain.tap", "skips"} << "plain.tap" << "# SKIP asked to skip";
    QTest::newRow("a format option alone") << QStringList{"-junitxml", "skips"} << ""
                                           << "<skipped message=\"asked to skip\"/>";
    QTest::newRow("silent") << QStringList{"-silent", "skips"} << "" << "0 failed, 1 skipped";
}

void SkipReportTest::callersOwnOutputStillArrives()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, log);
    QFETCH(QString, expected);
    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    arguments.replaceInStrings(QStringLiteral("{dir}"), folder.path());
    const Run run = runProbe(arguments);
    // Each row runs skips(), so 77 is due whatever form of output was asked for.
    QVERIFY2(run.exitCode == 77, qPrintable(QStringLiteral("exit status %1:\n%2").arg(run.exitCode).arg(run.output)));
    QString written = run.output;
    // With a log named, the text must be in that file, and a file that was never written fails at
    // open(). Otherwise the probe's own output is searched.
    if (!log.isEmpty()) {
        QFile file(folder.filePath(log));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        written = QString::fromUtf8(file.readAll());
    }
    QVERIFY2(written.contains(expected), qPrintable(written));
}

SONAVISTA_QTEST_MAIN(SkipReportTest)
#include "skip_report_test.moc"
