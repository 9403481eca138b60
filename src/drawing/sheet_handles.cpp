/*
 * Turns an item's selection frame into its grab handles, finds the handle under the mouse, and
 * gives the frame that a handle drag produces. HandleAt scans the list from HandlesOf in order, so
 * that order settles ties; ResizedRect moves only frame edges and leaves the frame unchanged for
 * line-end handles.
 */
#include "drawing/sheet_handles.h"

#include <cmath>

namespace tavorix {

// A LineEnds frame on a drawing layer gets only its two end handles, placed by LineStart and
// LineEnd from the drawing and its rect. Any other item, including a LineEnds frame on another
// kind of layer, gets eight handles listed clockwise from the top-left corner.
std::vector<THandle> HandlesOf(const TSheetItem& item) {
    const TRectF& r = item.frame.rect;
    if (item.frame.handles == HandleSet::LineEnds) {
        if (const auto* layer = dynamic_cast<const TDessinLayer*>(item.layer.get()))
            return {{DragHandle::LineStart, LineStart(layer->dessin, r)},
                    {DragHandle::LineEnd, LineEnd(layer->dessin, r)}};
    }
    const double midX = r.left + r.width / 2, midY = r.top + r.height / 2;
    return {{DragHandle::TopLeft, {r.left, r.top}},
            {DragHandle::Top, {midX, r.top}},
            {DragHandle::TopRight, {r.Right(), r.top}},
            {DragHandle::Right, {r.Right(), midY}},
            {DragHandle::BottomRight, {r.Right(), r.Bottom()}},
            {DragHandle::Bottom, {midX, r.Bottom()}},
            {DragHandle::BottomLeft, {r.left, r.Bottom()}},
            {DragHandle::Left, {r.left, midY}}};
}

// Tests a square of kHandleReach on each axis around every handle and keeps the last match. On an
// 8×8 frame at the origin, TopLeft sits at (0,0) and Left at (0,4), so the point (0,2) reaches
// both and Left wins.
std::optional<DragHandle> HandleAt(const TSheetItem& item, TPointF point) {
    std::optional<DragHandle> found;
    for (const THandle& handle : HandlesOf(item))
        if (std::fabs(point.x - handle.at.x) <= kHandleReach && std::fabs(point.y - handle.at.y) <= kHandleReach)
            found = handle.which;
    return found;
}

// Starts from the four edges of the original frame, overwrites the ones the handle holds, then
// rebuilds width and height from them. Dragging Right of {10,10,50,20} to x=40 gives
// {10,10,30,20}; dragging it to x=0 gives width -10.
TRectF ResizedRect(const TRectF& original, DragHandle handle, TPointF to) {
    double left = original.left, top = original.top, right = original.Right(), bottom = original.Bottom();
    switch (handle) {
    case DragHandle::TopLeft:
        left = to.x, top = to.y;
        break;
    case DragHandle::Top:
        top = to.y;
        break;
    case DragHandle::TopRight:
        right = to.x, top = to.y;
        break;
    case DragHandle::Right:
        right = to.x;
        break;
    case DragHandle::BottomRight:
        right = to.x, bottom = to.y;
        break;
    case DragHandle::Bottom:
        bottom = to.y;
        break;
    case DragHandle::BottomLeft:
        left = to.x, bottom = to.y;
        break;
    case DragHandle::Left:
        left = to.x;
        break;
    case DragHandle::LineStart:
    case DragHandle::LineEnd:
        break; // a line's ends move through MoveLineEnd
    }
    return {left, top, right - left, bottom - top};
}

} // namespace tavorix
