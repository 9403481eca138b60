#pragma once
// Alignment files routed by their extension, as the open and save commands
// route them: ".aln" is ClustalW text, ".alg" an Anagène alignment.
#include <filesystem>
#include <ostream>

#include "align/alignment.h"
#include "align/alignment_file.h"

namespace tavorix {

// Reads an ".aln" (types guessed) or ".alg" file; any other extension is
// refused with a message and the alignment is left unchanged.
AlignmentReadResult ReadAlignmentFile(const std::filesystem::path& file, TAlignment& alignment);

// Writes the rows in the format the extension names (false for another
// extension, nothing written).
bool WriteAlignmentStream(std::ostream& out, AlignmentFormat format, const TAlignment& alignment, bool onlyChecked);

} // namespace tavorix
