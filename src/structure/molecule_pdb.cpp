/*
 * Keeps a molecule's slots, each a borrowed pointer to a row's sequence plus the residue numbers
 * read for it. Forgetting a row only nulls its slot, so slot indexes stay put until Compact
 * removes the holes. Numbering turns a slot into a ResidueNumbering, whose call maps a position
 * counted from 1 to a residue number of the entry.
 */
#include "structure/molecule_pdb.h"

#include <algorithm>

namespace tavorix {

void TRefMoleculePDB::AddSequence(TSequenceGen* sequence, std::vector<std::int32_t> residueNumbers) {
    if (sequence == nullptr) return;
    slots_.push_back({sequence, std::move(residueNumbers)});
}

bool TRefMoleculePDB::ForgetSequence(const TSequenceGen* sequence) {
    bool held = false;
    for (Slot& slot : slots_) {
        // A null argument never matches, so a call with null answers false even when empty slots
        // exist.
        if (sequence != nullptr && slot.sequence == sequence) {
            slot.sequence = nullptr;
            held = true;
        }
    }
    return held;
}

void TRefMoleculePDB::Compact() {
    std::erase_if(slots_, [](const Slot& slot) { return slot.sequence == nullptr; });
}

bool TRefMoleculePDB::HasComparisons() {
    // Compacting first is what lets the test below dereference the sequence of every slot.
    Compact();
    return std::any_of(slots_.begin(), slots_.end(), [](const Slot& slot) { return slot.sequence->HasComparison(); });
}

std::int32_t ResidueNumbering::operator()(std::int32_t position) const {
    // Example: with numbers {10, 11, 15}, position 3 gives 15; position 4 falls outside and, with
    // offset 2, gives 6.
    if (numbers != nullptr && position >= 1 && static_cast<std::size_t>(position) <= numbers->size())
        return (*numbers)[static_cast<std::size_t>(position - 1)];
    return position + offset;
}

ResidueNumbering TRefMoleculePDB::Numbering(int index) const {
    const Slot& slot = slots_[static_cast<std::size_t>(index)];
    ResidueNumbering numbering;
    if (slot.sequence == nullptr) return numbering;
    numbering.offset = slot.sequence->residueOffset;
    // Mutations that insert or delete residues shift positions against the
    // entry; then only the offset rule is left.
    if (!slot.residueNumbers.empty() && slot.sequence->CurrentLength() == slot.residueNumbers.size())
        numbering.numbers = &slot.residueNumbers;
    return numbering;
}

std::string TRefMoleculePDB::FileNamePart() const {
    const std::size_t slash = pdbFile.find_last_of("/\\");
    return slash == std::string::npos ? pdbFile : pdbFile.substr(slash + 1);
}

} // namespace tavorix
