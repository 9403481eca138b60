// `tavorix-cli sites FILE... [--enzymes LIST] [--enzyme NAME]... [-o OUT]`:
// for each DNA 5'-3' record and each enzyme that cuts it, the site positions
// and the cut positions the enzyme search leaves on the sequence.
#include <algorithm>
#include <iostream>

#include "cli/command.h"
#include "cli/enzyme_lists.h"
#include "cli/inputs.h"
#include "cli/output.h"
#include "enzymes/site_search.h"

namespace tavorix::cli {
namespace {

struct Options {
    std::vector<std::string> files;
    std::string list;
    std::vector<std::string> enzymes;
    std::string output;
};

std::string JoinPositions(const TTableauEntiers& positions) {
    std::string text;
    for (std::size_t i = 0; i < positions.size(); ++i)
        text += (i ? "," : "") + std::to_string(positions[i]);
    return text;
}

void Run(const Options& options) {
    const TListeEnz enzymes = SelectEnzymes(LoadEnzymeList(options.list), options.enzymes);
    std::vector<TSequenceGen> records = ReadSequenceInputs(options.files);
    const bool terminal = options.output.empty();
    auto text = [terminal](const std::string& engineText) { return terminal ? ForTerminal(engineText) : engineText; };
    WriteOutput(options.output, [&](std::ostream& out) {
        out << "sequence\tenzyme\tsites\tcuts\n";
        for (TSequenceGen& sequence : records) {
            if (sequence.Type() != SequenceType::Dna5to3) continue;
            std::vector<int> shown;
            for (int index : AddEnzymes(sequence, enzymes)) {
                // A name repeated in the list finds the same result again: one row.
                if (index < 0 || std::find(shown.begin(), shown.end(), index) != shown.end()) continue;
                shown.push_back(index);
                const TCoupEnzR& enzyme = sequence.enzymes[index];
                out << text(sequence.name) << '\t' << text(enzyme.Nom) << '\t' << JoinPositions(enzyme.PosSites) << '\t'
                    << JoinPositions(enzyme.PosCoupures) << '\n';
            }
        }
    });
}

RunFunction Setup(CLI::App& app) {
    auto options = std::make_shared<Options>();
    app.add_option("FICHIER", options->files, "Fichiers de séquences (leurs ADN 5'-3', dans l'ordre)")->required();
    app.add_option("--enzymes", options->list, kEnzymeListHelp);
    app.add_option("--enzyme", options->enzymes, "Seulement cette enzyme de la liste (répétable)");
    app.add_option("-o,--output", options->output, "Écrire le tableau dans ce fichier (Windows-1252)");
    return [options] { Run(*options); };
}

const bool registered = RegisterCommand({"sites", "Sites de restriction et positions de coupure de chaque ADN", Setup});

} // namespace
} // namespace tavorix::cli
