#pragma once
// Aligned FASTA, as MUSCLE 5 writes its result: one record per row, its
// residues with '-' for gaps, cut into lines of any width.
#include <filesystem>
#include <istream>

#include "align/alignment.h"
#include "align/alignment_file.h"

namespace tavorix {

// Fills the alignment with one checked row per record (the name is the
// header's first word), each row's type guessed from its residues, and the
// comparison line built from the rows; unchanged on failure.
AlignmentReadResult ReadAlignedFasta(std::istream& in, TAlignment& alignment);
AlignmentReadResult ReadAlignedFasta(const std::filesystem::path& file, TAlignment& alignment);

// Writes every row without its gaps, as an aligner's FASTA input.
WriteResult WriteRowsAsFasta(const std::filesystem::path& file, const TAlignment& alignment);

} // namespace tavorix
