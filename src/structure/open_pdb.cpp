/*
 * Reads a PDB entry, copies each chain into a new row at the end of the set, and records one
 * molecule that points at those rows' sequences and keeps each chain's residue numbers.
 */
#include "structure/open_pdb.h"

#include "core/encoding.h"
#include "structure/lire_pdb.h"

namespace tavorix {

PdbOpenResult OpenPdbFile(const std::string& path, bool addMode, TSequenceSet& rows, TListeMoleculesPDB& molecules) {
    PdbOpenResult result;
    PdbReadResult read = LirePDB(path);
    // A read failure returns before the rows or the list are touched.
    if (!read.Ok()) {
        result.reason = read.reason;
        result.text = std::move(read.text);
        return result;
    }
    // An entry with no chain is Ok, with zero chains and an empty panel text.
    if (read.chains.empty()) return result;

    if (!addMode) {
        molecules.Clear(); // before the rows it refers to go
        rows.Resize(0);
        rows.ClearTypeFlags();
    }
    TRefMoleculePDB molecule;
    molecule.pdbFile = path;
    for (PdbChain& chain : read.chains) {
        TSequenceRow& row = rows.FillRow(rows.Count(), chain.sequence);
        // The molecule keeps a pointer to the row's sequence, which is why the list must be told
        // when rows go away.
        molecule.AddSequence(&row.sequence, std::move(chain.residueNumbers));
        chain.sequence = TSequenceGen{}; // released as soon as it is copied
    }
    molecules.Add(std::move(molecule));
    result.chainCount = static_cast<int>(read.chains.size());
    result.panelText = Fr("Fichier PDB : ") + path;
    return result;
}

} // namespace tavorix
