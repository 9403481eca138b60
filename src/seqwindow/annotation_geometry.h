#pragma once
// Where an annotation shows in a row of the sequence window: the runs of
// visible columns whose residues it covers. Pure arithmetic on the row's
// geometry, so the drawing only paints what this returns.
#include <cstdint>
#include <vector>

#include "core/records.h"

namespace tavorix {

// How one row is laid out on screen.
struct TRowView {
    std::int32_t visibleColumns = 0;    // columns that fit in the area
    std::int32_t scroll = 0;            // scroll position: first row column shown, from 0
    std::int32_t shiftColumns = 0;      // columns the row is moved by (negative: to the left)
    std::int32_t rowLength = 0;         // columns of the row text before it is moved
    std::int32_t columnsPerResidue = 1; // 3 for a protein shown with three-letter names
    bool circularDisplay = false;       // the row is a ring: rotated, and continued past its end
};

// A run of visible columns, counted from 0.
struct TColumnRun {
    std::int32_t first = 0;
    std::int32_t count = 0;
    bool operator==(const TColumnRun&) const = default;
};

// The visible columns covered by the annotation, in increasing order, merged
// and cut to the area. An annotation whose end lies below its start runs
// across the origin (the caller keeps such records to circular sequences).
// Positions beyond the row are ignored.
std::vector<TColumnRun> AnnotationColumns(const TAnnotation& annotation, const TRowView& view);

} // namespace tavorix
