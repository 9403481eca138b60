#include "structure/molecule_list.h"

#include <algorithm>

namespace tavorix {

TRefMoleculePDB& TListeMoleculesPDB::Add(TRefMoleculePDB molecule) {
    molecules_.push_back(std::make_unique<TRefMoleculePDB>(std::move(molecule)));
    return *molecules_.back();
}

void TListeMoleculesPDB::Clear() {
    molecules_.clear();
    current_ = nullptr;
}

void TListeMoleculesPDB::ForgetSequence(const TSequenceGen* sequence) {
    for (auto& molecule : molecules_) molecule->ForgetSequence(sequence);
}

void TListeMoleculesPDB::ForgetRows(const TSequenceSet& rows) {
    for (int i = 0; i < rows.Count(); ++i) ForgetSequence(&rows.Sequence(i));
}

std::vector<TRefMoleculePDB*> TListeMoleculesPDB::RebuildExportList() {
    for (auto& molecule : molecules_) molecule->Compact();
    std::erase_if(molecules_, [](const auto& molecule) { return molecule->SequenceCount() == 0; });
    std::vector<TRefMoleculePDB*> exportable;
    for (auto& molecule : molecules_)
        if (molecule->HasComparisons()) exportable.push_back(molecule.get());
    current_ = exportable.empty() ? nullptr : exportable.front();
    return exportable;
}

void TListeMoleculesPDB::SetCurrent(TRefMoleculePDB* molecule) {
    const bool listed = std::any_of(molecules_.begin(), molecules_.end(),
                                    [&](const auto& owned) { return owned.get() == molecule; });
    if (listed) current_ = molecule;
}

} // namespace tavorix
