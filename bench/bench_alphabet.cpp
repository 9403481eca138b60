/*
 * Times the translation of 1 MiB (1 << 20 bases) of seeded random DNA with the universal genetic
 * code, reported as bytes processed per second.
 */
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "core/alphabet.h"

namespace {

std::string Dna(std::size_t length) {
    std::mt19937 generator(42);
    std::string text(length, 'A');
    for (char& c : text)
        c = "ACGT"[generator() % 4];
    return text;
}

void BM_TranslateDna(benchmark::State& state) {
    const std::string dna = Dna(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(tavorix::TranslateDna(dna, true, tavorix::GeneticCode::Universal));
    // Each iteration reads range(0) bases, so the throughput counts input bases.
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TranslateDna)->Arg(1 << 20);

} // namespace
