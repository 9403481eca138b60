// `tavorix-cli compare ALIGNMENT [--similarity | --kimura] [--percent]
// [--gaps [--length reference|common|total]] [--text] [-o OUT]`: the table
// of differences (or resemblances) between every row of an alignment file,
// as "le tableau" copies it ("NC" where a pair has no value), or the
// information text. As in the window, the correction is offered for
// differences only and the length choice only when gaps are counted.
#include <iostream>

#include "align/alignment_by_extension.h"
#include "align/comparison_table.h"
#include "align/memo_template.h"
#include "catalogue/catalogue.h"
#include "cli/command.h"
#include "cli/french_usage.h"
#include "cli/output.h"
#include "core/data_files.h"
#include "core/encoding.h"

namespace tavorix::cli {
namespace {

// Defaults match a bare "compare": differences as counts, no correction, gaps ignored, "common"
// length, table rather than text.
struct Options {
    std::string alignment;
    bool similarity = false;
    bool percent = false;
    bool kimura = false;
    bool gaps = false;
    std::string length = "common";
    bool text = false;
    std::string output;
};

// Any name other than "reference" or "total" gives Common; the check on --length only lets the
// three words through.
LengthBasis BasisOf(const std::string& name) {
    if (name == "reference") return LengthBasis::Reference;
    if (name == "total") return LengthBasis::Total;
    return LengthBasis::Common;
}

std::vector<std::string> InformationText(const TAlignment& alignment, const ComparisonResult& result,
                                         const ComparisonOptions& options) {
    // The template is looked up among the program's data files; a read failure is reported with
    // its own text.
    const std::filesystem::path templateFile = FindDataFile("Modele_Memo_Align.txt");
    std::vector<std::string> lines;
    const TemplateReadResult read = ReadTemplateFile(templateFile, lines);
    if (!read.Ok()) throw CommandError(ForTerminal(read.text));
    return BuildInformationText(lines, alignment, result, options);
}

void Run(const Options& options) {
    TAlignment alignment;
    const AlignmentReadResult read = ReadAlignmentFile(options.alignment, alignment);
    if (!read.Ok()) throw CommandError(ForTerminal(read.text));
    // Every row is checked, so the whole file is compared rather than a selection.
    for (TAlignmentRow& row : alignment.rows)
        row.checked = true;

    ComparisonOptions comparison;
    comparison.resemblances = options.similarity;
    comparison.percentages = options.percent;
    comparison.kimura = options.kimura;
    comparison.countGaps = options.gaps;
    comparison.length = BasisOf(options.length);
    ComparisonResult result;
    // A false result is reported with the translated message, converted for the terminal.
    if (!CompareAlignment(alignment, comparison, result))
        throw CommandError(ForTerminal(Tr(Msg::kIlFautSelectionnerAuMoins2SequencesPourL)));

    // --text selects the information text built from the template; otherwise the table lines are
    // used.
    const std::vector<std::string> lines =
        options.text ? InformationText(alignment, result, comparison)
                     : ComparisonTableLines(BuildComparisonTable(alignment, result, comparison), comparison);
    // Terminal lines are converted and end in "\n"; file lines are written unconverted and end in
    // "\r\n".
    const bool terminal = options.output.empty();
    WriteOutput(options.output, [&](std::ostream& out) {
        for (const std::string& line : lines)
            out << (terminal ? ForTerminal(line) + "\n" : line + "\r\n");
    });
}

RunFunction Setup(CLI::App& app) {
    auto options = std::make_shared<Options>();
    app.add_option("ALIGNEMENT", options->alignment,
                   "Fichier d'alignement (.aln ou .alg) ; toutes ses lignes sont comparées")
        ->required();
    CLI::Option* similarity =
        app.add_flag("--similarity", options->similarity, "Compter les ressemblances au lieu des différences");
    app.add_flag("--percent", options->percent, "Pourcentages des positions comparées au lieu de nombres");
    // CLI11 refuses --kimura together with --similarity, since the correction applies to
    // differences only.
    app.add_flag("--kimura", options->kimura, "Appliquer la correction de Kimura aux différences")
        ->excludes(similarity);
    CLI::Option* gaps =
        app.add_flag("--gaps", options->gaps, "Tenir compte des trous : un trou face à un résidu est une différence");
    app.add_option("--length", options->length, "Zone comparée : de la référence, commune ou totale (avec --gaps)")
        ->check(OneOfWords({"reference", "common", "total"}))
        ->needs(gaps);
    app.add_flag("--text", options->text, "Écrire plutôt le texte d'information (d'après Modele_Memo_Align.txt)");
    app.add_option("-o,--output", options->output,
                   "Écrire dans ce fichier (Windows-1252) au lieu de la sortie standard");
    return [options] { Run(*options); };
}

const bool registered = RegisterCommand(
    {"compare", "Tableau des différences ou des ressemblances entre les lignes d'un alignement", Setup});

} // namespace
} // namespace tavorix::cli
