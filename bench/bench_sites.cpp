// Site search of every enzyme of the default list, both strands, on a 10 kb
// circular plasmid and a 5 Mb linear genome. scripts/bench_sites.sh runs the
// same inputs through Biopython's restriction analysis for comparison: the
// sequences come from the same 64-bit LCG there (seed, multiplier, increment,
// base = "ACGT"[top two bits]).
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "core/sequence.h"
#include "enzymes/own_format.h"
#include "enzymes/site_scanner.h"
#include "enzymes/site_search.h"

namespace {

using namespace tavorix;

std::string LcgDna(std::size_t length, std::uint64_t seed) {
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

TSequenceGen Molecule(std::size_t length, std::uint64_t seed, bool circular) {
    TSequenceGen sequence;
    sequence.residues = LcgDna(length, seed);
    sequence.circular = circular;
    return sequence;
}

// Every enzyme of the list applied to a fresh copy of the sequence, as the
// digestion table does: sites, sorting and cut positions.
void RunAllEnzymes(benchmark::State& state, const TSequenceGen& molecule) {
    const TListeEnz& list = DefaultList();
    std::int64_t cuts = 0;
    for (auto _ : state) {
        TSequenceGen sequence = molecule;
        AddEnzymes(sequence, list);
        cuts = 0;
        for (const TCoupEnzR& enzyme : sequence.enzymes)
            cuts += enzyme.NbCoupures;
        benchmark::DoNotOptimize(cuts);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["enzymes"] = static_cast<double>(list.size());
    state.counters["cuts"] = static_cast<double>(cuts);
    state.counters["peak_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(molecule.residues.size()));
}

void BM_SitesAllEnzymes_Plasmid10kbCircular(benchmark::State& state) {
    static const TSequenceGen plasmid = Molecule(10'000, 1, true);
    RunAllEnzymes(state, plasmid);
}
BENCHMARK(BM_SitesAllEnzymes_Plasmid10kbCircular)->Unit(benchmark::kMillisecond);

void BM_SitesAllEnzymes_Genome5MbLinear(benchmark::State& state) {
    static const TSequenceGen genome = Molecule(5'000'000, 2, false);
    RunAllEnzymes(state, genome);
}
BENCHMARK(BM_SitesAllEnzymes_Genome5MbLinear)->Unit(benchmark::kMillisecond)->Iterations(3);

// The letter-by-letter scan, one enzyme at a time, for scale.
void BM_SitesLetterByLetter_Plasmid10kbCircular(benchmark::State& state) {
    const std::string plasmid = LcgDna(10'000, 1);
    for (auto _ : state)
        for (const TEnzymeRest& enzyme : DefaultList()) {
            const std::size_t wrap = enzyme.Site.empty() ? 0 : enzyme.Site.size() - 1;
            benchmark::DoNotOptimize(ScanPatternLetterByLetter(plasmid, enzyme.Site, wrap, true));
        }
    state.SetBytesProcessed(state.iterations() * 10'000);
}
BENCHMARK(BM_SitesLetterByLetter_Plasmid10kbCircular)->Unit(benchmark::kMillisecond);

} // namespace
