#pragma once
// The comparison line drawn above an alignment: one class symbol per column
// saying whether the rows agree there (' ' different, '*' identical,
// ':' equivalent, '.' related amino acids).
#include <string>
#include <string_view>
#include <vector>

#include "core/sequence_type.h"

namespace tavorix {

// The class (0 to 3) of one column, its characters given first row first.
// Nucleic types know only identical (1) and different (0); for proteins the
// strong and weak residue groups decide between 2, 3 and 0. Gaps belong to
// no group, so a gap facing residues is class 0 and a column of gaps is 1.
int ColumnClass(std::string_view column, SequenceType type);

// The line for rows (first row first) of the given type: empty with fewer
// than two rows or an empty first row; otherwise one symbol per column of
// the shortest row, padded with blanks to the first row's length.
std::string BuildComparisonLine(const std::vector<const std::string*>& rows, SequenceType type);

} // namespace tavorix
