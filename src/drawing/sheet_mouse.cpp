#include "drawing/sheet_mouse.h"

#include <cmath>

namespace tavorix {

TRectF TDrawPreview::Box() const {
    if (shape != Shape::Circle) return TRectF::Between(from, to);
    const double r = std::round(std::hypot(to.x - from.x, to.y - from.y));
    return {from.x - r, from.y - r, 2 * r, 2 * r};
}

TPopUpItems PopUpItemsFor(const TFeuilleModele& sheet, int frameIndex) {
    if (!sheet.IsFrameIndex(frameIndex)) return {};
    if (const TDessin* dessin = sheet.DessinAt(frameIndex))
        return {.edit = dessin->kind == kDessinText, .deleteItem = true, .attach = !sheet.LegendFrames().empty()};
    return {.deleteItem = true, .displayChoice = sheet.MapAt(frameIndex) != nullptr};
}

namespace {
bool OnSurface(const TFeuilleModele& sheet, TPointF p) {
    return p.x >= 0 && p.y >= 0 && p.x < sheet.SurfaceWidth() && p.y < sheet.SurfaceHeight();
}
} // namespace

PressOutcome TSheetMouse::Press(TFeuilleModele& sheet, TPointF point, bool addToSelection) {
    drag_ = Drag::None;
    preview_ = {};
    press_ = point;
    switch (sheet.Tool()) {
    case SheetTool::Line:
    case SheetTool::Shape: {
        if (!OnSurface(sheet, point)) return PressOutcome::Ignored;
        drag_ = Drag::Draw;
        using Shape = TDrawPreview::Shape;
        const bool circle = sheet.Choices().shape == ShapeChoice::Circle;
        preview_.shape = sheet.Tool() == SheetTool::Line ? Shape::Line : circle ? Shape::Circle : Shape::Rectangle;
        preview_.from = preview_.to = point;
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
        if (const auto handle = HandleAt(sheet.Item(*it), point)) {
            frame_ = *it;
            handle_ = *handle;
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
    if (addToSelection)
        sheet.AddToSelection(frame);
    else if (!sheet.Item(frame).frame.selected)
        sheet.Select(frame);
    else
        sheet.AddToSelection(frame); // keeps the others, makes it the current one
    frame_ = frame;
    startRect_ = sheet.FrameRect(frame);
    drag_ = Drag::Move;
    return PressOutcome::Selected;
}

bool TSheetMouse::Move(TFeuilleModele& sheet, TPointF point) {
    switch (drag_) {
    case Drag::None:
        return false;
    case Drag::Draw:
        preview_.to = point;
        return true;
    case Drag::Move: {
        const TRectF& now = sheet.FrameRect(frame_);
        sheet.MoveBy(frame_, startRect_.left + point.x - press_.x - now.left,
                     startRect_.top + point.y - press_.y - now.top);
        return true;
    }
    case Drag::Resize:
        sheet.SetFrameRect(frame_, ResizedRect(startRect_, handle_, point));
        return true;
    case Drag::LineEnd:
        sheet.DragLineEnd(frame_, handle_ == DragHandle::LineStart ? 0 : 1, point);
        return true;
    }
    return false;
}

int TSheetMouse::Release(TFeuilleModele& sheet, TPointF point) {
    const bool drawing = drag_ == Drag::Draw;
    if (!drawing) Move(sheet, point);
    drag_ = Drag::None;
    preview_ = {};
    if (!drawing) return -1;
    return sheet.Tool() == SheetTool::Line ? sheet.AddLine(press_, point) : sheet.AddShape(press_, point);
}

int TSheetMouse::PopUpAt(TFeuilleModele& sheet, TPointF point) {
    drag_ = Drag::None;
    preview_ = {};
    const int frame = sheet.FrameAt(point);
    if (frame >= 0 && !sheet.Item(frame).frame.selected) sheet.Select(frame);
    return frame;
}

} // namespace tavorix
