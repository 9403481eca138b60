/*
 * Picks each row's background by whether it shows the sequence's own strand, and passes row and
 * end-label colours through ReadableOn against the background they are drawn on.
 */
#include "seqwindow/seq_colours.h"

#include "core/sequence_type.h"
#include "core/text_contrast.h"

namespace tavorix {

std::uint32_t RowBackground(const TSeqRowPaint& row) { return row.ownStrand ? kOwnStrandBackground : kSeqBackground; }

std::uint32_t RowTextColour(const TSeqRowPaint& row) { return ReadableOn(RowBackground(row), row.colour); }

std::uint32_t StrandEndColour(RowKind kind) { return ReadableOn(kStrandEndBackground, TypeRowColour(kind)); }

} // namespace tavorix
