// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

// A test class's static initMain() runs once, before the application exists, as under
// QTEST_MAIN: it is where a test puts what must come first (an attribute Qt reads when the
// application starts, the namespaces the whole process runs in). Built once with each of the
// project's mains: SONAVISTA_QTEST_MAIN and, with SONAVISTA_WINDOW_TEST_MAIN defined, the
// window tests' SONAVISTA_UI_TEST_MAIN.

#include "qt_test_main.h"
#ifdef SONAVISTA_WINDOW_TEST_MAIN
#include "window_test_support.h"
#endif

#include <QCoreApplication>
#include <QObject>
#include <QTest>

namespace {

int initMainCalls = 0;
bool applicationExistedAtInitMain = false;

}  // namespace

class InitMainTest : public QObject {
    Q_OBJECT

public:
    static void initMain()
    {
        ++initMainCalls;
        applicationExistedAtInitMain = QCoreApplication::instance() != nullptr;
    }

private slots:
    void initMainRanOnceBeforeTheApplication()
    {
        QCOMPARE(initMainCalls, 1);
        QVERIFY2(!applicationExistedAtInitMain, "initMain ran after the application was made");
    }
};

#ifdef SONAVISTA_WINDOW_TEST_MAIN
SONAVISTA_UI_TEST_MAIN(InitMainTest)
#else
SONAVISTA_QTEST_MAIN(InitMainTest)
#endif
#include "init_main_test.moc"
