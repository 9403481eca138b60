#pragma once
// A map drawn alone in a picture of its own, as the digestion window's
// "Schéma" shows it: a white picture, the map inside a margin on every side,
// and optional primitives over it (the outline of the stretch in view).
#include <QImage>
#include <QSize>

#include <vector>

#include "core/infosequence.h"
#include "drawing/map_primitives.h"

namespace tavorix {

// The rectangle the map takes in a picture of that size.
TRectI MapArea(QSize size, int margin);

QImage RenderMapPicture(const TInFoSequence& sequence, QSize size, int margin,
                        const std::vector<TMapPrimitive>& overlay = {});

} // namespace tavorix
