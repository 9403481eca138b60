/*
 * Times the parsing of a generated PDB text of 100,000 atoms, read from a fresh string stream in
 * each iteration and reported as bytes per second. The text is built once before the loop, so only
 * LirePDB's work is measured.
 */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "structure/lire_pdb.h"

namespace {

// An entry of atomCount atoms: chains of 500 residues, 8 atoms per residue,
// with a TER record and a few hetero atoms after each chain.
std::string LargeEntry(int atomCount) {
    static const char* names[] = {"ALA", "GLY", "LEU", "SER", "VAL", "LYS", "GLU", "ASP"};
    std::string text = "HEADER    GENERATED LARGE ENTRY\nCOMPND    BENCHMARK\n";
    char line[96];
    for (int serial = 1; serial <= atomCount; ++serial) {
        const int residue = (serial - 1) / 8;
        // Eight atoms per residue and 500 residues per chain: serial 4001 gives residue 500, chain
        // B, number 1. The chain letter wraps to A after Z.
        const char chain = static_cast<char>('A' + (residue / 500) % 26);
        const int number = residue % 500 + 1;
        // The serial is taken modulo 100000 so that it fits its five-digit field; atom 100000 is
        // written as 0.
        std::snprintf(line, sizeof line, "ATOM  %5d  CA  %3s %c%4d    %8.3f%8.3f%8.3f  1.00 20.00           C\n",
                      serial % 100000, names[residue % 8], chain, number, 1.5, -2.25, 3.125);
        text += line;
        if (serial % 4000 == 0) {
            text += "TER\nHETATM99999  O   HOH W   1       0.000   0.000   0.000  1.00 20.00           O\n";
        }
    }
    return text + "END\n";
}

void BM_LirePDB(benchmark::State& state) {
    const std::string text = LargeEntry(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::istringstream in(text);
        auto read = tavorix::LirePDB(in, "large.pdb");
        benchmark::DoNotOptimize(read.chains.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<long>(text.size()));
}
BENCHMARK(BM_LirePDB)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
