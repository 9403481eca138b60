// `tavorix-cli enzymes [LIST] [-o OUT]`: lists the records of an enzyme list,
// or converts it to the own format (.tvr) or the Seqaid format (.zym).
#include <iostream>

#include "cli/command.h"
#include "cli/enzyme_lists.h"
#include "cli/output.h"
#include "core/encoding.h"
#include "enzymes/enzyme_list_files.h"

namespace tavorix::cli {
namespace {

// Filled by the parser in Setup. An empty list means the default list; an empty output means the
// table is printed.
struct Options {
    std::string list;
    std::string output;
};

void PrintTable(std::ostream& out, const TListeEnz& list) {
    // A header row comes first, then one tab-separated row per record. Each small field is widened
    // with int{} so that it prints as a number.
    out << "name\tsite\tlength\tcoupamont\tdecalamont\tcoupaval\tdecalaval\tnumsite\tcochee\n";
    for (const TEnzymeRest& r : list)
        out << ForTerminal(r.Nom) << '\t' << ForTerminal(r.Site) << '\t' << r.Longueur << '\t' << int{r.CoupAmont}
            << '\t' << int{r.DecalAmont} << '\t' << int{r.CoupAval} << '\t' << int{r.DecalAval} << '\t'
            << int{r.NumSite} << '\t' << int{r.Cochee} << '\n';
}

void Run(const Options& options) {
    const TListeEnz list = LoadEnzymeList(options.list);
    if (options.output.empty()) {
        PrintTable(std::cout, list);
        return;
    }
    // A failed write is reported with the output path and the reader's text converted to UTF-8.
    const EnzymeFileResult written = EcrireListeEnzymes(options.output, list);
    if (!written.Ok()) throw CommandError(options.output + ": " + Cp1252ToUtf8(written.text));
}

RunFunction Setup(CLI::App& app) {
    // Held in a shared_ptr so that the parser's bindings and the returned run function both
    // outlive Setup and share the same values.
    auto options = std::make_shared<Options>();
    app.add_option("LISTE", options->list, kEnzymeListHelp);
    app.add_option(
        "-o,--output", options->output,
        "Écrire la liste dans ce fichier : .tvr (format propre) ou .zym (Seqaid, enzymes cochées seulement)");
    return [options] { Run(*options); };
}

// Runs during static initialisation, so the command is in the registry before main builds the
// subcommands.
const bool registered = RegisterCommand({"enzymes", "Énumérer les enzymes d'une liste, ou convertir la liste", Setup});

} // namespace
} // namespace tavorix::cli
