#pragma once
// Trees built from a table of distances: neighbour joining (Saitou & Nei
// 1987) and UPGMA (averages weighted by the clusters' sizes).
//
// Ties are common, since counts of differences are whole numbers. Pairs are
// examined row by row of the table's lower triangle (row j, then its columns
// i < j), and the first pair holding the smallest value is joined; a joined
// pair takes the place of its first member in the table and the second
// leaves it. This is the order of PHYLIP's `neighbor`, so that both programs
// give the same tree on the same table, ties included.
//
// Neighbour joining gives an unrooted tree, written with a three-way root at
// its last join; its branch lengths may be negative and are kept as computed.
// UPGMA gives a rooted tree whose leaves all lie at the same depth. Two taxa
// give a single branch, rooted at its midpoint.
#include <optional>
#include <string>
#include <vector>

#include "core/outcome.h"
#include "phylo/distance_matrix.h"

namespace tavorix {

enum class TreeMethod { NeighbourJoining, Upgma };

struct TreeNode {
    std::string name; // leaves only
    int parent = -1;
    double length = 0; // of the branch to the parent
    std::vector<int> children;
    bool IsLeaf() const { return children.empty(); }
};

struct PhyloTree {
    std::vector<TreeNode> nodes;
    int root = -1;
    // UPGMA's root, or the outgroup's; false for the three-way root of
    // neighbour joining.
    bool rooted = false;

    int LeafCount() const;
    // The leaves from top to bottom as they are drawn and written.
    std::vector<int> LeavesInOrder() const;
    // The sum of the branch lengths between two nodes.
    double PathLength(int a, int b) const;
    // The leaf of that name, or -1.
    int FindLeaf(const std::string& name) const;
};

struct TreeOptions {
    TreeMethod method = TreeMethod::NeighbourJoining;
    // Roots a neighbour-joining tree at the midpoint of this leaf's branch.
    std::optional<std::string> outgroup;
};

enum class TreeReason {
    Built,
    TooFewTaxa,      // fewer than two
    UnknownOutgroup, // no taxon of that name
    OutgroupOfUpgma, // UPGMA places its own root
    InvalidDistance, // negative, infinite or not a number
};

struct TreeResult : Outcome<TreeReason> {
    PhyloTree tree;
};

TreeResult BuildTree(const DistanceMatrix& distances, const TreeOptions& options);

// The tree hung from the midpoint of a leaf's branch: the new root has the
// leaf first, then the rest of the tree. Branch lengths and the leaves'
// order otherwise stay.
PhyloTree RootAtLeaf(const PhyloTree& tree, int leaf);

// The method as the window and the pictures name it: "Neighbor-Joining",
// "UPGMA".
const char* TreeMethodName(TreeMethod method);

} // namespace tavorix
