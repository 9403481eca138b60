#pragma once
// Opening a PDB entry from the main window: its chains become protein rows of
// the sequence window and the entry joins the molecule list, so that the
// comparisons later kept on those rows can be shown in the viewer.
#include <string>

#include "core/sequence_set.h"
#include "structure/lire_pdb.h"
#include "structure/molecule_list.h"

namespace tavorix {

// The reader's reason and text; an entry read without protein chain is Ok
// with no chain.
struct [[nodiscard]] PdbOpenResult : Outcome<PdbReadReason> {
    int chainCount = 0;    // rows filled
    std::string panelText; // the status panel's "Fichier PDB : <path>"; empty when nothing was added
};

// Reads the entry at path (the full path) and, when it yields a chain, puts
// one row per chain into the set (a copy of the chain's sequence, labelled
// with its name) and appends the molecule to the list. addMode false replaces
// the rows and the type flags, and empties the molecule list first; true
// appends. An entry without protein chain, or a file that cannot be read,
// changes nothing (the error says why for the latter).
PdbOpenResult OpenPdbFile(const std::string& path, bool addMode, TSequenceSet& rows, TListeMoleculesPDB& molecules);

} // namespace tavorix
