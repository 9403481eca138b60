/*
 * Builds a tree from a distance table by neighbour joining or UPGMA, and rehangs a tree from a
 * leaf's branch. Both methods run on a WorkingTable that copies the distances and tracks, per
 * slot, a cluster's tree node, leaf count and height. Each round, BestPair picks a pair and Join
 * adds their parent, writes the merged distances into the first slot and drops the second.
 * BuildTree validates the input before one method runs, then calls RootAtLeaf when an outgroup is
 * named.
 */
#include "phylo/phylo_tree.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/encoding.h"

namespace tavorix {
namespace {

// The clusters still in the table, in table order, with their distances.
class WorkingTable {
public:
    // Leaf i becomes node i, so slot and node numbers agree only when the tree starts empty, as
    // BuildTree passes it.
    WorkingTable(const DistanceMatrix& distances, PhyloTree& tree) : n_(distances.Count()), d_(distances.values) {
        for (int i = 0; i < n_; ++i) {
            TreeNode leaf;
            leaf.name = distances.names[static_cast<std::size_t>(i)];
            tree.nodes.push_back(std::move(leaf));
            node_.push_back(i);
            size_.push_back(1);
            height_.push_back(0);
            active_.push_back(i);
        }
    }

    int Active() const { return static_cast<int>(active_.size()); }
    const std::vector<int>& Slots() const { return active_; }
    // Slots keep their original numbers. A slot that has left keeps stale entries, which are never
    // read because only active_ slots are visited.
    double D(int a, int b) const { return d_[static_cast<std::size_t>(a * n_ + b)]; }
    void SetD(int a, int b, double value) {
        d_[static_cast<std::size_t>(a * n_ + b)] = value;
        d_[static_cast<std::size_t>(b * n_ + a)] = value;
    }
    int NodeAt(int slot) const { return node_[static_cast<std::size_t>(slot)]; }
    int SizeAt(int slot) const { return size_[static_cast<std::size_t>(slot)]; }
    double HeightAt(int slot) const { return height_[static_cast<std::size_t>(slot)]; }

    // The first pair in the order of the lower triangle's rows that has the
    // smallest score; a and b are slots with a before b.
    template <class Score> std::pair<int, int> BestPair(Score score) const {
        std::pair<int, int> best{-1, -1};
        double smallest = 0;
        for (std::size_t jj = 1; jj < active_.size(); ++jj)
            for (std::size_t ii = 0; ii < jj; ++ii) {
                const double value = score(active_[ii], active_[jj]);
                // A later pair replaces the best only if it is smaller by more than the tolerance,
                // so a near tie keeps the earlier pair. Join only erases from active_, so active_
                // stays in ascending order and a is the lower slot.
                if (best.first < 0 || value < smallest - Tolerance(value, smallest)) {
                    smallest = value;
                    best = {active_[ii], active_[jj]};
                }
            }
        return best;
    }

    // Joins slots a and b under a new node of the tree; the new cluster takes
    // slot a, with the given distances to the others, and b leaves.
    void Join(PhyloTree& tree, int a, int b, double lengthA, double lengthB, double height,
              const std::function<double(int other)>& distanceTo) {
        const int joined = static_cast<int>(tree.nodes.size());
        tree.nodes.emplace_back();
        for (auto [slot, length] : {std::pair{a, lengthA}, std::pair{b, lengthB}}) {
            // The reference is taken after emplace_back, which may reallocate; a reference taken
            // before it could dangle.
            TreeNode& child = tree.nodes[static_cast<std::size_t>(NodeAt(slot))];
            child.parent = joined;
            child.length = length;
            tree.nodes[static_cast<std::size_t>(joined)].children.push_back(NodeAt(slot));
        }
        // These distances are written before node_ and size_ change. Each SetD touches only the
        // entry for its own k, so distanceTo still reads the old D(a, k) and D(b, k).
        for (int other : active_)
            if (other != a && other != b) SetD(a, other, distanceTo(other));
        node_[static_cast<std::size_t>(a)] = joined;
        size_[static_cast<std::size_t>(a)] += SizeAt(b);
        height_[static_cast<std::size_t>(a)] = height;
        std::erase(active_, b);
    }

private:
    // Values equal but for rounding count as a tie (percentages, Kimura).
    static double Tolerance(double a, double b) { return 1e-9 * std::max({1.0, std::fabs(a), std::fabs(b)}); }

