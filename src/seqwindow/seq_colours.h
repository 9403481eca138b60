#pragma once
// The colours the sequence window paints its rows in: the backgrounds, and
// the shade of each row's colour that reads on its background.
#include <cstdint>

#include "seqwindow/seq_view.h"

namespace tavorix {

inline constexpr std::uint32_t kSeqBackground = 0xFFFFFFFFu;
inline constexpr std::uint32_t kOwnStrandBackground = 0xFFDCFFFFu; // the sequence's own strand
inline constexpr std::uint32_t kStrandEndBackground = 0xFFE6E6E6u; // the "5'" and "3'" columns

std::uint32_t RowBackground(const TSeqRowPaint& row);
// The row's colour (its kind's), darkened where it would not read on the
// row's background (the green of DNA 3'-5' on white).
std::uint32_t RowTextColour(const TSeqRowPaint& row);
// The colour of a row's end labels ("5'", "3'", "N", "C") on their column.
std::uint32_t StrandEndColour(RowKind kind);

} // namespace tavorix
