// `tavorix-cli compare`: the table in its settings, the information text,
// and the errors.
#include <gtest/gtest.h>

#include "support/testsupport.h"

namespace tavorix {
namespace {

using test::RunProgram;

std::string Fixture(const std::string& name) { return (test::TestDataDir() / "align" / name).string(); }

struct CompareCase {
    const char* what;
    std::vector<std::string> options;
    std::string out;
};

class CompareCli : public ::testing::TestWithParam<CompareCase> {};

TEST_P(CompareCli, PrintsTheTableAsItIsCopied) {
    std::vector<std::string> arguments{"compare", Fixture("small_dna.aln")};
    arguments.insert(arguments.end(), GetParam().options.begin(), GetParam().options.end());
    const test::ProcessResult result = RunProgram(TAVORIX_CLI, arguments);
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, GetParam().out) << GetParam().what;
    EXPECT_EQ(result.err, "");
}

// Common zone: columns 3 to 18 (16). alpha-beta 3 differences (the facing
// gaps count as one), alpha-gamma 2, beta-gamma 4.
INSTANTIATE_TEST_SUITE_P(
    Settings, CompareCli,
    ::testing::Values(
        CompareCase{"counts",
                    {},
                    "Tableau des différences\nSéquences\talpha\tbeta\tgamma\nalpha\t0\t3\t2\nbeta\t\t0\t4\n"
                    "gamma\t\t\t0\n"},
        CompareCase{"resemblances",
                    {"--similarity"},
                    "Tableau des ressemblances\nSéquences\talpha\tbeta\tgamma\nalpha\t16\t13\t14\nbeta\t\t16\t12\n"
                    "gamma\t\t\t16\n"},
        CompareCase{"percentages of the whole rows",
                    {"--gaps", "--length", "total", "--percent"},
                    "Tableau des différences (%)\nSéquences\talpha\tbeta\tgamma\nalpha\t0.00 %\t15.00 %\t30.00 %\n"
                    "beta\t\t0.00 %\t40.00 %\ngamma\t\t\t0.00 %\n"},
        CompareCase{"kimura",
                    {"--kimura", "--percent"},
                    "Tableau des différences (%)\nSéquences\talpha\tbeta\tgamma\nalpha\t0.00 %\t21.63 %\t13.71 %\n"
                    "beta\t\t0.00 %\t30.45 %\ngamma\t\t\t0.00 %\n"}),
    [](const auto& info) {
        std::string name;
        for (const char* p = info.param.what; *p != '\0'; ++p)
            if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
        return name;
    });

TEST(CompareCli, TextFromTheTemplateAndAFile) {
    const test::ProcessResult text = RunProgram(TAVORIX_CLI, {"compare", Fixture("small_dna.aln"), "--text"});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("Séquence de référence : alpha\n"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("Séquence gamma : de la colonne 3 à la colonne 18"), std::string::npos) << text.out;
    EXPECT_EQ(text.out.find('<'), std::string::npos);

    test::TempDir dir;
    const test::ProcessResult written =
        RunProgram(TAVORIX_CLI, {"compare", Fixture("protein_clustalw2.aln"), "-o", (dir / "t.txt").string()});
    ASSERT_EQ(written.status, 0) << written.err;
    EXPECT_EQ(written.out, "");
    EXPECT_EQ(test::ReadFile(dir / "t.txt").substr(0, 25), "Tableau des diff\xE9rences\r\n");
}

struct CompareError {
    const char* what;
    std::vector<std::string> arguments;
    int status;
    const char* message; // start of the error line
};

class CompareCliErrors : public ::testing::TestWithParam<CompareError> {};

TEST_P(CompareCliErrors, OneLineAndTheStatus) {
    test::TempDir dir;
    test::WriteFile(dir / "one.aln", "CLUSTAL\n\n\nonly   ACGT\n       ****\n");
    test::WriteFile(dir / "seqs.fasta", ">a\nACGT\n");
    std::vector<std::string> arguments{"compare"};
    for (const std::string& a : GetParam().arguments)
        arguments.push_back(a[0] == '@' ? (dir / a.substr(1)).string() : a);
    const test::ProcessResult result = RunProgram(TAVORIX_CLI, arguments);
    EXPECT_EQ(result.status, GetParam().status) << result.err;
    if (GetParam().status == 1) test::ExpectOneErrorLine(result, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CompareCliErrors,
    ::testing::Values(CompareError{"missing", {"@none.aln"}, 1, "Fichier non trouvé"},
                      CompareError{"oneRow", {"@one.aln"}, 1, "Il faut sélectionner au moins 2 Séquences"},
                      CompareError{
                          "notAnAlignment", {"@seqs.fasta"}, 1, "seqs.fasta n'est pas un fichier d'alignement"},
                      CompareError{"badLength", {"@one.aln", "--length", "half"}, 2, ""}),
    [](const auto& info) { return info.param.what; });

} // namespace
} // namespace tavorix
