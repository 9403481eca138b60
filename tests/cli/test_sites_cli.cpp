#include <gtest/gtest.h>

#include "support/testsupport.h"

namespace tavorix {
namespace {

using test::RunProgram;

std::string Fixture(const std::string& name) { return (test::TestDataDir() / "enzymes" / name).string(); }

TEST(SitesCli, PlasmidPositionsOfFiveEnzymes) {
    // Checked by an independent scan of the plasmid (9609 bp, circular):
    // GAATTC at 546, 1962, 8753; GGATCC at 6900; AAGCTT at 7835; CTGCAG at
    // 1091 (cut CTGCA^G); GGTCTC nowhere, its reverse GAGACC at 343 and 579
    // (BsaI cuts 5 residues beyond it on the stored strand: 337, 573).
    const auto result =
        RunProgram(TAVORIX_CLI, {"sites", (test::ExamplesDir() / "pPCP1.edi").string(), "--enzyme", "EcoRI", "--enzyme",
                                 "BamHI", "--enzyme", "HindIII", "--enzyme", "PstI", "--enzyme", "BsaI"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "sequence\tenzyme\tsites\tcuts\n"
                          "pPCP1\tBamHI\t6900\t6900\n"
                          "pPCP1\tBsaI\t-343,-579\t337,573\n"
                          "pPCP1\tEcoRI\t546,1962,8753\t546,1962,8753\n"
                          "pPCP1\tHindIII\t7835\t7835\n"
                          "pPCP1\tPstI\t1091\t1095\n");
}

TEST(SitesCli, OtherTypesArePassedOverAndEnzymesThatDoNotCutGiveNoRow) {
    const auto result = RunProgram(TAVORIX_CLI, {"sites", Fixture("proteine.fasta"), Fixture("digest.fasta"),
                                                 "--enzymes", (test::TestDataDir() / "common.zym").string()});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("lineaire\tEcoRI\t3,46\t3,46\n"), std::string::npos);
    EXPECT_NE(result.out.find("lineaire\tBamHI\t29\t29\n"), std::string::npos);
    EXPECT_EQ(result.out.find("proteine"), std::string::npos);
    EXPECT_EQ(result.out.find("sansSite"), std::string::npos);
}

TEST(SitesCli, UnknownEnzymeIsAnError) {
    const auto result = RunProgram(TAVORIX_CLI, {"sites", Fixture("digest.fasta"), "--enzyme", "NoSuchI"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err.rfind("tavorix-cli: ", 0), 0u);
}

} // namespace
} // namespace tavorix