    int n_;
    std::vector<double> d_;
    // Per slot: the cluster's tree node, its leaf count and its height (used by UPGMA), then the
    // slots still present.
    std::vector<int> node_;
    std::vector<int> size_;
    std::vector<double> height_;
    std::vector<int> active_;
};

void NeighbourJoining(const DistanceMatrix& distances, PhyloTree& tree) {
    WorkingTable table(distances, tree);
    while (table.Active() > 3) {
        const int m = table.Active();
        // Indexed by slot, so it is sized by the original count. Each row sum covers the active
        // slots, the diagonal entry included.
        std::vector<double> sum(static_cast<std::size_t>(distances.Count()), 0.0);
        for (int a : table.Slots())
            for (int b : table.Slots())
                sum[static_cast<std::size_t>(a)] += table.D(a, b);
        auto r = [&](int slot) { return sum[static_cast<std::size_t>(slot)]; };
        const auto [a, b] = table.BestPair([&](int i, int j) { return (m - 2) * table.D(i, j) - r(i) - r(j); });
        const double dab = table.D(a, b);
        // Example: m = 4, D(a, b) = 5, r(a) = 14 and r(b) = 10 give lengthA = 2.5 + 4 / 4 = 3.5
        // and lengthB = 1.5. Either length may be negative.
        const double lengthA = dab / 2 + (r(a) - r(b)) / (2.0 * (m - 2));
        // The new distance is (D(a, k) + D(b, k) - D(a, b)) / 2, so 7, 6 and 5 give 4.
        table.Join(tree, a, b, lengthA, dab - lengthA, 0,
                   [&](int k) { return (table.D(a, k) + table.D(b, k) - dab) / 2; });
    }
    const std::vector<int> last = table.Slots();
    const int root = static_cast<int>(tree.nodes.size());
    tree.nodes.emplace_back();
    // Two slots remain only when the table held two taxa, since the loop stops at three.
    if (last.size() == 2) {
        // One branch, hung from its midpoint.
        for (int slot : last) {
            TreeNode& child = tree.nodes[static_cast<std::size_t>(table.NodeAt(slot))];
            child.parent = root;
            child.length = table.D(last[0], last[1]) / 2;
            tree.nodes[static_cast<std::size_t>(root)].children.push_back(table.NodeAt(slot));
        }
        tree.root = root;
        tree.rooted = true;
        return;
    }
    const int x = last[0], y = last[1], z = last[2];
    // d(x, y) = 5, d(x, z) = 7 and d(y, z) = 6 give lengths 3, 2 and 4, and each pair of lengths
    // sums to its distance.
    const double lx = (table.D(x, y) + table.D(x, z) - table.D(y, z)) / 2;
    const double lengths[3] = {lx, table.D(x, y) - lx, table.D(x, z) - lx};
    for (int k = 0; k < 3; ++k) {
        TreeNode& child = tree.nodes[static_cast<std::size_t>(table.NodeAt(last[static_cast<std::size_t>(k)]))];
        child.parent = root;
        child.length = lengths[k];
        tree.nodes[static_cast<std::size_t>(root)].children.push_back(table.NodeAt(last[static_cast<std::size_t>(k)]));
    }
    tree.root = root;
    tree.rooted = false;
}

void Upgma(const DistanceMatrix& distances, PhyloTree& tree) {
    WorkingTable table(distances, tree);
    while (table.Active() > 1) {
        const auto [a, b] = table.BestPair([&](int i, int j) { return table.D(i, j); });
        const double height = table.D(a, b) / 2;
        const double wa = table.SizeAt(a), wb = table.SizeAt(b);
        // Each branch spans from the child's height to the new one. The merged distance is an
        // average weighted by leaf counts: sizes 2 and 1 with distances 6 and 3 give 5.
        table.Join(tree, a, b, height - table.HeightAt(a), height - table.HeightAt(b), height,
                   [&](int k) { return (wa * table.D(a, k) + wb * table.D(b, k)) / (wa + wb); });
    }
    // Slot 0 is never the second member of a pair, so it is the one left.
    tree.root = table.NodeAt(table.Slots().front());
    tree.rooted = true;
}

} // namespace

int PhyloTree::LeafCount() const {
    int count = 0;
    for (const TreeNode& node : nodes)
        count += node.IsLeaf() ? 1 : 0;
    return count;
}

// Preorder with an explicit stack. Children are pushed last to first so that they pop in their
// stored order. Only nodes under the root are visited.
std::vector<int> PhyloTree::LeavesInOrder() const {
    std::vector<int> leaves;
    if (root < 0) return leaves;
    std::vector<int> stack{root};
    while (!stack.empty()) {
        const int node = stack.back();
        stack.pop_back();
        const TreeNode& here = nodes[static_cast<std::size_t>(node)];
        if (here.IsLeaf()) leaves.push_back(node);
        for (auto child = here.children.rbegin(); child != here.children.rend(); ++child)
            stack.push_back(*child);
    }
    return leaves;
}

// Records each ancestor's distance from a, then climbs from b to the first recorded node, their
// lowest common ancestor, and adds both parts.
double PhyloTree::PathLength(int a, int b) const {
    // From a up to each of its ancestors (lengths may be negative).
    std::vector<std::optional<double>> fromA(nodes.size());
    double length = 0;
    for (int node = a; node >= 0; node = nodes[static_cast<std::size_t>(node)].parent) {
        // A node's own length is its branch upward, so it counts only for the nodes above it.
        fromA[static_cast<std::size_t>(node)] = length;
        length += nodes[static_cast<std::size_t>(node)].length;
    }
    length = 0;
    for (int node = b; node >= 0; node = nodes[static_cast<std::size_t>(node)].parent) {
        if (const auto up = fromA[static_cast<std::size_t>(node)]) return length + *up;
        length += nodes[static_cast<std::size_t>(node)].length;
    }
    return length;
}

int PhyloTree::FindLeaf(const std::string& name) const {
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].IsLeaf() && nodes[i].name == name) return static_cast<int>(i);
    return -1;
}

