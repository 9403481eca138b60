// Repaint preparation of the sequence window with ten sequences of 5 Mb:
// every row kind shown, a translation row per sequence, comparison marks.
// The goal is well under 16 ms per repaint while scrolling.
#include <benchmark/benchmark.h>

#include <random>

#include "core/sequence_set.h"
#include "seqwindow/annotation_paint.h"
#include "seqwindow/seq_view.h"

namespace {

constexpr std::size_t kLength = 5'000'000;
constexpr int kSequences = 10;

std::string RandomBases(std::size_t length, unsigned seed) {
    std::mt19937 random(seed);
    std::string text(length, 'A');
    for (char& c : text)
        c = "ACGT"[random() & 3];
    return text;
}

// One set shared by the cases: building 50 Mb of residues takes longer than
// the measurements.
tavorix::TSequenceSet& HugeSet() {
    static tavorix::TSequenceSet set = [] {
        tavorix::TSequenceSet rows;
        for (int i = 0; i < kSequences; ++i) {
            tavorix::TSequenceGen sequence;
            sequence.SetType(i % 2 == 0 ? tavorix::SequenceType::Dna5to3 : tavorix::SequenceType::Dna3to5);
            sequence.residues = RandomBases(kLength, static_cast<unsigned>(i + 1));
            sequence.name = "genome " + std::to_string(i);
            sequence.circular = i == 0;
            rows.FillRow(i, sequence);
        }
        return rows;
    }();
    return set;
}

void ShowEverything(tavorix::TSeqView& view, tavorix::TranslationModes translationMode) {
    view.SetFontMetrics(24 * 8, 13);
    view.SetAreaWidth(1600);
    view.RowsChanged();
    for (tavorix::RowKind kind : tavorix::kRowKinds)
        if (!view.ShowRow(kind)) view.ToggleRow(kind);
    view.ChooseTranslationMode(translationMode);
    view.ToggleComparison();
}

// Scrolling: each repaint shows another part of the sequences.
void BM_SeqWindowRepaintWhileScrolling(benchmark::State& state) {
    tavorix::TSeqView view(HugeSet());
    ShowEverything(view, tavorix::kTranslationModes.at(static_cast<std::size_t>(state.range(0))));
    (void)view.Prepare(); // the translation rows are built once, on the first paint
    std::int64_t position = 0;
    for (auto _ : state) {
        position = (position + 7919 * 3) % static_cast<std::int64_t>(kLength);
        view.SetScroll(position);
        benchmark::DoNotOptimize(view.Prepare());
    }
    state.SetLabel("mode " + std::to_string(state.range(0)));
}
BENCHMARK(BM_SeqWindowRepaintWhileScrolling)->Arg(0)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

// Cursor keys: a key and the repaint it causes.
void BM_SeqWindowCursorKey(benchmark::State& state) {
    tavorix::TSeqView view(HugeSet());
    ShowEverything(view, tavorix::TranslationModes::ToEnd);
    (void)view.Prepare();
    int key = tavorix::kKeyRight;
    for (auto _ : state) {
        view.Key(key);
        if (view.ScrollPosition() > 1000) key = tavorix::kKeyLeft;
        if (view.ScrollPosition() == 0) key = tavorix::kKeyRight;
        benchmark::DoNotOptimize(view.Prepare());
    }
}
BENCHMARK(BM_SeqWindowCursorKey)->Unit(benchmark::kMillisecond);

// A change of frame: the translation rows of all ten sequences change.
void BM_SeqWindowFrameChange(benchmark::State& state) {
    tavorix::TSeqView view(HugeSet());
    ShowEverything(view, tavorix::TranslationModes::ToEnd);
    (void)view.Prepare();
    int frame = 1;
    for (auto _ : state) {
        frame = frame % 3 + 1;
        view.ChooseFrame(frame);
        benchmark::DoNotOptimize(view.Prepare());
    }
}
BENCHMARK(BM_SeqWindowFrameChange)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// The first repaint after loading: each row checks once how its residues convert.
void BM_SeqWindowFirstRepaint(benchmark::State& state) {
    (void)HugeSet();
    for (auto _ : state) {
        tavorix::TSeqView view(HugeSet());
        ShowEverything(view, tavorix::kTranslationModes.at(static_cast<std::size_t>(state.range(0))));
        benchmark::DoNotOptimize(view.Prepare());
    }
    state.SetLabel("mode " + std::to_string(state.range(0)));
}
// Modes 1 and 3 build the whole translation row once (each start codon
// depends on the frames before it).
BENCHMARK(BM_SeqWindowFirstRepaint)->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

// The annotations of mutated sequences, placed on each repaint: their geometry
// needs the edited length, never the edited text.
void BM_SeqWindowAnnotationsOfMutatedSequences(benchmark::State& state) {
    static tavorix::TSequenceSet set = [] {
        tavorix::TSequenceSet rows;
        for (int i = 0; i < 3; ++i) {
            tavorix::TSequenceGen sequence;
            sequence.residues = RandomBases(kLength, static_cast<unsigned>(i + 20));
            sequence.name = "muté " + std::to_string(i);
            sequence.AddEdit({tavorix::EditKind::Insertion, 10, 'G'});
            for (std::int32_t start = 1; start < 5'000'000; start += 500'000) {
                tavorix::TAnnotation annotation;
                annotation.label = "gène";
                annotation.first = start;
                annotation.last = start + 2'000;
                sequence.annotations.push_back(annotation);
            }
            rows.FillRow(i, sequence);
        }
        return rows;
    }();
    tavorix::TSeqView view(set);
    view.SetFontMetrics(24 * 8, 13);
    view.SetAreaWidth(1600);
    view.RowsChanged();
    std::int64_t position = 0;
    for (auto _ : state) {
        position = (position + 500'000) % static_cast<std::int64_t>(kLength);
        view.SetScroll(position);
        const tavorix::TSeqFrame frame = view.Prepare();
        benchmark::DoNotOptimize(tavorix::AnnotationPaints(view, frame));
    }
}
BENCHMARK(BM_SeqWindowAnnotationsOfMutatedSequences)->Unit(benchmark::kMillisecond);
