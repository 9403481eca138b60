#pragma once
// TSheetPainter: paints the sheet for the window, keeping each item's rendered
// picture until the item's revision changes, so that a repaint or a drag
// only copies pictures (a map of a large genome is drawn once, not on
// every frame).
#include <QImage>
#include <QPainter>
#include <QPoint>

#include <cstdint>
#include <unordered_map>

#include "drawing/sheet_model.h"

namespace tavorix {

// Room kept around a map's rectangle for thick strokes, arrowheads and
// annotations drawn at an offset outside the circle.
constexpr int kMapPictureMargin = 80;

class TSheetPainter {
public:
    // The background and every item in stacking order.
    void Paint(QPainter& painter, const TFeuilleModele& sheet);
    std::size_t CachedPictures() const { return cache_.size(); }

    struct Rendered {
        std::uint64_t revision = 0;
        QImage image;
        QPoint offset; // from the item's rounded top-left corner
    };

private:
    const Rendered& PictureOf(const TSheetItem& item);

    std::unordered_map<ItemId, Rendered> cache_;
};

} // namespace tavorix
