// `tavorix-cli digest FILE... --enzyme NAME [--enzymes LIST] [-o OUT]`: the
// digestion text ("Infos") of one enzyme on each DNA record;
// `tavorix-cli digest FILE... --enzyme A --enzyme B... --combined`: the
// fragments of each DNA record cut by all the enzymes together;
// `tavorix-cli digest --table FILE... [--enzymes LIST] [--enzyme NAME]...`:
// the table of cut counts of every enzyme on every DNA record.
#include <algorithm>
#include <iostream>

#include "cli/command.h"
#include "cli/enzyme_lists.h"
#include "cli/inputs.h"
#include "cli/output.h"
#include "core/encoding.h"
#include "enzymes/combined_digest.h"
#include "enzymes/digestion.h"
#include "enzymes/site_search.h"

namespace tavorix::cli {
namespace {

// Fields are filled by CLI11; the checks in the parse-complete callback decide which of the three
// modes Run takes.
struct Options {
    std::vector<std::string> files;
    std::string list;
    std::vector<std::string> enzymes;
    bool table = false;
    bool combined = false;
    std::string output;
};

// The digestion window lists DNA of both strands; only 5'-3' gets cuts.
std::vector<TSequenceGen> DnaRecords(const std::vector<std::string>& files) {
    // Records are moved out of the temporary vector returned by ReadSequenceInputs; every non-DNA
    // record is skipped.
    std::vector<TSequenceGen> dna;
    for (TSequenceGen& record : ReadSequenceInputs(files))
        if (IsDna(record.Type())) dna.push_back(std::move(record));
    if (dna.empty()) throw CommandError("aucune séquence d'ADN dans les fichiers");
    return dna;
}

// AddEnzyme comes first so FindEnzyme can find the enzyme by name; when it is not found, the text
// is built with an empty cut list.
std::vector<std::string> InfosOfEveryRecord(std::vector<TSequenceGen>& records, const TEnzymeRest& enzyme) {
    std::vector<std::string> lines;
    for (TSequenceGen& sequence : records) {
        // An empty line separates the text of one record from the next; none comes before the
        // first.
        if (!lines.empty()) lines.emplace_back();
        AddEnzyme(sequence, enzyme);
        const int index = sequence.FindEnzyme(enzyme.Nom);
        const TTableauEntiers cuts = index < 0 ? TTableauEntiers{} : sequence.enzymes[index].PosCoupures;
        for (std::string& line : TexteInfos(sequence, enzyme.Nom, cuts))
            lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<std::string> CombinedOfEveryRecord(std::vector<TSequenceGen>& records, const TListeEnz& enzymes) {
    std::vector<std::string> lines;
    for (TSequenceGen& sequence : records) {
        if (!lines.empty()) lines.emplace_back();
        // Each record is digested by the whole list at once, and its text follows the previous
        // record's after an empty line.
        for (std::string& line : TexteInfosCombine(sequence, DigererEnsemble(sequence, enzymes)))
            lines.push_back(std::move(line));
    }
    return lines;
}

// The records in the order the names were given.
TListeEnz InOrderGiven(const TListeEnz& selected, const std::vector<std::string>& names) {
    // Each name is converted to Windows-1252 before being compared with Nom; names not in the
    // selection are dropped, and a repeated name is kept once: {"EcoRI", "BamHI", "EcoRI"} gives
    // EcoRI then BamHI.
    TListeEnz ordered;
    for (const std::string& name : names)
        for (const TEnzymeRest& record : selected)
            if (record.Nom == Utf8ToCp1252(name) &&
                std::none_of(ordered.begin(), ordered.end(), [&](const TEnzymeRest& r) { return r.Nom == record.Nom; }))
                ordered.push_back(record);
    return ordered;
}

void Run(const Options& options) {
    // The list comes from --enzymes and is narrowed by the --enzyme names.
    const TListeEnz enzymes = SelectEnzymes(LoadEnzymeList(options.list), options.enzymes);
    std::vector<TSequenceGen> records = DnaRecords(options.files);
    std::vector<std::string> lines;
    if (options.table) {
        // FillTable takes pointers, which stay valid because records is not resized afterwards.
        std::vector<TSequenceGen*> sequences;
        for (TSequenceGen& record : records)
            sequences.push_back(&record);
        lines = LignesTableau(FillTable(sequences, enzymes));
    } else if (options.combined) {
        lines = CombinedOfEveryRecord(records, InOrderGiven(enzymes, options.enzymes));
    } else {
        // The parse callback ensures exactly one --enzyme name in this mode.
        lines = InfosOfEveryRecord(records, enzymes.front());
    }
    const bool terminal = options.output.empty();
    // Lines end in '\n' both on the terminal and in a file; only the terminal gets ForTerminal.
    WriteOutput(options.output, [&](std::ostream& out) {
        for (const std::string& line : lines)
            out << (terminal ? ForTerminal(line) : line) << '\n';
    });
}

RunFunction Setup(CLI::App& app) {
    auto options = std::make_shared<Options>();
    app.add_option("FICHIER", options->files, "Fichiers de séquences (leurs enregistrements d'ADN, dans l'ordre)")
        ->required();
    app.add_option("--enzymes", options->list, kEnzymeListHelp);
    app.add_option(
        "--enzyme", options->enzymes,
        "L'enzyme (une seule sans --table ni --combined ; sinon répétable ; avec --table, toutes si absente)");
    app.add_flag("--table", options->table,
                 "Écrire le tableau des nombres de coupures au lieu du texte de la digestion");
    app.add_flag("--combined", options->combined,
                 "Couper par toutes les enzymes --enzyme ensemble (digestion combinée)");
    app.add_option("-o,--output", options->output, "Écrire le résultat dans ce fichier (Windows-1252)");
    // Runs after parsing so the mode rules can look at all options together: --table and
    // --combined exclude each other, --combined needs enzymes, and neither one needs exactly one
    // enzyme.
    app.parse_complete_callback([options] {
        if (options->table && options->combined)
            throw CLI::ValidationError("--combined", "--table et --combined s'excluent");
        if (options->combined && options->enzymes.empty())
            throw CLI::ValidationError("--enzyme", "indiquez les enzymes de la digestion combinée");
        if (!options->table && !options->combined && options->enzymes.size() != 1)
            throw CLI::ValidationError("--enzyme", "indiquez une seule enzyme, ou --table, ou --combined");
    });
    return [options] { Run(*options); };
}

const bool registered = RegisterCommand(
    {"digest", "Fragments des ADN coupés par une enzyme ou par plusieurs ensemble, ou tableau des nombres de coupures",
     Setup});

} // namespace
} // namespace tavorix::cli
