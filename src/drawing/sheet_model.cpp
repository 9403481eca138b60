/*
 * Holds the sheet's items in drawing order and runs the edits on them: creating drawings, maps and
 * pictures, selecting, moving, resizing, restyling, attaching labels to maps, deleting and
 * undoing. Item k sits at the odd frame index 2k+1, as Item reads it, so indices shift when items
 * are deleted. Undoable edits first call RememberForUndo, which stores copies of the items and the
 * background together with the question asked before undoing; changed items get a fresh revision
 * through Touch. Maps and pictures are legends that keep the ids of the drawings attached to them,
 * and those drawings move and are deleted with them.
 */
#include "drawing/sheet_model.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <utility>

#include "core/encoding.h"
#include "core/sequence.h"
#include "drawing/map_primitives.h"

namespace tavorix {

// Tools without a case, such as Move, enable no property buttons.
TPropertyButtons PropertiesForTool(SheetTool tool) {
    switch (tool) {
    case SheetTool::Line:
        return {.lineStyle = true, .arrows = true};
    case SheetTool::Shape:
        return {.lineStyle = true, .shape = true, .fill = true};
    case SheetTool::Text:
        return {.font = true};
    default:
        return {};
    }
}

// A drawing kind gets the buttons of the tool that makes it, so rectangles and ellipses share the
// Shape set; unknown kinds get none.
TPropertyButtons PropertiesForKind(int dessinKind) {
    switch (dessinKind) {
    case kDessinLine:
        return PropertiesForTool(SheetTool::Line);
    case kDessinRectangle:
    case kDessinEllipse:
        return PropertiesForTool(SheetTool::Shape);
    case kDessinText:
        return PropertiesForTool(SheetTool::Text);
    default:
        return {};
    }
}

// A zero or negative size becomes 1, so the surface never has an empty side.
TFeuilleModele::TFeuilleModele(int surfaceWidth, int surfaceHeight)
    : surfaceWidth_(std::max(surfaceWidth, 1)), surfaceHeight_(std::max(surfaceHeight, 1)) {}

void TFeuilleModele::ResizeSurface(int width, int height) {
    surfaceWidth_ = std::max(width, 1);
    surfaceHeight_ = std::max(height, 1);
}

// Changing the tool always drops the selection.
void TFeuilleModele::ChooseTool(SheetTool tool) {
    tool_ = tool;
    DeselectAll();
}

// Frame indices are odd and below LayerCount (1, 3, 5...), so 0, any even index and any negative
// index are rejected.
bool TFeuilleModele::IsFrameIndex(int frameIndex) const {
    return frameIndex >= 1 && frameIndex < LayerCount() && frameIndex % 2 == 1;
}

// Integer division maps frame 2k+1 to items_[k], so frame 5 gives items_[2]. Any other index
// throws std::out_of_range, and MutableItem, DessinAt and MapAt throw the same way.
const TSheetItem& TFeuilleModele::Item(int frameIndex) const {
    if (!IsFrameIndex(frameIndex)) throw std::out_of_range("not a frame layer index");
    return items_[static_cast<std::size_t>(frameIndex / 2)];
}

TSheetItem& TFeuilleModele::MutableItem(int frameIndex) {
    return const_cast<TSheetItem&>(std::as_const(*this).Item(frameIndex));
}

// Null when the item is not a drawing layer.
const TDessin* TFeuilleModele::DessinAt(int frameIndex) const {
    const auto* layer = dynamic_cast<const TDessinLayer*>(Item(frameIndex).layer.get());
    return layer ? &layer->dessin : nullptr;
}

const TSeqGenLayer* TFeuilleModele::MapAt(int frameIndex) const {
    return dynamic_cast<const TSeqGenLayer*>(Item(frameIndex).layer.get());
}

TSheetItem* TFeuilleModele::Find(ItemId id) {
    for (TSheetItem& item : items_)
        if (item.id == id) return &item;
    return nullptr;
}

// Shares the search of the non-const overload and returns null when no item has the id.
const TSheetItem* TFeuilleModele::Find(ItemId id) const { return const_cast<TFeuilleModele*>(this)->Find(id); }

// Returns -1 for an id that is no longer on the sheet; AttachedFrames and LegendOf rely on this to
// skip dangling links.
int TFeuilleModele::FrameIndexOfId(ItemId id) const {
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i].id == id) return FrameIndexOf(static_cast<int>(i));
    return -1;
}

// ---- creation ---------------------------------------------------------------

TRectF TFeuilleModele::Limited(TRectF rect, bool legend) const {
    // Caps the size at the surface less kSurfaceSlack, never below zero, and leaves left and top
    // alone. A legend is raised to kMinLegendSize afterwards, so on a very small surface a legend
    // can stay larger than the cap.
    rect.width = std::min(rect.width, std::max(surfaceWidth_ - kSurfaceSlack, 0.0));
    rect.height = std::min(rect.height, std::max(surfaceHeight_ - kSurfaceSlack, 0.0));
    if (legend) {
        rect.width = std::max(rect.width, kMinLegendSize);
        rect.height = std::max(rect.height, kMinLegendSize);
    }
    return rect;
}