PhyloTree RootAtLeaf(const PhyloTree& tree, int leaf) {
    // Each node's neighbours, its children first and its parent last, so
    // that the order of the leaves changes as little as it can.
    const auto count = tree.nodes.size();
    // Each branch is listed from both of its ends, with the length stored on its lower node.
    std::vector<std::vector<std::pair<int, double>>> around(count);
    for (std::size_t i = 0; i < count; ++i) {
        for (int child : tree.nodes[i].children)
            around[i].emplace_back(child, tree.nodes[static_cast<std::size_t>(child)].length);
        if (tree.nodes[i].parent >= 0) around[i].emplace_back(tree.nodes[i].parent, tree.nodes[i].length);
    }
    const int attached = tree.nodes[static_cast<std::size_t>(leaf)].parent;
    if (attached < 0) return tree;
    // A leaf hanging from a two-child root keeps that root; only the children are reordered, leaf
    // first.
    if (attached == tree.root && tree.nodes[static_cast<std::size_t>(attached)].children.size() == 2) {
        // Two taxa: the root already lies at the midpoint of their branch.
        PhyloTree same = tree;
        std::vector<int>& children = same.nodes[static_cast<std::size_t>(attached)].children;
        if (children.front() != leaf) std::swap(children.front(), children.back());
        same.rooted = true;
        return same;
    }
    const double half = tree.nodes[static_cast<std::size_t>(leaf)].length / 2;

    PhyloTree rooted;
    rooted.rooted = true;
    rooted.nodes = tree.nodes;
    for (TreeNode& node : rooted.nodes) {
        node.children.clear();
        node.parent = -1;
    }
    rooted.root = static_cast<int>(count);
    rooted.nodes.emplace_back();
    // Hangs node below parent and its neighbours below it, except from.
    std::function<void(int, int, double, int)> hang = [&](int node, int parent, double length, int from) {
        // from is the neighbour just left, so each branch is walked once and a former parent
        // becomes a child.
        TreeNode& here = rooted.nodes[static_cast<std::size_t>(node)];
        here.parent = parent;
        here.length = length;
        rooted.nodes[static_cast<std::size_t>(parent)].children.push_back(node);
        for (auto [next, nextLength] : around[static_cast<std::size_t>(node)])
            if (next != from) hang(next, node, nextLength, node);
    };
    // The leaf comes first under the root. attached then hangs its children before its former
    // parent, which keeps the leaves' order close to the old one.
    hang(leaf, rooted.root, half, attached);
    hang(attached, rooted.root, half, leaf);
    // A former three-way root left with one child and its parent is now an
    // ordinary node; one left with a single child (a two-taxon tree's
    // midpoint) is removed.
    for (std::size_t i = 0; i < count; ++i) {
        TreeNode& node = rooted.nodes[i];
        // Splices out an unnamed node left with one child and a parent: the child takes its place,
        // and the two lengths add, so 1.5 and 2 give 3.5. The node stays in the vector, detached.
        if (node.name.empty() && node.children.size() == 1 && node.parent >= 0) {
            const int child = node.children.front();
            TreeNode& below = rooted.nodes[static_cast<std::size_t>(child)];
            below.length += node.length;
            below.parent = node.parent;
            for (int& sibling : rooted.nodes[static_cast<std::size_t>(node.parent)].children)
                if (sibling == static_cast<int>(i)) sibling = child;
            node.children.clear();
            node.parent = -1;
        }
    }
    return rooted;
}

