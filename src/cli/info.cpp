// `tavorix-cli info FILE...`: one row per sequence record of the files.
#include <ostream>

#include "cli/command.h"
#include "cli/inputs.h"
#include "cli/output.h"

namespace tavorix::cli {
namespace {

const char* TypeName(SequenceType type) {
    switch (type) {
    case SequenceType::Dna3to5:
        return "dna3";
    case SequenceType::Rna:
        return "rna";
    case SequenceType::Protein:
        return "protein";
    case SequenceType::Dna5to3:
        break;
    }
    return "dna";
}

// A table cell stays on its line and in its column: line breaks and tabs
// become blanks (a CR LF pair one blank).
std::string Cell(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        const char c = text[i];
        out += c == '\r' || c == '\n' || c == '\t' ? ' ' : c;
    }
    return out;
}

void WriteInfo(std::ostream& out, const std::vector<SequenceSummary>& records, bool toTerminal) {
    auto text = [toTerminal](std::string_view engineText) {
        const std::string cell = Cell(engineText);
        return toTerminal ? ForTerminal(cell) : cell;
    };
    out << "name\ttype\tlength\tcircular\tcode\tdescription\n";
    for (const SequenceSummary& s : records) {
        out << text(s.name) << '\t' << TypeName(s.type) << '\t' << s.length << '\t' << (s.circular ? "yes" : "no")
            << '\t' << (s.geneticCode == GeneticCode::Mitochondrial ? "mitochondrial" : "universal") << '\t'
            << text(s.description) << '\n';
    }
}

RunFunction Setup(CLI::App& app) {
    auto files = std::make_shared<std::vector<std::string>>();
    auto output = std::make_shared<std::string>();
    app.add_option("FICHIER", *files, kSequenceFilesHelp)->required();
    app.add_option("-o,--output", *output,
                   "Écrire le tableau dans ce fichier (Windows-1252) au lieu de la sortie standard");
    return [files, output] {
        // Only the lengths are listed: the residues are counted, never kept.
        const std::vector<SequenceSummary> records = ReadSequenceSummaryInputs(*files);
        WriteOutput(*output, [&](std::ostream& out) { WriteInfo(out, records, output->empty()); });
    };
}

const bool registered = RegisterCommand(
    {"info", "Énumérer les enregistrements des fichiers : nom, type, longueur, circulaire, code génétique, description",
     Setup});

} // namespace
} // namespace tavorix::cli