// Only non-text drawings are refitted to a new frame. Text keeps its measured layout, and other
// layers are left as they are.
void TFeuilleModele::Refit(TSheetItem& item) {
    if (auto* layer = dynamic_cast<TDessinLayer*>(item.layer.get())) {
        if (layer->dessin.kind != kDessinText) FitToBox(layer->dessin, item.frame.rect);
    }
}

// Gives the item the next id and a fresh revision, limits its frame and appends it on top of the
// others. IsLegend is read before the layer is moved into the item, because the unique_ptr is
// empty after the move.
int TFeuilleModele::Push(std::unique_ptr<TLayer> layer, TRectF rect, HandleSet handles) {
    TSheetItem item;
    item.id = nextId_++;
    item.revision = ++revisionClock_;
    item.frame.handles = handles;
    item.frame.rect = Limited(rect, layer->IsLegend());
    item.layer = std::move(layer);
    items_.push_back(std::move(item));
    TSheetItem& added = items_.back();
    // Refits only when Limited changed the size, so a drawing made at its own size keeps its
    // geometry.
    if (added.frame.rect.width != rect.width || added.frame.rect.height != rect.height) Refit(added);
    return FrameIndexOf(ItemCount() - 1);
}

// After a creation the tool goes back to Move, with only the new item selected.
void TFeuilleModele::AfterCreation(int frameIndex) {
    tool_ = SheetTool::Move;
    Select(frameIndex);
}

int TFeuilleModele::AddPlaced(TPlacedDessin placed) {
    // The undo step is taken before the push, so undoing removes the new item.
    RememberForUndo(AddedQuestion(placed.dessin.name));
    const int frame = PushPlaced(std::move(placed));
    AfterCreation(frame);
    return frame;
}

int TFeuilleModele::PushPlaced(TPlacedDessin placed) {
    // Lines get the two end handles; every other drawing gets the eight frame handles.
    const HandleSet handles = placed.dessin.kind == kDessinLine ? HandleSet::LineEnds : HandleSet::All;
    return Push(std::make_unique<TDessinLayer>(std::move(placed.dessin)), placed.box, handles);
}

namespace {
// A half-open test: on an 800-wide surface, x = 799 is on it and x = 800 is not.
bool OnSurface(TPointF p, int width, int height) { return p.x >= 0 && p.y >= 0 && p.x < width && p.y < height; }
} // namespace

TRectF TFeuilleModele::SurfaceRect() const {
    // Spans 0 to size - 1 on each axis, the last pixels inside the surface, and is used to clamp
    // release points.
    return {0, 0, static_cast<double>(surfaceWidth_ - 1), static_cast<double>(surfaceHeight_ - 1)};
}

int TFeuilleModele::AddLine(TPointF press, TPointF release) {
    // A press off the surface creates nothing and records no undo step. The release point is
    // clamped onto the surface instead, so a drag may end outside it.
    if (!OnSurface(press, surfaceWidth_, surfaceHeight_)) return -1;
    return AddPlaced(MakeLine(press, SurfaceRect().Clamp(release), choices_, ++counter_));
}

int TFeuilleModele::AddShape(TPointF press, TPointF release) {
    if (!OnSurface(press, surfaceWidth_, surfaceHeight_)) return -1;
    return AddPlaced(MakeShape(press, SurfaceRect().Clamp(release), choices_, ++counter_, SurfaceRect()));
}

int TFeuilleModele::AddText(const std::vector<std::string>& lines, TPointF press, const TextMeasure& measure) {
    if (!OnSurface(press, surfaceWidth_, surfaceHeight_)) return -1;
    // The text is made with a zero box and then given the measured size, so its frame starts at
    // the press point and fits its lines.
    TPlacedDessin placed = MakeText(lines, press, 0, 0, choices_, ++counter_);
    const TTextSize size = measure(placed.dessin);
    placed.box.width = size.width;
    placed.box.height = size.height;
    return AddPlaced(std::move(placed));
}

void TFeuilleModele::EditText(int frameIndex, const std::vector<std::string>& lines, const TFontChoice& font,
                              std::int32_t alignment, const TextMeasure& measure) {
    // An invalid frame records nothing; otherwise the undo step is taken before ReplaceText
    // changes the drawing.
    if (!IsFrameIndex(frameIndex)) return;
    RememberForUndo(Fr("Voulez-vous annuler la modification de ") + LayerOf(frameIndex).Name() + " ?");
    ReplaceText(frameIndex, lines, font, alignment, measure);
}

void TFeuilleModele::ReplaceText(int frameIndex, const std::vector<std::string>& lines, const TFontChoice& font,
                                 std::int32_t alignment, const TextMeasure& measure) {
    // Records no undo step of its own, so EditText and SetFont call it after recording theirs. A
    // non-text item is left unchanged. The top-left corner stays where it is, and the size becomes
    // the measured size limited to the surface.
    TSheetItem& item = MutableItem(frameIndex);
    auto* layer = dynamic_cast<TDessinLayer*>(item.layer.get());
    if (!layer || layer->dessin.kind != kDessinText) return;
    layer->dessin.lines = lines;
    layer->dessin.font = font;
    layer->dessin.alignment = alignment;
    const TTextSize size = measure(layer->dessin);
    item.frame.rect = Limited({item.frame.rect.left, item.frame.rect.top, size.width, size.height}, false);
    Touch(item);
}

