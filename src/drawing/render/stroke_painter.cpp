#include "drawing/render/stroke_painter.h"

#include <QLineF>
#include <QPen>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <numbers>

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
    const QLineF line(from, to);
    QPointF normal(0, 0);
    if (line.length() > 0) normal = QPointF(-line.dy(), line.dx()) / line.length();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(HairPen(colour, penWidth, dashed));
    for (int k = -2 * penWidth; k <= 2 * penWidth; ++k) {
        const QPointF shift = normal * (0.5 * k);
        painter.drawLine(QLineF(from + shift, to + shift));
    }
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
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    for (double side : {-45.0, 45.0}) {
        QLineF arm = QLineF(tip, from);
        arm.setLength(ArrowHeadLength(penWidth));
        arm.setAngle(shaft.angle() + side);
        painter.drawLine(arm);
    }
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
    for (int ring = -penWidth; ring <= penWidth; ++ring) {
        const double rx = radiusX + ring, ry = radiusY + ring;
        if (rx < 0 || ry < 0) continue;
        // Steps short enough that consecutive points touch, so the outline is closed.
        const int steps = std::max(8, static_cast<int>(std::ceil(2 * std::numbers::pi * std::max(rx, ry) * 2)));
        double travelled = 0;
        QPointF previous(centre.x() + rx, centre.y());
        for (int i = 0; i <= steps; ++i) {
            const double angle = 2 * std::numbers::pi * i / steps;
            const QPointF p(centre.x() + rx * std::cos(angle), centre.y() + ry * std::sin(angle));
            travelled += QLineF(previous, p).length();
            previous = p;
            if (!dashed || DashOn(travelled, penWidth))
                Plot(image, static_cast<int>(std::lround(p.x())), static_cast<int>(std::lround(p.y())), colour);
        }
    }
}

} // namespace tavorix
