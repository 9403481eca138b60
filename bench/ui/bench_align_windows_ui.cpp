// The alignment windows as the user sees them, offscreen:
// - the alignment window repainted while its scroll bar moves over 50 rows
//   of 10,000 columns (goal: under 16 ms a repaint);
// - the information window recomputing and showing its table and text for
//   the 50 rows when a choice changes (goal: under 50 ms);
// - "Alignement" as the window runs it (input written, aligner watched with
//   its progress dialog, result read) against the same aligner run alone on
//   the same input: the counter added_ms must stay under max(10 % of the
//   aligner's time, 50 ms), and cpu_ms, the workbench's own processor time
//   over the whole command, shows that waiting costs nothing.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QEventLoop>
#include <QRadioButton>
#include <QScrollBar>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>

#include "align/alignment_by_extension.h"
#include "align/posix_aligner.h"
#include "align/ui/align_paint_widgets.h"
#include "align/ui/aligner_progress.h"
#include "align/ui/aligner_run.h"
#include "align/ui/child_seq_align.h"
#include "align/ui/inform_align.h"
#include "core/sequence_set.h"
#include "ui_common/qt_user_messages.h"

namespace {

using namespace tavorix;
using Clock = std::chrono::steady_clock;

constexpr int kRows = 50;
constexpr int kColumns = 10'000;

// Rows that share most residues with a common ancestor, with gap runs.
TAlignment FiftyRows() {
    std::mt19937 random(7);
    std::string ancestor(kColumns, 'A');
    for (char& c : ancestor)
        c = "ACDEFGHIKLMNPQRSTVWY"[random() % 20];
    TAlignment alignment;
    for (int r = 0; r < kRows; ++r) {
        std::string row = ancestor;
        for (char& c : row) {
            const unsigned roll = random() % 100;
            if (roll < 10) c = "ACDEFGHIKLMNPQRSTVWY"[random() % 20];
            if (roll == 99) c = '-';
        }
        alignment.AddRow("sequence " + std::to_string(r), std::move(row)).type = SequenceType::Protein;
    }
    alignment.RebuildComparisonLine();
    alignment.NoteFirstRowType();
    return alignment;
}

void BM_AlignWindowRepaintWhileScrolling(benchmark::State& state) {
    SilentMessages messages;
    TChildSeqAlign window([&]() -> UserMessages& { return messages; });
    window.resize(1280, 1100);
    window.show();
    window.AdoptAlignment(FiftyRows());
    QApplication::processEvents();
    auto* scrollBar = window.findChild<QScrollBar*>(QStringLiteral("DebutAlign"));
    auto* area = window.findChild<TAlignArea*>();
    int position = 0;
    for (auto _ : state) {
        position = (position + 37) % (kColumns - 200);
        scrollBar->setValue(position);
        area->repaint();
    }
    state.counters["columns_shown"] = window.View().VisibleColumns();
}
BENCHMARK(BM_AlignWindowRepaintWhileScrolling)->Unit(benchmark::kMillisecond);

void BM_InformationWindowChoiceChange(benchmark::State& state) {
    ::setenv("TAVORIX_DATA", TAVORIX_SOURCE_DIR "/data", 1); // the text's template
    SilentMessages messages;
    const TAlignment alignment = FiftyRows();
    TInformAlign window;
    if (!window.Prepare(alignment, messages)) {
        state.SkipWithError("the information window refused the rows");
        return;
    }
    window.show();
    QRadioButton* choices[] = {window.findChildren<QRadioButton*>().at(0),  // "différences"
                               window.findChildren<QRadioButton*>().at(1)}; // "ressemblances"
    int next = 1;
    for (auto _ : state) {
        choices[next]->click(); // recomputes the table and the text
        next = 1 - next;
        window.repaint();
    }
}
BENCHMARK(BM_InformationWindowChoiceChange)->Unit(benchmark::kMillisecond);

// The process's own processor time (not its children's).
double OwnCpuMilliseconds() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The aligner alone, as the job starts it, its outputs thrown away.
double RunAlone(const std::filesystem::path& program, const std::filesystem::path& input) {
    const std::string programText = program.string();
    std::string argument = "-INFILE=" + input.string();
    char* argv[] = {const_cast<char*>(programText.c_str()), argument.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    const Clock::time_point start = Clock::now();
    pid_t child = 0;
    int status = 0;
    if (::posix_spawn(&child, programText.c_str(), &actions, nullptr, argv, environ) == 0) ::waitpid(child, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    return MillisecondsSince(start);
}

// The seven globins of the example file, unaligned, all checked.
TSequenceSet Globins() {
    TAlignment read;
    TSequenceSet set;
    if (!ReadAlignmentFile(TAVORIX_SOURCE_DIR "/examples/globines.aln", read).Ok()) return set;
    for (int i = 0; i < read.RowCount(); ++i) {
        TSequenceGen sequence;
        sequence.name = read.rows[static_cast<std::size_t>(i)].label;
        for (char c : read.rows[static_cast<std::size_t>(i)].residues)
            if (c != '-') sequence.residues += c;
        sequence.SetType(SequenceType::Protein);
        set.FillRow(i, sequence);
    }
    set.CheckAll(true);
    return set;
}

// Two sequences and an aligner that thinks for half a second before
// writing its result (the workbench has nothing to do meanwhile).
struct SlowAligner {
    std::filesystem::path program;
    TSequenceSet set;
};

SlowAligner MakeSlowAligner(const std::filesystem::path& folder) {
    SlowAligner slow{folder / "slow_aligner.sh", {}};
    std::ofstream(slow.program) << "#!/bin/sh\n"
                                   "input=\"${1#-INFILE=}\"\n"
                                   "sleep 0.5\n"
                                   "printf 'CLUSTAL W (1.83) multiple sequence alignment\\n\\n\\n"
                                   "a    ACGTACGTAC\\nb    ACGAACGTAC\\n     *** ******\\n' > \"${input%.*}.aln\"\n";
    std::filesystem::permissions(slow.program, std::filesystem::perms::owner_all);
    for (const char* name : {"a", "b"}) {
        TSequenceGen sequence;
        sequence.name = name;
        sequence.residues = name[0] == 'a' ? "ACGTACGTAC" : "ACGAACGTAC";
        sequence.SetType(SequenceType::Dna5to3);
        slow.set.FillRow(slow.set.Count(), sequence);
    }
    slow.set.CheckAll(true);
    return slow;
}

void BenchAlignement(benchmark::State& state, const std::filesystem::path& program, TSequenceSet& set,
                     const std::filesystem::path& folder) {
    double alone = 0, command = 0, cpu = 0;
    for (auto _ : state) {
        const double cpuBefore = OwnCpuMilliseconds();
        const Clock::time_point start = Clock::now();
        TAlignerRun run(program.string(), folder, folder, nullptr);
        QEventLoop loop;
        QObject::connect(&run, &TAlignerRun::finished, &loop, &QEventLoop::quit);
        run.Start(set);
        loop.exec();
        const double took = MillisecondsSince(start);
        state.SetIterationTime(took / 1000.0);
        if (!run.Job().Result().Ok()) {
            state.SkipWithError("the alignment failed");
            return;
        }
        command += took;
        cpu += OwnCpuMilliseconds() - cpuBefore;
        state.PauseTiming();
        alone += RunAlone(program, folder / "tempo.txt"); // the input the command wrote
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["aligner_ms"] = alone / n;
    state.counters["added_ms"] = (command - alone) / n;
    state.counters["added_percent"] = alone > 0 ? 100.0 * (command - alone) / alone : 0;
    state.counters["cpu_ms"] = cpu / n;
}

void BM_AlignementGlobinsWithClustalW(benchmark::State& state) {
    const std::filesystem::path program = FindAlignerProgram();
    if (program.empty()) {
        state.SkipWithError("no clustalw on this machine");
        return;
    }
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "tavorix-bench-align";
    std::filesystem::create_directories(folder);
    TSequenceSet set = Globins();
    BenchAlignement(state, program, set, folder);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_AlignementGlobinsWithClustalW)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_AlignementWaitingForASlowAligner(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "tavorix-bench-slow-aligner";
    std::filesystem::create_directories(folder);
    SlowAligner slow = MakeSlowAligner(folder);
    BenchAlignement(state, slow.program, slow.set, folder);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_AlignementWaitingForASlowAligner)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