TRectF TFeuilleModele::FreeBox(double width, double height) const {
    // The size asked for, limited as a legend, is the largest box tried.
    const TRectF full = Limited({0, 0, width, height}, true);
    constexpr double kStep = 10;
    auto covers = [this](const TRectF& box) {
        return std::ranges::any_of(items_, [&](const TSheetItem& item) {
            const TRectF& other = item.frame.rect;
            // The comparisons are strict, so boxes that only touch at an edge do not cover each
            // other.
            return box.left < other.Right() && other.left < box.Right() && box.top < other.Bottom() &&
                   other.top < box.Bottom();
        });
    };
    auto firstFree = [&](double w, double h) -> std::optional<TRectF> {
        // Scans rows from top to bottom and positions from left to right in kStep steps from the
        // origin. It returns the first box that fits within the surface less kSurfaceSlack and
        // covers no item.
        for (double top = 0; top + h <= surfaceHeight_ - kSurfaceSlack; top += kStep)
            for (double left = 0; left + w <= surfaceWidth_ - kSurfaceSlack; left += kStep)
                if (const TRectF box{left, top, w, h}; !covers(box)) return box;
        return std::nullopt;
    };
    // Full size first, then smaller by tenths of the size asked for.
    for (int tenths = 10; tenths >= 1; --tenths) {
        const double w = full.width * tenths / 10, h = full.height * tenths / 10;
        // Shrinking stops once either side would fall below kMinLegendSize. For a full size of
        // 400×300, the tries are 400×300, 360×270, 320×240 and so on, while both sides stay at or
        // above the minimum.
        if (w < kMinLegendSize || h < kMinLegendSize) break;
        if (auto box = firstFree(w, h)) return *box;
    }
    // The last try keeps the proportions and sets the shorter side to kMinLegendSize, but only
    // when that is smaller than the full box. If nothing fits, the full box at the origin is
    // returned even though it overlaps other items.
    const double scale = std::max(kMinLegendSize / full.width, kMinLegendSize / full.height);
    if (scale < 1)
        if (auto box = firstFree(full.width * scale, full.height * scale)) return *box;
    return full;
}

int TFeuilleModele::AddLegend(std::unique_ptr<TLayerLegende> legend, double width, double height) {
    RememberForUndo(AddedQuestion(legend->name));
    DeselectAll();
    // The legend goes into the first free box, not at a position chosen by the caller.
    const int frame = Push(std::move(legend), FreeBox(width, height), HandleSet::All);
    AfterCreation(frame);
    return frame;
}

std::vector<int> TFeuilleModele::AddDrawings(std::vector<TPlacedDessin> drawings, const std::string& what) {
    std::vector<int> frames;
    // An empty list adds nothing and records no undo step; otherwise one step covers all the
    // drawings added.
    if (drawings.empty()) return frames;
    RememberForUndo(AddedQuestion(what));
    for (TPlacedDessin& placed : drawings) {
        // Each drawing is named anew from the next counter value.
        placed.dessin.name = DessinName(placed.dessin, ++counter_);
        frames.push_back(PushPlaced(std::move(placed)));
    }
    // All the new drawings end up selected, with the last one as the current selection.
    // AfterCreation is not used here because its Select would keep only one item selected.
    tool_ = SheetTool::Move;
    DeselectAll();
    for (int frame : frames)
        AddToSelection(frame);
    return frames;
}

int TFeuilleModele::AddSequenceMap(const TSequenceGen& sequence, double width, double height) {
    return AddSequenceMap(TInFoSequence::From(sequence), width, height);
}

int TFeuilleModele::AddSequenceMap(const TInFoSequence& snapshot, double width, double height) {
    auto map = std::make_unique<TSeqGenLayer>();
    map->SetSnapshot(snapshot);
    // The distinct colours are given on the map's info, not on the snapshot passed in, which is
    // const.
    GiveDistinctColours(map->info.enzymes);
    return AddLegend(std::move(map), width, height);
}

int TFeuilleModele::AddPicture(const TPixelBuffer& picture, const std::string& name) {
    auto layer = std::make_unique<TBitmapLegLayer>();
    layer->picture = picture;
    layer->name = name;
    // A picture's frame starts at its pixel size, and FreeBox may then shrink it.
    return AddLegend(std::move(layer), picture.width, picture.height);
}

// ---- selection ----------------------------------------------------------------

int TFeuilleModele::FrameAt(TPointF point) const {
    // Searches from the last item, which is drawn on top, down to the first, so the topmost frame
    // that contains the point wins; returns -1 when none does.
    for (int i = ItemCount() - 1; i >= 0; --i)
        if (items_[static_cast<std::size_t>(i)].frame.rect.Contains(point)) return FrameIndexOf(i);
    return -1;
}

