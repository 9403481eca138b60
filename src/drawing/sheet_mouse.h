#pragma once
// TSheetMouse: what the mouse does on the drawing sheet. With the line and
// shape tools a drag draws (the preview follows the pointer, the release
// makes the object); with the text tool a press asks for a text; with the
// move tool a press selects the item under it, a drag moves it, and a drag
// of a handle of the selected item resizes it (a line's end handles move
// that end). The window forwards its mouse events here and paints the preview.
#include <optional>

#include "drawing/sheet_handles.h"
#include "drawing/sheet_model.h"

namespace tavorix {

enum class PressOutcome { Ignored, Selected, Deselected, DrawingStarted, ResizeStarted, WriteText };

// The outline shown while a line or a shape is being drawn.
struct TDrawPreview {
    enum class Shape { None, Line, Rectangle, Circle } shape = Shape::None;
    TPointF from, to;
    TRectF bounds = kUnbounded; // the surface: a circle stops at its edges
    TRectF Box() const;         // the rectangle or the circle's square
};

// The commands of the pop-up menu of an item.
struct TPopUpItems {
    bool edit = false;          // "édition": texts
    bool deleteItem = false;    // "Supprimer le tracé"
    bool attach = false;        // "Rattacher à...": drawings, when a legend exists
    bool displayChoice = false; // "choix d'affichage": sequence maps
    bool operator==(const TPopUpItems&) const = default;
};
TPopUpItems PopUpItemsFor(const TFeuilleModele& sheet, int frameIndex);

class TSheetMouse {
public:
    // A left-button press. addToSelection: the item pressed joins the selection.
    PressOutcome Press(TFeuilleModele& sheet, TPointF point, bool addToSelection = false);
    // The pointer moved with the button down; true when the sheet must be repainted.
    bool Move(TFeuilleModele& sheet, TPointF point);
    // The button was released: the frame of the object drawn, or -1.
    int Release(TFeuilleModele& sheet, TPointF point);
    // A right-button press: selects the item under the point and gives its
    // frame for the pop-up menu, or -1 on the empty sheet.
    int PopUpAt(TFeuilleModele& sheet, TPointF point);

    bool Dragging() const { return drag_ != Drag::None; }
    const TDrawPreview& Preview() const { return preview_; }
    TPointF PressPoint() const { return press_; }

private:
    enum class Drag { None, Draw, Move, Resize, LineEnd };
    PressOutcome PressToMove(TFeuilleModele& sheet, TPointF point, bool addToSelection);
    void RecordOnce(TFeuilleModele& sheet); // one undo step per drag

    Drag drag_ = Drag::None;
    TDrawPreview preview_;
    TPointF press_;
    int frame_ = -1;
    DragHandle handle_ = DragHandle::TopLeft;
    TRectF startRect_;
    TPointF handleAt_; // where the handle pressed was
    bool recorded_ = false;
};

} // namespace tavorix
