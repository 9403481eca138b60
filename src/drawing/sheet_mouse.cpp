/*
 * Turns the window's mouse events into commands on a TFeuilleModele. Press reads the current tool
 * and sets up a drag: a preview for the line and shape tools, or a move, a resize or a line-end
 * drag for the move tool. Move then updates the preview, or shifts or reshapes the item against
 * the rectangle remembered at the press. Release either ends that change or creates the line or
 * shape from the press and release points. The drag state lives in TSheetMouse between these
 * calls, so a drag only does anything after a Press has set it, and it records one undo step at
 * its first real movement.
 */
#include "drawing/sheet_mouse.h"

#include <cmath>

#include "core/encoding.h"

namespace tavorix {

TRectF TDrawPreview::Box() const {
    // A line or a rectangle simply spans the two points; a circle's square comes from CircleBox,
    // which keeps it within the surface bounds stored at the press.
    if (shape != Shape::Circle) return TRectF::Between(from, to);
    return CircleBox(from, to, bounds);
}

TPopUpItems PopUpItemsFor(const TFeuilleModele& sheet, int frameIndex) {
    // An index that is not a frame gets no commands. Every real item can be deleted. Drawings
    // offer "Rattacher à..." only while the sheet has at least one legend, and a legend offers
    // "choix d'affichage" only when it is a sequence map.
    if (!sheet.IsFrameIndex(frameIndex)) return {};
    if (const TDessin* dessin = sheet.DessinAt(frameIndex))
        return {.edit = dessin->kind == kDessinText, .deleteItem = true, .attach = !sheet.LegendFrames().empty()};
    return {.deleteItem = true, .displayChoice = sheet.MapAt(frameIndex) != nullptr};
}

namespace {
bool OnSurface(const TFeuilleModele& sheet, TPointF p) {
    // Right and bottom are exclusive: on an 800-pixel-wide surface, x = 800 is already off it.
    return p.x >= 0 && p.y >= 0 && p.x < sheet.SurfaceWidth() && p.y < sheet.SurfaceHeight();
}
} // namespace

PressOutcome TSheetMouse::Press(TFeuilleModele& sheet, TPointF point, bool addToSelection) {
    // Every press clears the previous drag and preview, so a drag whose release never arrived does
    // not carry on.
    drag_ = Drag::None;
    preview_ = {};
    press_ = point;
    // The pencil and the colour pick fall to the default case and are ignored.
    switch (sheet.Tool()) {
    case SheetTool::Line:
    case SheetTool::Shape: {
        if (!OnSurface(sheet, point)) return PressOutcome::Ignored;
        drag_ = Drag::Draw;
        using Shape = TDrawPreview::Shape;
        const bool circle = sheet.Choices().shape == ShapeChoice::Circle;
        preview_.shape = sheet.Tool() == SheetTool::Line ? Shape::Line : circle ? Shape::Circle : Shape::Rectangle;
        preview_.from = preview_.to = point;
        preview_.bounds = sheet.SurfaceRect();
        return PressOutcome::DrawingStarted;
    }
    case SheetTool::Text:
        return OnSurface(sheet, point) ? PressOutcome::WriteText : PressOutcome::Ignored;
    case SheetTool::Move:
        return PressToMove(sheet, point, addToSelection);
    default:
        return PressOutcome::Ignored;
    }
}

PressOutcome TSheetMouse::PressToMove(TFeuilleModele& sheet, TPointF point, bool addToSelection) {
    // The handles of the selected items come first: they may stick out of the frame.
    const std::vector<int> selected = sheet.SelectedFrames();
    for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
        // The first selected frame whose handle lies under the point takes the drag. Handles are
        // tried before FrameAt because they can stick out of the frame.
        if (const auto handle = HandleAt(sheet.Item(*it), point)) {
            frame_ = *it;
            handle_ = *handle;
            // The centre of the pressed handle is kept in handleAt_, so Move can shift it by the
            // pointer's travel.
            for (const THandle& h : HandlesOf(sheet.Item(*it)))
                if (h.which == *handle) handleAt_ = h.at;
            recorded_ = false;
            startRect_ = sheet.FrameRect(*it);
            drag_ = *handle == DragHandle::LineStart || *handle == DragHandle::LineEnd ? Drag::LineEnd : Drag::Resize;
            sheet.AddToSelection(*it);
            return PressOutcome::ResizeStarted;
        }
    }
    const int frame = sheet.FrameAt(point);
    if (frame < 0) {
        sheet.DeselectAll();
        return PressOutcome::Deselected;
    }
    // With A and B selected, a plain press on B keeps both selected, so the drag moves both. A
    // plain press on an unselected C selects C alone.
    if (addToSelection)
        sheet.AddToSelection(frame);
    else if (!sheet.Item(frame).frame.selected)
        sheet.Select(frame);
    else
        sheet.AddToSelection(frame); // keeps the others, makes it the current one
    frame_ = frame;
    startRect_ = sheet.FrameRect(frame);
    recorded_ = false;
    drag_ = Drag::Move;
    return PressOutcome::Selected;
}

