#pragma once
// When the desktop knows no program for ".rsm" scripts, RasMol, which reads
// the same command language, can show the comparison: it opens the PDB entry
// and runs the script's commands. The window asks the user first, or says
// why it cannot offer it.
#include <string>

#include "structure/document_opener.h"

namespace tavorix {

inline constexpr const char* kRasMolProgram = "rasmol";

enum class ViewerFallbackKind {
    None,        // the desktop opened the script, or failed for another reason
    OfferRasMol, // ask the question; on yes, StartRasMol
    CannotOffer, // show the explanation
};

struct ViewerFallback {
    ViewerFallbackKind kind = ViewerFallbackKind::None;
    std::string text;    // the question or the explanation, Windows-1252
    std::string program; // RasMol's full path
    std::string script;  // the viewer script written
    std::string entry;   // the PDB entry it was written from
};

// What to do after the desktop answered openResult for the script.
ViewerFallback PlanViewerFallback(int openResult, const std::string& script, const std::string& entry,
                                  ProgramLauncher& programs);

struct RasMolStart {
    bool started = false;
    std::string text;         // why it did not start, and where the script is; Windows-1252
    std::string commandsFile; // the commands RasMol runs, written beside the script
};

// Writes the script's commands without the coordinates (RasMol reads them
// from the entry) beside the script, and starts RasMol on the entry with them.
RasMolStart StartRasMol(const ViewerFallback& plan, ProgramLauncher& programs);

// The lines of a viewer script after the coordinates copied from the entry,
// definitions named with plain letters (RasMol refuses accents in names).
// Empty when the script cannot be read.
std::string RasMolCommands(const std::string& script, const std::string& entry);

} // namespace tavorix
