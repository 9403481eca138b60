// Reading big FASTA files: 20,000 records of 5 kb (100 MB) and one record of
// 50 MB, generated once with a fixed seed into a temporary folder.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "files/sequence_reader.h"

namespace {

namespace fs = std::filesystem;

// Writes the given number of records, each of the given length, wrapped at 60 bases a line with a
// shorter last line: a 5,000-base record gives 83 full lines and one of 20.
void WriteFasta(const fs::path& path, int records, std::size_t length, unsigned seed) {
    std::mt19937 generator(seed);
    std::ofstream out(path, std::ios::binary);
    std::string line;
    for (int r = 0; r < records; ++r) {
        out << ">seq" << r << " generated record\n";
        for (std::size_t done = 0; done < length; done += 60) {
            line.assign(std::min<std::size_t>(60, length - done), 'A');
            for (char& c : line)
                c = "ACGT"[generator() & 3];
            line += '\n';
            out.write(line.data(), static_cast<std::streamsize>(line.size()));
        }
    }
}

// The generated files, removed when the benchmark program ends.
class BenchFiles {
public:
    BenchFiles() {
        // mkdtemp rewrites the trailing XXXXXX in place, hence the mutable string; if it fails the
        // program aborts, since no benchmark can run without the folder.
        std::string pattern = (fs::temp_directory_path() / "tavorix-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        folder_ = pattern;
        WriteFasta(Multi(), 20000, 5000, 1);
        WriteFasta(Single(), 1, 50'000'000, 2);
    }
    ~BenchFiles() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    fs::path Multi() const { return folder_ / "multi_20000x5kb.fasta"; }
    fs::path Single() const { return folder_ / "single_50mb.fasta"; }

private:
    fs::path folder_;
};

const BenchFiles& Files() {
    // Built on the first call only, before any timing loop starts, so writing the 100 MB and 50 MB
    // files is never measured.
    static const BenchFiles files;
    return files;
}

void ReadFile(benchmark::State& state, const fs::path& path) {
    for (auto _ : state) {
        std::vector<tavorix::TSequenceGen> records;
        const tavorix::SequenceReadResult result = tavorix::ReadSequenceFile(path, 0, records);
        if (!result.Ok()) state.SkipWithError("the generated file could not be read");
        benchmark::DoNotOptimize(records.data());
    }
    // Throughput uses the file's size on disk, headers and newlines included.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(path)));
}

void BM_ReadFastaManyRecords(benchmark::State& state) { ReadFile(state, Files().Multi()); }
void BM_ReadFastaOneBigRecord(benchmark::State& state) { ReadFile(state, Files().Single()); }

// A fixed three iterations, since each pass reads tens of megabytes.
BENCHMARK(BM_ReadFastaManyRecords)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReadFastaOneBigRecord)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