void TSheetMouse::RecordOnce(TFeuilleModele& sheet) {
    // recorded_ is cleared at each press, so each drag gives at most one undo step, named after
    // the item's layer.
    if (recorded_) return;
    recorded_ = true;
    const std::string& name = sheet.LayerOf(frame_).Name();
    sheet.RememberForUndo(drag_ == Drag::Move ? Fr("Voulez-vous annuler le déplacement de ") + name + " ?"
                                              : Fr("Voulez-vous annuler le changement de taille de ") + name + " ?");
}

bool TSheetMouse::Move(TFeuilleModele& sheet, TPointF point) {
    if (drag_ == Drag::None) return false;
    if (drag_ != Drag::Draw) {
        // A press and release at one place (a click) changes nothing.
        if (point == press_ && !recorded_) return false;
        RecordOnce(sheet);
    }
    // Handles follow the pointer's travel, not the pointer itself, so that
    // pressing a handle a few pixels off its centre does not move it.
    const TPointF handleTo{handleAt_.x + point.x - press_.x, handleAt_.y + point.y - press_.y};
    switch (drag_) {
    case Drag::None:
        return false;
    case Drag::Draw:
        // The preview's end is clamped to the surface, while the press point stays as it was.
        preview_.to = sheet.SurfaceRect().Clamp(point);
        return true;
    case Drag::Move: {
        const TRectF& now = sheet.FrameRect(frame_);
        // The target is computed from the start rectangle, not from the last event. Example: start
        // left 40, press x 50, pointer x 70 gives target left 60; if the item is already at 55,
        // the shift is 5.
        sheet.MoveBy(frame_, startRect_.left + point.x - press_.x - now.left,
                     startRect_.top + point.y - press_.y - now.top);
        return true;
    }
    case Drag::Resize:
        // Each step resizes from startRect_, not from the frame's current rectangle.
        sheet.SetFrameRect(frame_, ResizedRect(startRect_, handle_, handleTo));
        return true;
    case Drag::LineEnd:
        sheet.DragLineEnd(frame_, handle_ == DragHandle::LineStart ? 0 : 1, handleTo);
        return true;
    }
    return false;
}

int TSheetMouse::Release(TFeuilleModele& sheet, TPointF point) {
    const bool drawing = drag_ == Drag::Draw;
    // For a move or a resize, the release point counts as one last movement. A drawing drag skips
    // it, because the object is made from the release point directly.
    if (!drawing) Move(sheet, point);
    drag_ = Drag::None;
    preview_ = {};
    if (!drawing) return -1;
    // The new item is made from the press point and the raw release point. AddLine and AddShape
    // give -1 when the press lies outside the surface.
    return sheet.Tool() == SheetTool::Line ? sheet.AddLine(press_, point) : sheet.AddShape(press_, point);
}

int TSheetMouse::PopUpAt(TFeuilleModele& sheet, TPointF point) {
    // A right press cancels any drag. An item that is already selected keeps the rest of the
    // selection.
    drag_ = Drag::None;
    preview_ = {};
    const int frame = sheet.FrameAt(point);
    if (frame >= 0 && !sheet.Item(frame).frame.selected) sheet.Select(frame);
    return frame;
}

} // namespace tavorix
