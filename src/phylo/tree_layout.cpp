/*
 * Computes a tree's picture as plain coordinates. Node depths come from a breadth-first pass from
 * the root and leaf rows from LeavesInOrder, with inner nodes centred on their children. Next come
 * branch strokes, length and name texts, an optional stem and a scale bar, and last the picture's
 * size. Text widths come from the caller's callback, so the geometry matches the final font.
 */
#include "phylo/tree_layout.h"

#include <algorithm>
#include <cmath>

#include "phylo/newick.h"

namespace tavorix {

double ScaleBarLength(double depth) {
    // NaN is also turned away, since it fails depth > 0. Depth 10 aims at 2: with power 1, step 2
    // fits under 3 and step 5 does not, which gives 2.
    if (!(depth > 0) || !std::isfinite(depth)) return 0;
    const double target = depth / 5;
    const double power = std::pow(10.0, std::floor(std::log10(target)));
    double best = power;
    for (double step : {2.0, 5.0, 10.0})
        if (step * power <= target * 1.5) best = step * power;
    return best;
}

std::string BranchLengthText(double length) { return FormatSignificant(length, 4); }

TreeLayout LayoutTree(const PhyloTree& tree, const TreeLayoutSizes& sizes, const TextWidth& width) {
    TreeLayout layout;
    const std::size_t count = tree.nodes.size();
    layout.nodeX.assign(count, 0);
    layout.nodeY.assign(count, 0);
    // An unset root returns zeroed coordinates and nothing to draw.
    if (tree.root < 0) return layout;

    // Depths from the root, parents before children.
    std::vector<int> order{tree.root};
    std::vector<double> depth(count, 0);
    for (std::size_t k = 0; k < order.size(); ++k) {
        const TreeNode& node = tree.nodes[static_cast<std::size_t>(order[k])];
        for (int child : node.children) {
            // Negative lengths count as zero, so a child never sits left of its parent.
            depth[static_cast<std::size_t>(child)] = depth[static_cast<std::size_t>(order[k])] +
                                                     std::max(0.0, tree.nodes[static_cast<std::size_t>(child)].length);
            order.push_back(child);
        }
    }
    double deepest = 0;
    for (int node : order)
        deepest = std::max(deepest, depth[static_cast<std::size_t>(node)]);
    // When every depth is 0, all nodes sit at left and no scale bar is drawn.
    layout.pixelsPerUnit = deepest > 0 ? sizes.treeWidth / deepest : 0;

    const double left = sizes.margin + (tree.rooted ? sizes.stem : 0);
    // Leaves room above the first row for a length written over its branch.
    const double top = sizes.margin + sizes.textHeight + sizes.lengthRaise;
    const std::vector<int> leaves = tree.LeavesInOrder();
    for (std::size_t k = 0; k < leaves.size(); ++k)
        layout.nodeY[static_cast<std::size_t>(leaves[k])] = top + sizes.rowHeight * (static_cast<double>(k) + 0.5);
    for (int node : order)
        layout.nodeX[static_cast<std::size_t>(node)] =
            left + depth[static_cast<std::size_t>(node)] * layout.pixelsPerUnit;
    // Inner nodes midway between their first and last children, children first.
    for (auto node = order.rbegin(); node != order.rend(); ++node) {
        const TreeNode& here = tree.nodes[static_cast<std::size_t>(*node)];
        if (here.IsLeaf()) continue;
        const double first = layout.nodeY[static_cast<std::size_t>(here.children.front())];
        const double last = layout.nodeY[static_cast<std::size_t>(here.children.back())];
        layout.nodeY[static_cast<std::size_t>(*node)] = (first + last) / 2;
        layout.segments.push_back({layout.nodeX[static_cast<std::size_t>(*node)], first,
                                   layout.nodeX[static_cast<std::size_t>(*node)], last, *node, true});
    }
    // Reversed so that vertical strokes are listed parents first.
    std::reverse(layout.segments.begin(), layout.segments.end());

    double right = left;
    for (int node : order) {
        const auto k = static_cast<std::size_t>(node);
        const TreeNode& here = tree.nodes[k];
        if (node != tree.root) {
            const double parentX = layout.nodeX[static_cast<std::size_t>(here.parent)];
            layout.segments.push_back({parentX, layout.nodeY[k], layout.nodeX[k], layout.nodeY[k], node, false});
            // A zero length gets no text; a negative one is written even though it is drawn as
            // zero.
            if (here.length != 0)
                layout.texts.push_back({BranchLengthText(here.length), (parentX + layout.nodeX[k]) / 2,
                                        layout.nodeY[k] - sizes.lengthRaise, TextAnchor::BottomCentre,
                                        TreeTextRole::Length, node});
        }
        if (here.IsLeaf()) {
            const double x = layout.nodeX[k] + sizes.labelGap;
            layout.texts.push_back({here.name, x, layout.nodeY[k], TextAnchor::LeftMiddle, TreeTextRole::Name, node});
            // right tracks the far end of the widest name.
            right = std::max(right, x + width(here.name));
        }
    }
    if (tree.rooted) {
        const double y = layout.nodeY[static_cast<std::size_t>(tree.root)];
        // The stem runs from the margin to the root.
        layout.segments.push_back({sizes.margin, y, left, y, -1, false});
    }

    double bottom = top + sizes.rowHeight * static_cast<double>(leaves.size());
    layout.scaleLength = ScaleBarLength(deepest);
    if (layout.scaleLength > 0) {
        const double y = bottom + sizes.rowHeight / 2;
        const double x2 = left + layout.scaleLength * layout.pixelsPerUnit;
        layout.segments.push_back({left, y, x2, y, -1, false});
        const double tick = sizes.textHeight / 4;
        layout.segments.push_back({left, y - tick, left, y + tick, -1, true});
        layout.segments.push_back({x2, y - tick, x2, y + tick, -1, true});
        const std::string text = BranchLengthText(layout.scaleLength);
        layout.texts.push_back({text, (left + x2) / 2, y + tick, TextAnchor::TopCentre, TreeTextRole::Scale, -1});
        // Widens the picture for the bar and its centred label; bottom then moves below the label.
        right = std::max({right, x2, (left + x2) / 2 + width(text) / 2});
        bottom = y + tick + sizes.textHeight;
    }
    // Rounded up to whole pixels, with a margin on the right and at the bottom.
    layout.width = std::ceil(right + sizes.margin);
    layout.height = std::ceil(bottom + sizes.margin);
    return layout;
}

} // namespace tavorix
