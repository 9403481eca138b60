// `tavorix-cli translate FILE... [--mode] [--frame] [--code]`: the
// translations of the nucleic records as FASTA, one-letter codes, as the
// FASTA writer's translation choice writes them.
#include <iostream>
#include <sstream>

#include "cli/command.h"
#include "cli/inputs.h"
#include "cli/output.h"
#include "core/translation_text.h"
#include "files/sequence_writers.h"

namespace tavorix::cli {
namespace {

struct TranslateOptions {
    std::vector<std::string> files;
    std::string output;
    int mode = kToFirstStop;
    int frame = 1;
    std::string code; // empty: each record's own code
};

// The nucleic records, each set to translate as the sequence window would an
// unshifted row in that frame and mode.
TSequenceSet NucleicSet(std::vector<TSequenceGen> records, const TranslateOptions& options) {
    std::vector<TSequenceGen> nucleic;
    for (TSequenceGen& record : records)
        if (IsNucleic(record.Type())) nucleic.push_back(std::move(record));
    records.clear();
    if (nucleic.empty()) throw CommandError("aucune séquence nucléique à traduire");
    TSequenceSet set = CheckedSet(std::move(nucleic));
    const bool framed = options.mode == kToFirstStop || options.mode == kToEnd;
    for (int i = 0; i < set.Count(); ++i) {
        TSequenceGen& s = set.Sequence(i);
        s.SetTranslationMode(options.mode);
        s.SetFrameShift(framed ? FrameShiftForFrame(options.frame, 0) : 0);
        if (options.code == "universal") s.geneticCode = 0;
        if (options.code == "mitochondrial") s.geneticCode = 1;
    }
    return set;
}

void Translate(const TranslateOptions& options) {
    TSequenceSet set = NucleicSet(ReadSequenceInputs(options.files), options);
    const FastaOptions fasta{false, true, ResidueChoice::Translation};
    if (!options.output.empty()) {
        WriteOutput(options.output, [&](std::ostream& out) { (void)WriteFastaStream(out, set, fasta); });
        return;
    }
    std::ostringstream text;
    (void)WriteFastaStream(text, set, fasta);
    std::cout << ForTerminal(text.str());
    std::cout.flush();
}

RunFunction Setup(CLI::App& app) {
    auto options = std::make_shared<TranslateOptions>();
    app.add_option("FILE", options->files, "Sequence files (.edi, .adn, .arn, .pro, FASTA)")->required();
    app.add_option("-o,--output", options->output, "Write the FASTA text to this file instead of standard output");
    app.add_option("--mode", options->mode,
                   "0 from the start to the first stop codon, 1 from the first open reading frame, "
                   "2 from the start to the end, 3 successive open reading frames")
        ->check(CLI::Range(0, 3))
        ->capture_default_str();
    app.add_option("--frame", options->frame, "Reading frame 1, 2 or 3 (modes 0 and 2)")
        ->check(CLI::Range(1, 3))
        ->capture_default_str();
    app.add_option("--code", options->code, "Genetic code for every record instead of its own")
        ->check(CLI::IsMember({"universal", "mitochondrial"}));
    return [options] { Translate(*options); };
}

const bool registered =
    RegisterCommand({"translate", "Translate the nucleic records of the files (FASTA, one-letter codes)", Setup});

} // namespace
} // namespace tavorix::cli
