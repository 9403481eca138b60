// `tavorix-cli translate FILE... [--mode] [--frame] [--code]`: the
// translations of the nucleic records as FASTA, one-letter codes, as the
// FASTA writer's translation choice writes them.
#include <iostream>
#include <sstream>

#include "cli/command.h"
#include "cli/french_usage.h"
#include "cli/inputs.h"
#include "cli/output.h"
#include "core/translation_text.h"
#include "files/sequence_writers.h"

namespace tavorix::cli {
namespace {

// Fields are filled by CLI11 in Setup; mode and frame are range-checked there, and code is one of
// the two words or empty.
struct TranslateOptions {
    std::vector<std::string> files;
    std::string output;
    int mode = TranslationModeNumber(TranslationModes::ToFirstStop); // checked to be 0 to 3
    int frame = 1;
    std::string code; // empty: each record's own code
};

// The nucleic records, each set to translate as the sequence window would an
// unshifted row in that frame and mode.
TSequenceSet NucleicSet(std::vector<TSequenceGen> records, const TranslateOptions& options) {
    // Records are taken by value and the nucleic ones moved out; the others are dropped without a
    // warning.
    std::vector<TSequenceGen> nucleic;
    for (TSequenceGen& record : records)
        if (IsNucleic(record.Type())) nucleic.push_back(std::move(record));
    // The moved-from records are cleared so that only the nucleic copies remain.
    records.clear();
    // No nucleic record at all fails the command, instead of writing empty FASTA.
    if (nucleic.empty()) throw CommandError("aucune séquence nucléique à traduire");
    TSequenceSet set = CheckedSet(std::move(nucleic));
    // The fallback is unreachable after the validator's 0 to 3 check but keeps the value well
    // defined.
    const TranslationModes mode = TranslationModeFromNumber(options.mode).value_or(TranslationModes::ToFirstStop);
    // Only framed modes take the --frame shift; other modes get shift 0, whatever --frame says.
    const bool framed = IsFramedMode(mode);
    for (int i = 0; i < set.Count(); ++i) {
        TSequenceGen& s = set.Sequence(i);
        s.SetTranslationMode(mode);
        s.SetFrameShift(framed ? FrameShiftForFrame(options.frame, 0) : 0);
        // The override replaces each record's own code; with no --code the record keeps its own.
        if (options.code == "universal") s.geneticCode = GeneticCode::Universal;
        if (options.code == "mitochondrial") s.geneticCode = GeneticCode::Mitochondrial;
    }
    return set;
}

void Translate(const TranslateOptions& options) {
    TSequenceSet set = NucleicSet(ReadSequenceInputs(options.files), options);
    const FastaOptions fasta{false, true, ResidueChoice::Translation};
    // A file gets the writer's Windows-1252 text as it is, through WriteOutput's atomic write.
    if (!options.output.empty()) {
        WriteOutput(options.output, [&](std::ostream& out) { (void)WriteFastaStream(out, set, fasta); });
        return;
    }
    // For the terminal, the whole FASTA text is built first and then converted to UTF-8 in one
    // pass.
    std::ostringstream text;
    (void)WriteFastaStream(text, set, fasta);
    std::cout << ForTerminal(text.str());
    std::cout.flush();
}

RunFunction Setup(CLI::App& app) {
    auto options = std::make_shared<TranslateOptions>();
    app.add_option("FICHIER", options->files, kSequenceFilesHelp)->required();
    app.add_option("-o,--output", options->output,
                   "Écrire le texte FASTA dans ce fichier au lieu de la sortie standard");
    app.add_option("--mode", options->mode,
                   "0 du début au premier codon Stop, 1 du premier cadre ouvert de lecture (ORF), "
                   "2 du début à la fin, 3 des cadres ouverts de lecture successifs")
        ->check(WholeNumberFrom(0, 3))
        ->capture_default_str();
    app.add_option("--frame", options->frame, "Cadre de lecture 1, 2 ou 3 (modes 0 et 2)")
        ->check(WholeNumberFrom(1, 3))
        ->capture_default_str();
    app.add_option("--code", options->code, "Code génétique de tous les enregistrements au lieu du leur")
        ->check(OneOfWords({"universal", "mitochondrial"}));
    return [options] { Translate(*options); };
}

const bool registered = RegisterCommand(
    {"translate", "Traduire les enregistrements nucléiques des fichiers (FASTA, codes à une lettre)", Setup});

} // namespace
} // namespace tavorix::cli
