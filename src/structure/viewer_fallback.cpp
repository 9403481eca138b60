/*
 * Handles an export whose script no desktop program opens. PlanViewerFallback checks that RasMol
 * is found and that the entry is still readable, and gives either an offer or the reason no offer
 * can be made. StartRasMol then rereads the script, strips the copied entry lines with
 * RasMolCommands, writes the rest beside the script as a "-rasmol.spt" file, and starts RasMol on
 * it and on the entry. Each failure text names the script so that it can still be opened by hand.
 */
#include "structure/viewer_fallback.h"

#include <filesystem>
#include <fstream>

#include "core/atomic_file.h"
#include "core/encoding.h"
#include "core/line_reader.h"

namespace tavorix {
namespace {

constexpr LineRules kScriptLines{.keepAtMost = std::size_t{1} << 20};

// Paths are UTF-8 on this system; the texts shown are Windows-1252.
std::string FileName(const std::string& path) { return Utf8ToCp1252(std::filesystem::path(path).filename().string()); }

bool Readable(const std::string& path) {
    std::error_code ignored;
    // An error and a file that is not regular both count as unreadable; the open test also catches
    // files whose status is fine but which cannot be opened.
    if (path.empty() || !std::filesystem::is_regular_file(path, ignored)) return false;
    return std::ifstream(path, std::ios::binary).good();
}

// Windows-1252 accented letters as their plain letter.
char PlainLetter(char c) {
    static const std::string_view accented = "\xE0\xE1\xE2\xE4\xE7\xE8\xE9\xEA\xEB\xEE\xEF\xF4\xF6\xF9\xFB\xFC";
    static const std::string_view plain = "aaaaceeeeiioouuu";
    // A byte found in the accented table is replaced by the letter at the same position in plain;
    // any other byte passes unchanged.
    const auto at = accented.find(c);
    return at == std::string_view::npos ? c : plain[at];
}

std::string PlainDefinition(std::string line) {
    // Only definition lines are changed; selections and other commands pass as they are.
    if (line.starts_with("Define "))
        for (char& c : line)
            c = PlainLetter(c);
    return line;
}

std::string CommandsFileOf(const std::string& script) {
    std::filesystem::path path(script);
    // Example: "/data/x.rsm" becomes "/data/x-rasmol.spt".
    path.replace_filename(path.stem().string() + "-rasmol.spt");
    return path.string();
}

// When RasMol cannot show it, the user can still open the script by hand.
RasMolStart WithScriptNamed(RasMolStart start, const ViewerFallback& plan) {
    start.text += Fr(" Le script a été écrit dans ") + Utf8ToCp1252(plan.script) + ".";
    return start;
}

} // namespace

ViewerFallback PlanViewerFallback(int openResult, const std::string& script, const std::string& entry,
                                  ProgramLauncher& programs) {
    ViewerFallback plan;
    // Any other open result, success included, returns the plan untouched.
    if (openResult != kOpenNoAssociation) return plan;
    plan.script = script;
    plan.entry = entry;
    const std::string noViewer = Fr("Aucun programme n'est associé aux scripts Rastop (.rsm)");
    plan.program = programs.FindProgram(kRasMolProgram);
    // RasMol is looked up before the entry is checked, so a missing program is reported even when
    // the entry is gone as well.
    if (plan.program.empty()) {
        plan.kind = ViewerFallbackKind::CannotOffer;
        plan.text = noViewer + Fr(", et RasMol, qui lit les mêmes commandes, n'est pas installé : installez le "
                                  "paquet « rasmol » ou associez un visualiseur aux fichiers .rsm.");
        return plan;
    }
    if (!Readable(entry)) {
        plan.kind = ViewerFallbackKind::CannotOffer;
        plan.text = noViewer + Fr(", et RasMol ne peut pas montrer la comparaison : l'entrée PDB ") +
                    Utf8ToCp1252(entry) + Fr(" n'est plus lisible.");
        return plan;
    }
    plan.kind = ViewerFallbackKind::OfferRasMol;
    plan.text = noViewer + Fr(". Ouvrir l'entrée ") + FileName(entry) + Fr(" et le script ") + FileName(script) +
                Fr(" avec RasMol ?");
    return plan;
}

std::string RasMolCommands(const std::string& script, const std::string& entry) {
    std::ifstream scriptIn(script, std::ios::binary);
    std::ifstream entryIn(entry, std::ios::binary);
    if (!scriptIn) return {};
    LineReader scriptLines(scriptIn, kScriptLines);
    LineReader entryLines(entryIn, kScriptLines);
    // The script starts with the entry's lines, copied unchanged.
    std::string line;
    bool inCoordinates = entryIn.is_open();
    std::string commands;
    while (!scriptLines.AtEnd()) {
        line = scriptLines.ReadLine();
        // Script lines are skipped while they match the entry line for line. The first mismatch,
        // or the end of the entry, ends the coordinate part for good, and every later line is
        // kept. When the entry cannot be opened, nothing is skipped.
        if (inCoordinates && !entryLines.AtEnd() && entryLines.ReadLine() == line) continue;
        inCoordinates = false;
        // Lines are rejoined with LF only, unlike the script's CR LF.
        commands += PlainDefinition(line) + '\n';
    }
    return commands;
}

RasMolStart StartRasMol(const ViewerFallback& plan, ProgramLauncher& programs) {
    RasMolStart start;
    // RasMol runs in the script's folder: every path it is given is absolute.
    std::error_code ignored;
    start.commandsFile = std::filesystem::absolute(CommandsFileOf(plan.script), ignored).string();
    const std::string entry = std::filesystem::absolute(plan.entry, ignored).string();
    const std::string commands = RasMolCommands(plan.script, plan.entry);
    // A script that cannot be read, and one that holds nothing beyond the entry's lines, both give
    // an empty text and land here.
    if (commands.empty()) {
        start.text = Fr("Le script ne peut pas être relu pour RasMol.");
        return WithScriptNamed(std::move(start), plan);
    }
    const WriteResult written = WriteFileAtomically(start.commandsFile, [&](std::ostream& out) {
        out << commands;
        return static_cast<bool>(out);
    });
    if (!written.Ok()) {
        start.text = written.text;
        return WithScriptNamed(std::move(start), plan);
    }
    const std::string folder = std::filesystem::absolute(plan.script, ignored).parent_path().string();
    // RasMol gets "-script", the commands file and the entry, in that order.
    start.started = programs.StartProgram(plan.program, {"-script", start.commandsFile, entry}, folder);
    if (!start.started) start.text = Fr("RasMol n'a pas pu être lancé (") + Utf8ToCp1252(plan.program) + ").";
    // Only a failure adds the script's path to the text.
    return start.started ? start : WithScriptNamed(std::move(start), plan);
}

} // namespace tavorix
