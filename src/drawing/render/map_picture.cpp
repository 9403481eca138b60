/*
 * Draws a map alone on a white picture, inside a margin on every side. Any overlay primitives are
 * painted afterwards, so they lie on top of the map.
 */
#include "drawing/render/map_picture.h"

#include <QPainter>

#include "drawing/render/map_painter.h"

namespace tavorix {

// A 400×300 picture with margin 20 gives left 20, top 20, right 380, bottom 280.
TRectI MapArea(QSize size, int margin) { return {margin, margin, size.width() - margin, size.height() - margin}; }

QImage RenderMapPicture(const TInFoSequence& sequence, QSize size, int margin,
                        const std::vector<TMapPrimitive>& overlay) {
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintMap(painter, sequence, MapArea(size, margin));
    PaintMapPrimitives(painter, overlay);
    return image;
}

} // namespace tavorix
