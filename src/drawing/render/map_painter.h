#pragma once
// Paints the map of a sequence snapshot into a rectangle of a picture.
#include <QPainter>

#include "core/infosequence.h"
#include "drawing/geometry.h"
#include "drawing/map_primitives.h"

namespace tavorix {

void PaintMapPrimitives(QPainter& painter, const std::vector<TMapPrimitive>& primitives);
void PaintMap(QPainter& painter, const TInFoSequence& sequence, const TRectI& rect);

} // namespace tavorix
