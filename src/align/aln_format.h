#pragma once
// ClustalW alignment text (".aln"): a title line, then blocks of sequence
// lines (name, blanks, residues) each followed by a conservation line, with
// empty lines between blocks. Read as ClustalW 1.x and 2.x, Clustal Omega
// and MUSCLE write it, and written as ClustalW writes it.
#include <filesystem>
#include <istream>
#include <optional>
#include <ostream>

#include "align/alignment.h"
#include "align/alignment_file.h"

namespace tavorix {

// Fills the alignment from a ClustalW text; on failure it is left unchanged.
// Every row takes imposedType when given; otherwise each row's type is
// guessed from its residues.
// Rows are matched by their order in each block. Residue counts written at
// the end of lines are dropped, and so are the columns that are blank in
// every sequence line of a block: old ClustalW versions put a blank after
// every ten residues, which are no alignment columns.
AlignmentReadResult LireAlignementAln(std::istream& in, TAlignment& alignment,
                                      std::optional<SequenceType> imposedType = std::nullopt);
AlignmentReadResult LireAlignementAln(const std::filesystem::path& file, TAlignment& alignment,
                                      std::optional<SequenceType> imposedType = std::nullopt);

// Writes the rows (all, or only the checked ones) in blocks of 60 columns,
// each followed by its slice of the comparison line; the longest row decides
// the block count, and no block is left with names only. Answers false, writing
// nothing, when only checked rows are asked for and none is checked.
bool EcrireAlignementAln(std::ostream& out, const TAlignment& alignment, bool seulementCochees);
WriteResult EcrireAlignementAln(const std::filesystem::path& file, const TAlignment& alignment, bool seulementCochees);

} // namespace tavorix