void TFeuilleModele::Select(int frameIndex) {
    DeselectAll();
    AddToSelection(frameIndex);
}

void TFeuilleModele::AddToSelection(int frameIndex) {
    if (!IsFrameIndex(frameIndex)) return;
    // selected_ becomes the most recently added frame, which is the one StatusText,
    // SelectedDessin, SetShape and SetFont act on.
    MutableItem(frameIndex).frame.selected = true;
    selected_ = frameIndex;
}

void TFeuilleModele::DeselectAll() {
    for (TSheetItem& item : items_)
        item.frame.selected = false;
    selected_ = -1;
}

std::vector<int> TFeuilleModele::SelectedFrames() const {
    std::vector<int> frames;
    for (int i = 0; i < ItemCount(); ++i)
        if (items_[static_cast<std::size_t>(i)].frame.selected) frames.push_back(FrameIndexOf(i));
    return frames;
}

// Empty when there is no current selection.
std::string TFeuilleModele::StatusText() const { return selected_ < 0 ? std::string() : LayerOf(selected_).Name(); }

// Every caller changes the drawing it gets, so its picture is renewed.
TDessin* TFeuilleModele::SelectedDessin() {
    if (selected_ < 0) return nullptr;
    TSheetItem& item = MutableItem(selected_);
    auto* layer = dynamic_cast<TDessinLayer*>(item.layer.get());
    if (!layer) return nullptr;
    // Each call records an undo step before any change, so every setter below that finds a
    // selected drawing records one step.
    RememberForUndo(Fr("Voulez-vous annuler la modification de ") + layer->dessin.name + " ?");
    Touch(item);
    return &layer->dessin;
}

// ---- moving and resizing ------------------------------------------------------------

void TFeuilleModele::MoveBy(int frameIndex, double dx, double dy) {
    // Throws for an invalid frame, through MutableItem.
    std::vector<TSheetItem*> moved{&MutableItem(frameIndex)};
    // A selected item takes the other selected items along.
    if (moved.front()->frame.selected)
        for (TSheetItem& item : items_)
            if (item.frame.selected && &item != moved.front()) moved.push_back(&item);
    // The count is fixed at the start, so only the items gathered before this loop are checked for
    // attached drawings. An item already listed is not added twice, so each item moves once.
    for (std::size_t k = 0, items = moved.size(); k < items; ++k)
        if (auto* legend = dynamic_cast<TLayerLegende*>(moved[k]->layer.get()))
            for (ItemId id : legend->attached)
                if (TSheetItem* attached = Find(id); attached && std::ranges::find(moved, attached) == moved.end())
                    moved.push_back(attached);
    // One shift for all, stopped where the first of them would leave the
    // sheet's left or top edge, so that the labels keep their places on the map.
    for (const TSheetItem* item : moved) {
        // Items at left 5 and 20 moved by dx = -10 give dx = -5: the first item stops at the edge
        // and the other keeps its distance from it.
        dx = std::max(dx, -item->frame.rect.left);
        dy = std::max(dy, -item->frame.rect.top);
    }
    // Nor past the right or bottom edge, while the item that stops there still fits.
    for (const TSheetItem* item : moved) {
        // An item already past the right or bottom edge allows no positive shift, because of
        // max(0, ...). This runs after the left and top limits, so it wins where the two disagree.
        dx = std::min(dx, std::max(0.0, surfaceWidth_ - item->frame.rect.Right()));
        dy = std::min(dy, std::max(0.0, surfaceHeight_ - item->frame.rect.Bottom()));
    }
    for (TSheetItem* item : moved) {
        item->frame.rect.left += dx;
        item->frame.rect.top += dy;
    }
}

void TFeuilleModele::SetFrameRect(int frameIndex, TRectF rect) {
    TSheetItem& item = MutableItem(frameIndex);
    // The frame is rebuilt from its corners with TRectF::Between before it is limited, since a
    // frame from ResizedRect may have a negative width or height.
    rect = TRectF::Between({rect.left, rect.top}, {rect.Right(), rect.Bottom()});
    item.frame.rect = Limited(rect, item.layer->IsLegend());
    Refit(item);
    Touch(item);
}

void TFeuilleModele::DragLineEnd(int frameIndex, int end, TPointF to) {
    TSheetItem& item = MutableItem(frameIndex);
    auto* layer = dynamic_cast<TDessinLayer*>(item.layer.get());
    // Only line drawings have an end to move; the frame becomes the rectangle that MoveLineEnd
    // returns.
    if (!layer || layer->dessin.kind != kDessinLine) return;
    item.frame.rect = MoveLineEnd(layer->dessin, item.frame.rect, end, to);
    Touch(item);
}

// ---- choices ------------------------------------------------------------------

void TFeuilleModele::SetPenWidth(int width) {
    // The choice is kept for new drawings even when nothing is selected, and the selected drawing
    // takes it as well.
    choices_.penWidth = ClampPenWidth(width);
    if (TDessin* d = SelectedDessin()) d->penWidth = static_cast<std::uint8_t>(choices_.penWidth);
}

