/*
 * Turns a tree's layout into drawing-sheet objects: a line for each stroke and a text for each
 * name, length or scale label. DrawTree measures a sample text to set the layout's text height,
 * then lays the tree out with widths from the same measure. It then rounds every position to whole
 * pixels. One counter numbers the objects, lines before texts.
 */
#include "phylo/tree_drawing.h"

#include <cmath>

namespace tavorix {
namespace {

double Pixel(double value) { return std::round(value); }

TDessin TextObject(const std::string& text) {
    TDessin dessin;
    dessin.kind = kDessinText;
    dessin.font = TreeFont();
    dessin.lines = {text};
    dessin.alignment = kAlignLeft;
    dessin.backgroundColour = 0x00FFFFFF;
    return dessin;
}

TPlacedDessin PlacedText(const TreeText& text, const TextMeasure& measure, int counter) {
    TPlacedDessin placed;
    placed.dessin = TextObject(text.text);
    // The box's top-left corner follows from the anchor: BottomCentre at (100, 50) with a 40 by 16
    // box gives left 80 and top 34. Only the corner is rounded.
    const TTextSize size = measure(placed.dessin);
    double left = text.x, top = text.y;
    switch (text.anchor) {
    case TextAnchor::LeftMiddle:
        top -= size.height / 2;
        break;
    case TextAnchor::BottomCentre:
        left -= size.width / 2;
        top -= size.height;
        break;
    case TextAnchor::TopCentre:
        left -= size.width / 2;
        break;
    }
    placed.box = {Pixel(left), Pixel(top), size.width, size.height};
    placed.dessin.name = DessinName(placed.dessin, counter);
    return placed;
}

} // namespace

TFontChoice TreeFont() { return TFontChoice{10, 0, "Liberation Sans"}; }

TreeFigure DrawTree(const PhyloTree& tree, const TextMeasure& measure, TreeLayoutSizes sizes) {
    const TTextSize sample = measure(TextObject("Ag"));
    sizes.textHeight = sample.height;
    const TreeLayout layout =
        LayoutTree(tree, sizes, [&](const std::string& text) { return measure(TextObject(text)).width; });
    TreeFigure figure;
    figure.width = static_cast<int>(layout.width);
    figure.height = static_cast<int>(layout.height);
    int counter = 0;
    const TDrawingChoices black;
    for (const TreeSegment& segment : layout.segments) {
        const TPointF from{Pixel(segment.x1), Pixel(segment.y1)};
        const TPointF to{Pixel(segment.x2), Pixel(segment.y2)};
        // Ends that round to the same pixel give no line.
        if (from == to) continue; // a branch of length 0
        figure.objects.push_back(MakeLine(from, to, black, ++counter));
    }
    for (const TreeText& text : layout.texts)
        figure.objects.push_back(PlacedText(text, measure, ++counter));
    return figure;
}

} // namespace tavorix
