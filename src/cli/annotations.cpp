// `tavorix-cli annotations FILE...`: one row per annotation of every record,
// in order; for GenBank and EMBL files, one per feature other than "source".
#include <ostream>

#include "cli/command.h"
#include "cli/inputs.h"
#include "cli/output.h"
#include "files/genbank_writer.h"

namespace tavorix::cli {
namespace {

// A table cell stays on its line and in its column.
std::string Cell(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c == '\r' || c == '\n' || c == '\t') c = ' ';
    return out;
}

char StrandOf(const TAnnotation& annotation) {
    return annotation.arrow == static_cast<std::uint8_t>(ArrowKind::Backward) ? '-' : '+';
}

void WriteAnnotations(std::ostream& out, const std::vector<TSequenceGen>& records, bool toTerminal) {
    auto text = [toTerminal](std::string_view engineText) {
        const std::string cell = Cell(engineText);
        return toTerminal ? ForTerminal(cell) : cell;
    };
    out << "sequence\tname\tstart\tend\tstrand\ttype\n";
    for (const TSequenceGen& sequence : records) {
        for (const TAnnotation& annotation : sequence.annotations) {
            out << text(sequence.name) << '\t' << text(annotation.label) << '\t' << annotation.first << '\t'
                << annotation.last << '\t' << StrandOf(annotation) << '\t'
                << text(annotation.featureType.empty() ? kDefaultFeatureKey : annotation.featureType) << '\n';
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
     "brin, type",
     Setup});

} // namespace
} // namespace tavorix::cli
