// Every command of the sequence window with ten sequences of 5 Mb open: the
// command itself and the repaint it causes. The goal is under 100 ms each,
// so that no command freezes the window.
#include <benchmark/benchmark.h>

#include <functional>
#include <random>

#include "core/sequence_set.h"
#include "core/translation_text.h"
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
    bool choosesMode = false; // a translation mode command: each run starts from another mode
};

const std::vector<Command>& Commands() {
    using tavorix::TSeqView;
    static const std::vector<Command> commands = {
        {"Traduction du début à la fin", [](TSeqView& v) { v.ChooseTranslationMode(tavorix::TranslationModes::ToEnd); },
         true},
        {"Traduction jusqu'au premier stop",
         [](TSeqView& v) { v.ChooseTranslationMode(tavorix::TranslationModes::ToFirstStop); }, true},
        {"Traduction du premier ORF", [](TSeqView& v) { v.ChooseTranslationMode(tavorix::TranslationModes::FirstOrf); },
         true},
        {"Traduction des ORF successifs",
         [](TSeqView& v) { v.ChooseTranslationMode(tavorix::TranslationModes::SuccessiveOrfs); }, true},
        {"Cadre de lecture 2", [](TSeqView& v) { v.ChooseFrame(2); }},
        {"Transcription", [](TSeqView& v) { v.Transcription(); }},
        {"Comparaison", [](TSeqView& v) { v.ToggleComparison(); }},
        {"Code 1 lettre", [](TSeqView& v) { v.ToggleOneLetter(); }},
        {"ADN 3' - 5'", [](TSeqView& v) { v.ToggleRow(tavorix::SequenceType::Dna3to5); }},
        {"Tout cocher", [](TSeqView& v) { v.CheckAll(true); }},
        {"Descendre les cochées", [](TSeqView& v) { v.MoveCheckedDown(); }},
        {"Afficher le décalage", [](TSeqView& v) { v.ToggleShifts(); }},
        // The window reads the rows anew after a change of mutation mode.
        {"Simulation de mutations",
         [](TSeqView& v) {
             v.Mutation().mode = !v.Mutation().mode;
             v.RowsChanged();
         }},
        {"Défilement", [](TSeqView& v) { v.SetScroll(v.ScrollPosition() < 2'000'000 ? 4'000'000 : 1'000'000); }},
    };
    return commands;
}

// A fresh view on the ten sequences (both strands, the RNA and the
// translation rows), in the
// translation mode of the second argument, painted once; then one command
// and its repaint per iteration. A translation mode is chosen from the
// starting mode each time; other commands start from the state the previous
// iterations left, as a user repeating them would.
void BM_SeqWindowCommand(benchmark::State& state) {
    const Command& command = Commands().at(static_cast<std::size_t>(state.range(0)));
    const tavorix::TranslationModes startMode = tavorix::kTranslationModes.at(static_cast<std::size_t>(state.range(1)));
    tavorix::TSequenceSet& set = TenGenomes();
    for (tavorix::SequenceType kind : tavorix::kSequenceTypes)
        set.SetTypeShown(kind, kind != tavorix::SequenceType::Protein);
    tavorix::TSeqView view(set);
    view.SetFontMetrics(24 * 8, 13);
    view.SetAreaWidth(1600);
    view.RowsChanged();
    view.SetScroll(2'500'000);
    view.ChooseTranslationMode(startMode);
    (void)view.Prepare();
    for (auto _ : state) {
        if (command.choosesMode) {
            state.PauseTiming();
            view.ChooseTranslationMode(startMode);
            (void)view.Prepare();
            state.ResumeTiming();
        }
        command.run(view);
        benchmark::DoNotOptimize(view.Prepare());
    }
    state.SetLabel(std::string(command.name) +
                   (startMode == tavorix::TranslationModes::SuccessiveOrfs ? " (depuis ORF successifs)" : ""));
}
BENCHMARK(BM_SeqWindowCommand)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 13, 1),
                   {tavorix::TranslationModeNumber(tavorix::TranslationModes::ToFirstStop),
                    tavorix::TranslationModeNumber(tavorix::TranslationModes::SuccessiveOrfs)}})
    ->ArgNames({"commande", "mode"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace
