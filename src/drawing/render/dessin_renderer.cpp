/*
 * Rasterises one drawing into a transparent ARGB picture. RenderDessin takes the margin, and each
 * shape is painted shifted by (m, m), so its box starts m pixels inside the picture. Rectangles
 * and ellipses are drawn through OutlineAndFill, which outlines them first and then flood-fills
 * them from a point inside. Text comes from the label renderer with a zero margin. The offset (−m,
 * −m) puts the picture back over the item's box.
 */
#include "drawing/render/dessin_renderer.h"

#include <QPainter>

#include <cmath>

#include "drawing/flood_fill.h"
#include "drawing/render/image_buffer.h"
#include "drawing/render/label_renderer.h"
#include "drawing/render/stroke_painter.h"

namespace tavorix {
namespace {

// std::lround rounds halves away from zero, so 2.5 gives 3.
int Whole(double value) { return static_cast<int>(std::lround(value)); }

QImage BlankPicture(double width, double height, int margin) {
    // Each side is ceil(size) + 1 + 2m, and never below 1. For example, a width of 40.2 with m =
    // 12 gives 41 + 1 + 24 = 66 pixels.
    QImage image(std::max(1, static_cast<int>(std::ceil(width)) + 1 + 2 * margin),
                 std::max(1, static_cast<int>(std::ceil(height)) + 1 + 2 * margin), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// The line with its ends shifted by origin.
void PaintLine(QPainter& painter, const TDessin& line, QPointF origin) {
    // Pixel centres, so that a hairline covers whole pixels.
    const QPointF start = origin + QPointF(line.startX + 0.5, line.startY + 0.5);
    const QPointF end = origin + QPointF(line.endX + 0.5, line.endY + 0.5);
    const QColor colour = QColor::fromRgba(line.colour);
    const int w = line.penWidth;
    const bool headAtEnd = line.arrow == kArrowEnd || line.arrow == kArrowBoth;
    const bool headAtStart = line.arrow == kArrowBoth;
    DrawThickLine(painter, headAtStart ? ShortenedEnd(start, end, w) : start,
                  headAtEnd ? ShortenedEnd(end, start, w) : end, w, colour, line.lineStyle == kLineDashed);
    if (headAtEnd) DrawArrowHead(painter, end, start, w, colour);
    if (headAtStart) DrawArrowHead(painter, start, end, w, colour);
}

QImage RenderLine(const TDessin& line, int m) {
    // Using |end − start| + min(start, end) makes the picture reach the farther end on each axis.
    // For example, startX 30 and endX 10 give 20 + 10 = 30.
    QImage image = BlankPicture(std::fabs(line.endX - line.startX) + std::fmin(line.startX, line.endX),
                                std::fabs(line.endY - line.startY) + std::fmin(line.startY, line.endY), m);
    QPainter painter(&image);
    PaintLine(painter, line, QPointF(m, m));
    return image;
}

// Draws the outline with draw(image, dashed), then floods the inside from
// (x, y). A dashed outline has gaps, so the flood is bounded by the same
// outline drawn solid.
template <typename Outline>
QImage OutlineAndFill(QImage image, const TDessin& shape, bool fillable, int x, int y, Outline draw) {
    const bool dashed = shape.lineStyle == kLineDashed;
    draw(image, dashed);
    if (shape.fill == kFillNone || !fillable) return image;
    TPixelBuffer picture = ToPixelBuffer(image);
    if (dashed) {
        // The size passed is one less than the picture's, with no margin, so the ceil + 1 rule
        // rebuilds exactly the same size. A 66-pixel picture asks for 65 and gets 66 back, so the
        // two buffers line up pixel for pixel.
        QImage solid = BlankPicture(image.width() - 1, image.height() - 1, 0);
        draw(solid, false);
        FloodFillWithin(picture, ToPixelBuffer(solid), x, y, shape.fill, shape.colour);
    } else {
        FloodFill(picture, x, y, shape.fill, shape.colour);
    }
    return ToQImage(picture);
}

QImage RenderRectangle(const TDessin& rect, int m) {
    const int w = rect.penWidth;
    const int right = m + Whole(rect.endX), bottom = m + Whole(rect.endY);
    // There is an inside to fill only when each side is wider than the 2w + 1 pixels of the
    // border. The seed m + w + 1 is the first pixel past the border. For example, with w = 2 each
    // side must round to at least 6.
    const bool fillable = Whole(rect.endX) > 2 * w + 1 && Whole(rect.endY) > 2 * w + 1;
    return OutlineAndFill(
        BlankPicture(rect.endX, rect.endY, m), rect, fillable, m + w + 1, m + w + 1,
        [&](QImage& image, bool dashed) { DrawRectangleBorder(image, m, m, right, bottom, w, rect.colour, dashed); });
}

QImage RenderEllipse(const TDessin& ellipse, int m) {
    const int w = ellipse.penWidth;
    const QPointF centre(m + ellipse.radiusX, m + ellipse.radiusY);
    // Here the seed is the rounded centre, and the flood runs only when ellipse.radius exceeds the
    // pen width.
    return OutlineAndFill(BlankPicture(2 * ellipse.radiusX, 2 * ellipse.radiusY, m), ellipse, ellipse.radius > w,
                          Whole(centre.x()), Whole(centre.y()), [&](QImage& image, bool dashed) {
                              DrawEllipseBorder(image, centre, ellipse.radiusX, ellipse.radiusY, w, ellipse.colour,
                                                dashed);
                          });
}

} // namespace

// Borders and arrowheads grow with the pen, so the margin does too. For example, w = 3 gives 16
// pixels. Labels need no margin.
int DessinMargin(const TDessin& dessin) { return dessin.kind == kDessinText ? 0 : 2 * dessin.penWidth + 10; }

TRenderedDessin RenderDessin(const TDessin& dessin) {
    const int m = DessinMargin(dessin);
    TRenderedDessin rendered;
    rendered.offset = QPoint(-m, -m);
    switch (dessin.kind) {
    case kDessinLine:
        rendered.image = RenderLine(dessin, m);
        break;
    case kDessinRectangle:
        rendered.image = RenderRectangle(dessin, m);
        break;
    case kDessinEllipse:
        rendered.image = RenderEllipse(dessin, m);
        break;
    case kDessinText:
        rendered.image = RenderLabel(dessin);
        break;
    // Any other kind leaves the default QImage, which is null, with the offset still set.
    default:
        break;
    }
    return rendered;
}

} // namespace tavorix
