// `tavorix-cli tree`: Newick from a table or an alignment, the pictures read
// back, and one French line for each fault of a table.
#include <gtest/gtest.h>

#include <cstdint>

#include "support/testsupport.h"

namespace tavorix {
namespace {

using test::RunProgram;

// Resolves a file in the phylo directory of the test data.
std::string Phylo(const std::string& name) { return (test::TestDataDir() / "phylo" / name).string(); }
// The globin alignment of the examples is the input for the alignment-based tests.
std::string Globins() { return (test::ExamplesDir() / "globines.aln").string(); }

struct TreeCase {
    const char* what;
    std::vector<std::string> arguments;
    std::string out;
};

class TreeCli : public ::testing::TestWithParam<TreeCase> {};

// Each case's arguments follow the tree command word; the tree must be the only output, with
// nothing on standard error.
TEST_P(TreeCli, WritesNewickOnOneLine) {
    std::vector<std::string> arguments{"tree"};
    arguments.insert(arguments.end(), GetParam().arguments.begin(), GetParam().arguments.end());
    const test::ProcessResult result = RunProgram(TAVORIX_CLI, arguments);
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, GetParam().out) << GetParam().what;
    EXPECT_EQ(result.err, "");
}

// UPGMA joins a and b at height 8.5, e at 11 (branch 11 − 8.5 = 2.5), c and d at 14, and the root
// at 16.5, so the branches are 5.5 and 2.5. Neighbour joining leaves a three-way root. With
// outgroup d, the root splits d's 17-unit branch into 8.5 + 8.5.
INSTANTIATE_TEST_SUITE_P(Cases, TreeCli,
                         ::testing::Values(TreeCase{"UPGMA of the 5S rRNA table, root at 16.5",
                                                    {Phylo("five_s_rrna.tsv"), "--method", "upgma"},
                                                    "(((a:8.5,b:8.5):2.5,e:11):5.5,(c:14,d:14):2.5);\n"},
                                           TreeCase{"neighbour joining, three-way root",
                                                    {Phylo("five_s_rrna.tsv")},
                                                    "((a:4.75,(c:11,d:17):7.25):4.75,b:6.75,e:14.25);\n"},
                                           TreeCase{"outgroup",
                                                    {Phylo("five_s_rrna.tsv"), "--outgroup", "d"},
                                                    "(d:8.5,(c:11,(a:4.75,(b:6.75,e:14.25):4.75):7.25):8.5);\n"}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

// For each option set, the tree built straight from the alignment must equal the tree built from
// the table compare writes with the same options.
TEST(TreeCli, AnAlignmentGivesTheTreeOfTheTableCompareWrites) {
    test::TempDir dir;
    for (const std::vector<std::string>& options : {std::vector<std::string>{}, {"--gaps", "--length", "total"}}) {
        std::vector<std::string> compare{"compare", Globins(), "-o", (dir / "table.tsv").string()};
        compare.insert(compare.end(), options.begin(), options.end());
        // A failed compare stops the test, since the table comparison would be meaningless.
        ASSERT_EQ(RunProgram(TAVORIX_CLI, compare).status, 0);
        for (const char* method : {"nj", "upgma"}) {
            std::vector<std::string> fromAlignment{"tree", Globins(), "--method", method};
            fromAlignment.insert(fromAlignment.end(), options.begin(), options.end());
            const test::ProcessResult direct = RunProgram(TAVORIX_CLI, fromAlignment);
            const test::ProcessResult viaTable =
                RunProgram(TAVORIX_CLI, {"tree", (dir / "table.tsv").string(), "--method", method});
            ASSERT_EQ(direct.status, 0) << direct.err;
            EXPECT_EQ(direct.out, viaTable.out) << method;
            // Every globin name must appear in the Newick text.
            for (const char* name : {"HBB_HUMAN", "HBA_HORSE", "MYG_PHYCA", "GLB5_PETMA", "LGB2_LUPLU"})
                EXPECT_NE(direct.out.find(name), std::string::npos) << name;
        }
    }
}

// Reads 4 bytes from at, most significant first: 00 00 01 F4 gives 500. The unsigned char cast
// keeps bytes of 0x80 and above from sign-extending when char is signed. The caller must ensure at
// + 4 does not pass the end.
std::uint32_t BigEndian(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

TEST(TreeCli, PicturesAndNewickFilesReadBack) {
    test::TempDir dir;
    // The output format follows the extension of -o, and writing to a file leaves standard output
    // empty.
    for (const char* name : {"arbre.svg", "arbre.png", "arbre.pdf", "arbre.nwk"}) {
        const test::ProcessResult result = RunProgram(TAVORIX_CLI, {"tree", Globins(), "-o", (dir / name).string()});
        ASSERT_EQ(result.status, 0) << name << result.err;
        EXPECT_EQ(result.out, "");
    }
    // The SVG as another program draws it: the same size as the PNG.
    const test::ProcessResult converted =
        RunProgram("/usr/bin/rsvg-convert", {"-o", (dir / "from_svg.png").string(), (dir / "arbre.svg").string()});
    ASSERT_EQ(converted.status, 0) << converted.err;
    const std::string png = test::ReadFile(dir / "arbre.png");
    const std::string fromSvg = test::ReadFile(dir / "from_svg.png");
    // Both files must carry the PNG signature before their header bytes are read.
    ASSERT_EQ(png.substr(1, 3), "PNG");
    ASSERT_EQ(fromSvg.substr(1, 3), "PNG");
    // Width and height; the SVG gives its size in millimetres.
    EXPECT_NEAR(BigEndian(png, 16), BigEndian(fromSvg, 16), 1);
    EXPECT_NEAR(BigEndian(png, 20), BigEndian(fromSvg, 20), 1);
    EXPECT_GT(BigEndian(png, 16), 400u);
    const std::string svg = test::ReadFile(dir / "arbre.svg");
    EXPECT_NE(svg.find("LGB2_LUPLU"), std::string::npos); // names are text
    // starts_with needs C++20.
    EXPECT_TRUE(test::ReadFile(dir / "arbre.pdf").starts_with("%PDF"));
    const std::string newick = test::ReadFile(dir / "arbre.nwk");
    // The .nwk file must equal what the command prints without -o.
    EXPECT_EQ(newick, RunProgram(TAVORIX_CLI, {"tree", Globins()}).out);
}

struct FaultCase {
    const char* what;
    const char* table; // empty: the 5S table
    std::vector<std::string> options;
    const char* message;
};

class TreeCliFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(TreeCliFaults, OneFrenchLineAndStatusOne) {
    const FaultCase& c = GetParam();
    test::TempDir dir;
    std::string input = Phylo("five_s_rrna.tsv");
    // An empty table string keeps the 5S table; otherwise the text is written to t.tsv, which the
    // messages then name.
    if (*c.table != '\0') {
        input = (dir / "t.tsv").string();
        test::WriteFile(input, c.table);
    }
    std::vector<std::string> arguments{"tree", input};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    const test::ProcessResult result = RunProgram(TAVORIX_CLI, arguments);
    EXPECT_EQ(result.status, 1) << c.what;
    test::ExpectOneErrorLine(result, c.message);
    EXPECT_EQ(result.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TreeCliFaults,
    ::testing::Values(
        FaultCase{"not symmetric",
                  "T\tA\tB\nA\t0\t3\nB\t4\t0\n",
                  {},
                  "t.tsv, ligne 3, colonne 2 (B / A) : 4 alors que A / B vaut 3 (ligne 2) : le tableau n'est pas "
                  "symétrique"},
        FaultCase{"not square",
                  "T\tA\tB\tC\nA\t0\t1\t2\nB\t\t0\t3\n",
                  {},
                  "t.tsv, ligne 1 : aucune ligne pour « C » : le tableau n'est pas carré"},
        FaultCase{
            "negative", "T\tA\tB\nA\t0\t-1\nB\t\t0\n", {}, "t.tsv, ligne 2, colonne 3 (A / B) : distance négative"},
        FaultCase{"not a number",
                  "T\tA\tB\nA\t0\tx\nB\t\t0\n",
                  {},
                  "t.tsv, ligne 2, colonne 3 (A / B) : « x » n'est pas un nombre"},
        FaultCase{"duplicate name", "T\tA\tA\n", {}, "t.tsv, ligne 1, colonne 3 : le nom « A » figure deux fois"},
        FaultCase{"one name", "T\tA\nA\t0\n", {}, "t.tsv, ligne 1 : un seul nom dans l'en-tête"},
        FaultCase{
            "unknown outgroup", "", {"--outgroup", "Z"}, "Groupe extérieur inconnu : Z n'est pas dans le tableau."},
        FaultCase{"outgroup of UPGMA", "", {"--outgroup", "a", "--method", "upgma"}, "UPGMA place lui-même la racine"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// The .jpg extension, --kimura on a table, --length total without --gaps (accepted with it above)
// and an unknown method are all usage errors.
TEST(TreeCli, UsageMistakesAreStatusTwo) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"tree", Phylo("five_s_rrna.tsv"), "-o", "arbre.jpg"},
          {"tree", Phylo("five_s_rrna.tsv"), "--kimura"},
          {"tree", Globins(), "--length", "total"},
          {"tree", Globins(), "--method", "wpgma"}}) {
        const test::ProcessResult result = RunProgram(TAVORIX_CLI, arguments);
        // The last argument labels which command line failed.
        EXPECT_EQ(result.status, 2) << arguments.back();
    }
}

// a and b differ at all 10 sites, so the Kimura correction is undefined for them; without --kimura
// the same alignment builds a tree.
TEST(TreeCli, APairTheTableCannotComputeIsRefusedByName) {
    test::TempDir dir;
    test::WriteFile(dir / "nc.aln", "CLUSTAL W (1.83) multiple sequence alignment\n\n\n"
                                    "a               AAAAAAAAAA\n"
                                    "c               AAAAAAAAAC\n"
                                    "b               CCCCCCCCCC\n\n");
    ASSERT_EQ(RunProgram(TAVORIX_CLI, {"tree", (dir / "nc.aln").string()}).status, 0);
    const test::ProcessResult result = RunProgram(TAVORIX_CLI, {"tree", (dir / "nc.aln").string(), "--kimura"});
    EXPECT_EQ(result.status, 1);
    test::ExpectOneErrorLine(
        result, "La distance entre a et b n'est pas calculable (NC) : la correction de Kimura n'y est pas définie.");
    // The same table written by compare is refused at its cell.
    ASSERT_EQ(
        RunProgram(TAVORIX_CLI, {"compare", (dir / "nc.aln").string(), "--kimura", "-o", (dir / "nc.tsv").string()})
            .status,
        0);
    // The table compare writes marks that pair NC, and tree refuses it at that cell.
    const test::ProcessResult table = RunProgram(TAVORIX_CLI, {"tree", (dir / "nc.tsv").string()});
    EXPECT_EQ(table.status, 1);
    test::ExpectOneErrorLine(table, "nc.tsv, ligne 3, colonne 4 (a / b) : distance non calculable (NC) entre a / b");
}

TEST(TreeCli, BinaryFileIsNoTable) {
    test::TempDir dir;
    // The literal is split so the hex escape ends before the next letter. The explicit length of
    // 11 keeps the null bytes.
    test::WriteFile(dir / "t.tsv", std::string("\x7f"
                                               "ELF\x02\x01\0\0\0\0",
                                               11));
    const test::ProcessResult result = RunProgram(TAVORIX_CLI, {"tree", (dir / "t.tsv").string()});
    EXPECT_EQ(result.status, 1);
    test::ExpectOneErrorLine(result, "t.tsv, ligne 1 : ce n'est pas un tableau de distances en texte");
}

TEST(TreeCli, MissingFile) {
    // A missing input is a runtime failure with status 1, not a usage error.
    const test::ProcessResult result = RunProgram(TAVORIX_CLI, {"tree", "absent.tsv"});
    EXPECT_EQ(result.status, 1);
    test::ExpectOneErrorLine(result, "Fichier non trouvé : absent.tsv");
}

} // namespace
} // namespace tavorix
