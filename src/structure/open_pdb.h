#pragma once
// Opening a PDB entry from the main window: its chains become protein rows of
// the sequence window and the entry joins the molecule list, so that the
// comparisons later kept on those rows can be shown in the viewer.
#include <cstddef>
#include <functional>
#include <string>

#include "core/sequence.h"
#include "structure/molecule_list.h"

namespace tavorix {

struct [[nodiscard]] PdbOpenResult {
    int chainCount = 0;   // rows filled
    std::string status;   // status-panel text, "Fichier PDB : <path>"; empty when nothing was added
    std::string error;    // Windows-1252; the file could not be read
    bool Ok() const { return error.empty(); }
};

// Gives the sequence of a new row of the sequence window, its label to be set
// from the name once filled. Called once per chain in file order, and only
// when the entry yields at least one chain; the first call comes before
// anything else has changed, so a replacing open empties its rows there. The
// returned sequence must keep its address while its row lives (the molecule
// refers to it; tell the list through ForgetSequence when the row goes).
using NewRowFunction = std::function<TSequenceGen&(std::size_t chainIndex)>;

// Reads the entry at path (the full path) and, when it yields a chain, fills
// one row per chain (a copy of the chain's sequence) and appends the
// molecule to the list. When addMode is false the list is emptied first. An
// entry without protein chain changes nothing and says nothing.
PdbOpenResult OpenPdbFile(const std::string& path, bool addMode, TListeMoleculesPDB& molecules,
                          const NewRowFunction& newRow);

// True when the file's extension, in upper case, is ".PDB".
bool IsPdbFileName(const std::string& path);

} // namespace tavorix
