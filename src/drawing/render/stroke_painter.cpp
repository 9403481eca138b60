#include "drawing/render/stroke_painter.h"

#include <QLineF>
#include <QPainterPath>
#include <QPen>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace tavorix {
namespace {

QPen HairPen(const QColor& colour, int penWidth, bool dashed) {
    QPen pen(colour);
    pen.setWidthF(1);
    pen.setCapStyle(Qt::FlatCap);
    if (dashed) {
        const double dash = 2.0 * (penWidth + 1);
        pen.setDashPattern(QVector<qreal>{dash, dash});
    }
    return pen;
}

void Plot(QImage& image, int x, int y, QRgb colour) {
    if (x >= 0 && y >= 0 && x < image.width() && y < image.height()) image.setPixel(x, y, colour);
}

bool DashOn(double travelled, int penWidth) {
    const double dash = 4.0 * (penWidth + 1);
    return static_cast<long>(std::floor(travelled / dash)) % 2 == 0;
}

// One side of a rectangle outline, its dashes counted from the side's start.
void Side(QImage& image, int x0, int y0, int dx, int dy, int length, int penWidth, QRgb colour, bool dashed) {
    for (int t = 0; t <= length; ++t)
        if (!dashed || DashOn(t, penWidth)) Plot(image, x0 + t * dx, y0 + t * dy, colour);
}

} // namespace

void DrawThickLine(QPainter& painter, QPointF from, QPointF to, int penWidth, const QColor& colour, bool dashed) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // One stroke 2w + 1 pixels wide: its dashes end square across the whole
    // width (hairlines side by side would each end where their own pattern
    // falls, giving ragged dash ends).
    QPen pen = HairPen(colour, penWidth, false);
    pen.setWidthF(2.0 * penWidth + 1);
    if (dashed) {
        const double dash = 2.0 * (penWidth + 1) / pen.widthF();
        pen.setDashPattern(QVector<qreal>{dash, dash});
    }
    painter.setPen(pen);
    painter.drawLine(QLineF(from, to));
    painter.restore();
}

double ArrowHeadLength(int penWidth) { return 2.0 * penWidth + 7; }

void DrawArrowHead(QPainter& painter, QPointF tip, QPointF from, int penWidth, const QColor& colour) {
    const QLineF shaft(tip, from);
    if (shaft.length() <= 0) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPen pen(colour);
    pen.setWidthF(2.0 * penWidth + 1);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    // One path through the tip, so that the two arms meet in a sharp point
    // rather than two round blobs over each other.
    QLineF left(tip, from), right(tip, from);
    left.setLength(ArrowHeadLength(penWidth));
    right.setLength(ArrowHeadLength(penWidth));
    left.setAngle(shaft.angle() + 45);
    right.setAngle(shaft.angle() - 45);
    QPainterPath head;
    head.moveTo(left.p2());
    head.lineTo(tip);
    head.lineTo(right.p2());
    painter.strokePath(head, pen);
    painter.restore();
}

QPointF ShortenedEnd(QPointF tip, QPointF from, int penWidth) {
    QLineF back(tip, from);
    const double cut = std::min(back.length(), penWidth + 0.5);
    if (back.length() <= 0) return tip;
    back.setLength(cut);
    return back.p2();
}

void DrawRectangleBorder(QImage& image, int left, int top, int right, int bottom, int penWidth, QRgb colour,
                         bool dashed) {
    for (int ring = -penWidth; ring <= penWidth; ++ring) {
        const int l = left - ring, t = top - ring, r = right + ring, b = bottom + ring;
        if (r < l || b < t) continue;
        Side(image, l, t, 1, 0, r - l, penWidth, colour, dashed);
        Side(image, r, t, 0, 1, b - t, penWidth, colour, dashed);
        Side(image, r, b, -1, 0, r - l, penWidth, colour, dashed);
        Side(image, l, b, 0, -1, b - t, penWidth, colour, dashed);
    }
}

void DrawEllipseBorder(QImage& image, QPointF centre, double radiusX, double radiusY, int penWidth, QRgb colour,
                       bool dashed) {
    // Steps short enough that consecutive points of the outer ring touch, so
    // every ring is closed; one step count for all rings.
    const double outer = std::max(radiusX, radiusY) + penWidth;
    const int steps = std::max(8, static_cast<int>(std::ceil(2 * std::numbers::pi * outer * 2)));
    // Whether each step is in a dash, measured along the shape's own edge, so
    // that the dashes of every ring start and stop on the same radius and a
    // thick dashed border has clean, square dashes.
    std::vector<bool> on(static_cast<std::size_t>(steps) + 1, true);
    if (dashed) {
        double travelled = 0;
        QPointF previous(centre.x() + radiusX, centre.y());
        for (int i = 0; i <= steps; ++i) {
            const double angle = 2 * std::numbers::pi * i / steps;
            const QPointF p(centre.x() + radiusX * std::cos(angle), centre.y() + radiusY * std::sin(angle));
            travelled += QLineF(previous, p).length();
            previous = p;
            on[static_cast<std::size_t>(i)] = DashOn(travelled, penWidth);
        }
    }
    for (int ring = -penWidth; ring <= penWidth; ++ring) {
        const double rx = radiusX + ring, ry = radiusY + ring;
        if (rx < 0 || ry < 0) continue;
        for (int i = 0; i <= steps; ++i) {
            if (!on[static_cast<std::size_t>(i)]) continue;
            const double angle = 2 * std::numbers::pi * i / steps;
            const QPointF p(centre.x() + rx * std::cos(angle), centre.y() + ry * std::sin(angle));
            Plot(image, static_cast<int>(std::lround(p.x())), static_cast<int>(std::lround(p.y())), colour);
        }
    }
}

} // namespace tavorix
