// The enzyme windows as the user sees them repaint, offscreen: the choice
// dialog's check list after a filter change with the 619 enzymes of the
// default list (goal: under 50 ms), and the digestion window's strip and map
// outline while its scroll bar moves over a 5 Mb molecule with about 20,000
// cuts (goal: under 16 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QScrollBar>

#include <stdexcept>

#include "enzymes/own_format.h"
#include "enzymes/ui/choix_enz.h"
#include "enzymes/ui/coupure_rest.h"
#include "ui_common/file_dialogs.h"
#include "ui_common/sequence_font.h"

namespace {

using namespace tavorix;

// Each character advances x by a multiply-and-add step that wraps modulo 2^64, and the top two
// bits of the new state (x >> 62, always 0 to 3) pick the base, so the same length and seed always
// give the same text.
std::string Dna(std::size_t length, std::uint64_t seed) {
    std::string text(length, 'A');
    std::uint64_t x = seed;
    for (char& c : text) {
        x = x * 6364136223846793005ULL + 1442695040888963407ULL;
        c = "ACGT"[x >> 62];
    }
    return text;
}

TListeEnz DefaultList() {
    TListeEnz read;
    // A list that cannot be read throws, which stops the program rather than timing a dialog with
    // no enzymes.
    if (!LireListeTvr(std::string(TAVORIX_SOURCE_DIR) + "/data/ER_defaut.tvr", read).Ok())
        throw std::runtime_error("data/ER_defaut.tvr unreadable");
    return read;
}

void BM_ChoiceListRepaintAfterFilterChange(benchmark::State& state) {
    ScriptedFileDialogs dialogs;
    SilentMessages messages;
    // The two callbacks capture dialogs and messages by reference; these are declared before the
    // dialog, so they are destroyed after it.
    TCHoixEnz dialog(
        DefaultList(), [&]() -> FileDialogs& { return dialogs; }, [&]() -> UserMessages& { return messages; });
    dialog.show();
    auto* box = dialog.findChild<QCheckBox*>(QStringLiteral("Sortants5"));
    for (auto _ : state) {
        // Each click flips the filter box, so iterations alternate between two filtered lists;
        // only the list's viewport is repainted, which keeps the timing on the list's redraw.
        box->click();
        dialog.List()->viewport()->repaint();
    }
    // Read after the loop, so the count depends on whether the last click left the filter on or
    // off.
    state.counters["shown"] = dialog.List()->count();
}
BENCHMARK(BM_ChoiceListRepaintAfterFilterChange)->Unit(benchmark::kMillisecond);

void BM_DigestionStripRepaintWhileScrolling5Mb(benchmark::State& state) {
    // Static, so the 5 Mb text is built once however often the benchmark runs; the resolver below
    // returns its address, which stays valid for the window's whole life.
    static TSequenceGen molecule = [] {
        TSequenceGen s;
        s.residues = Dna(5'000'000, 3);
        s.circular = true;
        s.name = "genome";
        return s;
    }();
    TEnzymeRest alu;
    alu.Nom = "AluI";
    alu.Site = "AGCT";
    alu.Longueur = 4;
    alu.CoupAval = -2;
    TCoupureRest window;
    window.resize(1100, 600);
    (void)window.View().Open({alu}, {RowHandle{DocumentId{1}, RowId{1}}}, [](const RowHandle&) { return &molecule; });
    window.View().FillTable();
    window.Montrer();
    QApplication::processEvents();
    int position = 0;
    for (auto _ : state) {
        // The step is taken modulo 5,000,000: after 47 steps the position is 4,922,263, and the
        // 48th gives 5,026,992, which wraps to 26,992.
        position = (position + 104'729) % 5'000'000;
        window.ScrollBar()->setValue(position);
        window.Strip()->repaint();
    }
    state.counters["cuts"] = static_cast<double>(window.View().CutPositions().size());
    state.counters["columns"] = window.View().Columns();
}
BENCHMARK(BM_DigestionStripRepaintWhileScrolling5Mb)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Set before QApplication is built, since the platform plugin is chosen when it is
    // constructed; QApplication then takes its own arguments before benchmark::Initialize parses
    // the rest.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
