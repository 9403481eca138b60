/*
 * Lays out and draws marked-up label text with Qt. LayoutLabel parses each line into runs and
 * gives each run its font, x and top. It then shifts the pieces by the label's alignment and works
 * out the picture's size. PaintLabel draws those pieces on any painter, and RenderLabel draws them
 * on a transparent picture of their own. MeasureLabel lays the label out at the default screen
 * scale to size a new text's box.
 */
#include "drawing/render/label_renderer.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "core/encoding.h"

namespace tavorix {
namespace {

// Engine text is Windows-1252 and is turned into UTF-8 before Qt reads it.
QString FromEngine(const std::string& text) { return QString::fromStdString(Cp1252ToUtf8(text)); }

// Small fonts are drawn without smoothing, as the sheet's lowest
// anti-aliasing level leaves them.
int AntialiasLevel(int characterHeight) { return std::min(characterHeight / 12, 4); }

// Offsets in pixels from the line's top, where negative raises: d = 3 and k = 96/72 give −4 for a
// superscript and +8 for a subscript.
int VerticalOffset(ScriptPosition script, int sizeStep, double pixelsPerPoint) {
    switch (script) {
    case ScriptPosition::Superscript:
        return -static_cast<int>(std::lround(sizeStep * pixelsPerPoint));
    case ScriptPosition::Subscript:
        return static_cast<int>(std::lround(2 * sizeStep * pixelsPerPoint));
    default:
        return 0;
    }
}

} // namespace

QFont LabelFont(const TFontChoice& font, int characterHeight, std::uint8_t extraStyle) {
    QFont qfont(QString::fromStdString(Cp1252ToUtf8(font.name)));
    qfont.setPixelSize(std::max(characterHeight, 1));
    const std::uint8_t style = font.style | extraStyle;
    qfont.setBold(style & kFontBold);
    qfont.setItalic(style & kFontItalic);
    qfont.setUnderline(style & kFontUnderline);
    qfont.setStrikeOut(style & kFontStrikeOut);
    // Below 12 pixels the level is 0 and the font is drawn aliased: h = 11 gives 0, h = 24 gives
    // 2, and 48 or more caps at 4.
    if (AntialiasLevel(characterHeight) == 0) qfont.setStyleStrategy(QFont::NoAntialias);
    return qfont;
}

TLabelLayout LayoutLabel(const std::vector<std::string>& lines, const TFontChoice& font, int alignment,
                         double pixelsPerPoint) {
    TLabelLayout layout;
    // A 10-point font at 96/72 gives h = round(13.33) = 13 and d = round(13/6) = 2. h is never
    // below 1.
    const int h = std::max(1, static_cast<int>(std::lround(font.size * pixelsPerPoint)));
    layout.characterHeight = h;
    layout.sizeStep = static_cast<int>(std::lround(h / 6.0));
    const QFontMetricsF base(LabelFont(font, h, 0));
    // Every line gets one height, taken from a sample with capitals and descenders, plus 2 pixels
    // of gap.
    layout.lineHeight = static_cast<int>(std::ceil(base.boundingRect(QStringLiteral("EAjp")).height())) + 2;

    // First pass: the pieces and the width of each line.
    TMarkupState state;
    for (std::size_t lineIndex = 0; lineIndex < lines.size(); ++lineIndex) {
        double x = 0;
        for (const TTextRun& run : ParseMarkupLine(lines[lineIndex], state)) {
            TLabelPiece piece;
            piece.text = FromEngine(run.text);
            piece.script = run.state.script;
            // Raised and lowered pieces are d pixels smaller than the base font.
            const int height = run.state.script == ScriptPosition::Normal ? h : h - layout.sizeStep;
            piece.font = LabelFont(font, height, run.state.style);
            piece.line = static_cast<int>(lineIndex);
            piece.x = x;
            piece.width = QFontMetricsF(piece.font).horizontalAdvance(piece.text);
            piece.top = layout.lineHeight * static_cast<double>(lineIndex) +
                        VerticalOffset(run.state.script, layout.sizeStep, pixelsPerPoint);
            x += piece.width;
            layout.pieces.push_back(piece);
        }
        layout.lineWidths.push_back(x);
        layout.textWidth = std::max(layout.textWidth, x);
    }
    // Then each line is placed by its alignment.
    for (TLabelPiece& piece : layout.pieces) {
        // Spare is W minus this line's width. Centred lines take half of it, right-aligned lines
        // all of it, and other lines none.
        const double spare = layout.textWidth - layout.lineWidths[static_cast<std::size_t>(piece.line)];
        if (alignment == kAlignCentre) piece.x += spare / 2;
        if (alignment == kAlignRight) piece.x += spare;
    }
    for (const TLabelPiece& piece : layout.pieces)
        layout.topPad = std::max(layout.topPad, static_cast<int>(std::ceil(-piece.top)));
    layout.pictureWidth = static_cast<int>(std::ceil(layout.textWidth)) + 8;
    layout.pictureHeight = layout.lineHeight * static_cast<int>(lines.size()) + 4 + layout.topPad;
    return layout;
}

void PaintLabel(QPainter& painter, const TLabelLayout& layout, const QColor& colour, QPointF topLeft) {
    painter.save();
    painter.setPen(colour);
    for (const TLabelPiece& piece : layout.pieces) {
        // This is set per piece because a smaller script piece can fall below the anti-aliasing
        // threshold while the base font is above it.
        painter.setRenderHint(QPainter::TextAntialiasing, AntialiasLevel(piece.font.pixelSize()) > 0);
        painter.setFont(piece.font);
        // drawText takes a baseline, so the font's ascent is added to the piece's top. topPad
        // shifts every piece down by the same amount.
        painter.drawText(topLeft + QPointF(piece.x, layout.topPad + piece.top + QFontMetricsF(piece.font).ascent()),
                         piece.text);
    }
    painter.restore();
}

QImage RenderLabel(const TLabelLayout& layout, const QColor& colour) {
    // The picture is at least 1×1, so an empty layout still gives a valid picture, transparent
    // outside the glyphs.
    QImage image(std::max(layout.pictureWidth, 1), std::max(layout.pictureHeight, 1), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    PaintLabel(painter, layout, colour, QPointF(0, 0));
    return image;
}

QImage RenderLabel(const TDessin& text, double pixelsPerPoint) {
    return RenderLabel(LayoutLabel(text.lines, text.font, text.alignment, pixelsPerPoint),
                       QColor::fromRgba(text.colour));
}

TTextSize MeasureLabel(const TDessin& text) {
    // Measures at the screen scale and counts one extra pixel per line, unlike pictureHeight,
    // which adds 4 once. Two lines of height 18 give 38 plus topPad.
    const TLabelLayout layout = LayoutLabel(text.lines, text.font, text.alignment);
    return {std::ceil(layout.textWidth),
            static_cast<double>((layout.lineHeight + 1) * text.lines.size() + layout.topPad)};
}

} // namespace tavorix
