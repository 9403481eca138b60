/*
 * Keeps the loaded PDB molecules and a current molecule that must be one of them. Each molecule is
 * owned through a unique_ptr, so references and pointers to it stay valid while the list grows.
 * Rows of open documents are matched to molecules by address. The Forget methods detach rows that
 * are gone, and RebuildExportList drops emptied molecules and resets current to the first molecule
 * that has comparisons.
 */
#include "structure/molecule_list.h"

#include <algorithm>
#include <unordered_set>

namespace tavorix {

TRefMoleculePDB& TListeMoleculesPDB::Add(TRefMoleculePDB molecule) {
    molecules_.push_back(std::make_unique<TRefMoleculePDB>(std::move(molecule)));
    return *molecules_.back();
}

void TListeMoleculesPDB::Clear() {
    // Without the reset below, current_ would point at a destroyed molecule.
    molecules_.clear();
    current_ = nullptr;
}

void TListeMoleculesPDB::ForgetSequence(const TSequenceGen* sequence) {
    for (auto& molecule : molecules_)
        molecule->ForgetSequence(sequence);
}

void TListeMoleculesPDB::ForgetRows(const TSequenceSet& rows) {
    for (int i = 0; i < rows.Count(); ++i)
        ForgetSequence(&rows.Sequence(i));
}

void TListeMoleculesPDB::ForgetRowsNotIn(const TSequenceSet& rows) { ForgetRowsNotIn(std::vector{&rows}); }

void TListeMoleculesPDB::ForgetRowsNotIn(const std::vector<const TSequenceSet*>& documents) {
    // Addresses of every row still held by any of the documents. The condition below reads pdbFile
    // only for a pointer found here.
    std::unordered_set<const TSequenceGen*> live;
    for (const TSequenceSet* rows : documents)
        for (int i = 0; i < rows->Count(); ++i)
            live.insert(&rows->Sequence(i));
    for (auto& molecule : molecules_) {
        for (int i = 0; i < molecule->SequenceCount(); ++i) {
            const TSequenceGen* sequence = molecule->Sequence(i);
            // Only a live row may be looked at; a new row that took a released
            // row's place belongs to another entry unless it came from this one.
            if (sequence != nullptr && (!live.contains(sequence) || sequence->pdbFile != molecule->pdbFile))
                molecule->ForgetSequence(sequence);
        }
    }
}

std::vector<TRefMoleculePDB*> TListeMoleculesPDB::RebuildExportList(const TSequenceSet& rows) {
    return RebuildExportList(std::vector{&rows});
}

std::vector<TRefMoleculePDB*> TListeMoleculesPDB::RebuildExportList(const std::vector<const TSequenceSet*>& documents) {
    ForgetRowsNotIn(documents);
    for (auto& molecule : molecules_)
        molecule->Compact();
    // Erasing destroys molecules, which is why current_ is reassigned below rather than kept.
    std::erase_if(molecules_, [](const auto& molecule) { return molecule->SequenceCount() == 0; });
    std::vector<TRefMoleculePDB*> exportable;
    for (auto& molecule : molecules_)
        if (molecule->HasComparisons()) exportable.push_back(molecule.get());
    current_ = exportable.empty() ? nullptr : exportable.front();
    return exportable;
}

void TListeMoleculesPDB::SetCurrent(TRefMoleculePDB* molecule) {
    // A pointer not owned here, null included, leaves current_ unchanged.
    const bool listed =
        std::any_of(molecules_.begin(), molecules_.end(), [&](const auto& owned) { return owned.get() == molecule; });
    if (listed) current_ = molecule;
}

} // namespace tavorix
