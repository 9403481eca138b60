#pragma once
// Where a tree is drawn, left to right, as pure geometry: the root on the
// left, each branch a horizontal stroke as long as its length (a negative
// length drawn as zero), each inner node a vertical stroke joining its
// children, the leaves one row apart from top to bottom with their names
// after their tips, each branch's length written above it, and a scale bar
// under the tree. A rooted tree gets a short stem left of its root.
#include <functional>
#include <string>
#include <vector>

#include "phylo/phylo_tree.h"

namespace tavorix {

struct TreeLayoutSizes {
    double treeWidth = 420; // from the root to the farthest tip
    double rowHeight = 26;  // between two leaves
    double margin = 12;     // around everything
    double labelGap = 6;    // between a tip and its name
    double textHeight = 16; // of a written name or length
    double stem = 14;       // left of a rooted tree's root
    double lengthRaise = 2; // between a branch and its length written above
};

struct TreeSegment {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int node = -1; // the node whose branch (horizontal) or whose children (vertical) it draws; -1 the stem
    bool vertical = false;
};

enum class TreeTextRole { Name, Length, Scale };
// Where the point (x, y) lies on the text's box.
enum class TextAnchor { LeftMiddle, BottomCentre, TopCentre };

struct TreeText {
    std::string text; // Windows-1252
    double x = 0, y = 0;
    TextAnchor anchor = TextAnchor::LeftMiddle;
    TreeTextRole role = TreeTextRole::Name;
    int node = -1;
};

struct TreeLayout {
    double width = 0, height = 0; // of the whole picture
    double pixelsPerUnit = 0;     // along the branches
    std::vector<double> nodeX, nodeY;
    std::vector<TreeSegment> segments;
    std::vector<TreeText> texts;
    double scaleLength = 0; // in distance units; 0 without a scale bar
};

// The width of a text as it will be drawn.
using TextWidth = std::function<double(const std::string& text)>;

TreeLayout LayoutTree(const PhyloTree& tree, const TreeLayoutSizes& sizes, const TextWidth& width);

// The round length of a scale bar (1, 2 or 5 times a power of ten) about a
// fifth of the deepest tip's depth; 0 for a depth of 0.
double ScaleBarLength(double depth);

// A branch length as the picture writes it: up to four significant digits.
std::string BranchLengthText(double length);

} // namespace tavorix
