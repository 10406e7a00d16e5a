// The saved sheet read back with poppler's tools: one page of the locale's paper, every
// measurement, every value text exactly as the window shows it and every description as
// real text, all fonts embedded. Reports "skipped" to CTest when the tools are missing.

#include "results_sheet_test_support.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>

using namespace sonavista::ui;
using namespace sonavista::ui::testing;

namespace {

constexpr int kSkipExitCode = 77;

QString Run(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>").arg(tool, QString::fromLocal8Bit(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Any run of spaces and line breaks as one space. Letters stay as they are: a ligature glyph
// ("fl" for "floor") would be a search that fails in some viewers.
QString Searchable(const QString& text) { return text.simplified(); }

}  // namespace

class ResultsSheetPdfTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void savedSheetReadsBack_data();
    void savedSheetReadsBack();
    void printedToAFileReadsBack();

private:
    std::unique_ptr<WindowRegistry> windows_;
};

void ResultsSheetPdfTest::cleanup()
{
    QLocale::setDefault(QLocale::system());
    windows_.reset();
    FlushClosedWindows();
}

void ResultsSheetPdfTest::savedSheetReadsBack_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("paper");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("standingRetyped");  // after Configure; empty: left alone
    QTest::newRow("A, US letter") << QStringList{"144", "192", "70", "48", "96"} << "en_US" << "letter"
                                  << QStringList{"40", "3.33333333333333", "58", "4.83333333333333", "71.3333333333333",
                                                 "5.94444444444444", "64", "5.33333333333333", "128", "10.6666666666667"}
                                  << QString();
    QTest::newRow("B, A4") << QStringList{"251", "209", "68", "45", "97"} << "de_DE" << "A4"
                           << QStringList{"31.2307989613622", "2.60256658011351", "45.2846584939752", "3.77372154116459",
                                          "70", "5.83333333333333", "188.538402077276", "15.7115335064397",
                                          "20.461597922724", "1.705133160227"}
                           << QString();
    QTest::newRow("C, A4") << QStringList{"60", "200", "70", "48", "96"} << "en_GB" << "A4"
                           << QStringList{"83.5224520712844", "6.9602043392737", "121.107555503362", "10.0922962919469",
                                          "71.3333333333333", "5.94444444444444", "-107.044904142569",
                                          "-8.92040867854742", "307.044904142569", "25.5870753452141"}
                           << QString();
    // Pasted nonsense in an entry stops the refresh; the sheet still fits on its one page.
    QTest::newRow("A, a very long entry") << QStringList{"144", "192", "70", "48", "96"} << "en_US" << "letter"
                                          << QStringList{"40", "3.33333333333333", "58", "4.83333333333333",
                                                         "71.3333333333333", "5.94444444444444", "64",
                                                         "5.33333333333333", "128", "10.6666666666667"}
                                          << QString("seventy inches or so ").repeated(150);
}

