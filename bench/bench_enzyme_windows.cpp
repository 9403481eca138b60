// The enzyme windows' engine work, against their goals: a filter change of
// the choice dialog with the 619 enzymes of the default list (under 50 ms
// with the list repainted, see bench/ui), the cut-count table of ten 5 Mb
// sequences by every enzyme (under 5 s), and one strip of the digestion
// window while scrolling a 5 Mb sequence with more than 10,000 cuts (under
// 16 ms with the painting).
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/sequence.h"
#include "enzymes/background_sites.h"
#include "enzymes/cut_counts.h"
#include "enzymes/digestion_view.h"
#include "enzymes/enzyme_choice.h"
#include "enzymes/own_format.h"

namespace {

using namespace tavorix;

std::string Dna(std::size_t length, std::uint64_t seed) {
    std::string text(length, 'A');
    std::uint64_t x = seed;
    for (char& c : text) {
        x = x * 6364136223846793005ULL + 1442695040888963407ULL;
        c = "ACGT"[x >> 62];
    }
    return text;
}

const TListeEnz& DefaultList() {
    static const TListeEnz list = [] {
        TListeEnz read;
        if (!LireListeTvr(std::string(TAVORIX_SOURCE_DIR) + "/data/ER_defaut.tvr", read).Ok())
            throw std::runtime_error("data/ER_defaut.tvr unreadable");
        return read;
    }();
    return list;
}

// CPU seconds of the whole process (the workers included).
double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void BM_ChoiceFilterChange_619Enzymes(benchmark::State& state) {
    ChoixEnzymes choice(DefaultList());
    choice.ToutCocher(true);
    for (auto _ : state) {
        choice.BasculerLongueur(1); // "4 bases", on then off
        benchmark::DoNotOptimize(choice.ListeAffichee().size());
    }
    state.counters["enzymes"] = static_cast<double>(DefaultList().size());
}
BENCHMARK(BM_ChoiceFilterChange_619Enzymes)->Unit(benchmark::kMicrosecond);

// What "Enzymes de restriction" computes before the window shows: every
// enzyme on ten 5 Mb sequences, on the worker thread, then kept in them.
void BM_CutCountTable_Ten5MbSequences(benchmark::State& state) {
    std::vector<TSequenceGen> molecules(10);
    for (std::size_t i = 0; i < molecules.size(); ++i) {
        molecules[i].residues = Dna(5'000'000, 10 + i);
        molecules[i].circular = i % 2 == 0;
    }
    double cpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<TSequenceGen> fresh = molecules;
        state.ResumeTiming();
        const double start = ProcessCpuSeconds();
        std::vector<TSequenceGen*> sequences;
        for (TSequenceGen& s : fresh)
            sequences.push_back(&s);
        PreparationTableau preparation = PreparerTableau(sequences, DefaultList());
        BackgroundSiteSearch search(std::move(preparation.molecules));
        while (!search.Finished())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const TableauCoupures table = TerminerTableau(sequences, DefaultList(), preparation, search.Results());
        benchmark::DoNotOptimize(table.nombres.size());
        cpu += ProcessCpuSeconds() - start;
    }
    state.counters["enzymes"] = static_cast<double>(DefaultList().size());
    state.counters["process_cpu_s"] = cpu / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CutCountTable_Ten5MbSequences)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// A 5 Mb molecule cut by a 4-base enzyme (about 20,000 cuts), scrolled to
// a new place before every strip.
void BM_DigestionStrip_5MbScrolling(benchmark::State& state) {
    static TSequenceGen molecule = [] {
        TSequenceGen s;
        s.residues = Dna(5'000'000, 3);
        s.circular = true;
        return s;
    }();
    TEnzymeRest alu;
    alu.Nom = "AluI";
    alu.Site = "AGCT";
    alu.Longueur = 4;
    alu.CoupAval = -2;
    DigestionView view;
    (void)view.Open({alu}, {RowHandle{DocumentId{1}, RowId{1}}}, [](const RowHandle&) { return &molecule; });
    view.FillTable();
    view.SetColumns(120);
    std::int64_t position = 0;
    for (auto _ : state) {
        position = (position + 104'729) % 5'000'000;
        view.SetDebut(position);
        benchmark::DoNotOptimize(view.VisibleStrip());
    }
    state.counters["cuts"] = static_cast<double>(view.CutPositions().size());
}
BENCHMARK(BM_DigestionStrip_5MbScrolling)->Unit(benchmark::kMicrosecond);

} // namespace
