/*
 * Runs the rsm command on a PDB entry and an alignment of its chains, then checks the script text
 * it writes: coordinates, a header, then Select, Colour and display commands with CRLF endings. A
 * fixture class builds the command from the two-chain entry, an alignment and a temporary output
 * path, and appends each test's options. Bad option values must fail with status 2 and write no
 * file. Input or output problems must fail with status 1 and one error line. An end-to-end test
 * first aligns the hemoglobin chains with the align command.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "support/testsupport.h"

namespace tavorix {
namespace {

using test::RunProgram;

std::string Fixture(const std::string& name) { return (test::TestDataDir() / "structure" / name).string(); }

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class RsmCli : public testing::Test {
protected:
    // Options are appended after -o, so they always follow both input files.
    test::ProcessResult Run(std::vector<std::string> options, const std::string& alignment = "two_chains.aln") {
        std::vector<std::string> arguments{"rsm", Fixture("two_chains.pdb"), Fixture(alignment), "-o", script_};
        arguments.insert(arguments.end(), options.begin(), options.end());
        return RunProgram(TAVORIX_CLI, arguments);
    }
    // dir_ is declared before script_, so it is built first and script_ can be derived from it;
    // reversing the two would read an unbuilt member.
    test::TempDir dir_;
    std::string script_ = (dir_ / "vue.rsm").string();
};

TEST_F(RsmCli, ScriptColoursTheComparisonOnEachChain) {
    const test::ProcessResult result = Run({});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    // The script is read from the file because standard output and standard error are both
    // expected empty.
    const std::string text = test::ReadFile(script_);
    // The coordinates first, then the shipped header, then the commands.
    EXPECT_EQ(text.rfind("HEADER    TEST PROTEIN", 0), 0u);
    EXPECT_TRUE(Contains(text, "ATOM     45  O   GLY B  14"));
    // The hetero atoms of the entry must come before the first command line.
    EXPECT_LT(text.find("HETATM   48"), text.find("echo Tavorix"));
    // Single residues are written as ranges like 4-4. Residues 1, 2, 4 and 6 of chain A form the
    // default identical class: green and spacefill.
    EXPECT_TRUE(Contains(text, "Select (*A and (1-2,4-4,6-6))\r\nColour [0,255,0]\r\nspacefill on\r\n"
                               "Define A_identiques Selected\r\n\r\n"));
    // Chain B starts at residue 10 in the entry.
    EXPECT_TRUE(Contains(text, "Select (*B and (10-11,13-14))\r\n"));
    EXPECT_TRUE(Contains(text, "Select (*A and (5-5))\r\nColour [255,0,0]\r\n"));
    // Hetero groups other than water are shown as spacefill in purple by default.
    EXPECT_TRUE(Contains(text, "Select(hetero) and (not water)\r\nspacefill on\r\nColour [128,0,128]\r\n\r\n"));
    EXPECT_FALSE(Contains(text, "Select water"));
    // The last 20 characters are exactly the closing Select all, a blank line and exit.
    EXPECT_EQ(text.substr(text.size() - 20), "Select all\r\n\r\nexit\r\n");
}

TEST_F(RsmCli, ColoursStylesHeteroAndWaterFromTheOptions) {
    // --colour and --style may repeat, and a class may be named by word or number. Here style 1
    // changes the identical block and colour 0 the block holding A's residue 5.
    const test::ProcessResult result = Run({"--colour", "identiques=0,0,255", "--style", "1=1", "--colour",
                                            "0=10,20,30", "--hetero", "masquer", "--water"});
    ASSERT_EQ(result.status, 0) << result.err;
    const std::string text = test::ReadFile(script_);
    EXPECT_TRUE(Contains(text, "Select (*A and (1-2,4-4,6-6))\r\nColour [0,0,255]\r\nribbon on\r\n"));
    EXPECT_TRUE(Contains(text, "Select (*A and (5-5))\r\nColour [10,20,30]\r\nspacefill on\r\n"));
    // --hetero masquer drops the hetero selection entirely.
    EXPECT_FALSE(Contains(text, "Select(hetero)"));
    // --water adds a white spacefill water block just before the closing Select all.
    EXPECT_TRUE(Contains(text, "Select water\r\nspacefill on\r\nColour [255,255,255]\r\n\r\nSelect all"));
}

struct RsmUsageCase {
    const char* what;
    std::vector<std::string> options;
};

// Reuses the fixture's Run and temporary script path while taking one usage case as parameter.
class RsmCliUsage : public RsmCli, public testing::WithParamInterface<RsmUsageCase> {};

TEST_P(RsmCliUsage, BadOptionValuesAreUsageErrors) {
    const test::ProcessResult result = Run(GetParam().options);
    EXPECT_EQ(result.status, 2) << result.err;
    // A usage error must be caught before any script file is created.
    EXPECT_FALSE(std::filesystem::exists(script_));
}

// Out-of-range style, unknown class word, colour component above 255, non-numeric colour and
// unknown hetero word.
INSTANTIATE_TEST_SUITE_P(Cases, RsmCliUsage,
                         testing::Values(RsmUsageCase{"style_out_of_range", {"--style", "1=6"}},
                                         RsmUsageCase{"unknown_class", {"--style", "semblables=1"}},
                                         RsmUsageCase{"colour_component", {"--colour", "1=0,256,0"}},
                                         RsmUsageCase{"colour_form", {"--colour", "1=green"}},
                                         RsmUsageCase{"hetero_word", {"--hetero", "cubes"}}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(RsmCli, ProblemsWithTheInputsOrTheOutput) {
    // Sequence names in this alignment match no chain of two_chains.pdb, which makes the first
    // failure.
    test::WriteFile(dir_ / "others.aln", "CLUSTAL W (1.83) multiple sequence alignment\n\n\n"
                                         "other_A             MKVLAG\nother_B             MKIL-G\n");
    std::vector<test::ProcessResult> failures;
    failures.push_back(
        RunProgram(TAVORIX_CLI, {"rsm", Fixture("two_chains.pdb"), (dir_ / "others.aln").string(), "-o", script_}));
    failures.push_back(
        RunProgram(TAVORIX_CLI, {"rsm", Fixture("two_chains.pdb"), (dir_ / "absent.aln").string(), "-o", script_}));
    failures.push_back(
        RunProgram(TAVORIX_CLI, {"rsm", (dir_ / "absent.pdb").string(), Fixture("two_chains.aln"), "-o", script_}));
    failures.push_back(RunProgram(TAVORIX_CLI, {"rsm", Fixture("two_chains.pdb"), Fixture("two_chains.aln"), "-o",
                                                (dir_ / "no_folder" / "vue.rsm").string()}));
    // All four failures must use status 1, the program prefix and exactly one line.
    for (const test::ProcessResult& result : failures) {
        EXPECT_EQ(result.status, 1) << result.err;
        EXPECT_EQ(result.err.rfind("tavorix-cli: ", 0), 0u) << result.err;
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    }
    // The fourth failure writes into a folder that does not exist, so the message names the saving
    // problem.
    EXPECT_TRUE(Contains(failures[3].err, "Problème d'enregistrement RSM"));
    // None of the failures may leave a script behind.
    EXPECT_FALSE(std::filesystem::exists(script_));
}

// The selections of one chain's class block, without the chain letter.
std::string ChainBlock(const std::string& script, const std::string& chain, const std::string& word) {
    // Finds the Define line of one class on one chain and returns the text back to the nearest
    // Select on that chain. It returns empty when the class is absent.
    const std::size_t define = script.find("Define " + chain + "_" + word + " Selected");
    if (define == std::string::npos) return {};
    const std::size_t start = script.rfind("Select (*" + chain + " and (", define);
    std::string block = script.substr(start, define - start);
    // Each chain letter after an asterisk becomes '?', so blocks of different chains compare equal
    // when their residue ranges match.
    for (std::size_t at = block.find("*" + chain); at != std::string::npos; at = block.find("*" + chain, at + 1))
        block[at + 1] = '?';
    return block;
}

TEST(RsmCliEndToEnd, AlignedGlobinChainsColourWhereAlphaAndBetaDiffer) {
    test::TempDir dir;
    const std::string entry = (test::ExamplesDir() / "hemoglobine.pdb").string();
    const std::string alignment = (dir / "globines.aln").string();
    const test::ProcessResult aligned = RunProgram(TAVORIX_CLI, {"align", entry, "-o", alignment});
    // The test is skipped, not failed, when the align command cannot run here.
    if (aligned.status != 0) GTEST_SKIP() << "no aligner here: " << aligned.err;

    const std::string script = (dir / "globines.rsm").string();
    const test::ProcessResult result = RunProgram(TAVORIX_CLI, {"rsm", entry, alignment, "-o", script});
    ASSERT_EQ(result.status, 0) << result.err;
    const std::string text = test::ReadFile(script);
    const std::string different = "diff\xE9rentes"; // Windows-1252
    // Every hemoglobin chain must have both an identical and a different block.
    for (const char* chain : {"A", "B", "C", "D"}) {
        EXPECT_FALSE(ChainBlock(text, chain, "identiques").empty()) << chain;
        EXPECT_FALSE(ChainBlock(text, chain, different).empty()) << chain;
    }
    // The two alpha chains are the same protein, and so are the two beta
    // chains: each pair is coloured alike; alpha and beta are not.
    EXPECT_EQ(ChainBlock(text, "A", different), ChainBlock(text, "C", different));
    EXPECT_EQ(ChainBlock(text, "B", different), ChainBlock(text, "D", different));
    EXPECT_NE(ChainBlock(text, "A", different), ChainBlock(text, "B", different));
    // Water is not selected without --water.
    EXPECT_EQ(text.find("Select water"), std::string::npos);
}

} // namespace
} // namespace tavorix
