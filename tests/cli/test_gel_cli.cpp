/*
 * Checks combined digests by several enzymes and the gel subcommand, which places digest fragments
 * beside a size ladder, either as a picture or, with --bands, as a tab-separated band table. Rows
 * splits a band table into cells, so lane, size, count and migration distance can be compared by
 * column. Each run is a separate process started through RunProgram.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "support/testsupport.h"

namespace tavorix {
namespace {

using test::RunProgram;

// Builds the path of a file in the examples folder.
std::string Example(const std::string& name) { return (test::ExamplesDir() / name).string(); }

// Splits tab-separated text into rows of cells, one row per line.
std::vector<std::vector<std::string>> Rows(const std::string& tsv) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(tsv);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string>& row = rows.emplace_back();
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, '\t');)
            row.push_back(cell);
    }
    return rows;
}

TEST(DigestCli, CombinedDigestOfTwoEnzymes) {
    const auto result = RunProgram(
        TAVORIX_CLI, {"digest", Example("pPCP1.edi"), "--enzyme", "HindIII", "--enzyme", "EcoRI", "--combined"});
    ASSERT_EQ(result.status, 0) << result.err;
    // With --combined, each fragment is listed with the enzyme at each of its ends. HindIII cuts
    // once, at 7835/7836, splitting the EcoRI fragment 1963-8753 into 5873 and 918 bases, and the
    // four lengths still total 9609. Enzymes are named in the order given.
    EXPECT_EQ(result.out, "Séquence circulaire pPCP1 coupée par les enzymes HindIII et EcoRI\n"
                          "4 coupures\n"
                          "(les positions de coupure sont données pour le brin 5'-3')\n"
                          "Extrémités des fragments (début / fin) :\n"
                          "fragment 8754-546 : EcoRI / EcoRI\n"
                          "fragment 547-1962 : EcoRI / EcoRI\n"
                          "fragment 1963-7835 : EcoRI / HindIII\n"
                          "fragment 7836-8753 : HindIII / EcoRI\n"
                          "Fragments :\n"
                          "8754-546 longueur : 1402\n"
                          "547-1962 longueur : 1416\n"
                          "1963-7835 longueur : 5873\n"
                          "7836-8753 longueur : 918\n"
                          "total : 9609\n");
}

TEST(DigestCli, CombinedWithOneEnzymeIsThatEnzymesDigest) {
    const std::vector<std::string> files{Example("pPCP1.edi"), Example("pax6.fasta")};
    std::vector<std::string> single{"digest", files[0], files[1], "--enzyme", "EcoRI"};
    const auto alone = RunProgram(TAVORIX_CLI, single);
    single.push_back("--combined");
    const auto combined = RunProgram(TAVORIX_CLI, single);
    ASSERT_EQ(alone.status, 0) << alone.err;
    ASSERT_EQ(combined.status, 0) << combined.err;
    // --combined with a single enzyme must print exactly the plain digest, including the empty
    // line before the second file's record.
    EXPECT_EQ(combined.out, alone.out);
    EXPECT_NE(combined.out.find("\n\nSéquence pax6"), std::string::npos);
}

TEST(DigestCli, CombinedNeedsEnzymesAndExcludesTheTable) {
    // --combined without an enzyme, or together with --table, is a usage error; an unknown enzyme
    // name among the combined ones is an input error.
    EXPECT_EQ(RunProgram(TAVORIX_CLI, {"digest", Example("pPCP1.edi"), "--combined"}).status, 2);
    EXPECT_EQ(
        RunProgram(TAVORIX_CLI, {"digest", Example("pPCP1.edi"), "--enzyme", "EcoRI", "--combined", "--table"}).status,
        2);
    test::ExpectOneErrorLine(RunProgram(TAVORIX_CLI, {"digest", Example("pPCP1.edi"), "--enzyme", "EcoRI", "--enzyme",
                                                      "Nulle", "--combined"}),
                             "enzyme inconnue");
}

TEST(GelCli, BandsLadderFirstThenOneLanePerDnaRecord) {
    const auto result = RunProgram(TAVORIX_CLI, {"gel", Example("pPCP1.edi"), Example("pax6.fasta"), "--enzyme",
                                                 "EcoRI", "--enzyme", "HindIII", "--combined", "--bands"});
    ASSERT_EQ(result.status, 0) << result.err;
    const auto rows = Rows(result.out);
    // One header, ten bands of the default 1kb ladder, four pPCP1 fragments from the combined
    // EcoRI and HindIII digest and two pax6 fragments: 1 + 10 + 4 + 2 = 17 rows.
    ASSERT_EQ(rows.size(), 1u + 10u + 4u + 2u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"lane", "size", "count", "distance_mm"}));
    // The ladder lane comes first, with its largest band, 10000, on top.
    EXPECT_EQ(rows[1][0], "1kb");
    EXPECT_EQ(rows[1][1], "10000");
    // Row 11 is the first pPCP1 band, its largest fragment of 5873. Its distance is compared with
    // itself, so any value passes.
    EXPECT_EQ(rows[11], (std::vector<std::string>{"pPCP1", "5873", "1", rows[11][3]}));
    EXPECT_EQ(rows[15][0], "pax6 cDNA sequence");
    // Within a lane, from the second data row on, sizes must strictly fall and distances must not
    // fall, so a larger fragment never lies further down.
    for (std::size_t i = 2; i < rows.size(); ++i)
        if (rows[i][0] == rows[i - 1][0]) {
            EXPECT_LT(std::stol(rows[i][1]), std::stol(rows[i - 1][1]));
            EXPECT_GE(std::stod(rows[i][3]), std::stod(rows[i - 1][3]));
        }
}

TEST(GelCli, SameSizesCountedAndAFragmentOnItsLadderBand) {
    // MboI and Sau3AI cut at the same places: every fragment twice over is
    // still one fragment; the 100bp ladder's 100 band meets pPCP1's 100 bp fragment.
    const auto result = RunProgram(TAVORIX_CLI, {"gel", Example("pPCP1.edi"), "--enzyme", "MboI", "--enzyme", "Sau3AI",
                                                 "--combined", "--ladder", "100bp", "--bands"});
    ASSERT_EQ(result.status, 0) << result.err;
    // Both strings hold the distance column of a 100 bp row; they stay empty if no such row
    // appears.
    std::string ladder100, fragment100;
    int twice = 0;
    for (const auto& row : Rows(result.out)) {
        if (row[0] == "100bp" && row[1] == "100") ladder100 = row[3];
        if (row[0] == "pPCP1" && row[1] == "100") fragment100 = row[3];
        // A count other than 1 marks a size shared by several fragments in one lane.
        if (row[0] == "pPCP1" && row[2] != "1") ++twice;
    }
    // Guards against both strings being empty, which would let the next equality pass trivially.
    EXPECT_FALSE(ladder100.empty());
    EXPECT_EQ(fragment100, ladder100);
    EXPECT_GT(twice, 0); // pPCP1 has repeated MboI fragment sizes
}

TEST(GelCli, PictureWrittenAndErrors) {
    test::TempDir dir;
    // Each picture is drawn once plainly and once with --guess, into gel.png and gel--guess.png.
    for (const char* guess : {"", "--guess"}) {
        const std::string out = (dir / (std::string("gel") + guess + ".png")).string();
        std::vector<std::string> args{"gel", Example("pPCP1.edi"), "--enzyme", "EcoRI", "-o", out};
        // The empty option string is not passed on.
        if (*guess) args.push_back(guess);
        const auto result = RunProgram(TAVORIX_CLI, args);
        ASSERT_EQ(result.status, 0) << result.err;
        // A PNG file starts with one byte followed by the letters PNG.
        EXPECT_EQ(test::ReadFile(out).substr(1, 3), "PNG");
    }
    test::ExpectOneErrorLine(
        RunProgram(TAVORIX_CLI, {"gel", Example("pPCP1.edi"), "--enzyme", "EcoRI", "--ladder", "2kb", "--bands"}),
        "échelle inconnue : 2kb");
    test::ExpectOneErrorLine(RunProgram(TAVORIX_CLI, {"gel", Example("pPCP1.edi"), "--enzyme", "EcoRI",
                                                      "--ladder-sizes", "500 abc", "--bands"}),
                             "Taille illisible");
    // Two enzymes without --combined, or neither -o nor --bands, are usage errors.
    EXPECT_EQ(RunProgram(TAVORIX_CLI, {"gel", Example("pPCP1.edi"), "--enzyme", "EcoRI", "--enzyme", "PstI", "--bands"})
                  .status,
              2);
    EXPECT_EQ(RunProgram(TAVORIX_CLI, {"gel", Example("pPCP1.edi"), "--enzyme", "EcoRI"}).status, 2);
}

} // namespace
} // namespace tavorix
