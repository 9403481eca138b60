#pragma once
// The text of a sequence's protein row: the translation of a nucleic
// sequence's RNA in a reading frame under one of four translation modes, or a
// protein's residues in the one- or three-letter code. On screen the text is
// column-aligned with the bases (each three-letter amino acid under its
// codon); with the sequence's export flag set the aligning blanks are left
// out, so a writer can convert the text to one-letter codes.
#include <string>

#include "core/sequence.h"
#include "core/translation_mode.h"

namespace tavorix {

// Reads the sequence's type, translation mode, frame shift, one-letter
// display, circular flag, genetic code and export flag. Sets the first codon
// number; in the ORF modes sets the frame shift to the first start codon's
// offset; sets the one-letter display of a nucleic sequence to 0.
std::string TranslationText(TSequenceGen& sequence);

// The frame shift the sequence window gives a row for frame 1, 2 or 3 when
// the row is moved by rowShift columns: frames count from the row's first
// visible column. (The ORF modes use 0 whatever the frame.)
int FrameShiftForFrame(int frame, int rowShift);

} // namespace tavorix
