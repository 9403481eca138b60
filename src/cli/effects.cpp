// `tavorix-cli effects FILE --edit EDIT [--edit EDIT]... [--frame F]
// [--code universal|mitochondrial]`: the effect of each mutation, applied
// alone to the first nucleic record, on the protein of the coding frame that
// starts at base F: `edit\tclass\tprotein`.
#include <iostream>

#include "cli/command.h"
#include "cli/french_usage.h"
#include "cli/inputs.h"
#include "cli/output.h"
#include "core/alphabet.h"
#include "core/encoding.h"
#include "seqwindow/mutation_effects.h"

namespace tavorix::cli {
namespace {

// frame is a 1-based base position; an empty code keeps the record's own genetic code.
struct Options {
    std::string file;
    std::vector<std::string> edits;
    long long frame = 1;
    std::string code; // empty: the record's own code
};

// Returns a reference into records, so the vector must outlive its use, as Run's local does.
const TSequenceGen& FirstNucleic(const std::vector<TSequenceGen>& records) {
    for (const TSequenceGen& record : records)
        if (IsNucleic(record.Type())) return record;
    throw CommandError("aucune séquence nucléique dans le fichier");
}

void Run(const Options& options) {
    const std::vector<TSequenceGen> records = ReadSequenceInputs({options.file});
    const TSequenceGen& sequence = FirstNucleic(records);
    // Edits and the frame are both read against this string.
    const std::string reference = ReverseTranscribe(sequence.CurrentResidues());
    // The validator keeps frame at 1 or more; this check bounds it by the record: frame 101 on 100
    // bases fails.
    if (options.frame > static_cast<long long>(reference.size()))
        throw CommandError("--frame " + std::to_string(options.frame) + " : la séquence n'a que " +
                           std::to_string(reference.size()) + " bases");
    GeneticCode code = sequence.geneticCode;
    // Only the two validated words override the record's code.
    if (options.code == "universal") code = GeneticCode::Universal;
    if (options.code == "mitochondrial") code = GeneticCode::Mitochondrial;

    std::vector<std::string> lines{"edit\tclass\tprotein"};
    for (const std::string& edit : options.edits) {
        // The edit is converted to Windows-1252 for parsing, and a parse error is converted back
        // to UTF-8; the first bad edit stops the command.
        const LectureModification read = LireModification(Utf8ToCp1252(edit), reference);
        if (!read.Ok()) throw CommandError(Cp1252ToUtf8(read.text));
        // Each effect is computed on the unmodified reference, so edits never accumulate.
        const EffetMutation effect = EffetDe(reference, read.modification, options.frame, code);
        // The row keeps the edit as typed, with a tab between each field.
        lines.push_back(edit + "\t" + Cp1252ToUtf8(EffectClassName(effect.classe)) + "\t" + effect.proteine);
    }
    // Lines go straight to standard output without ForTerminal, as this command has no -o.
    for (const std::string& line : lines)
        std::cout << line << '\n';
}

RunFunction Setup(CLI::App& app) {
    auto options = std::make_shared<Options>();
    app.add_option("FICHIER", options->file, "Fichier de séquences ; son premier enregistrement nucléique")->required();
    app.add_option("--edit", options->edits,
                   "Mutation en notation HGVS, g.20A>T, g.100del, g.100_102del, g.100_101insGA (répétable)")
        ->required();
    // capture_default_str shows the default 1 in the help text.
    app.add_option("--frame", options->frame, "Base où commence le cadre de lecture codant")
        ->check(WholeNumberFrom(1, 1000000000))
        ->capture_default_str();
    app.add_option("--code", options->code, "Code génétique au lieu de celui de l'enregistrement")
        ->check(OneOfWords({"universal", "mitochondrial"}));
    return [options] { Run(*options); };
}

const bool registered =
    RegisterCommand({"effects", "Effet de mutations sur la protéine du cadre codant (classe, notation HGVS)", Setup});

} // namespace
} // namespace tavorix::cli
