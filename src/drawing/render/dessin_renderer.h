#pragma once
// A hand-made drawing rendered into its own 32-bit picture. The picture is
// the item's box grown by a margin on every side, where thick borders and
// arrowheads spill over; the fill patterns are counted from its top-left pixel.
#include <QImage>
#include <QPoint>

#include "drawing/dessin.h"

namespace tavorix {

struct TRenderedDessin {
    QImage image;
    QPoint offset; // where the picture's top-left pixel goes, relative to the box's top-left
};

// The margin around a drawing of pen width w.
int DessinMargin(const TDessin& dessin);

TRenderedDessin RenderDessin(const TDessin& dessin);

} // namespace tavorix
