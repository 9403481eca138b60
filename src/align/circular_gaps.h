#pragma once
// Circular molecules have no ends, but the aligner treats them as linear and
// leaves gaps at the ends of the rows where their starting points disagree.
// Moving the residues that hang past the end into the leading gap and
// realigning brings the rows into register.
#include "align/alignment.h"

namespace tavorix {

// Moves the last residues of each row that begins with gaps into the end of
// that leading gap (at most as many as the smallest of the greatest leading
// and greatest trailing gap runs allow), drops the trailing columns that are
// gaps in every row, pads the rows to one length and rebuilds the comparison
// line ('*' where every row repeats the first row's character). Answers
// false, changing nothing, when no row begins or none ends with gaps.
bool TournerTrousCirculaires(TAlignment& alignment);

} // namespace tavorix
