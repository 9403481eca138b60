#pragma once
// The Anagène alignment file (".alg"): a header block, an identity block
// holding the comparison line, then one block per row (name, type line,
// residues with '_' for gaps), blocks separated by lines ";-". Text is cut
// in lines of 70 characters; a protein comparison line takes three
// characters per column on disk.
#include <filesystem>
#include <istream>
#include <ostream>

#include "align/alignment.h"
#include "align/alignment_file.h"

namespace tavorix {

// Fills the alignment from an ".alg" file; on failure it is left unchanged.
// A row's type comes from its type line ("; Type 1" DNA, "2" RNA, "3"
// protein); when no row has one, every type is guessed from the residues.
// Names lose the blanks that pad them to their 20-character field.
AlignmentReadResult LireAlignementAlg(std::istream& in, TAlignment& alignment);
AlignmentReadResult LireAlignementAlg(const std::filesystem::path& file, TAlignment& alignment);

// Writes the rows (all, or only the checked ones); the first written row's
// type chooses the title and the identity-line form. Answers false, writing
// nothing, when only checked rows are asked for and none is checked.
bool EcrireAlignementAlg(std::ostream& out, const TAlignment& alignment, bool seulementCochees);
WriteResult EcrireAlignementAlg(const std::filesystem::path& file, const TAlignment& alignment, bool seulementCochees);

} // namespace tavorix
