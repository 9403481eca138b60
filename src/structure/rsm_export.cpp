/*
 * Drives the export: a molecule holding a comparison gets its script written and then opened
 * through the opener, and the result's reason records how far it went. The hetero helpers
 * translate between the dialog's list index and the molecule's hideHetero and heteroStyle fields.
 */
#include "structure/rsm_export.h"

#include <filesystem>

#include "catalogue/catalogue.h"
#include "core/encoding.h"
#include "structure/script_rsm.h"

namespace tavorix {
namespace {
constexpr int kHideIndex = 3;
// Indexes 0 to 2 follow the first three words of HeteroChoiceWords; index 3 is "masquer".
constexpr HeteroStyle kStyleOfIndex[] = {HeteroStyle::Spheres, HeteroStyle::BallAndStick, HeteroStyle::Wireframe};
} // namespace

RsmExportResult ExporterScriptRsm(TRefMoleculePDB& molecule, const std::string& scriptFile, DocumentOpener& opener) {
    RsmExportResult result;
    result.reason = RsmExportReason::NoComparison;
    // HasComparisons also drops the empty slots before it tests.
    if (!molecule.HasComparisons()) return result;
    Outcome<RsmScriptReason> written = EcrireScriptRsm(molecule, scriptFile);
    // The writer's warnings are kept even when writing then fails.
    result.warnings = std::move(written.warnings);
    if (!written.Ok()) {
        result.reason = RsmExportReason::NotWritten;
        result.text = std::move(written.text);
        return result;
    }
    result.panelText = Fr("Fichier rsm créé à partir de ") + molecule.pdbFile + Fr(" ; Fichier rsm : ") + scriptFile;
    // The absolute path gives the opener a folder even when the script is named by a bare file
    // name.
    const std::filesystem::path script = std::filesystem::absolute(scriptFile);
    result.openResult = opener.OpenDocument(script.string(), script.parent_path().string());
    if (OpenWorked(result.openResult)) {
        result.reason = RsmExportReason::Opened;
    } else {
        result.reason = RsmExportReason::NotOpened;
        result.text = Tr(Msg::kFichierNonTrouve);
    }
    return result;
}

std::vector<std::string> HeteroChoiceWords() {
    return {Tr(Msg::kSpheres), Tr(Msg::kBoulesEtBatonnets), Tr(Msg::kFilDeFer), Tr(Msg::kMasquer2)};
}

int HeteroChoiceIndex(const TRefMoleculePDB& molecule) {
    if (molecule.hideHetero) return kHideIndex;
    for (int i = 0; i < kHideIndex; ++i)
        if (kStyleOfIndex[i] == molecule.heteroStyle) return i;
    // A style that is absent from the table shows as the first entry.
    return 0;
}

void ApplyHeteroChoice(TRefMoleculePDB& molecule, int index) {
    // An index outside 0 to 3, such as the -1 of a combo box with no selection, changes nothing.
    if (index < 0 || index > kHideIndex) return;
    molecule.hideHetero = index == kHideIndex;
    if (index < kHideIndex) molecule.heteroStyle = kStyleOfIndex[index];
}

} // namespace tavorix
