// `tavorix-cli pdb FILE.pdb... [--info] [-o OUT]`: the protein chains of PDB
// entries as FASTA with the extended header, one record per chain, and a
// table of the chains (on standard error, or alone with --info).
#include <iostream>
#include <memory>

#include "cli/command.h"
#include "cli/output.h"
#include "files/sequence_writers.h"
#include "structure/lire_pdb.h"
#include "structure/open_pdb.h"

namespace tavorix::cli {
namespace {

// info switches the output to the chain table alone; output empty means standard output.
struct Options {
    std::vector<std::string> files;
    std::string output;
    bool info = false;
};

// One row per chain in rows, in set order; length is the residue count and offset is residueOffset
// as stored.
void PrintTable(std::ostream& out, const TSequenceSet& rows) {
    out << "name\tchain\tlength\toffset\n";
    for (int i = 0; i < rows.Count(); ++i) {
        const TSequenceGen& chain = rows.Sequence(i);
        out << ForTerminal(chain.name) << '\t' << ForTerminal(chain.chainId) << '\t' << chain.residues.size() << '\t'
            << chain.residueOffset << '\n';
    }
}

void Run(const Options& options) {
    // rows and molecules are handed to each OpenPdbFile call, one call per file in command-line
    // order.
    TSequenceSet rows;
    TListeMoleculesPDB molecules;
    for (const std::string& file : options.files) {
        const PdbOpenResult opened = OpenPdbFile(file, true, rows, molecules);
        if (!opened.Ok()) throw CommandError(ForTerminal(opened.text));
        // A file with no protein chain fails the whole command, even when other files have chains.
        if (opened.chainCount == 0) throw CommandError(ForTerminal(NoProteinChainMessage(file)));
    }
    // With --info the table alone goes to the output. Otherwise FASTA goes there and the table
    // goes to the error output after it.
    if (options.info) {
        WriteOutput(options.output, [&](std::ostream& out) { PrintTable(out, rows); });
        return;
    }
    WriteOutput(options.output, [&](std::ostream& out) {
        (void)WriteFastaStream(out, rows, {false, true, ResidueChoice::Current});
    });
    PrintTable(std::cerr, rows);
}

RunFunction Setup(CLI::App& app) {
    auto options = std::make_shared<Options>();
    app.add_option("FICHIER", options->files, "Entrées PDB (.pdb)")->required();
    app.add_flag("--info", options->info, "Écrire seulement le tableau des chaînes (nom, chaîne, longueur, décalage)");
    app.add_option("-o,--output", options->output, "Écrire dans ce fichier au lieu de la sortie standard");
    return [options] { Run(*options); };
}

const bool registered = RegisterCommand(
    {"pdb", "Chaînes protéiques d'entrées PDB en FASTA (le tableau des chaînes va sur la sortie d'erreur)", Setup});

} // namespace
} // namespace tavorix::cli
