// Speed and heap use of the placement results, against a plain reference.
//
// Measures, for the worked examples A to D, one Configure (Result 1 written into places 0
// and 1) plus one refresh, and the refresh alone: the refresh runs on every 16 ms tick of
// the results window. Also measures the two text conversions on their own. Every
// "BM_Reference_*" benchmark does the same work on std::snprintf("%.15G") and std::strtod,
// with the same checked arithmetic steps, so the ratio shows what the project's
// conversions save. The counter allocs_per_iter counts calls of the global operator new.
// Before timing, the reference chain must give the same ten texts as the project's chain.
//
// Run:   cmake --workflow --preset default && build/default/bench/placement_bench
// Steady figures: add --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
// (and --benchmark_enable_random_interleaving=true when other work shares the machine).

#include "model/arithmetic.h"
#include "model/numeric_text.h"
#include "model/placement.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <optional>
#include <string>

// ---- Counting every call of the global operator new -------------------------------------

namespace {
std::size_t allocationCount = 0;  // the benchmarks run on one thread

void* CountedAllocate(std::size_t size) noexcept
{
    ++allocationCount;
    return std::malloc(size == 0 ? 1 : size);
}
}  // namespace

// Kept out of line, as calls from the model library are, and so that GCC does not pair a
// malloc/free it sees through with the new-expression that called them.
[[gnu::noinline]] void* operator new(std::size_t size)
{
    if (void* p = CountedAllocate(size))
        return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t size)
{
    if (void* p = CountedAllocate(size))
        return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return CountedAllocate(size); }
[[gnu::noinline]] void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return CountedAllocate(size); }
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

using sonavista::EntryTexts;
using sonavista::ResultTexts;
namespace step = sonavista::step;

// Calls of operator new made by the timed loop, per iteration.
class AllocationMeter {
public:
    AllocationMeter() : start_(allocationCount) {}
    void Report(benchmark::State& state) const
    {
        state.counters["allocs_per_iter"] = benchmark::Counter(
            static_cast<double>(allocationCount - start_), benchmark::Counter::kAvgIterations);
    }

private:
    std::size_t start_;
};

// ---- The reference: snprintf and strtod, with the same steps ----------------------------

