// The alignment windows with 50 rows of 10,000 columns: the repaint of the
// alignment window's visible text while scrolling (goal: well under 16 ms),
// and the information window's recomputation of its table and text for the
// 50 rows (goal: under 50 ms).
#include <benchmark/benchmark.h>

#include <random>

#include "align/align_information.h"
#include "align/align_view.h"

namespace {

constexpr int kRows = 50;
constexpr int kColumns = 10'000;

// Rows that share most residues with a common ancestor, with gap runs.
tavorix::TAlignment FiftyRows() {
    std::mt19937 random(7);
    std::string ancestor(kColumns, 'A');
    for (char& c : ancestor)
        c = "ACDEFGHIKLMNPQRSTVWY"[random() % 20];
    tavorix::TAlignment alignment;
    for (int r = 0; r < kRows; ++r) {
        std::string row = ancestor;
        for (char& c : row) {
            const unsigned roll = random() % 100;
            if (roll < 10) c = "ACDEFGHIKLMNPQRSTVWY"[random() % 20];
            if (roll == 99) c = '-';
        }
        alignment.AddRow("sequence " + std::to_string(r), std::move(row)).type = tavorix::SequenceType::Protein;
    }
    alignment.RebuildComparisonLine();
    alignment.NoteFirstRowType();
    return alignment;
}

void BM_AlignViewRepaintWhileScrolling(benchmark::State& state) {
    tavorix::TAlignment alignment = FiftyRows();
    tavorix::TAlignView view(alignment);
    view.SetFontMetrics(8 * 24, 13);
    view.SetAreaWidth(1600); // 200 columns
    view.RowsChanged();
    int position = 0;
    for (auto _ : state) {
        position = (position + 37) % kColumns;
        view.SetScroll(position);
        benchmark::DoNotOptimize(view.Prepare());
    }
}
BENCHMARK(BM_AlignViewRepaintWhileScrolling)->Unit(benchmark::kMillisecond);

void BM_InformationTableRecompute(benchmark::State& state) {
    tavorix::TAlignment alignment = FiftyRows();
    tavorix::TAlignInformation information;
    information.templateLines = {"$NomRefSeq $LongRef", "<ReptSeq>", "$NomSeqi $NbDiffSeqi $PcIdSeqi", "</ReptSeq>"};
    information.options.percentages = true;
    information.options.kimura = true;
    for (auto _ : state) {
        benchmark::DoNotOptimize(information.Compute(alignment));
        benchmark::DoNotOptimize(information.Cells().size());
    }
}
BENCHMARK(BM_InformationTableRecompute)->Unit(benchmark::kMillisecond);

} // namespace
