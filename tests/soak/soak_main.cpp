// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

// The soak: thousands of random user steps over the real windows, offscreen and in manual
// time, with the invariants checked after each, and the memory held flat.
//
//   sonavista_soak [--steps N] [--seed S] [--max-seconds T] [--warm-up N]
//
// The same settings come from SONAVISTA_SOAK_STEPS, SONAVISTA_SOAK_SEED and
// SONAVISTA_SOAK_MAX_SECONDS; the command line wins. Without a seed one is drawn and
// printed; passing it again replays the run step for step.

#include "memory_figures.h"
#include "soak_driver.h"
#include "ui/window_test_support.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmapCache>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>

using namespace sonavista::soak;

namespace {

// Memory may grow this much between the first program end after the warm-up and the
// last one, the two moments when no window and no entry text is alive.
constexpr std::int64_t kGrowthLimitKiB = 8 * 1024;
// Besides that, Qt 6.4 keeps a little for every window ever made: the Fusion style files
// each push button's pixmaps in QPixmapCache under a key naming the button's palette, and a
// custom palette is a new one in every window. When the cache evicts such a pixmap it keeps
// the key's text for good (QPixmapCache only drops an evicted key when the same text is
// looked up again, which a dead palette's never is). Over 100,000 steps the heap grew by
// 1.6 KiB a window made, 1.1 KiB of which goes under a style that caches no button pixmaps;
// a window that leaked itself would cost hundreds of KiB.
constexpr std::int64_t kQtKeptBytesPerWindow = 2048;
// Below this many steps after the warm-up the growth says nothing either way.
constexpr long long kLeastMeasuredSteps = 100;
constexpr long long kLongestWarmUpSteps = 1000;
constexpr double kProgressEverySeconds = 60;
constexpr int kPixmapCacheKiB = 1024;

struct Options {
    long long steps = 2000;
    std::uint64_t seed = 0;
    double maxSeconds = 0;  // no limit
    long long warmUpSteps = -1;  // a fifth of the steps, at most kLongestWarmUpSteps
};

std::optional<std::string> Setting(const QStringList& arguments, const char* flag, const char* environment)
{
    const qsizetype at = arguments.indexOf(QString::fromLatin1(flag));
    if (at >= 0 && at + 1 < arguments.size())
        return arguments[at + 1].toStdString();
    if (const char* value = std::getenv(environment); value != nullptr && *value != '\0')
        return std::string(value);
    return std::nullopt;
}

std::optional<Options> ParseOptions(const QStringList& arguments)
{
    Options options;
    try {
        if (const auto steps = Setting(arguments, "--steps", "SONAVISTA_SOAK_STEPS"))
            options.steps = std::stoll(*steps);
        if (const auto seed = Setting(arguments, "--seed", "SONAVISTA_SOAK_SEED"))
            options.seed = std::stoull(*seed);
        else
            options.seed = (std::uint64_t{std::random_device{}()} << 32) | std::random_device{}();
        if (const auto seconds = Setting(arguments, "--max-seconds", "SONAVISTA_SOAK_MAX_SECONDS"))
            options.maxSeconds = std::stod(*seconds);
        if (const auto warmUp = Setting(arguments, "--warm-up", "SONAVISTA_SOAK_WARM_UP"))
            options.warmUpSteps = std::stoll(*warmUp);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (options.steps < 1)
        return std::nullopt;
    if (options.warmUpSteps < 0)
        options.warmUpSteps = std::min(options.steps / 5, kLongestWarmUpSteps);
    return options;
}

SoakDriver* runningDriver = nullptr;
QtMessageHandler standardHandler = nullptr;

// Any warning from Qt during the soak is a fault to look at, except the offscreen
// platform's notes that it cannot raise windows nor pass their fixed size to a window manager,
// and the font database's note that a font the machine has cannot shape a script typed into
// an entry (Devanagari digits on a bare Debian): that depends on the fonts installed.
void SoakMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("does not support raise")) ||
        message.contains(QLatin1String("does not support propagateSizeHints")) ||
        message.contains(QLatin1String("OpenType support missing for")))
        return;
    standardHandler(type, context, message);
    if (type != QtDebugMsg && type != QtInfoMsg && runningDriver != nullptr)
        runningDriver->noteUnexpectedMessage(message);
}

