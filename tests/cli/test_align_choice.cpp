// `tavorix-cli align --aligner`: the three aligners by name on the same
// proteins, and an unknown name refused.
#include <gtest/gtest.h>

#include "support/testsupport.h"

namespace tavorix {
namespace {

using test::RunProgram;
using test::TempDir;

const char* const kProteins = ">alpha\nMVLSPADKTNVKAAWGKVGAHAGEYGAEALERMFLSFPTTKTYFPHF\n"
                              ">beta\nMVHLTPEEKSAVTALWGKVNVDEVGGEALGRLLVVYPWTQRFFESF\n"
                              ">myo\nMGLSDGEWQQVLNVWGKVEADIAGHGQEVLIRLFTGHPETLEKFDKF\n";

class AlignCliChoice : public testing::TestWithParam<const char*> {};

TEST_P(AlignCliChoice, EachAlignerGivesOneRowPerProtein) {
    TempDir dir;
    test::WriteFile(dir / "globines.fasta", kProteins);
    const std::string out = (dir / "globines.aln").string();
    const test::ProcessResult result =
        RunProgram(TAVORIX_CLI, {"align", (dir / "globines.fasta").string(), "--aligner", GetParam(), "-o", out});
    ASSERT_EQ(result.status, 0) << GetParam() << ": " << result.err;
    const std::string aln = test::ReadFile(out);
    for (const char* name : {"alpha", "beta", "myo"})
        EXPECT_NE(aln.find(std::string("\n") + name + " "), std::string::npos) << GetParam() << " " << name;
}

INSTANTIATE_TEST_SUITE_P(Aligners, AlignCliChoice, testing::Values("clustalw", "clustalo", "muscle"));

TEST(AlignCliChoice, AnUnknownAlignerIsRefused) {
    TempDir dir;
    test::WriteFile(dir / "globines.fasta", kProteins);
    const test::ProcessResult result =
        RunProgram(TAVORIX_CLI, {"align", (dir / "globines.fasta").string(), "--aligner", "mafft"});
    EXPECT_EQ(result.status, 1);
    test::ExpectOneErrorLine(result, "aligneur inconnu : mafft");
    EXPECT_EQ(result.out, "");
}

} // namespace
} // namespace tavorix