namespace reference {

constexpr std::size_t kTextCapacity = 32;

double TextToNumber(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

std::size_t NumberToChars(double value, char* out)
{
    const int length = std::snprintf(out, kTextCapacity, "%.15G", value);
    if (length == 2 && out[0] == '-' && out[1] == '0') {
        out[0] = '0';
        return 1;
    }
    return static_cast<std::size_t>(length);
}

std::string NumberToText(double value)
{
    char buffer[kTextCapacity];
    return std::string(buffer, NumberToChars(value, buffer));
}

void AssignNumberText(double value, std::string& out)
{
    char buffer[kTextCapacity];
    out.assign(buffer, NumberToChars(value, buffer));
}

struct Places {
    std::array<std::string, ResultTexts::kPlaceCount> texts{"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"};
    std::string& operator[](std::size_t place) { return texts[place]; }
};

struct Result1Texts {
    std::string inches;
    std::string feet;
};

std::optional<Result1Texts> ComputeResult1(const EntryTexts& entries)
{
    const double width = TextToNumber(entries.Text1);
    if (!(width > 0.0))
        return std::nullopt;
    const double depth = TextToNumber(entries.Text2);
    const double diagonal = step::SquareRoot(step::Add(step::Square(depth), step::Square(width)));
    const double halfWidthFeet = step::Divide(step::Divide(width, 12.0), 2.0);
    const double inches = step::Divide(diagonal, halfWidthFeet);
    const double feet = step::Divide(inches, 12.0);
    return Result1Texts{NumberToText(inches), NumberToText(feet)};
}

void RefreshResults(const EntryTexts& entries, Places& results)
{
    const auto place = [&results](std::size_t k) { return TextToNumber(results[k]); };

    AssignNumberText(step::Multiply(place(0), 1.45), results[2]);
    AssignNumberText(step::Multiply(place(1), 1.45), results[3]);

    const double sitting = TextToNumber(entries.Text4);
    const double ceiling = TextToNumber(entries.Text5);
    const double standing = TextToNumber(entries.Text3);
    const double heightSum = step::Add(step::Add(standing, sitting), ceiling);
    AssignNumberText(step::Divide(heightSum, 3.0), results[4]);
    AssignNumberText(step::Divide(place(4), 12.0), results[5]);

    const double result1Inches = place(0);
    const double width = TextToNumber(entries.Text1);
    AssignNumberText(step::Subtract(width, step::Multiply(2.0, result1Inches)), results[6]);
    AssignNumberText(step::Divide(place(6), 12.0), results[7]);

    const double result4Inches = place(6);
    const double depth = TextToNumber(entries.Text2);
    AssignNumberText(step::Subtract(depth, result4Inches), results[8]);
    AssignNumberText(step::Divide(place(8), 12.0), results[9]);
}

void Configure(const EntryTexts& entries, Places& results)
{
    if (const auto result1 = reference::ComputeResult1(entries)) {
        results[0] = result1->inches;
        results[1] = result1->feet;
    }
}

}  // namespace reference

// ---- The project's chain, as the results window drives it --------------------------------

void Configure(const EntryTexts& entries, ResultTexts& results)
{
    if (const auto result1 = sonavista::ComputeResult1(entries)) {
        results[0] = result1->inches;
        results[1] = result1->feet;
    }
}

// ---- Inputs ------------------------------------------------------------------------------

const std::array<EntryTexts, 4> kExamples{{
    {"144", "192", "70", "48", "96"},  // A
    {"251", "209", "68", "45", "97"},  // B
    {"60", "200", "70", "48", "96"},   // C
    {"0", "192", "70", "48", "96"},    // D
}};
constexpr std::array<const char*, 4> kExampleNames{"A", "B", "C", "D"};

// Texts the refresh reads in the examples: entries and written results.
const std::array<std::string, 12> kTexts{
    "144", "192", "0", "40", "3.33333333333333", "71.3333333333333", "5.94444444444444",
    "-107.044904142569", "83.5224520712844", "31.2307989613622", "20.461597922724", "10.6666666666667",
};

// Unrounded values the steps produce in the examples.
const std::array<double, 12> kValues{
    40.0,
    40.0 / 12,
    40.0 * 1.45,
    214.0 / 3,
    71.3333333333333 / 12,
    128.0 / 12,
    -107.044904142569,
    -107.044904142569 / 12,
    307.044904142569 / 12,
    83.5224520712844 * 1.45,
    192.0,
    0.0,
};

// ---- Benchmarks --------------------------------------------------------------------------

void BM_ConfigureAndRefresh(benchmark::State& state, std::size_t example)
{
    const EntryTexts entries = kExamples[example];
    ResultTexts results;
    const AllocationMeter meter;
    for (auto _ : state) {
        Configure(entries, results);
        sonavista::RefreshResults(entries, results);
        benchmark::DoNotOptimize(results);
    }
    meter.Report(state);
}

void BM_Reference_ConfigureAndRefresh(benchmark::State& state, std::size_t example)
{
    const EntryTexts entries = kExamples[example];
    reference::Places results;
    const AllocationMeter meter;
    for (auto _ : state) {
        reference::Configure(entries, results);
        reference::RefreshResults(entries, results);
        benchmark::DoNotOptimize(results);
    }
    meter.Report(state);
}

void BM_RefreshOnly(benchmark::State& state, std::size_t example)
{
    const EntryTexts entries = kExamples[example];
    ResultTexts results;
    Configure(entries, results);
    const AllocationMeter meter;
    for (auto _ : state) {
        sonavista::RefreshResults(entries, results);
        benchmark::DoNotOptimize(results);
    }
    meter.Report(state);
}

void BM_Reference_RefreshOnly(benchmark::State& state, std::size_t example)
{
    const EntryTexts entries = kExamples[example];
    reference::Places results;
    reference::Configure(entries, results);
    reference::RefreshResults(entries, results);  // the places reach their lengths once, as in the window
    const AllocationMeter meter;
    for (auto _ : state) {
        reference::RefreshResults(entries, results);
        benchmark::DoNotOptimize(results);
    }
    meter.Report(state);
}

// One conversion per iteration, cycling through the examples' texts and values.
void BM_TextToNumber(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(sonavista::TextToNumber(kTexts[i]));
        if (++i == kTexts.size())
            i = 0;
    }
}

