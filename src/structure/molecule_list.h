#pragma once
// The main window's list of molecules read from PDB entries, in the order
// the entries were opened, and the current molecule of the viewer export.
#include <memory>
#include <vector>

#include "core/sequence_set.h"
#include "structure/molecule_pdb.h"

namespace tavorix {

class TListeMoleculesPDB {
public:
    // Appends a molecule; the list owns it and its address stays valid until
    // it is dropped.
    TRefMoleculePDB& Add(TRefMoleculePDB molecule);
    void Clear();
    int Count() const { return static_cast<int>(molecules_.size()); }
    bool Empty() const { return molecules_.empty(); }
    TRefMoleculePDB& At(int index) { return *molecules_[static_cast<std::size_t>(index)]; }

    // A row goes away: every molecule empties the slot that referred to it.
    void ForgetSequence(const TSequenceGen* sequence);
    void ForgetRows(const TSequenceSet& rows);
    // Empties every slot whose row is no longer among rows (the sequence
    // window's set, or an empty set once the window is closed), so that the
    // molecules never reach a released row even when nobody told them of its
    // release. A slot is kept only while its row is in the set and still
    // comes from the molecule's entry.
    void ForgetRowsNotIn(const TSequenceSet& rows);
    // The same over the rows of several documents.
    void ForgetRowsNotIn(const std::vector<const TSequenceSet*>& documents);

    // Called whenever comparisons are kept (before the export menu is
    // rebuilt), with the current rows. Forgets the rows that went away, drops
    // the molecules none of whose rows remain, and answers the molecules that
    // hold a comparison, in list order: the export menu's items. Molecules
    // without comparison stay in the list, so that comparing their chains
    // later still lets them be exported. The first answered molecule becomes
    // the current one (null when there is none).
    std::vector<TRefMoleculePDB*> RebuildExportList(const TSequenceSet& rows);
    std::vector<TRefMoleculePDB*> RebuildExportList(const std::vector<const TSequenceSet*>& documents);

    TRefMoleculePDB* Current() const { return current_; }
    // Makes a molecule of the list current (the one being exported).
    void SetCurrent(TRefMoleculePDB* molecule);

private:
    std::vector<std::unique_ptr<TRefMoleculePDB>> molecules_;
    TRefMoleculePDB* current_ = nullptr;
};

} // namespace tavorix
