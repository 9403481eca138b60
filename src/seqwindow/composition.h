#pragma once
// The information window's content: a text listing each sequence with its
// length and description, and the composition table in bases or amino acids,
// as numbers or percentages. Shared by the window and `tavorix-cli composition`.
#include <string>
#include <vector>

#include "core/sequence.h"

namespace tavorix {

enum class CompositionKind { Bases, AminoAcids };

// The base table when the DNA 5'-3' row is shown and the first sequence is
// nucleic; the amino-acid table otherwise (and for no sequence).
CompositionKind ChooseCompositionKind(bool dna5to3RowShown, const TSequenceGen* firstSequence);

// Table cells: row 0 holds the headings (cell 0 empty), then one row per
// sequence with its name in column 0. Text is Windows-1252.
struct TCompositionTable {
    CompositionKind kind = CompositionKind::Bases;
    std::string title; // "Tableau de la composition en bases (pourcentages)", ...
    std::vector<std::vector<std::string>> cells;
};

// Counts over the upper-cased current residues: bases of nucleic sequences in
// the base table, amino acids of proteins in the amino-acid table (a sequence
// of the other kind counts none). Percentages are count ÷ length
// × 100 with two decimals and the given separator; a sequence without residues
// shows "-" there, since it has no composition to speak of.
TCompositionTable BuildCompositionTable(const std::vector<const TSequenceGen*>& sequences, CompositionKind kind,
                                        bool percentages, char decimalSeparator);

// The table as the clipboard gets it: one line per row, cells joined by tabs,
// each line ended by `lineEnd`.
std::string CompositionTableText(const TCompositionTable& table, const std::string& lineEnd);

// The lines of the information text: for each sequence "Séquence : name.
// Longueur : n bases." (or "acides aminés."), its description, 45 dashes.
std::vector<std::string> InformationLines(const std::vector<const TSequenceGen*>& sequences);

} // namespace tavorix
