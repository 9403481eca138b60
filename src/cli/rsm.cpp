// `tavorix-cli rsm FILE.pdb ALIGNMENT.aln -o OUT.rsm`: keeps the alignment's
// comparison on the entry's chains whose names match its rows (as "Conserver
// comme annotation" does), then writes the viewer script of that molecule.
#include <array>
#include <memory>
#include <optional>
#include <sstream>

#include "align/aln_format.h"
#include "align/keep_as_annotation.h"
#include "cli/command.h"
#include "cli/output.h"
#include "core/encoding.h"
#include "core/sequence_type.h"
#include "structure/lire_pdb.h"
#include "structure/open_pdb.h"
#include "structure/rsm_export.h"
#include "structure/script_rsm.h"

namespace tavorix::cli {
namespace {

// colours and styles keep the raw "CLASS=VALUE" texts that the validators have already accepted.
// hetero is empty or one of ParseHetero's words.
struct Options {
    std::string pdb;
    std::string alignment;
    std::string output;
    std::vector<std::string> colours;
    std::vector<std::string> styles;
    std::string hetero;
    bool water = false;
};

// Class names as typed on a terminal: the number or the word, with or
// without accents.
std::optional<ComparisonClass> ParseClass(const std::string& text) {
    // Three spellings per class: the number, the accented word and the unaccented word. For
    // example, "2", "équivalentes" and "equivalentes" all give the same class.
    static const PerClass<std::array<const char*, 3>> names{{{
        {"0", "différentes", "differentes"},
        {"1", "identiques", "identiques"},
        {"2", "équivalentes", "equivalentes"},
        {"3", "apparentées", "apparentees"},
    }}};
    for (ComparisonClass k : kComparisonClasses)
        for (const char* name : names[k])
            if (text == name) return k;
    return std::nullopt;
}

// Splits "CLASS=VALUE"; the class, if one is named.
std::optional<ComparisonClass> SplitAssignment(const std::string& text, std::string& value) {
    // Only the first '=' splits: "1=10,20,30" gives class text "1" and value "10,20,30".
    const std::size_t equal = text.find('=');
    if (equal == std::string::npos) return std::nullopt;
    // value is set even when the class text is not a known class.
    value = text.substr(equal + 1);
    return ParseClass(text.substr(0, equal));
}

bool ParseColour(const std::string& text, std::uint32_t& argb) {
    std::istringstream in(text);
    int r = -1, g = -1, b = -1;
    char c1 = 0, c2 = 0;
    // Exactly three integers joined by commas and nothing after them: "255,0,0" passes, while
    // "255,0" and "255,0,0x" fail. A trailing blank also fails, because eof is then not reached.
    if (!(in >> r >> c1 >> g >> c2 >> b) || c1 != ',' || c2 != ',' || !in.eof()) return false;
    for (int v : {r, g, b})
        if (v < 0 || v > 255) return false;
    // Alpha is always opaque; for example, 255,128,0 gives 0xFFFF8000.
    argb = 0xFF000000u | static_cast<std::uint32_t>(r) << 16 | static_cast<std::uint32_t>(g) << 8 |
           static_cast<std::uint32_t>(b);
    return true;
}

// The style's number, as the options dialog lists them.
bool ParseStyle(const std::string& text, ViewerStyle& style) {
    // One digit below kViewerStyleCount; "10" fails on its size before any digit is tested.
    if (text.size() != 1 || text[0] < '0' || text[0] >= '0' + kViewerStyleCount) return false;
    style = static_cast<ViewerStyle>(text[0] - '0');
    return true;
}

// The hetero-group list entry a word names (see HeteroChoiceWords), or -1.
int ParseHetero(const std::string& text) {
    // The row index is the list entry returned: 0 sphères, 1 boules, 2 fil, 3 masquer, each row
    // with its unaccented spelling.
    static const std::array<std::array<const char*, 2>, 4> words{
        {{"sphères", "spheres"}, {"boules", "boules"}, {"fil", "fil"}, {"masquer", "masquer"}}};
    for (std::size_t i = 0; i < words.size(); ++i)
        for (const char* word : words[i])
            if (text == word) return static_cast<int>(i);
    return -1;
}

// Options apply in order, so a later value for the same class overrides an earlier one. Classes
// not named keep ComparisonDisplay's defaults, and parse results are ignored because the
// validators already ran.
ComparisonDisplay DisplayOf(const Options& options) {
    ComparisonDisplay display;
    std::string value;
    for (const std::string& colour : options.colours) {
        if (const auto k = SplitAssignment(colour, value)) ParseColour(value, display.colours[*k]);
    }
    for (const std::string& style : options.styles) {
        if (const auto k = SplitAssignment(style, value)) ParseStyle(value, display.styles[*k]);
    }
    return display;
}

// The exit status of each end of the script writer: a script written with
// warnings is a success, the warnings then printed on the error output.
int ExitStatusOf(RsmScriptReason reason) {
    switch (reason) {
    case RsmScriptReason::Written:
        return 0;
    case RsmScriptReason::NothingToWrite:
    case RsmScriptReason::WriteFailed:
        return 1;
    }
    // Reached only for a value outside the enumerators, which is then treated as a failure.
    return 1;
}

void Run(const Options& options) {
    TSequenceSet rows;
    TListeMoleculesPDB molecules;
    const PdbOpenResult opened = OpenPdbFile(options.pdb, false, rows, molecules);
    if (!opened.Ok()) throw CommandError(ForTerminal(opened.text));
    if (opened.chainCount == 0) throw CommandError(ForTerminal(NoProteinChainMessage(options.pdb)));

    TAlignment alignment;
    // The alignment is read as protein to match the entry's protein chains.
    const AlignmentReadResult read = LireAlignementAln(options.alignment, alignment, SequenceType::Protein);
    if (!read.Ok()) throw CommandError(ForTerminal(read.text));

    ComparisonDisplay display = DisplayOf(options);
    // The callback answers every request with this copy of the command-line display and returns
    // true to go on. The copy is separate from display, which the call also receives.
    const ComparisonDisplay chosen = display;
    const int kept = ConserverCommeAnnotation(alignment, rows, display, [&](ComparisonDisplay& values) {
        values = chosen;
        return true;
    });
    // rows.Sequence(0) is reached only after the chainCount check above has rejected an entry
    // without chains.
    if (kept == 0)
        throw CommandError("aucune ligne de " + options.alignment + " ne porte le nom d'une chaîne de " + options.pdb +
                           " (par exemple " + ForTerminal(rows.Sequence(0).name) + ")");

    // The export list is rebuilt from the annotated rows; Current is null when no chain kept a
    // comparison.
    molecules.RebuildExportList(rows);
    if (molecules.Current() == nullptr)
        throw CommandError(options.alignment + " : l'alignement ne laisse aucune comparaison sur les chaînes");
    TRefMoleculePDB& molecule = *molecules.Current();
    // The hetero choice applies only when --hetero is given. Its validator has already rejected
    // words for which ParseHetero returns -1.
    if (!options.hetero.empty()) ApplyHeteroChoice(molecule, ParseHetero(options.hetero));
    // Water is hidden unless --water is given.
    molecule.hideWater = !options.water;
    const Outcome<RsmScriptReason> written = EcrireScriptRsm(molecule, options.output);
    if (ExitStatusOf(written.reason) != 0)
        throw CommandError(written.text.empty() ? "rien à écrire" : ForTerminal(written.text));
    // Warnings are printed only after a successful write, one line each.
    for (const std::string& warning : written.warnings)
        Warn(warning);
}

// Exactly one of the two parsers is non-null, and it picks whether the value is checked as a
// colour or as a style. The split is the same one DisplayOf uses.
CLI::Validator AssignmentCheck(bool (*parse)(const std::string&, std::uint32_t&),
                               bool (*parseStyle)(const std::string&, ViewerStyle&)) {
    return CLI::Validator(
        [parse, parseStyle](std::string& text) -> std::string {
            std::string value;
            if (!SplitAssignment(text, value)) return "CLASSE=VALEUR attendu, CLASSE de 0 à 3 ou un mot de classe";
            std::uint32_t colour = 0;
            ViewerStyle style = ViewerStyle::Spheres;
            const bool valid = parse != nullptr ? parse(value, colour) : parseStyle(value, style);
            return valid ? std::string{} : "valeur incorrecte : " + value;
        },
        "CLASSE=VALEUR");
}

RunFunction Setup(CLI::App& app) {
    auto options = std::make_shared<Options>();
    app.add_option("PDB", options->pdb, "Entrée PDB (.pdb)")->required();
    app.add_option("ALIGNEMENT", options->alignment,
                   "Alignement ClustalW (.aln) dont les lignes portent les noms des chaînes (entrée_A, entrée_B...)")
        ->required();
    app.add_option("-o,--output", options->output, "Le script à écrire (.rsm)")->required();
    app.add_option("--colour", options->colours, "Couleur d'une classe : CLASSE=R,V,B (CLASSE de 0 à 3 ou son mot)")
        ->check(AssignmentCheck(ParseColour, nullptr));
    app.add_option("--style", options->styles,
                   "Représentation d'une classe : CLASSE=0..5 (sphères, rubans, squelette, brins, "
                   "boules et bâtonnets, fil de fer)")
        ->check(AssignmentCheck(nullptr, ParseStyle));
    // The validator returns an empty text for a known word, which CLI11 takes as success.
    app.add_option("--hetero", options->hetero, "Hétéroatomes : sphères, boules, fil ou masquer")
        ->check(CLI::Validator(
            [](std::string& text) { return ParseHetero(text) < 0 ? "sphères, boules, fil ou masquer attendu" : ""; },
            "MOT"));
    app.add_flag("--water", options->water, "Montrer l'eau (masquée par défaut)");
    return [options] { Run(*options); };
}

const bool registered = RegisterCommand(
    {"rsm", "Script de visualisation (.rsm) colorant la comparaison d'un alignement sur une entrée PDB", Setup});

} // namespace
} // namespace tavorix::cli