void ResultsSheetPdfTest::savedSheetReadsBack()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, locale);
    QFETCH(QString, paper);
    QFETCH(QStringList, shown);
    QFETCH(QString, standingRetyped);
    QLocale::setDefault(QLocale(locale));
    windows_ = StartProgram();
    ResultsWindow* form2 = ShowResultsFor(*windows_, entries);
    if (!standingRetyped.isEmpty()) {
        Child<QLineEdit>(windows_->existingMeasurementWindow(), "Text3")->setText(standingRetyped);
        Tick(form2, "Timer1");
        entries[2] = standingRetyped.simplified();
    }
    for (int k = 0; k < 10; ++k)
        QCOMPARE(Caption(form2, QStringLiteral("Label1(%1)").arg(k).toLatin1()), shown[k]);

    QTemporaryDir folder;
    const QString path = folder.filePath("Speaker placement.pdf");
    ModalAnswerer answerer({[&](QWidget* dialog) {
        qobject_cast<QFileDialog*>(dialog)->selectFile(path);
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    }});
    QMenu* menu = RightClick(form2, "Image2");
    QVERIFY(menu != nullptr);
    ChooseFromMenu(menu, "SaveResultsAsPdf");
    QTRY_VERIFY(answerer.finished());
    QTRY_VERIFY(QFileInfo::exists(path));
    QCOMPARE(answerer.unexpected(), 0);

    const QString info = Run("pdfinfo", {path});
    QVERIFY2(info.contains(QRegularExpression("Pages: +1\n")), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression("Page size: .*\\(" + paper + "\\)")), qPrintable(info));

    const QString text = Searchable(Run("pdftotext", {"-raw", path, "-"}));
    QStringList missing;
    QStringList expected = {"Speaker placement"};
    for (const QString& entry : entries) {
        if (entry.size() < 20)
            expected << entry;
    }
    expected << shown;
    for (const QString& piece : expected) {
        // Whole cells: "40" must not pass for the "40" inside another number.
        if (!QRegularExpression("(^| )" + QRegularExpression::escape(piece) + "( |$)").match(text).hasMatch())
            missing << piece;
    }
    // A description wraps where the page's column ends, "Left/" on one line and "Rear" on
    // the next: compared without the white space, every character must be there in order.
    QString textWithoutSpaces = text;
    textWithoutSpaces.remove(u' ');
    if (!standingRetyped.isEmpty() && !textWithoutSpaces.contains(QString(standingRetyped).remove(u' ')))
        missing << "the long entry";
    for (int k = 0; k < 7; ++k) {
        QString description = Searchable(Caption(form2, QStringLiteral("Label2(%1)").arg(k).toLatin1()));
        if (!textWithoutSpaces.contains(description.remove(u' ')))
            missing << description;
    }
    QVERIFY2(missing.isEmpty(), qPrintable("missing: " + missing.join(" | ") + "\nin: " + text));

    // Every font row says "yes" under "emb".
    const QStringList fonts = Run("pdffonts", {path}).split('\n', Qt::SkipEmptyParts).mid(2);
    QVERIFY(!fonts.isEmpty());
    for (const QString& font : fonts)
        QVERIFY2(QRegularExpression("\\s(yes)\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+\\d+\\s*$").match(font).hasMatch(),
                 qPrintable(font));
}

// Print Results... through the print dialog, choosing its "print to file" printer.
void ResultsSheetPdfTest::printedToAFileReadsBack()
{
    windows_ = StartProgram();
    ResultsWindow* form2 = ShowResultsFor(*windows_, kExampleAEntries);
    QTemporaryDir folder;
    const QString path = folder.filePath("printed.pdf");
    QString printers;
    ModalAnswerer answerer({[&](QWidget* dialog) {
        auto* choice = dialog->findChild<QComboBox*>("printers");
        auto* file = dialog->findChild<QLineEdit*>("filename");
        if (choice != nullptr) {
            for (int i = 0; i < choice->count(); ++i)
                printers += choice->itemText(i) + u';';
            choice->setCurrentIndex(choice->count() - 1);
        }
        if (file != nullptr)
            file->setText(path);
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    }});
    QMenu* menu = RightClick(form2, "Label2(3)");
    QVERIFY(menu != nullptr);
    ChooseFromMenu(menu, "PrintResults");
    QTRY_VERIFY(answerer.finished());
    QTRY_VERIFY2(QFileInfo::exists(path), qPrintable(printers));
    QCOMPARE(answerer.unexpected(), 0);
    const QString text = Searchable(Run("pdftotext", {"-raw", path, "-"}));
    for (const char* piece : {"Speaker placement", " 40 3.33333333333333 ", " 128 10.6666666666667 "})
        QVERIFY2(text.contains(QLatin1String(piece)), qPrintable(text));
    QVERIFY(Run("pdfinfo", {path}).contains(QRegularExpression("Pages: +1\n")));
}

int main(int argc, char* argv[])
{
    for (const char* tool : {"pdftotext", "pdffonts", "pdfinfo"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            std::printf("SKIP: %s is missing (poppler-utils, installed by tools/setup)\n", tool);
            return kSkipExitCode;
        }
    }
    QApplication app(argc, argv);
    sonavista::ui::testing::PrepareApplication();
    ResultsSheetPdfTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "results_sheet_pdf_test.moc"