void TFeuilleModele::SetColour(std::uint32_t argb) {
    choices_.colour = argb;
    if (TDessin* d = SelectedDessin()) d->colour = argb;
}

void TFeuilleModele::SetLineStyle(std::uint8_t style) {
    // Styles above kLineDashed fall back to solid, and text drawings keep their style.
    choices_.lineStyle = style <= kLineDashed ? style : std::uint8_t{kLineSolid};
    if (TDessin* d = SelectedDessin(); d && d->kind != kDessinText) d->lineStyle = choices_.lineStyle;
}

void TFeuilleModele::SetFill(std::uint8_t fill) {
    // A fill of kFillPatternCount or more becomes no fill, and only rectangles and ellipses take
    // it.
    choices_.fill = fill < kFillPatternCount ? fill : std::uint8_t{kFillNone};
    if (TDessin* d = SelectedDessin(); d && (d->kind == kDessinRectangle || d->kind == kDessinEllipse))
        d->fill = choices_.fill;
}

void TFeuilleModele::SetArrow(std::uint8_t arrow) {
    // Arrows above kArrowBoth become none, and only lines take them.
    choices_.arrow = arrow <= kArrowBoth ? arrow : std::uint8_t{kArrowNone};
    if (TDessin* d = SelectedDessin(); d && d->kind == kDessinLine) d->arrow = choices_.arrow;
}

void TFeuilleModele::SetShape(ShapeChoice shape) {
    choices_.shape = shape;
    // The selected drawing's shape is changed within its current frame.
    if (TDessin* d = SelectedDessin()) ChangeShape(*d, shape, FrameRect(selected_));
}

void TFeuilleModele::SetFont(const TFontChoice& font, const TextMeasure& measure) {
    choices_.font = font;
    // Only text is remeasured, keeping its lines and alignment. ReplaceText adds no second undo
    // step to the one SelectedDessin took.
    if (TDessin* d = SelectedDessin(); d && d->kind == kDessinText)
        ReplaceText(selected_, d->lines, font, d->alignment, measure);
}

// ---- attaching ---------------------------------------------------------------------

std::vector<int> TFeuilleModele::LegendFrames() const {
    std::vector<int> frames;
    for (int i = 0; i < ItemCount(); ++i)
        if (items_[static_cast<std::size_t>(i)].layer->IsLegend()) frames.push_back(FrameIndexOf(i));
    return frames;
}

bool TFeuilleModele::Attach(int drawingFrame, int legendFrame) {
    // Records an undo step. AttachLabels calls AttachRecorded without one, under the step its
    // caller took.
    return AttachRecorded(drawingFrame, legendFrame, true);
}

bool TFeuilleModele::AttachRecorded(int drawingFrame, int legendFrame, bool record) {
    // Fails and records nothing unless the first frame is a drawing and the second a legend.
    if (!IsFrameIndex(drawingFrame) || !IsFrameIndex(legendFrame)) return false;
    auto* drawing = dynamic_cast<TDessinLayer*>(MutableItem(drawingFrame).layer.get());
    auto* legend = dynamic_cast<TLayerLegende*>(MutableItem(legendFrame).layer.get());
    if (!drawing || !legend) return false;
    if (record)
        RememberForUndo(Fr("Voulez-vous annuler le rattachement de ") + drawing->Name() + Fr(" à ") + legend->Name() +
                        " ?");
    const ItemId drawingId = Item(drawingFrame).id;
    // A drawing follows one map: leaving the previous one keeps it from being moved twice.
    if (TSheetItem* previous = Find(drawing->attachedTo))
        std::erase(dynamic_cast<TLayerLegende&>(*previous->layer).attached, drawingId);
    // The old entry was erased first, so attaching again to the same legend leaves the id listed
    // once. attachedTo holds a single legend id, with 0 meaning none, as LegendOf and DeleteIds
    // treat it.
    legend->attached.push_back(drawingId);
    drawing->attachedTo = Item(legendFrame).id;
    return true;
}

std::vector<int> TFeuilleModele::AttachedFrames(int legendFrame) const {
    std::vector<int> frames;
    // A frame that is not a legend gives an empty list, and ids of items no longer on the sheet
    // are skipped.
    if (const auto* legend = dynamic_cast<const TLayerLegende*>(Item(legendFrame).layer.get()))
        for (ItemId id : legend->attached)
            if (int frame = FrameIndexOfId(id); frame >= 0) frames.push_back(frame);
    return frames;
}

int TFeuilleModele::LegendOf(int drawingFrame) const {
    const auto* drawing = dynamic_cast<const TDessinLayer*>(Item(drawingFrame).layer.get());
    // Returns -1 for a layer that is not a drawing and for a drawing that is not attached.
    return drawing && drawing->attachedTo ? FrameIndexOfId(drawing->attachedTo) : -1;
}

// ---- deleting -------------------------------------------------------------------

