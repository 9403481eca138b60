#pragma once
// TFeuilleModele: the state and the commands of the drawing sheet, without
// any window. The stack holds two layers per item (the item's layer, then its
// selection frame); commands address an item by the index of its frame
// layer (1, 3, 5...), as the window's layer list does.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/encoding.h"
#include "core/infosequence.h"
#include "core/user_messages.h"
#include "drawing/dessin.h"
#include "drawing/layers.h"
#include "drawing/map_primitives.h"

namespace tavorix {

class TSequenceGen;

// Tools of the tool bar by their button index; the pencil and the colour
// pick are hidden.
enum class SheetTool { Pencil = 0, Line = 1, Shape = 2, Text = 4, Move = 6, ColourPick = 7 };

// The property buttons a tool or a selected item shows.
struct TPropertyButtons {
    bool lineStyle = false, arrows = false, shape = false, fill = false, font = false;
    bool operator==(const TPropertyButtons&) const = default;
};
TPropertyButtons PropertiesForTool(SheetTool tool);
TPropertyButtons PropertiesForKind(int dessinKind);

// The size of a text object's box: the widest line, and the lines' heights
// plus 1 pixel each. Given by the front end that measures fonts.
struct TTextSize {
    double width = 0;
    double height = 0;
};
using TextMeasure = std::function<TTextSize(const TDessin& text)>;

constexpr double kMinLegendSize = 40;   // a map or a picture is never smaller
constexpr double kSurfaceSlack = 10;    // frames stay this much smaller than the surface
constexpr double kLabelCascade = 20;    // each map label below and right of the previous one
constexpr std::size_t kUndoDepth = 100; // the oldest steps are forgotten beyond this

class TFeuilleModele {
public:
    explicit TFeuilleModele(int surfaceWidth = 800, int surfaceHeight = 600);

    // The surface, the size of the window's client area.
    int SurfaceWidth() const { return surfaceWidth_; }
    int SurfaceHeight() const { return surfaceHeight_; }
    void ResizeSurface(int width, int height);
    TRectF SurfaceRect() const; // the pixels of the surface, right and bottom inclusive
    std::uint32_t Background() const { return background_; }
    void SetBackground(std::uint32_t argb) {
        RememberForUndo(Fr("Voulez-vous annuler le changement de fond ?"));
        background_ = argb;
    }

    SheetTool Tool() const { return tool_; }
    void ChooseTool(SheetTool tool); // deselects every item
    const TDrawingChoices& Choices() const { return choices_; }
    int NameCounter() const { return counter_; }

    // The stack.
    int LayerCount() const { return static_cast<int>(items_.size()) * 2; }
    int ItemCount() const { return static_cast<int>(items_.size()); }
    static int FrameIndexOf(int itemPosition) { return itemPosition * 2 + 1; }
    bool IsFrameIndex(int frameIndex) const;
    const TSheetItem& Item(int frameIndex) const;
    const TLayer& LayerOf(int frameIndex) const { return *Item(frameIndex).layer; }
    const TRectF& FrameRect(int frameIndex) const { return Item(frameIndex).frame.rect; }
    const TDessin* DessinAt(int frameIndex) const;   // null for a legend
    const TSeqGenLayer* MapAt(int frameIndex) const; // null unless a sequence map
    const std::vector<TSheetItem>& Items() const { return items_; }

    // Where a map or a picture of that size goes: the first place, row by
    // row from the top-left corner, that covers no item. When the free space
    // holds it at no place, it is shrunk (keeping its proportions, down to the
    // legends' least size) until it fits beside or below the others; only a
    // sheet with no room even for that puts it at the corner, full size.
    TRectF FreeBox(double width, double height) const;

    // Creating items; each returns the new frame index, or -1 when the press
    // lies outside the surface. The new item is selected and the tool goes
    // back to move and select.
    int AddLine(TPointF press, TPointF release);
    int AddShape(TPointF press, TPointF release);
    int AddText(const std::vector<std::string>& lines, TPointF press, const TextMeasure& measure);
    // Drawings made elsewhere (a tree from its window), each an object of
    // its own named with the sheet's counter like a drawing made by hand.
    // One step for "Annulation", named after what they are ("l'arbre"); they
    // are all left selected, so that one drag moves them together. Returns
    // their frames.
    std::vector<int> AddDrawings(std::vector<TPlacedDessin> drawings, const std::string& what);
    int AddSequenceMap(const TSequenceGen& sequence, double width, double height);
    int AddSequenceMap(const TInFoSequence& snapshot, double width, double height);
    int AddPicture(const TPixelBuffer& picture, const std::string& name);
    // "édition": new lines, font and alignment for a text; its box follows.
    void EditText(int frameIndex, const std::vector<std::string>& lines, const TFontChoice& font,
                  std::int32_t alignment, const TextMeasure& measure);

    // Selection.
    int Selected() const { return selected_; } // frame index, -1 for none
    int FrameAt(TPointF point) const;          // the topmost item under the point, or -1
    void Select(int frameIndex);               // only this one
    void AddToSelection(int frameIndex);
    void DeselectAll();
    std::vector<int> SelectedFrames() const;
    std::string StatusText() const; // the selected item's name

    // Moving and resizing.
    // The item, the other selected items when it is selected, and the
    // drawings attached to any legend among them, all by one shift.
    void MoveBy(int frameIndex, double dx, double dy);
    void SetFrameRect(int frameIndex, TRectF rect);
    void DragLineEnd(int frameIndex, int end, TPointF to);

