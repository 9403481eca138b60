// `tavorix-cli composition FILE... [--percent] [-o OUT]`: the composition
// table of the information window for every record of the files, in bases
// when the first record is nucleic, in amino acids otherwise.
#include <iostream>

#include "cli/command.h"
#include "cli/inputs.h"
#include "cli/output.h"
#include "seqwindow/composition.h"

namespace tavorix::cli {
namespace {

struct Options {
    std::vector<std::string> files;
    bool percent = false;
    std::string output;
};

void PrintTable(std::ostream& out, TCompositionTable table, bool forTerminal) {
    // Scripts read the first column by name rather than by an empty heading.
    table.cells[0][0] = "name";
    for (const auto& row : table.cells) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0) out << '\t';
            out << (forTerminal ? ForTerminal(row[i]) : row[i]);
        }
        out << '\n';
    }
}

void Run(const Options& options) {
    const std::vector<TSequenceGen> records = ReadSequenceInputs(options.files);
    std::vector<const TSequenceGen*> sequences;
    for (const TSequenceGen& record : records)
        sequences.push_back(&record);
    const TSequenceGen* first = sequences.empty() ? nullptr : sequences.front();
    const CompositionKind kind =
        first != nullptr && IsNucleic(first->Type()) ? CompositionKind::Bases : CompositionKind::AminoAcids;
    const TCompositionTable table = BuildCompositionTable(sequences, kind, options.percent, '.');
    WriteOutput(options.output, [&](std::ostream& out) { PrintTable(out, table, options.output.empty()); });
}

RunFunction Setup(CLI::App& app) {
    auto options = std::make_shared<Options>();
    app.add_option("FICHIER", options->files, kAllRecordsHelp)->required();
    app.add_flag("--percent", options->percent, "Pourcentages à deux décimales au lieu de nombres");
    app.add_option("-o,--output", options->output, "Écrire le tableau dans ce fichier (Windows-1252)");
    return [options] { Run(*options); };
}

const bool registered =
    RegisterCommand({"composition", "Composition de chaque enregistrement en bases ou en acides aminés", Setup});

} // namespace
} // namespace tavorix::cli
