// The sequence window with a genome-scale file, offscreen: 20,000 FASTA
// records of 5,000 bases (about 100 MB), written once into a temporary
// folder.
// - BM_SeqWindowOpen20000Records: the file read into rows (read_ms), then
//   the window taking them and painting its first screen (shown_ms, goal:
//   under 3 s); rss_mib is the process's resident memory once the window
//   shows them, peak_mib the most it held on the way (reading included),
//   file_mib the file's size (goal: both under 2.5 times file_mib). Run it
//   alone (--benchmark_filter=SeqWindowOpen) for a clean peak.
// - BM_MainWindowOpen20000Records: the same file through the main window's
//   "Charger des séquences" road (read on a worker thread, rows placed, the
//   window created, shown and painted), in all; rss_mib and peak_mib as
//   above.
// - BM_SeqWindowCommand20000Rows/N: one command of the window on those rows,
//   redrawn and repainted (goal: every command under 100 ms).
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QScrollBar>
#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "app/ui/tavorix_main.h"
#include "files/sequence_reader.h"
#include "seqwindow/ui/child_seq_gen.h"
#include "seqwindow/ui/row_list.h"
#include "seqwindow/ui/seq_commands.h"
#include "seqwindow/ui/seq_paint_widgets.h"
#include "ui_common/qt_user_messages.h"

namespace {

using namespace tavorix;
using Clock = std::chrono::steady_clock;

// 20,000 records times 5,000 bases gives 100,000,000 bases.
constexpr int kRecords = 20'000;
constexpr int kBases = 5'000;

// Written once per run; removed at exit.
struct TwentyThousandRecords {
    std::filesystem::path folder;
    std::filesystem::path file;
    TwentyThousandRecords() {
        // The process id in the folder name keeps two runs at once from writing into the same
        // folder.
        folder = std::filesystem::temp_directory_path() /
                 ("tavorix-bench-rows-" + std::to_string(QCoreApplication::applicationPid()));
        std::filesystem::create_directories(folder);
        file = folder / "vingt_mille.fasta";
        // Binary mode keeps each '\n' a single byte, so the file size is the same on every
        // platform.
        std::ofstream out(file, std::ios::binary);
        std::uint64_t x = 11;
        std::string line;
        for (int r = 1; r <= kRecords; ++r) {
            out << ">enr" << r << "\n";
            // Lines hold 60 bases; 5,000 = 83 × 60 + 20, so each record has 84 lines, the last one
            // 20 bases long.
            for (int done = 0; done < kBases; done += 60) {
                line.assign(static_cast<std::size_t>(std::min(60, kBases - done)), 'A');
                for (char& c : line) {
                    x = x * 6364136223846793005ULL + 1442695040888963407ULL;
                    c = "ACGT"[x >> 62];
                }
                out << line << '\n';
            }
        }
        // The stream's state is checked once, after every write; any write that failed leaves it
        // false.
        if (!out) throw std::runtime_error("cannot write the 20,000-record file");
    }
    ~TwentyThousandRecords() {
        std::error_code ignored;
        // The error_code overload does not throw, which matters because this destructor runs
        // during static destruction at exit.
        std::filesystem::remove_all(folder, ignored);
    }
};

const TwentyThousandRecords& Records() {
    // A function-local static: the file is written on the first call only, and every later
    // benchmark reads that same copy.
    static const TwentyThousandRecords records;
    return records;
}

// VmRSS: resident now; VmHWM: the most the process has held.
double StatusMib(const std::string& field) {
    // Reads one word at a time until a word equals field, colon included, then takes the next word
    // as kibibytes; for example "VmRSS: 204800 kB" gives 200.0. A field that is never found gives
    // 0.
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word)
        if (word == field) {
            double kib = 0;
            status >> kib;
            return kib / 1024.0;
        }
    return 0;
}

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void PaintNow(TChildSeqGen& window) {
    // Pending events are handled first so the window has taken in the new rows, then both the
    // sequence area and the names list are repainted at once rather than queued.
    QApplication::processEvents();
    window.Area()->repaint();
    window.Names()->viewport()->repaint();
}

void BM_SeqWindowOpen20000Records(benchmark::State& state) {
    const auto& records = Records();
    SilentMessages messages;
    double readMs = 0, shownMs = 0, rss = 0, peak = 0;
    for (auto _ : state) {
        // The window is created, shown and settled before the clock starts, so only reading,
        // adopting and the first paint are timed.
        TChildSeqGen window([&]() -> UserMessages& { return messages; });
        window.resize(1280, 900);
        window.show();
        QApplication::processEvents();
        const auto start = Clock::now();
        TSequenceSet rows;
        if (!LoadSequenceFile(records.file, false, rows).Ok()) throw std::runtime_error("unreadable");
        const auto read = Clock::now();
        window.AdoptRows(std::move(rows));
        PaintNow(window);
        const auto shown = Clock::now();
        readMs = Ms(read - start);
        shownMs = Ms(shown - read);
        // Taken right after the paint: VmHWM then still includes what reading needed, while VmRSS
        // shows only what the window keeps.
        rss = StatusMib("VmRSS:");
        peak = StatusMib("VmHWM:");
        state.SetIterationTime(std::chrono::duration<double>(shown - start).count());
    }
    state.counters["read_ms"] = readMs;
    state.counters["shown_ms"] = shownMs;
    state.counters["rss_mib"] = rss;
    state.counters["peak_mib"] = peak;
    state.counters["file_mib"] = static_cast<double>(std::filesystem::file_size(records.file)) / (1024.0 * 1024.0);
}
BENCHMARK(BM_SeqWindowOpen20000Records)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

