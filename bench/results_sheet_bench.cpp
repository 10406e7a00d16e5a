// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

// Time from the click on OK in the save dialog to a finished PDF: the sheet read from the
// results window of worked example A (144, 192, 70, 48, 96), laid out on one page and written
// through QSaveFile into a temporary folder. The first iteration also loads the fonts and the
// diagram picture; the figures after it are what every later save costs.
//
// Run:   cmake --build build/default --target results_sheet_bench
//        QT_QPA_PLATFORM=offscreen build/default/bench/results_sheet_bench
// Goal:  under 300 ms. KEEP_SHEET=path also leaves one sheet there to look at.

#include "ui/common/design_font.h"
#include "ui/common/ticker.h"
#include "ui/measurement/measurement_window.h"
#include "ui/results/results_sheet.h"
#include "ui/results/results_window.h"
#include "ui/startup/window_registry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QLocale>
#include <QPageSize>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

using namespace sonavista::ui;

namespace {

ResultsWindow* ShowWorkedExampleA(WindowRegistry& windows)
{
    windows.start();
    MeasurementWindow& form1 = windows.measurementWindow();
    const char* names[] = {"Text1", "Text2", "Text3", "Text4", "Text5"};
    const char* values[] = {"144", "192", "70", "48", "96"};
    for (int i = 0; i < 5; ++i)
        form1.findChild<QLineEdit*>(QString::fromLatin1(names[i]))->setText(QString::fromLatin1(values[i]));
    form1.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    ResultsWindow* form2 = windows.existingResultsWindow();
    form2->findChild<Ticker*>(QStringLiteral("Timer1"))->tick();
    return form2;
}

void BM_ClickToFinishedPdf(benchmark::State& state)
{
    WindowRegistry windows;
    ResultsWindow* form2 = ShowWorkedExampleA(windows);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Speaker placement.pdf"));
    for (auto _ : state) {
        const ResultsSheet sheet =
            ReadResultsSheet(*form2, windows.measurementWindow().entryTexts(), QDate::currentDate());
        if (WriteResultsSheetPdf(sheet, path, SheetPageSizeFor(QLocale())))
            state.SkipWithError("the sheet could not be written");
    }
    state.counters["pdf_bytes"] = static_cast<double>(QFileInfo(path).size());
    if (const char* keep = std::getenv("KEEP_SHEET")) {
        QFile::remove(QString::fromLocal8Bit(keep));
        QFile::copy(path, QString::fromLocal8Bit(keep));
    }
}
BENCHMARK(BM_ClickToFinishedPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Ticker::setManualTime(true);
    RegisterDesignFont();
    // The first sheet of a run pays for loading fonts and the picture: report it apart.
    {
        WindowRegistry windows;
        ResultsWindow* form2 = ShowWorkedExampleA(windows);
        QTemporaryDir folder;
        QElapsedTimer clock;
        clock.start();
        const ResultsSheet sheet =
            ReadResultsSheet(*form2, windows.measurementWindow().entryTexts(), QDate::currentDate());
        WriteResultsSheetPdf(sheet, folder.filePath(QStringLiteral("first.pdf")), SheetPageSizeFor(QLocale()));
        std::printf("first sheet of the run: %.1f ms\n", static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
