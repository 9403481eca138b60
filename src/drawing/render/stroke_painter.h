#pragma once
// The strokes of the sheet's drawings, with w the pen width index:
// - a line is one anti-aliased stroke 2w + 1 pixels wide; dashed, it
//   alternates the colour with transparency every 2(w + 1) pixels, each
//   dash ending square across the stroke;
// - an arrowhead is an open V of two strokes 2w + 7 pixels long at 45° on
//   either side of the shaft, drawn with the pen's width and a sharp tip;
// - rectangle and ellipse borders are 2w + 1 one-pixel outlines one pixel
//   apart, centred on the shape's edge, dashed in dashes of 4(w + 1)
//   pixels measured along the edge, so every outline's dashes line up.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>

namespace tavorix {

void DrawThickLine(QPainter& painter, QPointF from, QPointF to, int penWidth, const QColor& colour, bool dashed);
// The V whose tip is at tip, opening back towards from.
void DrawArrowHead(QPainter& painter, QPointF tip, QPointF from, int penWidth, const QColor& colour);
// The point a shaft stops at so that it does not pass the tip of its arrowhead.
QPointF ShortenedEnd(QPointF tip, QPointF from, int penWidth);
double ArrowHeadLength(int penWidth);

// Borders set pixel by pixel on a 32-bit picture. The rectangle's corners
// are whole pixels, inclusive.
void DrawRectangleBorder(QImage& image, int left, int top, int right, int bottom, int penWidth, QRgb colour,
                         bool dashed);
void DrawEllipseBorder(QImage& image, QPointF centre, double radiusX, double radiusY, int penWidth, QRgb colour,
                       bool dashed);

} // namespace tavorix
