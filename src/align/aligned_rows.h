#pragma once
// Whether the aligner gave back the sequences it was given. An aligner that
// ends well may still leave a result that is not the input's alignment
// (fewer rows, rows of another run): such a result must not replace the
// window's rows.
#include <string>
#include <vector>

#include "align/alignment.h"

namespace tavorix {

// True when the alignment holds as many rows as names were written, and
// each row is named after a different one of them. The aligner names a
// sequence by the first word of its header line and may cut a long name
// short, so a row named by the beginning of that first word counts.
bool RowsAreTheWrittenOnes(const TAlignment& alignment, const std::vector<std::string>& writtenNames);

} // namespace tavorix
