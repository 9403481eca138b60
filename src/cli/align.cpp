// `tavorix-cli align FILE... [-o OUT.aln|OUT.alg] [--aligner clustalw|clustalo|muscle|PATH]`:
// aligns every record of the files with the chosen aligner (ClustalW by
// default), as "Alignement" does when they are all checked (circular DNA
// included), and writes the alignment.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <unistd.h>

#include "align/aligner.h"
#include "align/aligner_choice.h"
#include "align/alignment_by_extension.h"
#include "align/posix_aligner.h"
#include "cli/command.h"
#include "cli/french_usage.h"
#include "cli/inputs.h"
#include "cli/output.h"

namespace tavorix::cli {
namespace {

// The parsed command line: the input files, the output path (empty means standard output, as Run
// checks) and the aligner as typed (empty is still handed to ParseAlignerChoice, and WhyItFailed
// then lists the default names searched).
struct Options {
    std::vector<std::string> files;
    std::string output;
    std::string aligner;
};

// A private work folder: ClustalW writes its result and guide tree beside
// its input, so each run gets its own and removes it afterwards.
class WorkFolder {
public:
    // mkdtemp replaces the trailing XXXXXX in place, so it must get the string's own writable
    // buffer; when it returns null, no folder exists and the command stops before any aligner is
    // started.
    WorkFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tavorix-align-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw CommandError("impossible de créer un dossier temporaire");
        path_ = pattern;
    }
    // The error_code overload keeps removal failures from throwing, so the destructor stays quiet
    // even while a CommandError is unwinding Run.
    ~WorkFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // Copies are forbidden because each copy's destructor would remove the same folder.
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The exit status of each end of "Alignement": only an alignment is a success.
int ExitStatusOf(AlignReason reason) {
    // Only Aligned gives 0; the return after the switch also gives 1 for a value outside the
    // listed enumerators.
    switch (reason) {
    case AlignReason::Aligned:
        return 0;
    case AlignReason::NothingToAlign:
    case AlignReason::Cancelled:
    case AlignReason::AlignerNotFound:
    case AlignReason::AlignerNotStarted:
    case AlignReason::AlignerFailed:
    case AlignReason::NoResult:
    case AlignReason::TooLong:
    case AlignReason::InputNotWritten:
    case AlignReason::ResultUnreadable:
    case AlignReason::NotTheInputRows:
        return 1;
    }
    return 1;
}

// The error line: the window's text, with what a terminal user can act on.
std::string WhyItFailed(const AlignResult& outcome, const Options& options) {
    // An empty engine text becomes "Erreur"; otherwise the text is converted with ForTerminal
    // before the reason-specific hint is appended.
    const std::string said = outcome.text.empty() ? std::string("Erreur") : ForTerminal(outcome.text);
    switch (outcome.reason) {
    case AlignReason::AlignerNotFound:
        return said + " : aucun aligneur " +
               (options.aligner.empty() ? "(clustalw, clustalw2 ou TAVORIX_CLUSTALW)" : options.aligner);
    case AlignReason::AlignerNotStarted:
        return said + " : l'aligneur n'a pas pu être lancé";
    case AlignReason::AlignerFailed:
    case AlignReason::NoResult:
        return said + " : l'aligneur s'est arrêté sans écrire d'alignement";
    case AlignReason::NotTheInputRows:
        return said + " : l'alignement rendu ne contient pas les séquences données";
    default:
        return said;
    }
}

void Run(const Options& options) {
    TSequenceSet set = CheckedSet(ReadSequenceInputs(options.files));
    // Fewer than two records stops here, before a work folder is made or an aligner chosen.
    if (set.Count() < 2) throw CommandError("il faut au moins 2 séquences à aligner");

    // Declared before the alignment so it lives until Run returns, and is removed after writing or
    // on any throw.
    WorkFolder work;
    std::error_code ignored;
    // Read before aligning; if reading fails, the error is ignored and the path stays empty.
    const std::filesystem::path startFolder = std::filesystem::current_path(ignored);
    const std::optional<AlignerChoice> choice = ParseAlignerChoice(options.aligner);
    // An --aligner value that ParseAlignerChoice rejects ends the command with the list of
    // accepted forms.
    if (!choice)
        throw CommandError("aligneur inconnu : " + options.aligner + " (clustalw, clustalo, muscle ou un chemin)");
    PosixAlignerPlatform platform(AlignerProgramName(*choice), startFolder, choice->kind);
    TAlignment alignment;
    const AlignResult aligned = AlignerCochees(set, alignment, platform, work.path());
    // Any reason with a nonzero status becomes the error line, so no output file is written for a
    // failed run.
    if (ExitStatusOf(aligned.reason) != 0) throw CommandError(WhyItFailed(aligned, options));

    if (options.output.empty()) {
        std::ostringstream text;
        WriteAlignmentStream(text, AlignmentFormat::Aln, alignment, false);
        std::string lines = text.str();
        // Carriage returns are dropped so terminal lines end in '\n' only, whatever line ends the
        // writer uses.
        std::erase(lines, '\r');
        std::cout << ForTerminal(lines);
        return;
    }
    AlignmentFormat format = AlignmentFormat::Aln;
    // The result is ignored: the validator on -o already refused any name that is not .aln or
    // .alg, and Aln stays as the fallback.
    AlignmentFormatOf(options.output, format);
    WriteOutput(options.output, [&](std::ostream& out) { WriteAlignmentStream(out, format, alignment, false); });
}

RunFunction Setup(CLI::App& app) {
    auto options = std::make_shared<Options>();
    app.add_option("FICHIER", options->files, kAllRecordsHelp)->required();
    app.add_option("-o,--output", options->output,
                   "Écrire l'alignement dans ce fichier : texte ClustalW pour .aln, Anagène pour .alg "
                   "(par défaut : texte ClustalW sur la sortie standard)")
        ->check(CLI::Validator(
            [](std::string& path) {
                AlignmentFormat format;
                // CLI11 takes an empty string as acceptance and any other string as the error
                // message.
                return AlignmentFormatOf(path, format) ? std::string()
                                                       : std::string("le fichier doit finir par .aln ou .alg");
            },
            "FICHIER.aln|FICHIER.alg"));
    app.add_option("--aligner", options->aligner,
                   "L'aligneur : clustalw (par défaut, ou clustalw2), clustalo (Clustal Omega), muscle, ou le "
                   "chemin d'un programme lancé comme ClustalW");
    // The shared Options is captured so the fields CLI11 fills during parsing are still alive when
    // the command runs.
    return [options] { Run(*options); };
}

// Evaluated during static initialisation, which adds the command before main parses arguments.
const bool registered = RegisterCommand(
    {"align", "Aligner les enregistrements des fichiers avec ClustalW, Clustal Omega ou MUSCLE", Setup});

} // namespace
} // namespace tavorix::cli