void BM_Reference_TextToNumber(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(reference::TextToNumber(kTexts[i]));
        if (++i == kTexts.size())
            i = 0;
    }
}

void BM_NumberToText(benchmark::State& state)
{
    std::size_t i = 0;
    const AllocationMeter meter;
    for (auto _ : state) {
        benchmark::DoNotOptimize(sonavista::NumberToText(kValues[i]));
        if (++i == kValues.size())
            i = 0;
    }
    meter.Report(state);
}

void BM_Reference_NumberToText(benchmark::State& state)
{
    std::size_t i = 0;
    const AllocationMeter meter;
    for (auto _ : state) {
        benchmark::DoNotOptimize(reference::NumberToText(kValues[i]));
        if (++i == kValues.size())
            i = 0;
    }
    meter.Report(state);
}

using ExampleBenchmark = void (*)(benchmark::State&, std::size_t);

void RegisterPerExample(const char* name, ExampleBenchmark function)
{
    for (std::size_t example = 0; example < kExamples.size(); ++example) {
        const std::string fullName = std::string(name) + "/" + kExampleNames[example];
        benchmark::RegisterBenchmark(fullName.c_str(), function, example);
    }
}

// ---- The start-up check ------------------------------------------------------------------

bool ChainsAgree()
{
    bool agree = true;
    for (std::size_t example = 0; example < kExamples.size(); ++example) {
        const EntryTexts& entries = kExamples[example];
        ResultTexts project;
        reference::Places plain;
        try {
            Configure(entries, project);
            sonavista::RefreshResults(entries, project);
            reference::Configure(entries, plain);
            reference::RefreshResults(entries, plain);
        } catch (const sonavista::NumericFailure& failure) {
            std::fprintf(stderr, "example %s: %s\n", kExampleNames[example], failure.what());
            agree = false;
            continue;
        }
        for (std::size_t k = 0; k < ResultTexts::kPlaceCount; ++k) {
            if (project[k] != plain[k]) {
                std::fprintf(stderr, "example %s, place %zu: project \"%s\", reference \"%s\"\n",
                             kExampleNames[example], k, project[k].c_str(), plain[k].c_str());
                agree = false;
            }
        }
    }
    return agree;
}

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (!ChainsAgree()) {
        std::fprintf(stderr, "placement_bench: the reference chain and the project's chain disagree\n");
        return EXIT_FAILURE;
    }
    RegisterPerExample("BM_ConfigureAndRefresh", BM_ConfigureAndRefresh);
    RegisterPerExample("BM_Reference_ConfigureAndRefresh", BM_Reference_ConfigureAndRefresh);
    RegisterPerExample("BM_RefreshOnly", BM_RefreshOnly);
    RegisterPerExample("BM_Reference_RefreshOnly", BM_Reference_RefreshOnly);
    benchmark::RegisterBenchmark("BM_TextToNumber", BM_TextToNumber);
    benchmark::RegisterBenchmark("BM_Reference_TextToNumber", BM_Reference_TextToNumber);
    benchmark::RegisterBenchmark("BM_NumberToText", BM_NumberToText);
    benchmark::RegisterBenchmark("BM_Reference_NumberToText", BM_Reference_NumberToText);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