void TFeuilleModele::DeleteIds(std::vector<ItemId> ids) {
    ids = WithAttached(std::move(ids)); // a legend takes its attached drawings with it
    // Removes every listed item, then clears links to items that are gone: legends drop the
    // missing ids, and drawings whose legend is gone get 0.
    std::erase_if(items_, [&](const TSheetItem& item) { return std::ranges::find(ids, item.id) != ids.end(); });
    for (TSheetItem& item : items_) {
        if (auto* legend = dynamic_cast<TLayerLegende*>(item.layer.get()))
            std::erase_if(legend->attached, [this](ItemId id) { return Find(id) == nullptr; });
        if (auto* drawing = dynamic_cast<TDessinLayer*>(item.layer.get()); drawing && !Find(drawing->attachedTo))
            drawing->attachedTo = 0;
    }
    // Frame indices shift after removal, so the current selection is recomputed as the last item
    // still selected, or -1.
    selected_ = -1;
    for (int i = 0; i < ItemCount(); ++i)
        if (items_[static_cast<std::size_t>(i)].frame.selected) selected_ = FrameIndexOf(i);
}

void TFeuilleModele::DeleteItem(int frameIndex) {
    if (IsFrameIndex(frameIndex)) DeleteIds({Item(frameIndex).id});
}

std::vector<ItemId> TFeuilleModele::WithAttached(std::vector<ItemId> ids) const {
    // The bound is re-read on each pass, so ids appended here are expanded too. An id already in
    // the list is not added again, and ids of missing items are kept but not expanded.
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (const TSheetItem* item = Find(ids[i]))
            if (const auto* legend = dynamic_cast<const TLayerLegende*>(item->layer.get()))
                for (ItemId attached : legend->attached)
                    if (std::ranges::find(ids, attached) == ids.end()) ids.push_back(attached);
    return ids;
}

// "la séquence pBR322 et le tracé E_EcoRI", "les tracés Ligne_1, Cercle_2"...
std::string TFeuilleModele::DeletionPhrase(const std::vector<ItemId>& ids) const {
    std::vector<std::string> maps, pictures, drawings;
    // Names are grouped by kind (maps, then pictures, then drawings), each group in the order of
    // the expanded ids; ids no longer on the sheet are skipped.
    for (ItemId id : WithAttached(ids))
        if (const TSheetItem* item = Find(id)) {
            const std::string& name = item->layer->Name();
            switch (item->layer->Kind()) {
            case LayerKind::SequenceMap:
                maps.push_back(name);
                break;
            case LayerKind::Picture:
                pictures.push_back(name);
                break;
            case LayerKind::Dessin:
                drawings.push_back(name);
                break;
            }
        }
    auto group = [](const std::vector<std::string>& names, const char* one, const char* several) {
        // The singular form is used only for a single name, so {Ligne_1, Cercle_2} gives "les
        // tracés Ligne_1, Cercle_2".
        std::string text = Fr(names.size() == 1 ? one : several) + " ";
        for (std::size_t i = 0; i < names.size(); ++i)
            text += (i > 0 ? ", " : "") + names[i];
        return text;
    };
    std::vector<std::string> parts;
    if (!maps.empty()) parts.push_back(group(maps, "la séquence", "les séquences"));
    if (!pictures.empty()) parts.push_back(group(pictures, "l'image", "les images"));
    if (!drawings.empty()) parts.push_back(group(drawings, "le tracé", "les tracés"));
    std::string phrase;
    for (std::size_t i = 0; i < parts.size(); ++i)
        phrase += (i == 0 ? "" : i + 1 == parts.size() ? " et " : ", ") + parts[i];
    return phrase;
}

std::string TFeuilleModele::DeleteItemQuestion(int frameIndex) const {
    // An invalid frame gives an empty question.
    if (!IsFrameIndex(frameIndex)) return {};
    return Fr("Supprimer ") + DeletionPhrase({Item(frameIndex).id}) + " ?";
}

std::string TFeuilleModele::DeleteSelectedQuestion() const {
    std::vector<ItemId> ids;
    for (int frame : SelectedFrames())
        ids.push_back(Item(frame).id);
    if (ids.empty()) return {};
    // Empty when nothing is selected.
    return Fr("Effacer ") + DeletionPhrase(ids) + " ?";
}

bool TFeuilleModele::DeleteItemAsked(int frameIndex, UserMessages& messages) {
    if (!IsFrameIndex(frameIndex) || !messages.Ask(DeleteItemQuestion(frameIndex))) return false;
    // The restore question is built before the deletion, while the items and their names are still
    // there.
    RememberForUndo(Fr("Voulez-vous rétablir ") + DeletionPhrase({Item(frameIndex).id}) + " ?");
    DeleteItem(frameIndex);
    return true;
}

bool TFeuilleModele::DeleteSelectedAsked(UserMessages& messages) {
    const std::vector<int> frames = SelectedFrames();
    if (frames.empty() || !messages.Ask(DeleteSelectedQuestion())) return false;
    std::vector<ItemId> ids;
    // Ids are taken from the last selected frame back to the first, so the question lists the
    // items drawn on top first.
    for (auto it = frames.rbegin(); it != frames.rend(); ++it)
        ids.push_back(Item(*it).id);
    RememberForUndo(Fr("Voulez-vous rétablir ") + DeletionPhrase(ids) + " ?");
    DeleteIds(ids);
    return true;
}

