#pragma once
// The sheet's drawings painted as vector strokes, fills and text on any
// painter, so that an SVG or PDF figure keeps sharp lines and real text
// (selectable, printed at the printer's resolution, with its fonts embedded
// in a PDF). The geometry is that of the pictures the sheet shows: a border
// 2w + 1 pixels wide centred on the shape's edge, dashes of 4(w + 1) pixels
// on shapes and 2(w + 1) on lines, the fills' hatch steps, arrowheads as
// open V's 2w + 7 pixels long, and labels laid out by the label renderer.
#include <QPainter>
#include <QPointF>

#include "drawing/dessin.h"

namespace tavorix {

// Paints the drawing with its box's top-left corner at topLeft.
void PaintDessinVector(QPainter& painter, const TDessin& dessin, QPointF topLeft);

} // namespace tavorix
