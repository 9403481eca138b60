/*
 * Paints a drawing with vector strokes, clipped fills and real text on whatever painter it is
 * given, using antialiasing. Pens are 2w + 1 pixels wide with flat caps and mitred joins. Hatch
 * fills are drawn as one-pixel lines clipped to the shape's outline. Lines lose a piece at each
 * arrowhead so that the shaft does not cover the V's point. PaintDessinVector saves the painter,
 * dispatches on the kind and restores it, so none of its settings reach the caller.
 */
#include "drawing/render/dessin_vector.h"

#include <QPainterPath>
#include <QPen>
#include <QVector>

#include <cmath>

#include "drawing/render/label_renderer.h"
#include "drawing/render/stroke_painter.h"

namespace tavorix {
namespace {

constexpr double kHatchStep = 5;
// round(5√2) = round(7.07) = 7. Diagonals 7 pixels apart along an axis lie 7/√2 ≈ 4.95 pixels
// apart, close to the 5 of the straight hatches.
const double kObliqueHatchStep = std::round(kHatchStep * std::sqrt(2.0));

// Pen width 0 still gives a one-pixel stroke, and w = 2 gives 5.
double PenPixels(int w) { return 2.0 * w + 1; }

// Qt counts dashes in pen widths.
QPen StrokePen(const QColor& colour, int w, bool dashed, double dashPixels) {
    QPen pen(colour);
    pen.setWidthF(PenPixels(w));
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    if (dashed) {
        // For example, a shape with w = 1 asks for dashes of 8 pixels. With a 3-pixel pen that is
        // a pattern of 8/3 pen widths on and 8/3 off.
        const double dash = dashPixels / PenPixels(w);
        pen.setDashPattern(QVector<qreal>{dash, dash});
    }
    return pen;
}

// The fill's hatches inside the path, as lines of one pixel.
void PaintFill(QPainter& painter, const QPainterPath& inside, std::uint8_t fill, const QColor& colour) {
    if (fill == kFillNone) return;
    painter.save();
    // Hatch lines are drawn across the whole bounding box. This clip, intersected with any clip
    // already set, cuts them to the shape. save and restore remove it afterwards.
    painter.setClipPath(inside, Qt::IntersectClip);
    if (fill == kFillSolid) {
        painter.fillPath(inside, colour);
        painter.restore();
        return;
    }
    QPen pen(colour);
    pen.setWidthF(1);
    painter.setPen(pen);
    const QRectF box = inside.boundingRect();
    const bool oblique = fill == kFillOblique1 || fill == kFillOblique2 || fill == kFillObliqueGrid;
    const double step = oblique ? kObliqueHatchStep : kHatchStep;
    const bool vertical = fill == kFillVertical || fill == kFillGrid;
    const bool horizontal = fill == kFillHorizontal || fill == kFillGrid;
    const bool down = fill == kFillOblique1 || fill == kFillObliqueGrid; // x − y constant
    const bool up = fill == kFillOblique2 || fill == kFillObliqueGrid;   // x + y constant
    const double span = box.width() + box.height();
    if (vertical)
        for (double x = std::ceil(box.left() / step) * step; x <= box.right(); x += step)
            painter.drawLine(QPointF(x + 0.5, box.top()), QPointF(x + 0.5, box.bottom()));
    if (horizontal)
        for (double y = std::ceil(box.top() / step) * step; y <= box.bottom(); y += step)
            painter.drawLine(QPointF(box.left(), y + 0.5), QPointF(box.right(), y + 0.5));
    // The offsets k run from −span to span, where span = width + height, and each diagonal is span
    // long on both axes. This covers every corner of the box at either slope. For example, a 20 ×
    // 10 box gives span 30 and k = −30, −23, … 26.
    for (double k = -span; k <= span; k += step) {
        if (down)
            painter.drawLine(QPointF(box.left() + k, box.top()), QPointF(box.left() + k + span, box.top() + span));
        if (up)
            painter.drawLine(QPointF(box.left() + k, box.bottom()),
                             QPointF(box.left() + k + span, box.bottom() - span));
    }
    painter.restore();
}

// An open V whose tip is at tip, its two arms 2w + 7 pixels long at 45° from
// the shaft, joined in a sharp point.
void PaintArrowHead(QPainter& painter, QPointF tip, QPointF from, int w, const QColor& colour) {
    const QLineF shaft(tip, from);
    // A zero-length shaft has no direction, so no head is drawn.
    if (shaft.length() <= 0) return;
    QPainterPath head;
    QLineF left(tip, from), right(tip, from);
    left.setLength(ArrowHeadLength(w));
    right.setLength(ArrowHeadLength(w));
    // QLineF angles grow counter-clockwise. Both arms start along the direction back toward from,
    // turned 45° each way.
    left.setAngle(shaft.angle() + 45);
    right.setAngle(shaft.angle() - 45);
    head.moveTo(left.p2());
    head.lineTo(tip);
    head.lineTo(right.p2());
    QPen pen = StrokePen(colour, w, false, 0);
    painter.strokePath(head, pen);
}

void PaintLine(QPainter& painter, const TDessin& line, QPointF at) {
    const QColor colour = QColor::fromRgba(line.colour);
    const int w = line.penWidth;
    const QPointF start = at + QPointF(line.startX, line.startY);
    const QPointF end = at + QPointF(line.endX, line.endY);
    const bool headAtEnd = line.arrow == kArrowEnd || line.arrow == kArrowBoth;
    const bool headAtStart = line.arrow == kArrowBoth;
    // The shaft stops where the V's arms meet, so that it does not blunt the tip.
    const QPointF from = headAtStart ? ShortenedEnd(start, end, w) : start;
    const QPointF to = headAtEnd ? ShortenedEnd(end, start, w) : end;
    // Lines take dashes of 2(w + 1) pixels, half the 4(w + 1) used on shapes.
    painter.setPen(StrokePen(colour, w, line.lineStyle == kLineDashed, 2.0 * (w + 1)));
    painter.drawLine(from, to);
    if (headAtEnd) PaintArrowHead(painter, end, start, w, colour);
    if (headAtStart) PaintArrowHead(painter, start, end, w, colour);
}

void PaintShape(QPainter& painter, const TDessin& shape, QPointF at) {
    const QColor colour = QColor::fromRgba(shape.colour);
    const int w = shape.penWidth;
    QPainterPath outline;
    if (shape.kind == kDessinRectangle)
        outline.addRect(QRectF(at, QSizeF(shape.endX, shape.endY)));
    else
        outline.addEllipse(at + QPointF(shape.radiusX, shape.radiusY), shape.radiusX, shape.radiusY);
    // The fill goes on before the stroke, so the border, centred on the edge, covers the hatch
    // ends.
    PaintFill(painter, outline, shape.fill, colour);
    painter.strokePath(outline, StrokePen(colour, w, shape.lineStyle == kLineDashed, 4.0 * (w + 1)));
}

void PaintText(QPainter& painter, const TDessin& text, QPointF at) {
    const TLabelLayout layout = LayoutLabel(text.lines, text.font, text.alignment);
    painter.setPen(QColor::fromRgba(text.colour));
    for (const TLabelPiece& piece : layout.pieces) {
        painter.setFont(piece.font);
        // drawText places text by its baseline, so each piece's top is moved down by the font's
        // ascent.
        painter.drawText(at + QPointF(piece.x, layout.topPad + piece.top + QFontMetricsF(piece.font).ascent()),
                         piece.text);
    }
}

} // namespace

void PaintDessinVector(QPainter& painter, const TDessin& dessin, QPointF topLeft) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setBrush(Qt::NoBrush);
    switch (dessin.kind) {
    case kDessinLine:
        PaintLine(painter, dessin, topLeft);
        break;
    case kDessinRectangle:
    case kDessinEllipse:
        PaintShape(painter, dessin, topLeft);
        break;
    case kDessinText:
        PaintText(painter, dessin, topLeft);
        break;
    default:
        break;
    }
    painter.restore();
}

} // namespace tavorix
