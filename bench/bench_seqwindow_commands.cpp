// Every command of the sequence window with ten sequences of 5 Mb open: the
// command itself and the repaint it causes. The goal is under 100 ms each,
// so that no command freezes the window.
#include <benchmark/benchmark.h>

#include <functional>
#include <random>

#include "core/sequence_set.h"
#include "core/user_messages.h"
#include "seqwindow/seq_view.h"

namespace {

constexpr std::size_t kLength = 5'000'000;
constexpr int kSequences = 10;

tavorix::TSequenceSet& TenGenomes() {
    static tavorix::TSequenceSet set = [] {
        tavorix::TSequenceSet rows;
        std::mt19937 random(7);
        for (int i = 0; i < kSequences; ++i) {
            tavorix::TSequenceGen sequence;
            sequence.residues.resize(kLength);
            for (char& c : sequence.residues)
                c = "ACGT"[random() & 3];
            sequence.name = "genome " + std::to_string(i);
            rows.FillRow(i, sequence);
        }
        return rows;
    }();
    return set;
}

struct Command {
    const char* name;
    std::function<void(tavorix::TSeqView&)> run;
};

const std::vector<Command>& Commands() {
    static const std::vector<Command> commands = {
        {"Traduction du début à la fin", [](tavorix::TSeqView& v) { v.ChooseTranslationMode(2); }},
        {"Traduction jusqu'au premier stop", [](tavorix::TSeqView& v) { v.ChooseTranslationMode(0); }},
        {"Traduction du premier ORF", [](tavorix::TSeqView& v) { v.ChooseTranslationMode(1); }},
        {"Traduction des ORF successifs", [](tavorix::TSeqView& v) { v.ChooseTranslationMode(3); }},
        {"Cadre de lecture 2", [](tavorix::TSeqView& v) { v.ChooseFrame(2); }},
        {"Transcription", [](tavorix::TSeqView& v) { v.Transcription(); }},
        {"Comparaison", [](tavorix::TSeqView& v) { v.ToggleComparison(); }},
        {"Code 1 lettre", [](tavorix::TSeqView& v) { v.ToggleOneLetter(); }},
        {"ADN 3' - 5'", [](tavorix::TSeqView& v) { v.ToggleRow(tavorix::SequenceType::Dna3to5); }},
        {"Tout cocher", [](tavorix::TSeqView& v) { v.CheckAll(true); }},
        {"Descendre les cochées", [](tavorix::TSeqView& v) { v.MoveCheckedDown(); }},
        {"Afficher le décalage", [](tavorix::TSeqView& v) { v.ToggleShifts(); }},
    };
    return commands;
}

// A fresh view on the ten sequences, painted once, then one command and its
// repaint per iteration (each command starts from the state the previous
// iterations left, as a user repeating it would).
void BM_SeqWindowCommand(benchmark::State& state) {
    const Command& command = Commands().at(static_cast<std::size_t>(state.range(0)));
    tavorix::TSeqView view(TenGenomes());
    view.SetFontMetrics(24 * 8, 13);
    view.SetAreaWidth(1600);
    view.RowsChanged();
    view.SetScroll(2'500'000);
    (void)view.Prepare();
    for (auto _ : state) {
        command.run(view);
        benchmark::DoNotOptimize(view.Prepare());
    }
    state.SetLabel(command.name);
}
BENCHMARK(BM_SeqWindowCommand)->DenseRange(0, 11)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
