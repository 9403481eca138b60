// `tavorix-cli align --aligner`: the three aligners by name, and a program
// by its path, on the same proteins (one row each, residues unchanged once
// gaps are removed), under plain names and under database titles the
// aligners would rewrite; an unknown name refused.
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
// Titles of NCBI region downloads, of UniProt entries as EMBOSS writes them,
// and with the signs of a guide tree: aligners cut them at the first blank,
// at ':' or ',' or rewrite them.
const std::string kDatabaseTitles = ">NC_000011.10:5225464-5229395 Homo sapiens chromosome 11, GRCh38.p14\n" + kAlpha +
                                    "\n>HBB_HUMAN Sw:Hbb_Human => HBB_HUMAN\n" + kBeta +
                                    "\n>myo(whale);globin,muscle:1\n" + kMyo + "\n";

// Each name's residues, gathered from the blocks of a ClustalW text.
std::map<std::string, std::string> RowsOf(const std::string& file) {
    std::map<std::string, std::string> rows;
    std::istringstream lines(test::ReadFile(file));
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto blank = line.find(' ');
        if (line.starts_with("CLUSTAL") || blank == 0 || blank == std::string::npos) continue;
        std::string residues = line.substr(line.find_first_not_of(' ', blank));
        std::erase(residues, '-');
        rows[line.substr(0, blank)] += residues;
    }
    return rows;
}

class AlignCliChoice : public testing::TestWithParam<const char*> {};

TEST_P(AlignCliChoice, EachAlignerGivesOneRowPerProtein) {
    TempDir dir;
    test::WriteFile(dir / "globines.fasta", kProteins);
    const std::string out = (dir / "globines.aln").string();
    const test::ProcessResult result =
        RunProgram(TAVORIX_CLI, {"align", (dir / "globines.fasta").string(), "--aligner", GetParam(), "-o", out});
    ASSERT_EQ(result.status, 0) << GetParam() << ": " << result.err;
    const std::map<std::string, std::string> expected{{"alpha", kAlpha}, {"beta", kBeta}, {"myo", kMyo}};
    EXPECT_EQ(RowsOf(out), expected) << GetParam();
}

// Each row keeps its own name (blanks as '_', the first 19 characters in a
// ClustalW text) with its own residues.
TEST_P(AlignCliChoice, DatabaseTitlesComeBackAsTheyWere) {
    TempDir dir;
    test::WriteFile(dir / "titres.fasta", kDatabaseTitles);
    const std::string out = (dir / "titres.aln").string();
    const test::ProcessResult result =
        RunProgram(TAVORIX_CLI, {"align", (dir / "titres.fasta").string(), "--aligner", GetParam(), "-o", out});
    ASSERT_EQ(result.status, 0) << GetParam() << ": " << result.err;
    const std::map<std::string, std::string> expected{
        {"NC_000011.10:522546", kAlpha}, {"HBB_HUMAN_Sw:Hbb_Hu", kBeta}, {"myo(whale);globin,m", kMyo}};
    EXPECT_EQ(RowsOf(out), expected) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Aligners, AlignCliChoice,
                         testing::Values("clustalw", "clustalo", "muscle", "/usr/bin/clustalw"), [](const auto& info) {
                             std::string name;
                             for (const char* p = info.param; *p != '\0'; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             return name;
                         });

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