// Empty when there is nothing to undo.
std::string TFeuilleModele::UndoQuestion() const { return undo_.empty() ? std::string() : undo_.back().question; }

bool TFeuilleModele::UndoAsked(UserMessages& messages) {
    if (!CanUndo() || !messages.Ask(UndoQuestion())) return false;
    Undo();
    return true;
}

void TFeuilleModele::Undo() {
    if (undo_.empty()) return;
    // The step is taken off the stack before it is applied. Only the items and the background come
    // back; the tool, the choices and the id and name counters keep their current values.
    TUndoStep step = std::move(undo_.back());
    undo_.pop_back();
    items_ = std::move(step.items);
    background_ = step.background;
    // New revisions, so that no painter keeps a picture of a later state.
    for (TSheetItem& item : items_)
        Touch(item);
    // selected_ is recomputed from the restored items' flags, and the last selected item wins.
    selected_ = -1;
    for (int i = 0; i < ItemCount(); ++i)
        if (items_[static_cast<std::size_t>(i)].frame.selected) selected_ = FrameIndexOf(i);
}

void TFeuilleModele::RememberForUndo(std::string question) {
    // Stores a copy of each item, made with Copy, along with the background. Once there are more
    // than kUndoDepth steps, the oldest is dropped.
    TUndoStep step;
    step.question = std::move(question);
    step.background = background_;
    step.items.reserve(items_.size());
    for (const TSheetItem& item : items_)
        step.items.push_back(item.Copy());
    undo_.push_back(std::move(step));
    if (undo_.size() > kUndoDepth) undo_.erase(undo_.begin());
}

// A single clock serves the whole sheet, so each Touch or Push gives a revision that no earlier
// item had.
void TFeuilleModele::Touch(TSheetItem& item) { item.revision = ++revisionClock_; }

std::string TFeuilleModele::AddedQuestion(const std::string& name) {
    return Fr("Voulez-vous effacer le dernier tracé (") + name + ") ?";
}

bool TFeuilleModele::ClearAllAsked(UserMessages& messages) {
    // An empty sheet asks nothing and returns false. The background is not cleared.
    if (items_.empty() || !messages.Ask(Fr("Tout Effacer ?"))) return false;
    RememberForUndo(Fr("Voulez-vous annuler « Tout effacer » ?"));
    items_.clear();
    selected_ = -1;
    return true;
}

// ---- map options -----------------------------------------------------------------

TSheetItem* TFeuilleModele::LabelOf(const TSheetItem& map, const std::string& text) {
    // The map's layer must be a legend, as the reference cast requires. A label is an attached
    // text drawing whose lines are exactly the one line given.
    for (ItemId id : dynamic_cast<const TLayerLegende&>(*map.layer).attached)
        if (TSheetItem* item = Find(id))
            if (const auto* drawing = dynamic_cast<const TDessinLayer*>(item->layer.get()))
                if (drawing->dessin.kind == kDessinText && drawing->dessin.lines == std::vector<std::string>{text})
                    return item;
    return nullptr;
}

namespace {

bool Overlap(const TRectF& a, const TRectF& b) {
    // The comparisons are strict, as in FreeBox, so boxes that only touch at an edge do not
    // overlap.
    return a.left < b.Right() && b.left < a.Right() && a.top < b.Bottom() && b.top < a.Bottom();
}

// A label's box beside the mark's tip, on the side the mark points to,
// moved further out while it covers one of the boxes already placed.
TRectF BesideMark(const TMapMark& mark, double width, double height, const std::vector<TRectF>& placed) {
    constexpr double kGap = 3;
    // The centre sits kGap plus half the box beyond the tip, along outwards. For a tip at (100,
    // 50), outwards (1, 0) and a 40×12 box, the centre is (123, 50), so the box's left edge lies 3
    // pixels from the tip.
    const double cx = mark.tip.x + mark.outwards.x * (kGap + width / 2);
    const double cy = mark.tip.y + mark.outwards.y * (kGap + height / 2);
    TRectF box{cx - width / 2, cy - height / 2, width, height};
    // The box makes at most 50 moves of height + 1, and the last box is returned even if it still
    // overlaps.
    for (int tries = 0; tries < 50; ++tries) {
        if (std::ranges::none_of(placed, [&](const TRectF& other) { return Overlap(box, other); })) break;
        // Out along the mark, or sideways when the mark points straight up or down.
        const double step = height + 1;
        box.left += std::fabs(mark.outwards.x) > 0.3 ? mark.outwards.x * step : 0;
        box.top += mark.outwards.y * step;
    }
    return box;
}

} // namespace

