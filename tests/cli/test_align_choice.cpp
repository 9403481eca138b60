// `tavorix-cli align --aligner`: the three aligners by name on the same
// proteins (one row each, residues unchanged once gaps are removed), and an
// unknown name refused.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "support/testsupport.h"

namespace tavorix {
namespace {

using test::RunProgram;
using test::TempDir;

const std::string kAlpha = "MVLSPADKTNVKAAWGKVGAHAGEYGAEALERMFLSFPTTKTYFPHF";
const std::string kBeta = "MVHLTPEEKSAVTALWGKVNVDEVGGEALGRLLVVYPWTQRFFESF";
const std::string kMyo = "MGLSDGEWQQVLNVWGKVEADIAGHGQEVLIRLFTGHPETLEKFDKF";
const std::string kProteins = ">alpha\n" + kAlpha + "\n>beta\n" + kBeta + "\n>myo\n" + kMyo + "\n";

class AlignCliChoice : public testing::TestWithParam<const char*> {};

TEST_P(AlignCliChoice, EachAlignerGivesOneRowPerProtein) {
    TempDir dir;
    test::WriteFile(dir / "globines.fasta", kProteins);
    const std::string out = (dir / "globines.aln").string();
    const test::ProcessResult result =
        RunProgram(TAVORIX_CLI, {"align", (dir / "globines.fasta").string(), "--aligner", GetParam(), "-o", out});
    ASSERT_EQ(result.status, 0) << GetParam() << ": " << result.err;
    // Each name's residues, gathered from the blocks of the ClustalW text.
    std::map<std::string, std::string> rows;
    std::istringstream lines(test::ReadFile(out));
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto blank = line.find(' ');
        if (line.starts_with("CLUSTAL") || blank == 0 || blank == std::string::npos) continue;
        std::string residues = line.substr(line.find_first_not_of(' ', blank));
        std::erase(residues, '-');
        rows[line.substr(0, blank)] += residues;
    }
    const std::map<std::string, std::string> expected{{"alpha", kAlpha}, {"beta", kBeta}, {"myo", kMyo}};
    EXPECT_EQ(rows, expected) << GetParam();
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
