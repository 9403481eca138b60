#pragma once
// The label renderer: draws a marked-up text line by line in one picture.
// First pass: each line is split at its tags and measured piece by piece in
// the style in force, the widest line giving the width W. Second pass: each
// piece is drawn at its x (after the line's alignment) and at its line's
// top plus the vertical offset of its script position.
//
// With h the font's character height in pixels, d = round(h ÷ 6) and k the
// pixels per point, superscript and subscript pieces are h − d pixels high,
// raised by round(d × k) and lowered by round(2 × d × k) respectively.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

#include <string>
#include <vector>

#include "drawing/dessin.h"
#include "drawing/markup.h"
#include "drawing/sheet_model.h"

namespace tavorix {

// Pixels per point of a 96 dots-per-inch screen, so that pictures made by
// the command-line tool look the same on every machine.
constexpr double kScreenPixelsPerPoint = 96.0 / 72.0;

struct TLabelPiece {
    QString text;
    QFont font;
    ScriptPosition script = ScriptPosition::Normal;
    double x = 0;   // left of the piece in the picture
    double top = 0; // top of its line plus its vertical offset
    int line = 0;
    double width = 0;
};

struct TLabelLayout {
    int characterHeight = 0; // h
    int sizeStep = 0;        // d
    int lineHeight = 0;      // height of "EAjp" + 2
    double textWidth = 0;    // W, the widest line
    std::vector<double> lineWidths;
    std::vector<TLabelPiece> pieces;
    // Room above the first line for a raised piece, whose top would
    // otherwise be cut off; 0 when nothing is raised on it.
    int topPad = 0;
    int pictureWidth = 0;  // W + 8
    int pictureHeight = 0; // line height × lines + 4, and the room above
};

// The font of a label's base style, h pixels high.
QFont LabelFont(const TFontChoice& font, int characterHeight, std::uint8_t extraStyle);

TLabelLayout LayoutLabel(const std::vector<std::string>& lines, const TFontChoice& font, int alignment,
                         double pixelsPerPoint = kScreenPixelsPerPoint);
QImage RenderLabel(const TLabelLayout& layout, const QColor& colour);
// The same pieces painted on any painter, the picture's top-left at topLeft.
void PaintLabel(QPainter& painter, const TLabelLayout& layout, const QColor& colour, QPointF topLeft);
QImage RenderLabel(const TDessin& text, double pixelsPerPoint = kScreenPixelsPerPoint);

// The box of a new text: as wide as its widest line, as high as its lines'
// heights plus 1 pixel each.
TTextSize MeasureLabel(const TDessin& text);

} // namespace tavorix
