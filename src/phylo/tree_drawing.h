#pragma once
// A tree as objects of the drawing sheet: each stroke a line, each name and
// length a text, placed as LayoutTree places them on whole pixels. The same
// objects make the pictures saved and what "Envoyer dans la feuille de
// dessin" sends, so the sheet can move and edit every part of the tree.
#include <vector>

#include "drawing/dessin.h"
#include "drawing/sheet_model.h"
#include "phylo/tree_layout.h"

namespace tavorix {

struct TreeFigure {
    int width = 0, height = 0;
    std::vector<TPlacedDessin> objects;
};

// Names and lengths: 10 points, plain.
TFontChoice TreeFont();

// measure: how the front end sizes a text object (the sheet's own measure).
TreeFigure DrawTree(const PhyloTree& tree, const TextMeasure& measure, TreeLayoutSizes sizes = {});

} // namespace tavorix
