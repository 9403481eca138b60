#pragma once
// EcrireScriptRsm: the viewer script (".rsm") that shows a molecule's kept
// comparisons on its three-dimensional structure. The script holds the
// entry's coordinates, the lines of the header file "EnTeteRsm.txt", then for
// every chain and comparison class a selection of the class's residue
// ranges drawn in the class's colour and style, then the hetero groups and
// the water as the molecule asks. Lines end with CR LF.
#include <cstdint>
#include <ostream>
#include <string>

#include "core/outcome.h"
#include "structure/molecule_pdb.h"

namespace tavorix {

// The header file copied into every script, looked up among the data files.
inline constexpr const char* kRsmHeaderFile = "EnTeteRsm.txt";
// Selection lines are split once they grow beyond this many characters.
inline constexpr std::size_t kRsmLineLimit = 80;

// The class word of a comparison class in the script's definitions
// ("différentes", "identiques", "équivalentes", "apparentées"), Windows-1252.
std::string RsmClassWord(ComparisonClass comparisonClass);
// The command lines of a viewer style, each with its line end.
std::string RsmStyleLines(ViewerStyle style);
// "Colour [r,g,b]" for an ARGB colour, with its line end.
std::string RsmColourLine(std::uint32_t argb);

// Writes the commands that follow the header: the class blocks of every
// sequence of the molecule, hetero groups, water and the closing lines.
// Empty slots are skipped.
void WriteRsmCommands(std::ostream& out, const TRefMoleculePDB& molecule);

enum class RsmScriptReason {
    Written,
    NothingToWrite, // no sequence or no PDB file left: nothing is said
    WriteFailed,    // "Problème d'enregistrement RSM"; an older file is kept
};

// Writes the whole script. Empty slots are dropped first; a molecule left
// without sequence or without PDB file writes nothing. An unreadable entry or
// header file gives a warning ("problème fichier pdb : ", "problème fichier
// en-tête : " and the path) and the script is written without it. Any other
// failure leaves an older file of that name as it was.
Outcome<RsmScriptReason> EcrireScriptRsm(TRefMoleculePDB& molecule, const std::string& scriptFile);

} // namespace tavorix
