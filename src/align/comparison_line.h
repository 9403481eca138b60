#pragma once
// The comparison line drawn above an alignment: one class symbol per column
// saying whether the rows agree there (' ' different, '*' identical,
// ':' equivalent, '.' related amino acids).
#include <string>
#include <string_view>
#include <vector>

#include "core/comparaison.h"
#include "core/sequence_type.h"

namespace tavorix {

// The class of one column, its characters given first row first. Nucleic
// types know only identical and different; for proteins the strong and weak
// residue groups decide between equivalent, related and different. Gaps
// belong to no group, so a gap facing residues is different and a column of
// gaps identical.
ComparisonClass ColumnClass(std::string_view column, SequenceType type);

// The line for rows (first row first) of the given type: empty with fewer
// than two rows or an empty first row; otherwise one symbol per column of
// the shortest row, padded with blanks to the first row's length.
std::string BuildComparisonLine(const std::vector<const std::string*>& rows, SequenceType type);

} // namespace tavorix
