#pragma once
// The viewer export of the main window, once the user has chosen the script
// file and the hetero-group and water representation: write the script, say
// so in the status panel, and open it with the desktop's viewer.
#include <string>
#include <vector>

#include "core/outcome.h"
#include "structure/document_opener.h"
#include "structure/molecule_pdb.h"

namespace tavorix {

enum class RsmExportReason {
    Opened,
    NoComparison, // nothing was done and nothing is said
    NotWritten,   // the script could not be written (the writer's text)
    NotOpened,    // written, but the desktop could not open it: "Fichier non trouvé"
};

struct [[nodiscard]] RsmExportResult : Outcome<RsmExportReason> {
    std::string panelText;           // the status panel's text; empty when nothing was written
    int openResult = kOpenSucceeded; // the desktop's answer to the open request (NotOpened: why)
    bool Written() const { return reason == RsmExportReason::Opened || reason == RsmExportReason::NotOpened; }
};

// The caller first lets the list forget released rows (ForgetRowsNotIn).
// Does nothing when the molecule holds no comparison. Otherwise writes the
// script (EcrireScriptRsm, whose warnings the result carries) and, when it
// was written, opens it in its folder.
RsmExportResult ExporterScriptRsm(TRefMoleculePDB& molecule, const std::string& scriptFile, DocumentOpener& opener);

// The representation list of hetero groups in the display choice dialog:
// "sphères", "boules et bâtonnets", "fil de fer", "masquer" (Windows-1252).
std::vector<std::string> HeteroChoiceWords();
// The list entry that shows a molecule's choice.
int HeteroChoiceIndex(const TRefMoleculePDB& molecule);
// Stores a list entry back: "masquer" hides the groups and keeps the style.
void ApplyHeteroChoice(TRefMoleculePDB& molecule, int index);

} // namespace tavorix
