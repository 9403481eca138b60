#pragma once
// TRefMoleculePDB: a molecule read from a PDB entry. It ties the entry's file
// to the sequence-window rows made from its chains, so that the comparisons
// later kept on those rows can be exported as a viewer script over the same
// coordinates. The molecule does not own the rows.
#include <cstdint>
#include <string>
#include <vector>

#include "core/sequence.h"

namespace tavorix {

// How the viewer draws hetero groups; the values are the script's style
// numbers ("sphères", "boules et bâtonnets", "fil de fer").
enum class HeteroStyle : std::uint8_t { Spheres = 0, BallAndStick = 4, Wireframe = 5 };

// Positions of one chain's sequence to residue numbers of the entry.
struct ResidueNumbering {
    const std::vector<std::int32_t>* numbers = nullptr; // null: offset rule
    std::int32_t offset = 0;
    std::int32_t operator()(std::int32_t position) const;
};

class TRefMoleculePDB {
public:
    std::string pdbFile;                     // full path of the entry's file
    std::uint32_t heteroColour = 0xFF800080; // ARGB, purple
    std::uint32_t waterColour = 0xFFFFFFFF;  // ARGB, white
    bool hideWater = true;
    bool hideHetero = false;
    HeteroStyle heteroStyle = HeteroStyle::Spheres;

    // Adds a row's sequence; a null reference is ignored. residueNumbers gives,
    // for each residue of the chain as read, its number in the entry; it lets
    // the script name residues right even where the entry skips numbers.
    void AddSequence(TSequenceGen* sequence, std::vector<std::int32_t> residueNumbers = {});
    void Clear() { slots_.clear(); }
    // Empties the slot of a row that goes away (the row's sequence is released
    // by its owner); answers whether the molecule held it.
    bool ForgetSequence(const TSequenceGen* sequence);
    // Removes every empty slot, keeping the order.
    void Compact();
    // Compacts, then answers whether any listed sequence holds a comparison run.
    bool HasComparisons();

    int SequenceCount() const { return static_cast<int>(slots_.size()); }
    // The sequence of a slot, null when its row went away.
    TSequenceGen* Sequence(int index) const { return slots_[static_cast<std::size_t>(index)].sequence; }
    // How positions of a slot's sequence (counted from 1) map to the entry's
    // residue numbers: the numbers read, while the sequence still has as many
    // residues as were read; else the position plus the residue offset.
    ResidueNumbering Numbering(int index) const;

    // The file-name part of the entry's path (the export menu's caption).
    std::string FileNamePart() const;

private:
    struct Slot {
        TSequenceGen* sequence = nullptr;
        std::vector<std::int32_t> residueNumbers;
    };
    std::vector<Slot> slots_;
};

} // namespace tavorix
