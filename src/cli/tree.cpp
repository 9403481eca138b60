// `tavorix-cli tree INPUT [--method nj|upgma] [--kimura] [--gaps]
// [--length reference|common|total] [--percent] [--outgroup NAME] [-o OUT]`:
// the tree of an alignment's rows, from the comparison table `compare`
// computes with the same options, or of a table of distances; Newick on one
// line, or a picture chosen by the extension of OUT.
#include <iostream>

#include "align/alignment_by_extension.h"
#include "align/alignment_file.h"
#include "cli/command.h"
#include "cli/french_usage.h"
#include "cli/output.h"
#include "core/encoding.h"
#include "drawing/render/drawing_figure.h"
#include "drawing/render/gui_session.h"
#include "drawing/render/sheet_renderer.h"
#include "phylo/alignment_distances.h"
#include "phylo/distance_table.h"
#include "phylo/newick.h"
#include "phylo/tree_view.h"

namespace tavorix::cli {
namespace {

// length empty means the common length through BasisOf. outgroup empty means no rooting option is
// set.
struct Options {
    std::string input;
    std::string method = "nj";
    bool kimura = false;
    bool gaps = false;
    std::string length;
    bool percent = false;
    std::string outgroup;
    std::string output;
};

// Any other text, including the empty default, gives the common length.
LengthBasis BasisOf(const std::string& name) {
    if (name == "reference") return LengthBasis::Reference;
    if (name == "total") return LengthBasis::Total;
    return LengthBasis::Common;
}

// Whether the input is an alignment is decided from the path alone through AlignmentFormatOf; the
// format found is not used.
bool IsAlignment(const std::string& path) {
    AlignmentFormat format;
    return AlignmentFormatOf(path, format);
}

DistanceMatrix AlignmentInput(const Options& options) {
    TAlignment alignment;
    const AlignmentReadResult read = ReadAlignmentFile(options.input, alignment);
    if (!read.Ok()) throw CommandError(ForTerminal(read.text));
    // Every row is marked checked so the comparison covers all rows, as the help promises.
    for (TAlignmentRow& row : alignment.rows)
        row.checked = true;
    // These settings mirror the compare command's options, so both commands get the same table
    // from one alignment.
    ComparisonOptions comparison;
    comparison.percentages = options.percent;
    comparison.kimura = options.kimura;
    comparison.countGaps = options.gaps;
    comparison.length = BasisOf(options.length);
    AlignmentDistances distances = DistancesOfAlignment(alignment, comparison);
    if (!distances.Ok()) throw CommandError(ForTerminal(distances.text));
    // The matrix is moved out of the result to avoid a copy.
    return std::move(distances.matrix);
}

DistanceMatrix TableInput(const Options& options) {
    DistanceTableResult read = ReadDistanceTableFile(options.input);
    if (!read.Ok()) throw CommandError(ForTerminal(read.text));
    return std::move(read.matrix);
}

void Run(const Options& options) {
    // Paths that AlignmentFormatOf does not recognize are read as a table of distances.
    const DistanceMatrix distances = IsAlignment(options.input) ? AlignmentInput(options) : TableInput(options);
    TreeOptions tree;
    tree.method = options.method == "upgma" ? TreeMethod::Upgma : TreeMethod::NeighbourJoining;
    if (!options.outgroup.empty()) tree.outgroup = Fr(options.outgroup);
    const TreeResult built = BuildTree(distances, tree);
    if (!built.Ok()) throw CommandError(ForTerminal(built.text));

    // Without -o, the tree goes to standard output as one Newick line converted to UTF-8.
    if (options.output.empty()) {
        std::cout << ForTerminal(WriteNewick(built.tree)) << '\n';
        return;
    }
    WriteResult written;
    // The -o validator has already ensured a known extension; Newick is saved directly, and every
    // other format is drawn first.
    if (TreeFormatForPath(options.output) == TreeFileFormat::Newick) {
        written = SaveNewick(built.tree, options.output);
    } else {
        // The session object is held for the whole drawing and saving below.
        TGuiSession gui;
        const TreeFigure figure = DrawTree(built.tree, LabelMeasure());
        written = SaveFigureAs(figure.objects, figure.width, figure.height, options.output);
    }
    if (!written.Ok()) throw CommandError(ForTerminal(written.text));
}

// The validator of -o: an empty text when the extension names a format.
std::string CheckOutput(const std::string& path) {
    // TreeFormatForPath's result tests false for an extension it does not know; CLI11 takes the
    // empty text as success.
    return TreeFormatForPath(path) ? std::string() : "extension attendue : .nwk (Newick), .svg, .png ou .pdf";
}

RunFunction Setup(CLI::App& app) {
    auto options = std::make_shared<Options>();
    app.add_option("ENTREE", options->input,
                   "Alignement (.aln, .alg) dont toutes les lignes sont comparées, ou tableau de distances "
                   "séparées par des tabulations (comme l'écrit compare)")
        ->required();
    app.add_option("--method", options->method, "Méthode : nj (Neighbor-Joining) ou upgma")
        ->check(OneOfWords({"nj", "upgma"}))
        ->capture_default_str();
    app.add_flag("--kimura", options->kimura, "Appliquer la correction de Kimura aux différences (alignement)");
    app.add_flag("--gaps", options->gaps, "Tenir compte des trous (alignement ; --length choisit alors la zone)");
    app.add_option("--length", options->length, "Longueur à laquelle les valeurs se rapportent (avec --gaps)")
        ->check(OneOfWords({"reference", "common", "total"}));
    app.add_flag("--percent", options->percent, "Distances en pourcentages de la longueur comparée (alignement)");
    app.add_option("--outgroup", options->outgroup,
                   "Enraciner l'arbre du Neighbor-Joining au milieu de la branche de ce nom");
    app.add_option("-o,--output", options->output,
                   "Écrire dans ce fichier : .nwk (Newick en UTF-8), .svg, .png ou .pdf (l'arbre dessiné)")
        ->check(CLI::Validator(CheckOutput, "FICHIER"));
    // These checks run after all options are parsed, because they compare several options and the
    // kind of input.
    app.parse_complete_callback([options] {
        if (!options->length.empty() && !options->gaps)
            throw CLI::ValidationError("--length", "--length ne s'emploie qu'avec --gaps");
        // A distance table cannot take alignment-only flags; the input kind comes from the same
        // path test Run uses.
        if (!IsAlignment(options->input) && (options->kimura || options->gaps || options->percent))
            throw CLI::ValidationError("--kimura", "--kimura, --gaps et --percent ne s'appliquent qu'à un alignement");
    });
    return [options] { Run(*options); };
}

const bool registered = RegisterCommand(
    {"tree", "Arbre (Neighbor-Joining ou UPGMA) d'un alignement ou d'un tableau de distances : Newick ou image",
     Setup});

} // namespace
} // namespace tavorix::cli
