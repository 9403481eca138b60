// `tavorix-cli orfs FILE... [--min-aa N] [--code universal|mitochondrial]`:
// the open reading frames of each nucleic record, on both strands of DNA, as
// the table "sequence strand frame start end nt aa".
#include <iostream>

#include "cli/command.h"
#include "cli/french_usage.h"
#include "cli/inputs.h"
#include "cli/output.h"
#include "core/encoding.h"
#include "seqwindow/orf_report.h"

namespace tavorix::cli {
namespace {

// Filled by the parser that Setup builds, then read once by Run; an empty code keeps each record's
// own genetic code.
struct Options {
    std::vector<std::string> files;
    std::int64_t minAa = 50;
    std::string code; // empty: each record's own
};

void Run(const Options& options) {
    // The minimum is checked before any file is read, so a bad --min-aa fails with no output at
    // all.
    const Outcome<OrfOptionsReason> checked = CheckOrfMinAa(options.minAa);
    if (!checked.Ok()) throw CommandError(Cp1252ToUtf8(checked.text));
    const std::vector<TSequenceGen> records = ReadSequenceInputs(options.files);
    std::cout << "sequence\tstrand\tframe\tstart\tend\tnt\taa\n";
    for (const TSequenceGen& record : records) {
        // A protein record is skipped with a warning on the error output, and the command goes on;
        // the table header is already printed.
        if (!IsNucleic(record.Type())) {
            std::cerr << "tavorix-cli: attention : " << ForTerminal(record.name) << " est une protéine, passée\n";
            continue;
        }
        // The record's own code stands unless --code names one; the validator admits only these
        // two words.
        GeneticCode code = record.geneticCode;
        if (options.code == "universal") code = GeneticCode::Universal;
        if (options.code == "mitochondrial") code = GeneticCode::Mitochondrial;
        // The search gets the 5'-3' strand, circularity and this DNA flag; the help ties
        // both-strand search to DNA.
        const bool dna = IsDna(record.Type());
        for (const OpenReadingFrame& orf :
             FindOpenReadingFrames(record.Strand5to3(), record.circular, code, options.minAa, dna))
            std::cout << ForTerminal(record.name) << '\t' << (orf.plusStrand ? '+' : '-') << '\t' << orf.frame << '\t'
                      << orf.start << '\t' << orf.end << '\t' << orf.nt << '\t' << orf.Aa() << '\n';
    }
}

// The options live in a shared_ptr so the returned closure keeps them alive after Setup; CLI11
// writes into them while parsing, before Run.
RunFunction Setup(CLI::App& app) {
    auto options = std::make_shared<Options>();
    app.add_option("FICHIER", options->files, kAllRecordsHelp)->required();
    app.add_option("--min-aa", options->minAa, "Longueur minimale d'un ORF en acides aminés (codons avant le stop)")
        ->capture_default_str();
    app.add_option("--code", options->code, "Code génétique de tous les enregistrements au lieu du leur")
        ->check(OneOfWords({"universal", "mitochondrial"}));
    return [options] { Run(*options); };
}

// Registration happens when this namespace-scope bool is initialized, before main runs.
const bool registered = RegisterCommand(
    {"orfs", "Cadres ouverts de lecture (ORF) des enregistrements nucléiques, sur les deux brins de l'ADN", Setup});

} // namespace
} // namespace tavorix::cli
