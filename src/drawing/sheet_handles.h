#pragma once
// The handles a selection frame shows and where the mouse grabs them. A line
// shows its two ends; every other item its four corners and the middles of
// its four sides.
#include <optional>
#include <vector>

#include "drawing/layers.h"

namespace tavorix {

enum class DragHandle { TopLeft, Top, TopRight, Right, BottomRight, Bottom, BottomLeft, Left, LineStart, LineEnd };

constexpr double kHandleSize = 7;  // the square painted on the frame, in pixels
constexpr double kHandleReach = 4; // how far from its centre a handle is grabbed

struct THandle {
    DragHandle which = DragHandle::TopLeft;
    TPointF at;
};

std::vector<THandle> HandlesOf(const TSheetItem& item);

// The handle of the item under the point, the last one listed winning.
std::optional<DragHandle> HandleAt(const TSheetItem& item, TPointF point);

// The frame after the handle was dragged to the point: the edges the handle
// holds follow it, the others stay. The result may be inverted (negative
// width or height) when the pointer crossed the opposite side.
TRectF ResizedRect(const TRectF& original, DragHandle handle, TPointF to);

} // namespace tavorix
