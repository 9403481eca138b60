#pragma once
// The layers of the drawing sheet. Every item is an item layer followed by
// its selection frame; the frame carries the item's place and size, and the
// item is addressed by the index of its frame in the sheet's stack.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/infosequence.h"
#include "drawing/dessin.h"
#include "drawing/geometry.h"
#include "drawing/pixel_buffer.h"

namespace tavorix {

class TSequenceGen;

enum class LayerKind { Dessin, SequenceMap, Picture };

// Identifies an item for as long as it lives, whatever its index in the stack.
using ItemId = std::uint64_t;

class TLayer {
public:
    virtual ~TLayer() = default;
    virtual LayerKind Kind() const = 0;
    virtual const std::string& Name() const = 0;
    virtual std::unique_ptr<TLayer> Clone() const = 0; // for undo
    bool IsLegend() const { return Kind() != LayerKind::Dessin; }
};

// A drawing made by hand, and the map it follows when attached to one.
class TDessinLayer : public TLayer {
public:
    explicit TDessinLayer(TDessin dessin) : dessin(std::move(dessin)) {}
    LayerKind Kind() const override { return LayerKind::Dessin; }
    const std::string& Name() const override { return dessin.name; }
    std::unique_ptr<TLayer> Clone() const override { return std::make_unique<TDessinLayer>(*this); }

    TDessin dessin;
    ItemId attachedTo = 0; // the legend followed, 0 for none
};

// A layer other drawings can be attached to: a sequence map or a picture.
class TLayerLegende : public TLayer {
public:
    const std::string& Name() const override { return name; }

    std::string name;
    std::vector<ItemId> attached; // drawings attached by "Rattacher à..."
};

class TSeqGenLayer : public TLayerLegende {
public:
    LayerKind Kind() const override { return LayerKind::SequenceMap; }
    std::unique_ptr<TLayer> Clone() const override { return std::make_unique<TSeqGenLayer>(*this); }
    // Takes a fresh snapshot of the sequence and the sequence's name.
    void SetSequence(const TSequenceGen& sequence);
    void SetSnapshot(const TInFoSequence& snapshot);

    TInFoSequence info;
};

class TBitmapLegLayer : public TLayerLegende {
public:
    LayerKind Kind() const override { return LayerKind::Picture; }
    std::unique_ptr<TLayer> Clone() const override { return std::make_unique<TBitmapLegLayer>(*this); }
    TPixelBuffer picture; // drawn stretched into the layer's rectangle
};

// Which handles a selection frame shows.
enum class HandleSet { LineEnds, All };

struct TSelectionFrame {
    TRectF rect;
    HandleSet handles = HandleSet::All;
    bool selected = false;
};

// One item: its layer and its frame, two consecutive entries of the stack.
struct TSheetItem {
    ItemId id = 0;
    // Grows whenever what the item looks like changes (not its place), so a
    // painter may keep its rendered picture until then.
    std::uint64_t revision = 0;
    std::unique_ptr<TLayer> layer;
    TSelectionFrame frame;

    TSheetItem() = default;
    TSheetItem(TSheetItem&&) = default;
    TSheetItem& operator=(TSheetItem&&) = default;
    TSheetItem Copy() const {
        TSheetItem copy;
        copy.id = id;
        copy.revision = revision;
        copy.layer = layer ? layer->Clone() : nullptr;
        copy.frame = frame;
        return copy;
    }
};

} // namespace tavorix
