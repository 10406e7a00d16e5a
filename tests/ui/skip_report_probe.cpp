// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

// A Qt Test whose outcome its caller chooses, for skip_report_test: the functions named on the
// command line run, and with SONAVISTA_PROBE_SKIP_ALL set the whole test skips at its start.

#include "qt_test_main.h"

#include <QObject>
#include <QTest>

class SkipReportProbe : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsSet("SONAVISTA_PROBE_SKIP_ALL"))
            QSKIP("asked to skip everything");
    }
    void passes() { QVERIFY(true); }
    void skips() { QSKIP("asked to skip"); }
    void oneRowSkips_data()
    {
        QTest::addColumn<bool>("skip");
        QTest::newRow("runs") << false;
        QTest::newRow("skips") << true;
    }
    void oneRowSkips()
    {
        QFETCH(bool, skip);
        if (skip)
            QSKIP("asked to skip this row");
    }
    void fails() { QVERIFY2(false, "asked to fail"); }
    // As many failures as the exit status that means "skipped".
    void fails77Times_data()
    {
        QTest::addColumn<int>("row");
        for (int row = 0; row < 77; ++row)
            QTest::newRow(QByteArray::number(row).constData()) << row;
    }
    void fails77Times() { QVERIFY2(false, "asked to fail"); }
};

SONAVISTA_QTEST_MAIN(SkipReportProbe)
#include "skip_report_probe.moc"
