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

// Common zone: columns 3 to 18 (16). Column 11 holds facing gaps in alpha
// and beta (no comparison) and a gap facing G in gamma (left out without
// --gaps): alpha-beta 2 differences over 15, alpha-gamma 1 over 15,
// beta-gamma 3 over 15; a row against itself compares its residues.
INSTANTIATE_TEST_SUITE_P(
    Settings, CompareCli,
    ::testing::Values(
        CompareCase{"counts",
                    {},
                    "Tableau des différences\nSéquences\talpha\tbeta\tgamma\nalpha\t0\t2\t1\nbeta\t\t0\t3\n"
                    "gamma\t\t\t0\n"},
        CompareCase{"resemblances",
                    {"--similarity"},
                    "Tableau des ressemblances\nSéquences\talpha\tbeta\tgamma\nalpha\t15\t13\t14\nbeta\t\t15\t12\n"
                    "gamma\t\t\t16\n"},
        // Columns 1 to 20; a gap facing a residue is a difference: alpha-beta
        // 2 over 19, alpha-gamma 6 over 20, beta-gamma 8 over 20.
        CompareCase{"percentages of the whole rows",
                    {"--gaps", "--length", "total", "--percent"},
                    "Tableau des différences (%)\nSéquences\talpha\tbeta\tgamma\nalpha\t0.00 %\t10.53 %\t30.00 %\n"
                    "beta\t\t0.00 %\t40.00 %\ngamma\t\t\t0.00 %\n"},
        CompareCase{"kimura",
                    {"--kimura", "--percent"},
                    "Tableau des différences (%)\nSéquences\talpha\tbeta\tgamma\nalpha\t0.00 %\t14.72 %\t7.00 %\n"
                    "beta\t\t0.00 %\t23.32 %\ngamma\t\t\t0.00 %\n"}),
    [](const auto& info) {
        std::string name;
        for (const char* p = info.param.what; *p != '\0'; ++p)
            if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
        return name;
    });

// Real alignments, where facing gaps are many and no difference: the globins
// HBA_HUMAN and HBA_HORSE differ at 17 of the 134 columns they compare,
// EMBOSS's 6S RNAs X01238.1 and AL627277.1 at 3 of 181; "NC" where Kimura
// is undefined (HBA_HUMAN and LGB2_LUPLU: 124 of 134, 1 - p - 0.2 p² < 0).
// tests/cli/compare_reference.py checks every cell in every setting.
TEST(CompareCli, RealAlignments) {
    const test::ProcessResult globins =
        RunProgram(TAVORIX_CLI, {"compare", (test::SourceDir() / "examples" / "globines.aln").string()});
    ASSERT_EQ(globins.status, 0) << globins.err;
    EXPECT_NE(globins.out.find("\nHBA_HUMAN\t\t\t0\t17\t110\t115\t124\n"), std::string::npos) << globins.out;
    const test::ProcessResult kimura =
        RunProgram(TAVORIX_CLI, {"compare", (test::SourceDir() / "examples" / "globines.aln").string(), "--kimura"});
    ASSERT_EQ(kimura.status, 0) << kimura.err;
    EXPECT_NE(kimura.out.find("\nHBA_HUMAN\t\t\t0\t19\t442\tNC\tNC\n"), std::string::npos) << kimura.out;
    const test::ProcessResult rnas = RunProgram(TAVORIX_CLI, {"compare", Fixture("ecoli6s.aln")});
    ASSERT_EQ(rnas.status, 0) << rnas.err;
    EXPECT_NE(rnas.out.find("\nX01238.1/1-1\t0\t3\t23\t63\t60\t68\t73\n"), std::string::npos) << rnas.out;
}

// The information text says what the table holds: percentages, the
// correction by name, what "NC" means when a cell reads so, and how gaps
// were taken.
TEST(CompareCli, TextSaysWhatTheTableHolds) {
    const std::string globins = (test::SourceDir() / "examples" / "globines.aln").string();
    const test::ProcessResult kimura = RunProgram(TAVORIX_CLI, {"compare", globins, "--kimura", "--text"});
    ASSERT_EQ(kimura.status, 0) << kimura.err;
    EXPECT_NE(kimura.out.find("le nombre des positions comparées où les deux séquences diffèrent, corrigé par la "
                              "méthode de Kimura"),
              std::string::npos)
        << kimura.out;
    EXPECT_NE(kimura.out.find("\nNC (non calculable) : "), std::string::npos);
    EXPECT_NE(kimura.out.find("l'une des deux a un trou ne l'est pas non plus"), std::string::npos);
    const test::ProcessResult percent = RunProgram(TAVORIX_CLI, {"compare", globins, "--percent", "--gaps", "--text"});
    ASSERT_EQ(percent.status, 0) << percent.err;
    EXPECT_NE(percent.out.find("le pourcentage des positions comparées où les deux séquences diffèrent.\n"),
              std::string::npos)
        << percent.out;
    EXPECT_NE(percent.out.find("un trou en face d'un résidu compte comme une différence"), std::string::npos);
    EXPECT_EQ(percent.out.find("NC"), std::string::npos);
    EXPECT_EQ(percent.out.find("Kimura"), std::string::npos);
    // HBA_HORSE against HBB_HUMAN: 86 differences over 134 columns with gaps.
    EXPECT_NE(percent.out.find("positions comparées avec la référence : 134\n    différences observées : 64.18 % ; "
                               "identités : 35.82 %"),
              std::string::npos)
        << percent.out;
}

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
                      CompareError{"badLength", {"@one.aln", "--gaps", "--length", "half"}, 2, ""},
                      // The length choice means something only when gaps count,
                      // the correction only for differences.
                      CompareError{"lengthWithoutGaps", {"@one.aln", "--length", "total"}, 2, ""},
                      CompareError{"kimuraOfResemblances", {"@one.aln", "--kimura", "--similarity"}, 2, ""}),
    [](const auto& info) { return info.param.what; });

} // namespace
} // namespace tavorix
