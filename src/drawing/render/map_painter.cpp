/*
 * Turns map primitives into Qt strokes: lines, circles and arcs with flat caps in each primitive's
 * colour and width. Annotations also get arrowheads at whichever ends their arrow flags name.
 * PaintMap builds the primitives for a sequence in a rectangle and paints them. PaintMapPrimitives
 * also paints overlays given as ready-made primitives. The painter's state is saved and restored
 * around the whole set.
 */
#include "drawing/render/map_painter.h"

#include <QLineF>
#include <QPen>
#include <QRectF>

#include <cmath>
#include <numbers>

#include "drawing/render/stroke_painter.h"

namespace tavorix {
namespace {

constexpr double kDegreesPerRadian = 180 / std::numbers::pi;
// The map's arrowheads are those of a drawing of pen width 1.
constexpr int kMapArrowPen = 1;

QPen MapPen(const TMapPrimitive& p) {
    QPen pen(QColor::fromRgba(p.colour));
    pen.setWidthF(p.penWidth);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

// A point just before the end of a stretch, giving the direction its arrowhead points to.
QPointF Behind(const TMapPrimitive& p, bool atEnd) {
    // For a line, the opposite end gives the arrowhead's direction.
    if (p.kind == MapPrimitiveKind::Line) return atEnd ? QPointF(p.from.x, p.from.y) : QPointF(p.to.x, p.to.y);
    // This is the arc angle that spans one arrowhead length. Length 9 (pen 1) on a radius of 90
    // gives 0.1 radians. The radius is floored at 1, which keeps the division finite.
    const double step = ArrowHeadLength(kMapArrowPen) / std::max(p.radius, 1.0);
    const double angle = atEnd ? p.endAngle - step : p.startAngle + step;
    const TPointF q = PolarPoint(p.centre, p.radius, angle);
    return {q.x, q.y};
}

QPointF Tip(const TMapPrimitive& p, bool atEnd) {
    if (p.kind == MapPrimitiveKind::Line) return atEnd ? QPointF(p.to.x, p.to.y) : QPointF(p.from.x, p.from.y);
    const TPointF q = PolarPoint(p.centre, p.radius, atEnd ? p.endAngle : p.startAngle);
    return {q.x, q.y};
}

void PaintArrowHeads(QPainter& painter, const TMapPrimitive& p) {
    const QColor colour = QColor::fromRgba(p.colour);
    if (ArrowAtEnd(p.arrow)) DrawArrowHead(painter, Tip(p, true), Behind(p, true), kMapArrowPen, colour);
    if (ArrowAtStart(p.arrow)) DrawArrowHead(painter, Tip(p, false), Behind(p, false), kMapArrowPen, colour);
}

void PaintOne(QPainter& painter, const TMapPrimitive& p) {
    painter.setPen(MapPen(p));
    painter.setBrush(Qt::NoBrush);
    switch (p.kind) {
    case MapPrimitiveKind::Line:
        painter.drawLine(QLineF(p.from.x, p.from.y, p.to.x, p.to.y));
        break;
    case MapPrimitiveKind::Circle:
        painter.drawEllipse(QPointF(p.centre.x, p.centre.y), p.radius, p.radius);
        break;
    case MapPrimitiveKind::Arc: {
        // Qt counts angles anticlockwise from three o'clock in 1/16 degree.
        const QRectF box(p.centre.x - p.radius, p.centre.y - p.radius, 2 * p.radius, 2 * p.radius);
        // The engine's angles are radians clockwise from twelve o'clock. startAngle 0 becomes 90°
        // (1440 sixteenths), and a quarter turn to endAngle gives span −1440, which is clockwise
        // on screen.
        const int start = static_cast<int>(std::lround((90 - p.startAngle * kDegreesPerRadian) * 16));
        const int span = -static_cast<int>(std::lround((p.endAngle - p.startAngle) * kDegreesPerRadian * 16));
        painter.drawArc(box, start, span);
        break;
    }
    }
    // Only annotations get arrowheads, painted after their stroke so they lie over it.
    if (p.role == MapRole::Annotation) PaintArrowHeads(painter, p);
}

} // namespace

void PaintMapPrimitives(QPainter& painter, const std::vector<TMapPrimitive>& primitives) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Whole-pixel coordinates name pixels: strokes of odd width centred on
    // the pixels' middles stay sharp.
    painter.translate(0.5, 0.5);
    for (const TMapPrimitive& p : primitives)
        PaintOne(painter, p);
    painter.restore();
}

void PaintMap(QPainter& painter, const TInFoSequence& sequence, const TRectI& rect) {
    PaintMapPrimitives(painter, BuildMapPrimitives(sequence, rect));
}

} // namespace tavorix