void BM_MainWindowOpen20000Records(benchmark::State& state) {
    const auto& records = Records();
    double rss = 0, peak = 0;
    for (auto _ : state) {
        TTavorixMain main(records.folder);
        main.SetMessages(std::make_unique<SilentMessages>());
        main.resize(1280, 1000);
        main.show();
        QApplication::processEvents();
        const auto start = Clock::now();
        main.OpenFiles({records.file}, false);
        // Without a sequence window holding exactly kRecords rows the time would not mean
        // anything, so the run throws.
        if (main.SequenceWindow() == nullptr || main.SequenceWindow()->Set().Count() != kRecords)
            throw std::runtime_error("the rows were not loaded");
        PaintNow(*main.SequenceWindow());
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        rss = StatusMib("VmRSS:");
        peak = StatusMib("VmHWM:");
    }
    state.counters["rss_mib"] = rss;
    state.counters["peak_mib"] = peak;
}
BENCHMARK(BM_MainWindowOpen20000Records)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// The commands, by number (the label names each).
constexpr std::array<const char*, 14> kCommands = {"Tout cocher",
                                                   "Tout décocher",
                                                   "ADN 3' - 5' (montrer, cacher)",
                                                   "Comparaison (deux fois)",
                                                   "Traduction",
                                                   "Décaler (flèche)",
                                                   "Monter (tout coché)",
                                                   "Défiler vers le bas",
                                                   "Défiler à la fin",
                                                   "Touche Droite",
                                                   "Page suivante",
                                                   "Cocher une ligne",
                                                   "Simulation de mutation (marche, arrêt)",
                                                   "Mutation : une base tapée, puis annulée"};

void BM_SeqWindowCommand20000Rows(benchmark::State& state) {
    // Every one of these statics is built on the first call and shared by all 14 runs, so the rows
    // are loaded only once, and whatever one command changes (checks, scroll position, modes) is
    // still in place for the next.
    static SilentMessages messages;
    static QWidget owner;
    // The commands the main window wires too (annotations painted, menus
    // and mutation controls kept in step on every redraw).
    static const TSequenceCommands commands(&owner, []() -> UserMessages& { return messages; });
    static TChildSeqGen* window = [] {
        auto* w = new TChildSeqGen([]() -> UserMessages& { return messages; });
        // Wired before the rows are adopted, so the commands follow the window from its first
        // redraw.
        commands.Wire(*w);
        w->resize(1280, 900);
        w->show();
        TSequenceSet rows;
        if (!LoadSequenceFile(Records().file, false, rows).Ok()) throw std::runtime_error("unreadable");
        w->AdoptRows(std::move(rows));
        PaintNow(*w);
        return w;
    }();
    const int command = static_cast<int>(state.range(0));
    auto* vertical = window->findChild<QScrollBar*>(QStringLiteral("DefilementSequences"));
    int step = 0;
    for (auto _ : state) {
        // The parity of step drives the commands that toggle: 4 switches between two translation
        // modes, 5 shifts by +1 then -1, and 8 jumps to the end and then back to the top.
        ++step;
        switch (command) {
        case 0:
            window->Command(SeqCommand::CheckAll)->trigger();
            break;
        case 1:
            window->Command(SeqCommand::UncheckAll)->trigger();
            break;
        case 2:
            window->Command(SeqCommand::RowDna3to5)->trigger();
            break;
        case 3:
            window->Command(SeqCommand::Comparison)->trigger();
            break;
        case 4:
            window->Command(step % 2 ? SeqCommand::TranslationMode2 : SeqCommand::TranslationMode0)->trigger();
            break;
        case 5:
            window->Shifts()->Shift(window->Names()->ShownRows().first, step % 2 ? +1 : -1);
            break;
        case 6:
            window->View().CheckAll(true);
            // Every row is checked first so the move acts on all of them; the button is found by
            // its object name and its click slot is called by name.
            QMetaObject::invokeMethod(window->findChild<QWidget*>(QStringLiteral("BHaut")), "click");
            break;
        case 7:
            // The value moves forward by one page and wraps at the maximum; std::max(1, …) keeps
            // the modulo from dividing by zero when there is nothing to scroll.
            vertical->setValue((vertical->value() + vertical->pageStep()) % std::max(1, vertical->maximum()));
            break;
        case 8:
            vertical->setValue(step % 2 ? vertical->maximum() : 0);
            break;
        case 9:
            window->HandleKey(kKeyRight);
            break;
        case 10:
            window->HandleKey(kKeyPageUp);
            break;
        case 11:
            window->Names()->ToggleCheck(window->Names()->ShownRows().first);
            break;
        case 12:
            window->Command(SeqCommand::MutationSimulation)->trigger();
            break;
        case 13:
            // Mutation mode is switched on if it is off, because the typed base only counts as a
            // mutation in that mode; undoing it after the paint gives the rows back their earlier
            // state.
            if (!window->Command(SeqCommand::MutationSimulation)->isChecked())
                window->Command(SeqCommand::MutationSimulation)->trigger();
            window->HandleKey('G');
            PaintNow(*window);
            window->Command(SeqCommand::MutationUndoLast)->trigger();
            break;
        }
        PaintNow(*window);
    }
    // The label comes from kCommands at the same index, so it must stay in step with the switch
    // cases.
    state.SetLabel(kCommands[static_cast<std::size_t>(command)]);
    state.counters["rows"] = window->Set().Count();
}
// DenseRange(0, 13) registers 14 runs, one for each entry of kCommands.
BENCHMARK(BM_SeqWindowCommand20000Rows)->DenseRange(0, 13)->Unit(benchmark::kMillisecond);

} // namespace