int TFeuilleModele::ApplyMapOptions(int mapFrame, const TInFoSequence& snapshot, const TextMeasure& measure) {
    auto* map = dynamic_cast<TSeqGenLayer*>(MutableItem(mapFrame).layer.get());
    // A frame that is not a map changes nothing and records nothing.
    if (!map) return 0;
    RememberForUndo(Fr("Voulez-vous annuler le choix d'affichage de ") + map->Name() + " ?");
    map->info = snapshot;
    Touch(MutableItem(mapFrame));
    std::vector<TMapLabel> labels;
    const TRectI mapRect = RoundRect(FrameRect(mapFrame));
    // The title has no mark, so AttachLabels places it at the cascade offset from the map's
    // corner.
    if (snapshot.showName) labels.push_back({"Titre_", snapshot.name, choices_.colour, std::nullopt});
    for (std::size_t e = 0; e < snapshot.enzymes.size(); ++e) {
        const TCoupEnzR& enzyme = snapshot.enzymes[e];
        if (!enzyme.NomAffiche) continue;
        labels.push_back({"E_", enzyme.Nom, MapLabelColour(enzyme.Couleur), EnzymeMark(snapshot, mapRect, e)});
    }
    for (std::size_t a = 0; a < snapshot.annotations.size(); ++a)
        if (snapshot.annotations[a].showName)
            labels.push_back({"A_", snapshot.annotations[a].label, MapLabelColour(snapshot.annotations[a].colour),
                              AnnotationMark(snapshot, mapRect, a)});
    return AttachLabels(mapFrame, labels, measure);
}

int TFeuilleModele::AddAnnotationNames(int mapFrame, const TextMeasure& measure) {
    const auto* map = dynamic_cast<const TSeqGenLayer*>(Item(mapFrame).layer.get());
    // Records no undo step. Only annotations that are both named and shown in the map's current
    // info get labels.
    if (!map) return 0;
    const TInFoSequence& snapshot = map->info;
    const TRectI mapRect = RoundRect(FrameRect(mapFrame));
    std::vector<TMapLabel> labels;
    for (std::size_t a = 0; a < snapshot.annotations.size(); ++a)
        if (snapshot.annotations[a].showName && snapshot.annotations[a].shown)
            labels.push_back({"A_", snapshot.annotations[a].label, MapLabelColour(snapshot.annotations[a].colour),
                              AnnotationMark(snapshot, mapRect, a)});
    return AttachLabels(mapFrame, labels, measure);
}

int TFeuilleModele::AttachLabels(int mapFrame, const std::vector<TMapLabel>& labels, const TextMeasure& measure) {
    // The map's id is kept, not a pointer to it: Push appends to items_, which can move every
    // item, so the map is looked up again by id each time.
    const ItemId mapId = Item(mapFrame).id;
    const TRectF origin = FrameRect(mapFrame);
    // The colour choice is borrowed so that MakeText colours each label, and it is restored at the
    // end.
    const std::uint32_t colour = choices_.colour;
    int added = 0;
    // The labels already on the map keep their places; new ones avoid them.
    std::vector<TRectF> taken;
    for (int frame : AttachedFrames(mapFrame))
        taken.push_back(FrameRect(frame));
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (labels[i].text.empty()) continue;
        if (TSheetItem* shown = LabelOf(*Find(mapId), labels[i].text)) {
            // A label already there takes its item's new colour.
            auto& drawing = dynamic_cast<TDessinLayer&>(*shown->layer).dessin;
            if (drawing.colour != labels[i].colour) {
                drawing.colour = labels[i].colour;
                Touch(*shown);
            }
            continue;
        }
        // The offset uses the label's index in the list, skipped labels included: the third label
        // starts kLabelCascade × 2 from the map's rounded corner on each axis.
        const double offset = kLabelCascade * static_cast<double>(i);
        choices_.colour = labels[i].colour;
        // counter_ is not advanced here, and the name MakeText gives is replaced just below.
        TPlacedDessin placed =
            MakeText({labels[i].text}, {std::round(origin.left) + offset, std::round(origin.top) + offset}, 0, 0,
                     choices_, counter_);
        // The prefix and the text are joined and then cut, so "E_" and "EcoRI" give E_EcoRI, at
        // most kMaxDessinNameLength characters.
        placed.dessin.name = (labels[i].prefix + labels[i].text).substr(0, kMaxDessinNameLength);
        const TTextSize size = measure(placed.dessin);
        placed.box.width = size.width;
        placed.box.height = size.height;
        if (labels[i].mark) {
            const TRectF box = BesideMark(*labels[i].mark, size.width, size.height, taken);
            // A box placed beside a mark is rounded and kept off the left and top edges; Push then
            // limits its size.
            placed.box.left = std::round(std::max(0.0, box.left));
            placed.box.top = std::round(std::max(0.0, box.top));
        }
        // Each new box joins the taken list, so later labels avoid it too.
        taken.push_back(placed.box);
        const int frame = Push(std::make_unique<TDessinLayer>(std::move(placed.dessin)), placed.box, HandleSet::All);
        // The label is attached without an undo step of its own; the caller records one or none.
        AttachRecorded(frame, FrameIndexOfId(mapId), false);
        ++added;
    }
    choices_.colour = colour;
    // Counts only the new labels, not the ones that were recoloured.
    return added;
}

} // namespace tavorix