    // Choices: each becomes the current one and applies to the selected item
    // when it fits its kind.
    void SetPenWidth(int width);
    void SetColour(std::uint32_t argb);
    void SetLineStyle(std::uint8_t style);
    void SetFill(std::uint8_t fill);
    void SetArrow(std::uint8_t arrow);
    void SetShape(ShapeChoice shape);
    void SetFont(const TFontChoice& font, const TextMeasure& measure);
    void SetAlignment(std::int32_t alignment) { choices_.alignment = alignment; }
    void SetTextBackground(std::uint32_t argb) { choices_.backgroundColour = argb; }

    // "Rattacher à...": the legends by frame index, and attaching to one.
    std::vector<int> LegendFrames() const;
    bool Attach(int drawingFrame, int legendFrame);
    std::vector<int> AttachedFrames(int legendFrame) const;
    int LegendOf(int drawingFrame) const; // -1 when not attached

    // Deleting. Each question is asked through messages and names what goes
    // (with the drawings attached to a map); false when refused or when
    // there was nothing to delete.
    bool DeleteItemAsked(int frameIndex, UserMessages& messages); // "Supprimer le tracé"
    bool DeleteSelectedAsked(UserMessages& messages);             // the Delete key
    std::string DeleteItemQuestion(int frameIndex) const;         // "Supprimer le tracé Ligne_2 ?"
    std::string DeleteSelectedQuestion() const;                   // "Effacer la séquence pBR322 et ..."
    bool ClearAllAsked(UserMessages& messages);                   // "Tout effacer"

    // "Annulation": every action that changes the sheet (adding, deleting,
    // moving, resizing, restyling, editing, attaching, map options, the
    // background) keeps the sheet as it was before; undoing brings back the
    // last of these, after a question that names the action.
    bool CanUndo() const { return !undo_.empty(); }
    std::string UndoQuestion() const;
    bool UndoAsked(UserMessages& messages);
    void Undo();
    // Called once before an action that changes the sheet in several steps
    // (a drag of the mouse); the question names the action.
    void RememberForUndo(std::string question);
    void DeleteItem(int frameIndex); // with the drawings attached to a legend
    bool Empty() const { return items_.empty(); }
    bool HasObjects() const { return !items_.empty(); } // anything the user would lose on quitting

    // "choix d'affichage": the edited snapshot goes back into the map, then
    // labels (title, enzyme and annotation names) are added as texts attached
    // to it: an enzyme's name beside the mark of its first cut, outside the
    // molecule and clear of the other labels, the others in a cascade from
    // the map's top-left corner. A label whose text the map's drawings
    // already show is not added again, but takes its item's colour. Returns
    // the labels added.
    int ApplyMapOptions(int mapFrame, const TInFoSequence& snapshot, const TextMeasure& measure);
    // The names of the map's annotations whose name is shown, each beside
    // the middle of its arc or line, attached to the map, as part of the
    // action that added the map (no undo step of their own). Returns the
    // labels added.
    int AddAnnotationNames(int mapFrame, const TextMeasure& measure);

private:
    struct TMapLabel {
        std::string prefix, text;
        std::uint32_t colour = 0;
        std::optional<TMapMark> mark; // the label goes beside it, else in the cascade
    };
    int AttachLabels(int mapFrame, const std::vector<TMapLabel>& labels, const TextMeasure& measure);

    struct TUndoStep {
        std::string question;
        std::vector<TSheetItem> items;
        std::uint32_t background = 0;
    };
    static std::string AddedQuestion(const std::string& name);
    void Touch(TSheetItem& item);
    std::vector<ItemId> WithAttached(std::vector<ItemId> ids) const;
    std::string DeletionPhrase(const std::vector<ItemId>& ids) const;
    bool AttachRecorded(int drawingFrame, int legendFrame, bool record);
    void ReplaceText(int frameIndex, const std::vector<std::string>& lines, const TFontChoice& font,
                     std::int32_t alignment, const TextMeasure& measure);
    TSheetItem* Find(ItemId id);
    const TSheetItem* Find(ItemId id) const;
    int FrameIndexOfId(ItemId id) const;
    TSheetItem& MutableItem(int frameIndex);
    TDessin* SelectedDessin();
    int Push(std::unique_ptr<TLayer> layer, TRectF rect, HandleSet handles);
    int AddPlaced(TPlacedDessin placed);
    int PushPlaced(TPlacedDessin placed); // without an undo step or a selection
    int AddLegend(std::unique_ptr<TLayerLegende> legend, double width, double height);
    TRectF Limited(TRectF rect, bool legend) const;
    void Refit(TSheetItem& item);
    void DeleteIds(std::vector<ItemId> ids);
    TSheetItem* LabelOf(const TSheetItem& map, const std::string& text);
    void AfterCreation(int frameIndex);

    int surfaceWidth_, surfaceHeight_;
    std::uint32_t background_ = 0xFFFFFFFF;
    SheetTool tool_ = SheetTool::Move;
    TDrawingChoices choices_;
    std::vector<TSheetItem> items_;
    int selected_ = -1;
    int counter_ = 0;
    ItemId nextId_ = 1;
    std::uint64_t revisionClock_ = 0;
    std::vector<TUndoStep> undo_;
};

} // namespace tavorix
