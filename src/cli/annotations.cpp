// `tavorix-cli annotations FILE...`: one row per annotation of every record,
// in order; for GenBank and EMBL files, one per feature other than "source".
// The strand is "+", "-" or "." (no strand: a protein, or parts on both);
// the last column is the location as a feature table writes it.
#include <ostream>

#include "cli/command.h"
#include "cli/inputs.h"
#include "cli/output.h"
#include "core/sequence_type.h"
#include "files/flat_writing.h"

namespace tavorix::cli {
namespace {

// A table cell stays on its line and in its column.
std::string Cell(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c == '\r' || c == '\n' || c == '\t') c = ' ';
    return out;
}

char StrandOf(const TAnnotation& annotation, bool nucleic) {
    if (!nucleic) return '.';
    switch (static_cast<ArrowKind>(annotation.arrow)) {
    case ArrowKind::Backward:
        return '-';
    case ArrowKind::Forward:
        return '+';
    case ArrowKind::None:
    case ArrowKind::Both:
        break;
    }
    // Made here without an arrow, an annotation lies on the strand shown.
    return annotation.location.empty() ? '+' : '.';
}

void WriteAnnotations(std::ostream& out, const std::vector<TSequenceGen>& records, bool toTerminal) {
    auto text = [toTerminal](std::string_view engineText) {
        const std::string cell = Cell(engineText);
        return toTerminal ? ForTerminal(cell) : cell;
    };
    out << "sequence\tname\tstart\tend\tstrand\ttype\tlocation\n";
    for (const TSequenceGen& sequence : records) {
        const bool nucleic = sequence.Type() != SequenceType::Protein;
        const auto length = static_cast<std::int64_t>(sequence.CurrentLength());
        for (const TAnnotation& annotation : sequence.annotations) {
            out << text(sequence.name) << '\t' << text(annotation.label) << '\t' << annotation.first << '\t'
                << annotation.last << '\t' << StrandOf(annotation, nucleic) << '\t'
                << text(annotation.featureType.empty() ? kDefaultFeatureKey : annotation.featureType) << '\t'
                << text(AnnotationLocation(annotation, length, nucleic)) << '\n';
        }
    }
}

RunFunction Setup(CLI::App& app) {
    auto files = std::make_shared<std::vector<std::string>>();
    auto output = std::make_shared<std::string>();
    app.add_option("FICHIER", *files, kSequenceFilesHelp)->required();
    app.add_option("-o,--output", *output,
                   "Écrire le tableau dans ce fichier (Windows-1252) au lieu de la sortie standard");
    return [files, output] {
        const std::vector<TSequenceGen> records = ReadSequenceInputs(*files);
        WriteOutput(*output, [&](std::ostream& out) { WriteAnnotations(out, records, output->empty()); });
    };
}

const bool registered = RegisterCommand(
    {"annotations",
     "Énumérer les annotations des séquences (les éléments des fichiers GenBank et EMBL) : séquence, nom, début, fin, "
     "brin, type, emplacement",
     Setup});

} // namespace
} // namespace tavorix::cli
