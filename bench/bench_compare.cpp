// The comparison of an alignment of 50 rows of 10,000 columns: the
// difference matrix, the table and the information text, as the
// information window computes them at each change of its choices.
#include <benchmark/benchmark.h>

#include <fstream>
#include <random>
#include <string>

#include "align/comparison_stats.h"
#include "align/comparison_table.h"
#include "align/memo_template.h"

namespace {

constexpr int kRows = 50;
constexpr int kColumns = 10000;

// Rows derived from one ancestor by substitutions and gaps, with ragged ends.
tavorix::TAlignment Alignment() {
    // The fixed seed makes every run build the same alignment, so timings compare across runs.
    std::mt19937 generator(7);
    std::string ancestor(kColumns, 'A');
    for (char& c : ancestor)
        c = "ACGT"[generator() % 4];
    tavorix::TAlignment alignment;
    for (int r = 0; r < kRows; ++r) {
        std::string row = ancestor;
        for (char& c : row) {
            // Each residue has an 8% chance of a random base, which may equal the old one, and a
            // 2% chance of becoming a gap; the other 90% keep the ancestor's residue.
            const unsigned roll = generator() % 100;
            if (roll < 8)
                c = "ACGT"[generator() % 4];
            else if (roll < 10)
                c = '-';
        }
        // Overwrites columns 1 through n with gaps, with n drawn from 0 to 49: column 0 always
        // keeps its residue, n = 3 gaps columns 1 to 3, and n = 0 adds no gaps.
        for (unsigned i = generator() % 50; i > 0; --i)
            row[i] = '-';
        alignment.AddRow("sequence_" + std::to_string(r), row);
    }
    return alignment;
}

std::vector<std::string> Template() {
    std::vector<std::string> lines;
    // A missing or unreadable file leaves the stream failed, so getline stops at once and the
    // template comes back empty instead of throwing.
    std::ifstream in(std::string(TAVORIX_SOURCE_DIR) + "/data/Modele_Memo_Align.txt");
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Times only the difference matrix; the same result object is passed to every call.
void BM_CompareMatrix(benchmark::State& state) {
    const tavorix::TAlignment alignment = Alignment();
    tavorix::ComparisonOptions options;
    tavorix::ComparisonResult result;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tavorix::CompareAlignment(alignment, options, result));
        // Makes the writes into result count as observable, so the compiler cannot drop the work.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CompareMatrix)->Unit(benchmark::kMillisecond);

void BM_CompareTable(benchmark::State& state) {
    const tavorix::TAlignment alignment = Alignment();
    tavorix::ComparisonOptions options;
    // Switching on percentages and Kimura makes the table build those columns as well.
    options.percentages = options.kimura = true;
    tavorix::ComparisonResult result;
    // The matrix is computed once, before timing, so the loop measures only building the cells and
    // turning them into text lines.
    tavorix::CompareAlignment(alignment, options, result);
    for (auto _ : state) {
        const auto cells = tavorix::BuildComparisonTable(alignment, result, options);
        benchmark::DoNotOptimize(tavorix::ComparisonTableLines(cells, options));
    }
}
BENCHMARK(BM_CompareTable)->Unit(benchmark::kMillisecond);

void BM_CompareText(benchmark::State& state) {
    const tavorix::TAlignment alignment = Alignment();
    const std::vector<std::string> lines = Template();
    tavorix::ComparisonOptions options;
    tavorix::ComparisonResult result;
    // Computed once, before timing, so only the expansion of the template into text is measured.
    tavorix::CompareAlignment(alignment, options, result);
    for (auto _ : state)
        benchmark::DoNotOptimize(tavorix::BuildInformationText(lines, alignment, result, options));
}
BENCHMARK(BM_CompareText)->Unit(benchmark::kMillisecond);

// All three, as one change of a choice in the information window does.
void BM_CompareAll(benchmark::State& state) {
    const tavorix::TAlignment alignment = Alignment();
    const std::vector<std::string> lines = Template();
    tavorix::ComparisonOptions options;
    for (auto _ : state) {
        // A fresh result in each iteration, so every pass starts from an empty comparison, as a
        // new choice in the window would.
        tavorix::ComparisonResult result;
        tavorix::CompareAlignment(alignment, options, result);
        benchmark::DoNotOptimize(tavorix::BuildComparisonTable(alignment, result, options));
        benchmark::DoNotOptimize(tavorix::BuildInformationText(lines, alignment, result, options));
    }
}
BENCHMARK(BM_CompareAll)->Unit(benchmark::kMillisecond);

} // namespace