void PrintMemory(const char* when, long long step, const MemoryFigures& figures)
{
    std::printf("soak: memory %s (step %lld): resident %lld KiB, heap in use %lld KiB\n", when, step,
                static_cast<long long>(figures.residentKiB), static_cast<long long>(figures.heapInUseKiB));
}

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const std::optional<Options> options = ParseOptions(QApplication::arguments());
    if (!options) {
        std::fprintf(stderr, "usage: sonavista_soak [--steps N>0] [--seed S] [--max-seconds T] [--warm-up N]\n");
        return 2;
    }
    std::printf("soak: seed %llu, %lld steps%s; replay with: sonavista_soak --seed %llu --steps %lld\n",
                static_cast<unsigned long long>(options->seed), options->steps,
                options->maxSeconds > 0 ? qPrintable(QStringLiteral(" or %1 s").arg(options->maxSeconds)) : "",
                static_cast<unsigned long long>(options->seed), options->steps);
    std::fflush(stdout);

    // The default handler, taken before the shared test set-up installs its own.
    standardHandler = qInstallMessageHandler(nullptr);
    sonavista::ui::testing::PrepareApplication();
    // Qt keeps up to 10 MiB of drawn pixmaps. The Fusion style files each new window's green
    // buttons under the window's own palette, so that cache takes thousands of windows to
    // fill, long after any warm-up; a small cache is full by the warm-up's end.
    QPixmapCache::setCacheLimit(kPixmapCacheKiB);
    qInstallMessageHandler(SoakMessageHandler);
    // The clip is handed over from a runtime directory of the soak's own, not the user's.
    QTemporaryDir runtimeDirectory;
    if (runtimeDirectory.isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDirectory.path()));
    SoakDriver driver(options->seed);
    runningDriver = &driver;

    QElapsedTimer clock;
    clock.start();
    double lastProgressSeconds = 0;
    // Memory is compared between programs, the first time after the warm-up and the last.
    std::optional<MemoryFigures> afterWarmUp;
    long long afterWarmUpStep = 0;
    long long windowsAtWarmUp = 0;
    long long windowsAtLastEnd = 0;
    long long lastEndStep = 0;
    long long endsBefore = 0;
    long long step = 0;
    while (step < options->steps) {
        ++step;
        driver.step();
        if (driver.failed()) {
            std::printf("%s\nsoak: replay with: sonavista_soak --seed %llu --steps %lld\n",
                        qPrintable(driver.failureReport()), static_cast<unsigned long long>(options->seed), step);
            return 1;
        }
        if (driver.programsEnded() != endsBefore) {
            endsBefore = driver.programsEnded();
            lastEndStep = step;
            windowsAtLastEnd = driver.windowsMade();
            if (!afterWarmUp && step > options->warmUpSteps) {
                afterWarmUp = driver.memoryBetweenPrograms();
                afterWarmUpStep = step;
                windowsAtWarmUp = windowsAtLastEnd;
                PrintMemory("between programs after the warm-up", step, *afterWarmUp);
            }
        }
        const double seconds = static_cast<double>(clock.elapsed()) / 1000;
        if (seconds - lastProgressSeconds >= kProgressEverySeconds) {
            lastProgressSeconds = seconds;
            PrintMemory(qPrintable(QStringLiteral("%1 s, between programs").arg(seconds, 0, 'f', 0)), lastEndStep,
                        driver.memoryBetweenPrograms());
            std::fflush(stdout);
        }
        if (options->maxSeconds > 0 && seconds >= options->maxSeconds)
            break;
    }
    runningDriver = nullptr;
    const double seconds = static_cast<double>(clock.elapsed()) / 1000;
    std::printf("soak: %lld steps in %.1f s (%.0f a second), %lld Configure presses, %lld programs ended\n", step,
                seconds, static_cast<double>(step) / seconds, driver.configurePresses(), driver.programsEnded());
    PrintMemory("at the end, now", step, MeasureMemory());

    if (!afterWarmUp || lastEndStep - afterWarmUpStep < kLeastMeasuredSteps) {
        std::printf("soak: too few steps between programs after the warm-up to judge the memory\n");
        return 0;
    }
    const MemoryFigures& atEnd = driver.memoryBetweenPrograms();
    PrintMemory("between programs at the end", lastEndStep, atEnd);
    const long long windowsMade = windowsAtLastEnd - windowsAtWarmUp;
    const std::int64_t limitKiB = kGrowthLimitKiB + windowsMade * kQtKeptBytesPerWindow / 1024;
    const std::int64_t residentGrowthKiB = atEnd.residentKiB - afterWarmUp->residentKiB;
    const std::int64_t heapGrowthKiB = atEnd.heapInUseKiB - afterWarmUp->heapInUseKiB;
    std::printf("soak: growth over %lld steps and %lld windows: resident %lld KiB%s, heap in use %lld KiB; "
                "limit %lld KiB\n",
                lastEndStep - afterWarmUpStep, windowsMade, static_cast<long long>(residentGrowthKiB),
                ResidentMemoryIncludesQuarantine() ? " (not held: AddressSanitizer's quarantine fills it)" : "",
                static_cast<long long>(heapGrowthKiB), static_cast<long long>(limitKiB));
    const bool residentFlat = ResidentMemoryIncludesQuarantine() || residentGrowthKiB <= limitKiB;
    if (!residentFlat || heapGrowthKiB > limitKiB) {
        std::printf("soak: FAILED: memory grew beyond its limit (seed %llu)\n",
                    static_cast<unsigned long long>(options->seed));
        return 1;
    }
    std::printf("soak: passed\n");
    return 0;
}
