// The state of the tree window: method and outgroup choices, the tree they
// give, and the names "Enregistrer l'arbre..." writes to.
#include <gtest/gtest.h>

#include "core/encoding.h"
#include "phylo/tree_view.h"
#include "support/testsupport.h"

namespace tavorix {
namespace {

// Symmetric distances, set in both halves and on the diagonal, that fit the tree checked below
// exactly. For example, a to c is 2+3+4 = 9, and d to e is 2+1 = 3.
DistanceMatrix Additive() {
    DistanceMatrix matrix({"a", "b", "c", "d", "e"});
    const double rows[5][5] = {{0, 5, 9, 9, 8}, {5, 0, 10, 10, 9}, {9, 10, 0, 8, 7}, {9, 10, 8, 0, 3}, {8, 9, 7, 3, 0}};
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            matrix.Set(i, j, rows[i][j]);
    return matrix;
}

// Rooting on d splits d's branch of 2 into 1 and 1. UPGMA ignores the outgroup but keeps it
// stored, so returning to Neighbor-Joining roots the tree on d again.
TEST(TreeView, MethodAndOutgroupRebuildTheTree) {
    TTreeView view;
    EXPECT_FALSE(view.HasTree());
    view.SetDistances(Additive(), Fr("nombres de différences"));
    ASSERT_TRUE(view.HasTree());
    EXPECT_EQ(view.Newick(), "(((a:2,b:3):3,c:4):2,d:2,e:1);");
    EXPECT_TRUE(view.OutgroupAvailable());
    view.SetOutgroup("d");
    EXPECT_EQ(view.Newick(), "(d:1,(((a:2,b:3):3,c:4):2,e:1):1);");
    EXPECT_EQ(view.Description(), Fr("Neighbor-Joining, racine sur la branche de d ; nombres de différences"));
    // UPGMA places its own root: the outgroup stays chosen but does not apply.
    view.SetMethod(TreeMethod::Upgma);
    EXPECT_FALSE(view.OutgroupAvailable());
    EXPECT_EQ(view.Outgroup(), std::optional<std::string>("d"));
    // a and b join at distance 5, height 2.5 each; d and e join at 3, height 1.5 each.
    EXPECT_EQ(view.Newick(), "((a:2.5,b:2.5):2.08333,(c:3.75,(d:1.5,e:1.5):2.25):0.833333);");
    view.SetMethod(TreeMethod::NeighbourJoining);
    EXPECT_EQ(view.Newick(), "(d:1,(((a:2,b:3):3,c:4):2,e:1):1);");
}

// Replacing the matrix with one that lacks e drops the outgroup. In the new tree a to b is 1+1 = 2
// and a to c is 1+3 = 4.
TEST(TreeView, NewDistancesWithoutTheOutgroupForgetIt) {
    TTreeView view;
    view.SetDistances(Additive(), {});
    view.SetOutgroup("e");
    DistanceMatrix three({"a", "b", "c"});
    three.Set(0, 1, 2);
    three.Set(0, 2, 4);
    three.Set(1, 2, 4);
    view.SetDistances(three, {});
    EXPECT_FALSE(view.Outgroup());
    EXPECT_EQ(view.Newick(), "(a:1,b:1,c:3);");
}

// A failure set after a successful build removes the tree. The problem text then serves as the
// description, and the figure comes out with no objects.
TEST(TreeView, AFailureLeavesNoTreeAndSaysWhy) {
    TTreeView view;
    view.SetDistances(Additive(), {});
    view.SetFailure(Fr("La distance entre a et b n'est pas calculable (NC)."));
    EXPECT_FALSE(view.HasTree());
    EXPECT_EQ(view.Newick(), "");
    EXPECT_EQ(view.Problem(), Fr("La distance entre a et b n'est pas calculable (NC)."));
    EXPECT_EQ(view.Description(), view.Problem());
    EXPECT_TRUE(view.Figure([](const TDessin&) { return TTextSize{10, 10}; }).objects.empty());
}

// A known extension, in any case, keeps the path unchanged. Otherwise the filter index adds its
// own: 0 gives .nwk, 2 gives .png, 3 gives .pdf. An unknown extension such as .txt is kept, and
// the filter's extension is added after it.
TEST(TreeView, SavePathsFollowTheExtensionOrTheFilter) {
    EXPECT_EQ(TreeSavePath("arbre.SVG", 0), "arbre.SVG");
    EXPECT_EQ(TreeSavePath("arbre", 0), "arbre.nwk");
    EXPECT_EQ(TreeSavePath("arbre", 2), "arbre.png");
    EXPECT_EQ(TreeSavePath("arbre.txt", 3), "arbre.txt.pdf");
    EXPECT_EQ(TreeFormatForPath("x.tre"), TreeFileFormat::Newick);
    EXPECT_EQ(TreeFormatForPath("x.jpg"), std::nullopt);
}

TEST(TreeView, NewickFileIsOneUtf8Line) {
    test::TempDir dir;
    DistanceMatrix two({Fr("Souris élevée"), "rat"});
    two.Set(0, 1, 3);
    const TreeResult built = BuildTree(two, {});
    ASSERT_TRUE(SaveNewick(built.tree, dir / "t.nwk").Ok());
    EXPECT_EQ(test::ReadFile(dir / "t.nwk"), "('Souris élevée':1.5,rat:1.5);\n");
}

} // namespace
} // namespace tavorix
