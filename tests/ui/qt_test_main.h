// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#pragma once

// The one way the project's Qt Tests run their test object. Qt Test ends with status 0 when a
// function or a row called QSKIP and nothing failed, so CTest would count a test that looked
// at nothing as passed. Run through here, such a run ends with kSkippedExitCode, which every
// Qt Test's CTest entry reads as "skipped" (SKIP_RETURN_CODE 77).
//
// Qt Test has no public count of skips; its JUnit log has one (the test suite's "skipped"),
// so the run writes that log as well, to a file of its own, beside what the caller asked for.
// Qt Test takes several loggers only when each -o names its format, and then drops the older
// ways of choosing one (-o file without a format, -xml, -txt and the like): those are turned
// into the form that names the format, so that a caller's own choice still holds.
//
// Portable: the window tests run under Wine as well.

#include <QCoreApplication>
#include <QFile>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <cstdio>
#include <optional>

namespace sonavista::testing {

inline constexpr int kSkippedExitCode = 77;

namespace qt_test_main_detail {

// Qt Test's older format options and the name -o gives the same format.
inline std::optional<QString> FormatOfOption(const QString& argument)
{
    static const char* const kFormats[][2] = {{"-txt", "txt"},           {"-csv", "csv"},
                                              {"-xml", "xml"},           {"-lightxml", "lightxml"},
                                              {"-junitxml", "junitxml"}, {"-xunitxml", "junitxml"},
                                              {"-teamcity", "teamcity"}, {"-tap", "tap"}};
    for (const auto& format : kFormats) {
        if (argument == QLatin1String(format[0]))
            return QString::fromLatin1(format[1]);
    }
    return std::nullopt;
}

// The "skipped" count of a JUnit log's test suite; nothing when the log is missing or is not
// one.
inline std::optional<int> SkippedInJUnitLog(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QXmlStreamReader xml(&file);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("testsuite"))
        return std::nullopt;
    bool ok = false;
    const int skipped = xml.attributes().value(QLatin1String("skipped")).toInt(&ok);
    return ok ? std::optional<int>(skipped) : std::nullopt;
}

}  // namespace qt_test_main_detail

// Runs the test object's functions with the arguments left after the application took its own.
// Ends with Qt Test's count of failures, kSkippedExitCode when something skipped and nothing
// failed, and 0 otherwise.
inline int RunTestObject(QObject& test, int argc, char* argv[])
{
    using namespace qt_test_main_detail;
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    // These print and end the program inside Qt Test; no log is written.
    for (const char* listing : {"-help", "--help", "-functions", "-datatags"}) {
        if (arguments.contains(QLatin1String(listing)))
            return QTest::qExec(&test, argc, argv);
    }

    QStringList run{arguments.value(0)};
    bool namedFormatOutput = false;
    QString plainOutput = QStringLiteral("-");
    QString plainFormat = QStringLiteral("txt");
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("-o") && i + 1 < arguments.size()) {
            const QString& output = arguments[++i];
            if (output.contains(u',')) {
                namedFormatOutput = true;
                run << argument << output;
            } else {
                plainOutput = output;
            }
        } else if (const std::optional<QString> format = FormatOfOption(argument)) {
            plainFormat = *format;
        } else {
            run << argument;
        }
    }
    // Qt Test itself ignores the older options once any -o names its format.
    if (!namedFormatOutput)
        run << QStringLiteral("-o") << plainOutput + u',' + plainFormat;

    // Qt Test splits -o's value at its first comma.
    const QTemporaryDir logFolder;
    const QString log = logFolder.filePath(QStringLiteral("skips.xml"));
    if (!logFolder.isValid() || log.contains(u',')) {
        std::fprintf(stderr, "FAIL: no folder for the log that counts skipped tests (%s)\n",
                     qPrintable(logFolder.errorString()));
        return 1;
    }
    run << QStringLiteral("-o") << log + QStringLiteral(",junitxml");

    const int failures = QTest::qExec(&test, run);
    // 77 failures must not read as a skip.
    if (failures != 0)
        return failures == kSkippedExitCode ? kSkippedExitCode + 1 : failures;
    const std::optional<int> skipped = SkippedInJUnitLog(log);
    if (!skipped) {
        std::fprintf(stderr, "FAIL: Qt Test wrote no readable log of skipped tests to %s\n", qPrintable(log));
        return 1;
    }
    if (*skipped > 0) {
        std::printf("SKIP: %d of the test's functions or rows skipped; CTest is told the test was skipped\n",
                    *skipped);
        return kSkippedExitCode;
    }
    return 0;
}

// Qt Test's hook for what must be in place before the application exists (an attribute, the
// platform, the process's own set-up): QTEST_MAIN calls the test class's static initMain()
// when it has one, and so do the project's mains.
template <typename TestClass>
void CallInitMain()
{
    if constexpr (requires { TestClass::initMain(); })
        TestClass::initMain();
}

}  // namespace sonavista::testing

// In place of QTEST_MAIN: the test class's initMain() first, the same application type and
// 96 DPI, the run through RunTestObject.
#if defined(QT_WIDGETS_LIB)
#include <QApplication>
#define SONAVISTA_QTEST_APPLICATION QApplication
#elif defined(QT_GUI_LIB)
#include <QGuiApplication>
#define SONAVISTA_QTEST_APPLICATION QGuiApplication
#else
#define SONAVISTA_QTEST_APPLICATION QCoreApplication
#endif

#define SONAVISTA_QTEST_MAIN(TestClass)                                      \
    int main(int argc, char* argv[])                                         \
    {                                                                        \
        sonavista::testing::CallInitMain<TestClass>();                       \
        SONAVISTA_QTEST_APPLICATION app(argc, argv);                         \
        QCoreApplication::setAttribute(Qt::AA_Use96Dpi, true);               \
        TestClass test;                                                      \
        return sonavista::testing::RunTestObject(test, argc, argv);          \
    }
