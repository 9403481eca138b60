#pragma once
// The viewer export of the main window, once the user has chosen the script
// file and the hetero-group and water representation: write the script, say
// so in the status panel, and open it with the desktop's viewer.
#include <string>
#include <vector>

#include "core/user_messages.h"
#include "structure/document_opener.h"
#include "structure/molecule_pdb.h"

namespace tavorix {

struct RsmExportResult {
    bool written = false;
    bool opened = false;
    std::string status; // status-panel text; empty when nothing was written
};

// The caller first lets the list forget released rows (ForgetRowsNotIn).
// Does nothing when the molecule holds no comparison. Otherwise writes the
// script (EcrireScriptRsm) and, when it was written, opens it in its folder;
// an opener failure warns "Fichier non trouvé".
RsmExportResult ExporterScriptRsm(TRefMoleculePDB& molecule, const std::string& scriptFile, UserMessages& messages,
                                  DocumentOpener& opener);

// The representation list of hetero groups in the display choice dialog:
// "sphères", "boules et bâtonnets", "fil de fer", "masquer" (Windows-1252).
std::vector<std::string> HeteroChoiceWords();
// The list entry that shows a molecule's choice.
int HeteroChoiceIndex(const TRefMoleculePDB& molecule);
// Stores a list entry back: "masquer" hides the groups and keeps the style.
void ApplyHeteroChoice(TRefMoleculePDB& molecule, int index);

} // namespace tavorix
