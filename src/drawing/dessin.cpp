/*
 * Builds and reshapes the drawings of a sheet. MakeLine, MakeShape and MakeText turn a press and a
 * release (or a text's lines) into a TPlacedDessin: a box in sheet coordinates, plus a TDessin
 * whose geometry is measured from that box's top-left corner, styled from the current
 * TDrawingChoices and named from a counter. FitToBox, MoveLineEnd and ChangeShape keep that
 * relative geometry in step when the box is resized, a line end is dragged, or a shape switches
 * between rectangle and ellipse. LineStart and LineEnd turn the relative ends back into sheet
 * points.
 */
#include "drawing/dessin.h"

#include <algorithm>
#include <cmath>

namespace tavorix {
namespace {

void ApplyCommonChoices(TDessin& dessin, const TDrawingChoices& choices) {
    // The width is clamped to 0 to kMaxPenWidth before narrowing to a byte. Every new drawing
    // starts fully opaque.
    dessin.penWidth = static_cast<std::uint8_t>(ClampPenWidth(choices.penWidth));
    dessin.colour = choices.colour;
    dessin.backgroundColour = choices.backgroundColour;
    dessin.opacity = 255;
}

void SetEllipseRadii(TDessin& dessin, const TRectF& box) {
    dessin.radiusX = box.width / 2;
    dessin.radiusY = box.height / 2;
    // The single radius is the smaller half-side.
    dessin.radius = std::min(dessin.radiusX, dessin.radiusY);
}

} // namespace

int ClampPenWidth(int width) { return std::clamp(width, 0, kMaxPenWidth); }

// The name is a prefix for the kind plus the counter, cut to kMaxDessinNameLength. A text uses the
// first kTextNamePrefixLength characters of its first line, or nothing before the "_" when it has
// no lines. For example, a line numbered 7 gives "Ligne_7".
std::string DessinName(const TDessin& dessin, int counter) {
    const std::string number = std::to_string(counter);
    std::string name;
    switch (dessin.kind) {
    case kDessinLine:
        name = "Ligne_" + number;
        break;
    case kDessinRectangle:
        name = "Rectangle_" + number;
        break;
    case kDessinEllipse:
        name = "Cercle_" + number;
        break;
    case kDessinText: {
        const std::string first = dessin.lines.empty() ? std::string() : dessin.lines.front();
        name = first.substr(0, kTextNamePrefixLength) + "_" + number;
        break;
    }
    default:
        name = "Dessin_" + number;
        break;
    }
    if (name.size() > kMaxDessinNameLength) name.resize(kMaxDessinNameLength);
    return name;
}

TPlacedDessin MakeLine(TPointF press, TPointF release, const TDrawingChoices& choices, int counter) {
    TPlacedDessin placed;
    TDessin& line = placed.dessin;
    line.kind = kDessinLine;
    ApplyCommonChoices(line, choices);
    line.arrow = choices.arrow;
    line.lineStyle = choices.lineStyle;
    // The box spans both points in either order. The ends are stored relative to its corner, so a
    // drag up and to the left gives a start at (width, height) and an end at (0, 0).
    placed.box = TRectF::Between(press, release);
    line.startX = press.x - placed.box.left;
    line.startY = press.y - placed.box.top;
    line.endX = release.x - placed.box.left;
    line.endY = release.y - placed.box.top;
    line.name = DessinName(line, counter);
    return placed;
}

TRectF CircleBox(TPointF press, TPointF release, const TRectF& bounds) {
    const double dx = release.x - press.x, dy = release.y - press.y;
    const double roomX = dx >= 0 ? bounds.Right() - press.x : press.x - bounds.left;
    const double roomY = dy >= 0 ? bounds.Bottom() - press.y : press.y - bounds.top;
    // The side is the larger of |dx| and |dy|, rounded, and limited by the room between the press
    // and the bounds' edge in the drag's direction; it is never negative. Press (10, 10), release
    // (40, 25), bounds right at 30: dx is 30, roomX is 20, so the side is 20 when roomY allows it.
    const double side = std::max(0.0, std::min({std::round(std::max(std::fabs(dx), std::fabs(dy))), roomX, roomY}));
    // The square grows from the press towards the drag, so a leftward drag puts its left edge side
    // pixels before the press.
    return {dx >= 0 ? press.x : press.x - side, dy >= 0 ? press.y : press.y - side, side, side};
}

TPlacedDessin MakeShape(TPointF press, TPointF release, const TDrawingChoices& choices, int counter,
                        const TRectF& bounds) {
    TPlacedDessin placed;
    TDessin& shape = placed.dessin;
    ApplyCommonChoices(shape, choices);
    shape.lineStyle = choices.lineStyle;
    shape.fill = choices.fill;
    if (choices.shape == ShapeChoice::Rectangle) {
        shape.kind = kDessinRectangle;
        placed.box = TRectF::Between(press, release);
        // A rectangle keeps its size in endX and endY.
        shape.endX = placed.box.width;
        shape.endY = placed.box.height;
    } else {
        shape.kind = kDessinEllipse;
        placed.box = CircleBox(press, release, bounds);
        SetEllipseRadii(shape, placed.box);
    }
    shape.name = DessinName(shape, counter);
    return placed;
}

TPlacedDessin MakeText(const std::vector<std::string>& lines, TPointF press, double width, double height,
                       const TDrawingChoices& choices, int counter) {
    TPlacedDessin placed;
    TDessin& text = placed.dessin;
    text.kind = kDessinText;
    ApplyCommonChoices(text, choices);
    text.lines = lines;
    text.font = choices.font;
    text.alignment = choices.alignment;
    // The caller supplies the measured text size for the box.
    placed.box = {press.x, press.y, width, height};
    text.name = DessinName(text, counter);
    return placed;
}

void FitToBox(TDessin& dessin, const TRectF& box) {
    switch (dessin.kind) {
    case kDessinLine: {
        // Keeps the line's direction. Whichever corner the start was at, it stays at the matching
        // corner of the new box, stretched to its size.
        const bool startLeft = dessin.startX <= dessin.endX;
        const bool startTop = dessin.startY <= dessin.endY;
        dessin.startX = startLeft ? 0 : box.width;
        dessin.endX = startLeft ? box.width : 0;
        dessin.startY = startTop ? 0 : box.height;
        dessin.endY = startTop ? box.height : 0;
        break;
    }
    case kDessinRectangle:
        dessin.endX = box.width;
        dessin.endY = box.height;
        break;
    case kDessinEllipse:
        SetEllipseRadii(dessin, box);
        break;
    // Texts and other kinds keep their own fields; only their box changes.
    default:
        break;
    }
}

TPointF LineStart(const TDessin& dessin, const TRectF& box) {
    return {box.left + dessin.startX, box.top + dessin.startY};
}

TPointF LineEnd(const TDessin& dessin, const TRectF& box) { return {box.left + dessin.endX, box.top + dessin.endY}; }

// End 0 moves the start; any other value moves the finish. The returned box replaces the old one,
// since the ends are now relative to it.
TRectF MoveLineEnd(TDessin& dessin, const TRectF& box, int end, TPointF to) {
    const TPointF start = end == 0 ? to : LineStart(dessin, box);
    const TPointF finish = end == 0 ? LineEnd(dessin, box) : to;
    const TRectF moved = TRectF::Between(start, finish);
    dessin.startX = start.x - moved.left;
    dessin.startY = start.y - moved.top;
    dessin.endX = finish.x - moved.left;
    dessin.endY = finish.y - moved.top;
    return moved;
}

// Only a rectangle-to-ellipse or ellipse-to-rectangle change does anything; any other pairing
// leaves the drawing as it was. The box itself is kept.
void ChangeShape(TDessin& dessin, ShapeChoice shape, const TRectF& box) {
    if (shape == ShapeChoice::Circle && dessin.kind == kDessinRectangle) {
        dessin.kind = kDessinEllipse;
        SetEllipseRadii(dessin, box);
    } else if (shape == ShapeChoice::Rectangle && dessin.kind == kDessinEllipse) {
        dessin.kind = kDessinRectangle;
        dessin.endX = box.width;
        dessin.endY = box.height;
    }
}

} // namespace tavorix
