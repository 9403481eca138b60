// Neighbour joining and UPGMA on textbook tables whose trees are published,
// the order in which ties are broken, the smallest tables and the outgroup.
#include <gtest/gtest.h>

#include <cmath>

#include "core/encoding.h"
#include "phylo/newick.h"
#include "phylo/phylo_tree.h"

namespace tavorix {
namespace {

DistanceMatrix Table(std::vector<std::string> names, std::initializer_list<std::initializer_list<double>> rows) {
    DistanceMatrix matrix(std::move(names));
    int i = 0;
    for (const auto& row : rows) {
        int j = 0;
        for (double value : row)
            matrix.Set(i, j++, value);
        ++i;
    }
    return matrix;
}

// An additive table (the tree ((a:2,b:3):3,c:4,(d:2,e:1):2) written as
// distances, Saitou & Nei's textbook case).
DistanceMatrix Additive() {
    return Table({"a", "b", "c", "d", "e"},
                 {{0, 5, 9, 9, 8}, {5, 0, 10, 10, 9}, {9, 10, 0, 8, 7}, {9, 10, 8, 0, 3}, {8, 9, 7, 3, 0}});
}

// The 5S ribosomal RNA of five bacteria: Bacillus subtilis, Bacillus
// stearothermophilus, Lactobacillus viridescens, Acholeplasma modicum,
// Micrococcus luteus (the classic UPGMA example).
DistanceMatrix FiveS() {
    return Table(
        {"a", "b", "c", "d", "e"},
        {{0, 17, 21, 31, 23}, {17, 0, 30, 34, 21}, {21, 30, 0, 28, 39}, {31, 34, 28, 0, 43}, {23, 21, 39, 43, 0}});
}

PhyloTree Built(const DistanceMatrix& matrix, TreeMethod method, std::optional<std::string> outgroup = {}) {
    const TreeResult result = BuildTree(matrix, {method, std::move(outgroup)});
    EXPECT_TRUE(result.Ok()) << result.text;
    return result.tree;
}

void ExpectPathsReproduce(const PhyloTree& tree, const DistanceMatrix& matrix) {
    for (int i = 0; i < matrix.Count(); ++i)
        for (int j = 0; j < matrix.Count(); ++j)
            EXPECT_NEAR(tree.PathLength(tree.FindLeaf(matrix.names[static_cast<std::size_t>(i)]),
                                        tree.FindLeaf(matrix.names[static_cast<std::size_t>(j)])),
                        matrix.At(i, j), 1e-12)
                << matrix.names[static_cast<std::size_t>(i)] << " / " << matrix.names[static_cast<std::size_t>(j)];
}

TEST(NeighbourJoining, AdditiveTableEveryPathLengthReproducesTheTable) {
    const PhyloTree tree = Built(Additive(), TreeMethod::NeighbourJoining);
    ExpectPathsReproduce(tree, Additive());
    EXPECT_FALSE(tree.rooted);
    EXPECT_EQ(tree.nodes[static_cast<std::size_t>(tree.root)].children.size(), 3u);
    // a and b join first and (a, b) takes a's place; then (a, b) with c and
    // d with e tie, and the row of c comes first; d and e are left with it.
    EXPECT_EQ(WriteNewick(tree), "(((a:2,b:3):3,c:4):2,d:2,e:1);");
}

TEST(Upgma, FiveSRibosomalRnaRootsAtSixteenAndAHalf) {
    const PhyloTree tree = Built(FiveS(), TreeMethod::Upgma);
    // Averages weighted by cluster sizes: (a, b, e) against c is
    // (2 × 25.5 + 39) ÷ 3 = 30, and the root lies at 33 ÷ 2, where
    // unweighted averages (WPGMA) would put it at 17.5.
    EXPECT_EQ(WriteNewick(tree), "(((a:8.5,b:8.5):2.5,e:11):5.5,(c:14,d:14):2.5);");
    EXPECT_TRUE(tree.rooted);
    for (int leaf : tree.LeavesInOrder())
        EXPECT_DOUBLE_EQ(tree.PathLength(leaf, tree.root), 16.5);
}

TEST(Upgma, AdditiveTableGivesAnUltrametricTree) {
    const PhyloTree tree = Built(Additive(), TreeMethod::Upgma);
    EXPECT_EQ(WriteNewick(tree), "((a:2.5,b:2.5):2.08333,(c:3.75,(d:1.5,e:1.5):2.25):0.833333);");
}

struct TieCase {
    const char* what;
    TreeMethod method;
    DistanceMatrix matrix;
    const char* newick;
};

class Ties : public ::testing::TestWithParam<TieCase> {};

// (a, d) and (b, c) hold the same smallest value: the lower triangle's row
// of c comes before the row of d, so b and c join first.
TEST_P(Ties, FirstPairRowByRowOfTheLowerTriangle) {
    const TieCase& c = GetParam();
    EXPECT_EQ(WriteNewick(Built(c.matrix, c.method)), c.newick) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Ties,
    ::testing::Values(TieCase{"UPGMA, (a,d) and (b,c) at 2", TreeMethod::Upgma,
                              Table({"a", "b", "c", "d"}, {{0, 6, 6, 2}, {6, 0, 2, 6}, {6, 2, 0, 6}, {2, 6, 6, 0}}),
                              "((a:1,d:1):2,(b:1,c:1):2);"},
                      TieCase{"UPGMA, every pair at 4", TreeMethod::Upgma,
                              Table({"a", "b", "c"}, {{0, 4, 4}, {4, 0, 4}, {4, 4, 0}}), "((a:2,b:2):0,c:2);"},
                      TieCase{"UPGMA, (a,c) and (b,c) at 3, (a,b) at 5", TreeMethod::Upgma,
                              Table({"a", "b", "c"}, {{0, 5, 3}, {5, 0, 3}, {3, 3, 0}}), "((a:1.5,c:1.5):0.5,b:2);"},
                      TieCase{"Neighbour joining, a star of four", TreeMethod::NeighbourJoining,
                              Table({"a", "b", "c", "d"}, {{0, 2, 2, 2}, {2, 0, 2, 2}, {2, 2, 0, 2}, {2, 2, 2, 0}}),
                              "((a:1,b:1):0,c:1,d:1);"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(TreeMethods, TwoTaxaGiveOneBranchRootedAtItsMidpoint) {
    const DistanceMatrix two = Table({"HBA_HUMAN", "HBA_HORSE"}, {{0, 17}, {17, 0}});
    for (TreeMethod method : {TreeMethod::NeighbourJoining, TreeMethod::Upgma}) {
        const PhyloTree tree = Built(two, method);
        EXPECT_EQ(WriteNewick(tree), "(HBA_HUMAN:8.5,HBA_HORSE:8.5);");
        EXPECT_EQ(tree.LeafCount(), 2);
    }
    EXPECT_EQ(WriteNewick(Built(two, TreeMethod::NeighbourJoining, "HBA_HORSE")), "(HBA_HORSE:8.5,HBA_HUMAN:8.5);");
}

TEST(TreeMethods, ThreeTaxaMeetAtOneNodeAndNegativeLengthsAreKept) {
    // b and c lie farther apart than through a: a's branch comes out negative.
    const DistanceMatrix three = Table({"a", "b", "c"}, {{0, 1, 1}, {1, 0, 5}, {1, 5, 0}});
    const PhyloTree tree = Built(three, TreeMethod::NeighbourJoining);
    EXPECT_EQ(WriteNewick(tree), "(a:-1.5,b:2.5,c:2.5);");
    ExpectPathsReproduce(tree, three);
}

TEST(TreeMethods, OutgroupRootsAtTheMidpointOfItsBranch) {
    const PhyloTree tree = Built(Additive(), TreeMethod::NeighbourJoining, "d");
    EXPECT_TRUE(tree.rooted);
    // d hangs from the three-way root, which becomes an ordinary node.
    EXPECT_EQ(WriteNewick(tree), "(d:1,(((a:2,b:3):3,c:4):2,e:1):1);");
    ExpectPathsReproduce(tree, Additive());
    // Deeper in, the path up to the former root is turned over.
    const PhyloTree onC = Built(Additive(), TreeMethod::NeighbourJoining, "c");
    EXPECT_EQ(WriteNewick(onC), "(c:2,((a:2,b:3):3,(d:2,e:1):2):2);");
    ExpectPathsReproduce(onC, Additive());
}

struct ErrorCase {
    const char* what;
    DistanceMatrix matrix;
    TreeOptions options;
    TreeReason reason;
    const char* text;
};

class TreeErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(TreeErrors, RefusedWithAReason) {
    const ErrorCase& c = GetParam();
    const TreeResult result = BuildTree(c.matrix, c.options);
    EXPECT_EQ(result.reason, c.reason) << c.what;
    EXPECT_NE(result.text.find(Fr(c.text)), std::string::npos) << result.text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TreeErrors,
    ::testing::Values(
        ErrorCase{"one taxon", Table({"a"}, {{0}}), {}, TreeReason::TooFewTaxa, "Un seul taxon"},
        ErrorCase{"no taxon", DistanceMatrix{}, {}, TreeReason::TooFewTaxa, "Aucun taxon"},
        ErrorCase{"unknown outgroup",
                  Additive(),
                  {TreeMethod::NeighbourJoining, "z"},
                  TreeReason::UnknownOutgroup,
                  "z n'est pas dans le tableau"},
        ErrorCase{"outgroup of UPGMA", Additive(), {TreeMethod::Upgma, "a"}, TreeReason::OutgroupOfUpgma, "UPGMA"},
        ErrorCase{"negative", Table({"a", "b"}, {{0, -1}, {-1, 0}}), {}, TreeReason::InvalidDistance, "négative"},
        ErrorCase{"not a number",
                  Table({"a", "b"}, {{0, std::nan("")}, {std::nan(""), 0}}),
                  {},
                  TreeReason::InvalidDistance,
                  "n'est pas un nombre"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

} // namespace
} // namespace tavorix
