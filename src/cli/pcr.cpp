// `tavorix-cli pcr FILE... --forward SEQ --reverse SEQ [--mismatches N]
// [--max-length L] [--fasta]`: the products of a virtual PCR on each DNA
// record, as the table "sequence start end length forward reverse", or as
// FASTA with the primers' own bases at their sites.
#include <iostream>

#include "cli/command.h"
#include "cli/inputs.h"
#include "cli/output.h"
#include "core/encoding.h"
#include "enzymes/virtual_pcr.h"

namespace tavorix::cli {
namespace {

// The primers arrive as UTF-8 terminal text and are turned into Windows-1252 before
// CheckPcrSettings sees them.
struct Options {
    std::vector<std::string> files;
    std::string forward;
    std::string reverse;
    int mismatches = 0;
    std::int64_t maxLength = 10000;
    bool fasta = false;
};

// Bases per FASTA line: a 130-base product prints as lines of 60, 60 and 10.
constexpr std::size_t kFastaWidth = 60;

// The header carries the product's positions, its length in bp and which primer sits at each end.
// The bases come from ProductSequence, which is given the primers too.
void WriteFasta(const std::string& name, const std::string& top, const PcrProduct& product, const PcrPrimers& primers) {
    std::cout << '>' << ForTerminal(name) << ' ' << product.start << '-' << product.end << ' ' << product.length
              << " pb " << PcrPrimerWord(product.atStart) << '/' << PcrPrimerWord(product.atEnd) << '\n';
    const std::string bases = ProductSequence(top, product, primers);
    for (std::size_t i = 0; i < bases.size(); i += kFastaWidth)
        std::cout << bases.substr(i, kFastaWidth) << '\n';
}

void Run(const Options& options) {
    // Primers and limits are checked once, before any file is read, and the checked result serves
    // every record.
    const PcrPrimers primers = CheckPcrSettings(
        {Utf8ToCp1252(options.forward), Utf8ToCp1252(options.reverse), options.mismatches, options.maxLength});
    if (!primers.Ok()) throw CommandError(Cp1252ToUtf8(primers.text));
    const std::vector<TSequenceGen> records = ReadSequenceInputs(options.files);
    // With --fasta no table header is printed, so standard output holds FASTA only.
    if (!options.fasta) std::cout << "sequence\tstart\tend\tlength\tforward\treverse\n";
    for (const TSequenceGen& record : records) {
        // Records that are not DNA are skipped with a warning instead of failing the command.
        if (!IsDna(record.Type())) {
            std::cerr << "tavorix-cli: attention : " << ForTerminal(record.name)
                      << " n'est pas une séquence d'ADN, passée\n";
            continue;
        }
        // top is kept so that WriteFasta takes its bases from the same strand the search ran on.
        const std::string top = record.Strand5to3();
        const PcrRun run = RunPcr(top, record.circular, primers);
        // A failed search on one record ends the command with the record's name. Rows of earlier
        // records are already on standard output.
        if (!run.Ok()) throw CommandError(ForTerminal(record.name) + " : " + Cp1252ToUtf8(run.text));
        for (const PcrProduct& product : run.products) {
            if (options.fasta) {
                WriteFasta(record.name, top, product, primers);
                continue;
            }
            std::cout << ForTerminal(record.name) << '\t' << product.start << '\t' << product.end << '\t'
                      << product.length << '\t' << PcrPrimerWord(product.atStart) << '\t'
                      << PcrPrimerWord(product.atEnd) << '\n';
        }
    }
}

// The shared options outlive Setup through the returned closure. --forward and --reverse are
// required, so Run always has both primers.
RunFunction Setup(CLI::App& app) {
    auto options = std::make_shared<Options>();
    app.add_option("FICHIER", options->files, kAllRecordsHelp)->required();
    app.add_option("--forward", options->forward, "Amorce sens (5' vers 3', 8 à 100 bases A, C, G, T)")->required();
    app.add_option("--reverse", options->reverse, "Amorce antisens (5' vers 3', 8 à 100 bases A, C, G, T)")->required();
    app.add_option("--mismatches", options->mismatches,
                   "Mésappariements admis par site (0 à 5), aucun dans les 3 dernières bases en 3'")
        ->capture_default_str();
    app.add_option("--max-length", options->maxLength, "Longueur maximale d'un produit (pb)")->capture_default_str();
    app.add_flag("--fasta", options->fasta, "Écrire les produits en FASTA, bases des amorces comprises");
    return [options] { Run(*options); };
}

const bool registered =
    RegisterCommand({"pcr", "PCR virtuelle : les produits de deux amorces sur chaque ADN des fichiers", Setup});

} // namespace
} // namespace tavorix::cli
