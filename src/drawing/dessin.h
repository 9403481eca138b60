#pragma once
// TDessin: one object drawn by hand on the drawing sheet (a line, a rectangle,
// a circle or ellipse, a text), and the rules that turn a drag of the mouse
// into an object and keep an object in step with its frame.
#include <cstdint>
#include <string>
#include <vector>

#include "drawing/geometry.h"

namespace tavorix {

enum DessinKind : std::uint8_t { kDessinLine = 1, kDessinRectangle = 2, kDessinEllipse = 3, kDessinText = 5 };
// 0 "simple", 1 "flèche" (head at the second point), 2 "double flèche".
enum ArrowStyle : std::uint8_t { kArrowNone = 0, kArrowEnd = 1, kArrowBoth = 2 };
// 0 "traits pleins", 1 "tiretés".
enum LineStyle : std::uint8_t { kLineSolid = 0, kLineDashed = 1 };
// "Vide", "Plein", "Rayures verticales", "Rayures horizontales", "Quadrillage",
// "Rayures obliques 1", "Rayures obliques 2", "Quadrillage oblique".
enum FillPattern : std::uint8_t {
    kFillNone = 0,
    kFillSolid,
    kFillVertical,
    kFillHorizontal,
    kFillGrid,
    kFillOblique1,
    kFillOblique2,
    kFillObliqueGrid
};
constexpr int kFillPatternCount = 8;
// 0 "à gauche", 1 "centré", 2 "à droite".
enum TextAlignment : std::int32_t { kAlignLeft = 0, kAlignCentre = 1, kAlignRight = 2 };
enum FontStyleBit : std::uint8_t { kFontBold = 1, kFontItalic = 2, kFontUnderline = 4, kFontStrikeOut = 8 };
enum class ShapeChoice { Rectangle, Circle };

constexpr int kMaxPenWidth = 11;
constexpr std::size_t kMaxDessinNameLength = 20;
constexpr std::size_t kTextNamePrefixLength = 15;

// A label's font at start: a plain proportional face that every machine
// with the program has (fonts-liberation), neither bold nor monospaced, so
// that "gras" shows and the font dialog names what is drawn.
constexpr const char* kDefaultLabelFont = "Liberation Sans";

struct TFontChoice {
    double size = 10;       // points
    std::uint8_t style = 0; // FontStyleBit set
    std::string name = kDefaultLabelFont;
    bool operator==(const TFontChoice&) const = default;
};

struct TDessin {
    std::string name;
    std::uint8_t kind = kDessinLine;
    // A line's two ends relative to the item's top-left corner; for a
    // rectangle, end x and end y are its width and height.
    double startX = 0, startY = 0, endX = 0, endY = 0;
    double radiusX = 0, radiusY = 0, radius = 0; // circle or ellipse
    std::uint8_t penWidth = 0;                   // thickness index 0 to 11
    std::uint32_t colour = 0xFF000000;
    std::uint32_t backgroundColour = 0xFFFFFFFF;
    std::int32_t alignment = kAlignLeft;
    std::uint8_t opacity = 255;
    std::uint8_t arrow = kArrowNone;
    std::uint8_t lineStyle = kLineSolid;
    std::uint8_t fill = kFillNone;
    TFontChoice font;
    std::vector<std::string> lines; // text lines, Windows-1252, may hold markup
};

constexpr TRectF kUnbounded{-1e9, -1e9, 2e9, 2e9};

// What the sheet applies to the next object it makes.
struct TDrawingChoices {
    int penWidth = 0;
    std::uint32_t colour = 0xFF000000;
    std::uint32_t backgroundColour = 0xFFFFFFFF;
    std::uint8_t lineStyle = kLineSolid;
    std::uint8_t fill = kFillNone;
    std::uint8_t arrow = kArrowNone;
    ShapeChoice shape = ShapeChoice::Rectangle;
    TFontChoice font;
    std::int32_t alignment = kAlignLeft;
};

// A new object with the box its item occupies on the sheet.
struct TPlacedDessin {
    TDessin dessin;
    TRectF box;
};

// The pen width index kept within 0 to 11.
int ClampPenWidth(int width);

// "Ligne_3", "Rectangle_4"...; a text takes its first 15 characters, "_" and the counter.
std::string DessinName(const TDessin& dessin, int counter);

// A line from the press point to the release point. Its box is the normalised
// rectangle between them and its ends keep the direction of the drag, so that
// an arrowhead lands where the button was released.
TPlacedDessin MakeLine(TPointF press, TPointF release, const TDrawingChoices& choices, int counter);
// A rectangle between the two points, or a circle drawn the same way from a
// corner of its square (see CircleBox), kept within bounds.
TPlacedDessin MakeShape(TPointF press, TPointF release, const TDrawingChoices& choices, int counter,
                        const TRectF& bounds = kUnbounded);

// The square of a circle dragged from the press point, as a rectangle is:
// its side is the larger of the drag's width and height, it grows from the
// press point in the drag's direction, and it stops at the edges of bounds.
TRectF CircleBox(TPointF press, TPointF release, const TRectF& bounds = kUnbounded);
// A text whose box starts at the press point, with the measured size of its lines.
TPlacedDessin MakeText(const std::vector<std::string>& lines, TPointF press, double width, double height,
                       const TDrawingChoices& choices, int counter);

// Keeps the object in step with a new box: a line keeps the corners it joins,
// a rectangle takes the box's size, a circle becomes an ellipse filling it.
void FitToBox(TDessin& dessin, const TRectF& box);

// Drags one end of a line (0 the start, 1 the end) to a point of the sheet,
// the other end staying where it is; the line switches diagonal when the end
// crosses the other one. Returns the line's new box.
TRectF MoveLineEnd(TDessin& dessin, const TRectF& box, int end, TPointF to);

// The two ends of a line on the sheet.
TPointF LineStart(const TDessin& dessin, const TRectF& box);
TPointF LineEnd(const TDessin& dessin, const TRectF& box);

// Turns a rectangle into the ellipse filling its box, or a circle or ellipse
// into the rectangle of its box; other kinds are left alone.
void ChangeShape(TDessin& dessin, ShapeChoice shape, const TRectF& box);

} // namespace tavorix
