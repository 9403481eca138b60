// A repeatable option takes one value each time it is given, wherever it
// stands: the file after it stays a file.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/testsupport.h"

namespace tavorix {
namespace {

using test::RunProgram;

// One command line whose repeatable options sit before, between or after the file arguments.
struct RepeatedCase {
    const char* what;
    // "{plasmid}", "{pdb}", "{aln}" and "{out}" are replaced by real paths.
    std::vector<std::string> arguments;
    // When non-empty, the test checks that this file exists after the run.
    const char* output;      // the file name {out} stands for, or ""
    // Searched for in standard output only when output is empty.
    const char* expectedOut; // a part of standard output, when output is ""
};

// Only whole arguments equal to a placeholder are replaced; any other argument, including one that
// merely contains a placeholder, is passed unchanged.
std::string Expand(const std::string& argument, const std::filesystem::path& out) {
    if (argument == "{plasmid}") return (test::ExamplesDir() / "pPCP1.edi").string();
    if (argument == "{pdb}") return (test::TestDataDir() / "structure" / "two_chains.pdb").string();
    if (argument == "{aln}") return (test::TestDataDir() / "structure" / "two_chains.aln").string();
    if (argument == "{out}") return out.string();
    return argument;
}

class RepeatedOption : public testing::TestWithParam<RepeatedCase> {};

TEST_P(RepeatedOption, TakesOneValueAndLeavesTheFiles) {
    // A fresh temporary directory per case keeps output files of different cases apart.
    const test::TempDir dir;
    // When output is empty, out is just the directory, and no argument of such a case names {out}.
    const std::filesystem::path out = dir / GetParam().output;
    std::vector<std::string> arguments;
    for (const std::string& argument : GetParam().arguments)
        arguments.push_back(Expand(argument, out));
    const test::ProcessResult result = RunProgram(TAVORIX_CLI, arguments);
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    // A file-writing case is judged by the file existing; a printing case by a substring of
    // standard output.
    if (*GetParam().output != '\0')
        EXPECT_TRUE(std::filesystem::exists(out));
    else
        EXPECT_NE(result.out.find(GetParam().expectedOut), std::string::npos) << result.out;
}

// In the sites case, EcoRI is given first yet the expected text has the BamHI row just before the
// EcoRI row, so that order is required. The rsm case puts options between its two files.
INSTANTIATE_TEST_SUITE_P(
    Commands, RepeatedOption,
    testing::Values(
        RepeatedCase{"map_enzyme_before_file", {"map", "--enzyme", "EcoRI", "{plasmid}", "-o", "{out}"}, "m.png", ""},
        RepeatedCase{"map_two_enzymes_before_file",
                     {"map", "--enzyme", "EcoRI", "--enzyme", "BamHI", "{plasmid}", "-o", "{out}"},
                     "m.png",
                     ""},
        RepeatedCase{"sites_enzymes_around_file",
                     {"sites", "--enzyme", "EcoRI", "{plasmid}", "--enzyme", "BamHI"},
                     "",
                     "pPCP1\tBamHI\t6900\t6900\npPCP1\tEcoRI\t546,1962,8753"},
        RepeatedCase{"digest_enzyme_before_file", {"digest", "--enzyme", "EcoRI", "{plasmid}"}, "", "EcoRI"},
        RepeatedCase{"rsm_colour_and_style_between_files",
                     {"rsm", "--colour", "0=255,0,0", "{pdb}", "--style", "1=2", "{aln}", "-o", "{out}"},
                     "vue.rsm",
                     ""}),
    [](const auto& info) { return std::string(info.param.what); });

} // namespace
} // namespace tavorix