// Checks run in this order: too few taxa, a negative or non-finite entry, an outgroup with UPGMA,
// an unknown outgroup. The first failure returns its reason and message without building a tree.
TreeResult BuildTree(const DistanceMatrix& distances, const TreeOptions& options) {
    TreeResult result;
    if (distances.Count() < 2) {
        result.reason = TreeReason::TooFewTaxa;
        result.text = distances.Count() == 1 ? Fr("Un seul taxon : il en faut au moins deux pour un arbre.")
                                             : Fr("Aucun taxon : il en faut au moins deux pour un arbre.");
        return result;
    }
    for (double value : distances.values)
        if (!std::isfinite(value) || value < 0) {
            result.reason = TreeReason::InvalidDistance;
            result.text = Fr("Le tableau contient une distance négative ou qui n'est pas un nombre.");
            return result;
        }
    int outgroup = -1;
    if (options.outgroup) {
        if (options.method == TreeMethod::Upgma) {
            result.reason = TreeReason::OutgroupOfUpgma;
            result.text = Fr("UPGMA place lui-même la racine : le groupe extérieur ne sert qu'au Neighbor-Joining.");
            return result;
        }
        outgroup = distances.Find(*options.outgroup);
        if (outgroup < 0) {
            result.reason = TreeReason::UnknownOutgroup;
            result.text = Fr("Groupe extérieur inconnu : ") + *options.outgroup + Fr(" n'est pas dans le tableau.");
            return result;
        }
    }
    if (options.method == TreeMethod::Upgma)
        Upgma(distances, result.tree);
    else
        NeighbourJoining(distances, result.tree);
    // Reached only after neighbour joining, since UPGMA with an outgroup has already returned.
    if (outgroup >= 0) result.tree = RootAtLeaf(result.tree, outgroup);
    return result;
}

const char* TreeMethodName(TreeMethod method) { return method == TreeMethod::Upgma ? "UPGMA" : "Neighbor-Joining"; }

} // namespace tavorix
