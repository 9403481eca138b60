// Where a tree is drawn: pure geometry of the tree, the sizes and the width
// of the names.
#include <gtest/gtest.h>

#include <algorithm>

#include "phylo/newick.h"
#include "phylo/tree_drawing.h"
#include "phylo/tree_layout.h"

namespace tavorix {
namespace {

// Rows fill the matrix cell by cell, in order. The tree uses the given method (neighbour joining
// by default) with no outgroup, and the build must succeed.
PhyloTree Tree(std::vector<std::string> names, std::initializer_list<std::initializer_list<double>> rows,
               TreeMethod method = TreeMethod::NeighbourJoining) {
    DistanceMatrix matrix(std::move(names));
    int i = 0;
    for (const auto& row : rows) {
        int j = 0;
        for (double value : row)
            matrix.Set(i, j++, value);
        ++i;
    }
    TreeResult result = BuildTree(matrix, {method, {}});
    EXPECT_TRUE(result.Ok());
    return result.tree;
}

// Seven pixels a character.
double Width(const std::string& text) { return 7.0 * static_cast<double>(text.size()); }

TEST(TreeLayout, LeavesOneRowApartTipsAtTheirDepthNamesAfterThem) {
    const PhyloTree tree =
        Tree({"a", "b", "c", "d", "e"},
             {{0, 17, 21, 31, 23}, {17, 0, 30, 34, 21}, {21, 30, 0, 28, 39}, {31, 34, 28, 0, 43}, {23, 21, 39, 43, 0}},
             TreeMethod::Upgma);
    const TreeLayoutSizes sizes;
    const TreeLayout layout = LayoutTree(tree, sizes, Width);
    const std::vector<int> leaves = tree.LeavesInOrder();
    ASSERT_EQ(leaves.size(), 5u);
    const double left = sizes.margin + sizes.stem; // a rooted tree has a stem
    EXPECT_DOUBLE_EQ(layout.pixelsPerUnit, sizes.treeWidth / 16.5);
    for (std::size_t k = 0; k < leaves.size(); ++k) {
        const auto leaf = static_cast<std::size_t>(leaves[k]);
        // Every leaf of UPGMA lies at the root's height from it.
        EXPECT_DOUBLE_EQ(layout.nodeX[leaf], left + sizes.treeWidth);
        // Consecutive leaves in drawing order lie exactly one row height apart.
        if (k > 0) {
            EXPECT_DOUBLE_EQ(layout.nodeY[leaf] - layout.nodeY[static_cast<std::size_t>(leaves[k - 1])],
                             sizes.rowHeight);
        }
    }
    EXPECT_DOUBLE_EQ(layout.nodeX[static_cast<std::size_t>(tree.root)], left);
    // Inner nodes midway between their first and last children.
    for (std::size_t i = 0; i < tree.nodes.size(); ++i) {
        const TreeNode& node = tree.nodes[i];
        if (node.IsLeaf()) continue;
        EXPECT_DOUBLE_EQ(layout.nodeY[i], (layout.nodeY[static_cast<std::size_t>(node.children.front())] +
                                           layout.nodeY[static_cast<std::size_t>(node.children.back())]) /
                                              2);
    }
    // Names after the tips; the picture holds the longest.
    const auto name = std::ranges::find_if(layout.texts, [](const TreeText& t) { return t.text == "a"; });
    ASSERT_NE(name, layout.texts.end());
    EXPECT_DOUBLE_EQ(name->x, left + sizes.treeWidth + sizes.labelGap);
    EXPECT_EQ(name->anchor, TextAnchor::LeftMiddle);
    // The picture's width is the last leaf's x, the label gap, the widest name (one character, so
    // 7 pixels) and a margin, rounded up.
    EXPECT_DOUBLE_EQ(layout.width, std::ceil(left + sizes.treeWidth + sizes.labelGap + 7 + sizes.margin));
    // The scale bar: 2 units (16.5 ÷ 5 = 3.3, and 5 > 1.5 × 3.3), under the last leaf.
    EXPECT_DOUBLE_EQ(layout.scaleLength, 2);
    const auto scale =
        std::ranges::find_if(layout.texts, [](const TreeText& t) { return t.role == TreeTextRole::Scale; });
    ASSERT_NE(scale, layout.texts.end());
    EXPECT_EQ(scale->text, "2");
    // The scale bar's text lies below the last leaf, and it fits inside the picture's height with
    // a margin.
    EXPECT_GT(scale->y, layout.nodeY[static_cast<std::size_t>(leaves.back())]);
    EXPECT_LE(scale->y + sizes.textHeight + sizes.margin, layout.height);
}

// Neighbour joining gives a a branch of −1.5. It is drawn with zero length, so a sits at the
// root's x, but its label keeps the computed value.
TEST(TreeLayout, NegativeBranchDrawnAsZeroButWrittenAsComputed) {
    const PhyloTree tree = Tree({"a", "b", "c"}, {{0, 1, 1}, {1, 0, 5}, {1, 5, 0}});
    const TreeLayout layout = LayoutTree(tree, {}, Width);
    const int a = tree.FindLeaf("a");
    EXPECT_DOUBLE_EQ(layout.nodeX[static_cast<std::size_t>(a)], layout.nodeX[static_cast<std::size_t>(tree.root)]);
    const auto length = std::ranges::find_if(
        layout.texts, [&](const TreeText& t) { return t.role == TreeTextRole::Length && t.node == a; });
    ASSERT_NE(length, layout.texts.end());
    EXPECT_EQ(length->text, "-1.5");
    // Unrooted: no stem left of the root, only the scale bar and its ticks.
    EXPECT_EQ(std::ranges::count_if(layout.segments, [](const TreeSegment& s) { return s.node == -1; }), 3);
}

// Each horizontal runs from the parent's x to the node's x at the node's y. Each vertical sits at
// its inner node's x.
TEST(TreeLayout, HorizontalBranchesFromTheParentToTheNodeAndOneVerticalPerInnerNode) {
    const PhyloTree tree = Tree({"a", "b", "c", "d"}, {{0, 3, 7, 8}, {3, 0, 8, 9}, {7, 8, 0, 5}, {8, 9, 5, 0}});
    const TreeLayout layout = LayoutTree(tree, {}, Width);
    int vertical = 0;
    for (const TreeSegment& s : layout.segments) {
        if (s.node < 0) continue; // the scale bar
        const auto k = static_cast<std::size_t>(s.node);
        if (s.vertical) {
            ++vertical;
            EXPECT_DOUBLE_EQ(s.x1, layout.nodeX[k]);
        } else {
            EXPECT_DOUBLE_EQ(s.x1, layout.nodeX[static_cast<std::size_t>(tree.nodes[k].parent)]);
            EXPECT_DOUBLE_EQ(s.x2, layout.nodeX[k]);
            EXPECT_DOUBLE_EQ(s.y1, layout.nodeY[k]);
        }
    }
    EXPECT_EQ(vertical, 2); // the three-way root and one join
}

struct ScaleCase {
    double depth, length;
};

class ScaleBar : public ::testing::TestWithParam<ScaleCase> {};

// Worked values: a depth of 16.5 gives 2, 100 gives 20, 1 gives 0.2, 0.37 gives 0.1, 3 gives 0.5,
// and 0 gives no bar length at all.
TEST_P(ScaleBar, RoundLengthAboutAFifthOfTheDepth) {
    EXPECT_DOUBLE_EQ(ScaleBarLength(GetParam().depth), GetParam().length);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScaleBar,
                         ::testing::Values(ScaleCase{16.5, 2}, ScaleCase{100, 20}, ScaleCase{1, 0.2},
                                           ScaleCase{0.37, 0.1}, ScaleCase{3, 0.5}, ScaleCase{0, 0}));

// The measure gives 7 pixels for each character of a text's first line and a height of 15. Every
// object must lie inside the figure. Lines must start on whole pixels, and texts must use the tree
// font at the measured height.
TEST(TreeDrawing, StrokesOnWholePixelsTextsAnchoredOnTheirMeasuredBoxes) {
    const PhyloTree tree = Tree({"a", "b", "c"}, {{0, 2, 4}, {2, 0, 4}, {4, 4, 0}}, TreeMethod::Upgma);
    const TextMeasure measure = [](const TDessin& text) {
        return TTextSize{7.0 * static_cast<double>(text.lines.front().size()), 15};
    };
    const TreeFigure figure = DrawTree(tree, measure);
    int lines = 0, texts = 0;
    for (const TPlacedDessin& object : figure.objects) {
        EXPECT_GE(object.box.left, 0);
        EXPECT_GE(object.box.top, 0);
        EXPECT_LE(object.box.Right(), figure.width);
        EXPECT_LE(object.box.Bottom(), figure.height);
        if (object.dessin.kind == kDessinLine) {
            ++lines;
            EXPECT_EQ(object.box.left, std::round(object.box.left));
            EXPECT_EQ(object.box.top, std::round(object.box.top));
        } else {
            ASSERT_EQ(object.dessin.kind, kDessinText);
            ++texts;
            EXPECT_EQ(object.dessin.font, TreeFont());
            EXPECT_EQ(object.box.height, 15);
        }
    }
    // Stem, two verticals, four branches, the scale bar and its two ticks;
    // three names, four lengths and the scale's.
    EXPECT_EQ(lines, 10);
    // Eight texts: three names, four branch lengths and the scale's number.
    EXPECT_EQ(texts, 8);
}

} // namespace
} // namespace tavorix
