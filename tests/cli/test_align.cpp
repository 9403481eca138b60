// `tavorix-cli align` with the real ClustalW: output formats, and the
// errors that must end quickly.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>

#include "support/testsupport.h"

namespace tavorix {
namespace {

using test::RunProgram;

// Fixtures are read from the "align" folder of the test data.
std::string Fixture(const std::string& name) { return (test::TestDataDir() / "align" / name).string(); }

bool HaveClustal() {
    // The shell's "command -v" succeeds when either name is on PATH, and std::system then returns
    // 0.
    return std::system("command -v clustalw >/dev/null 2>&1 || command -v clustalw2 >/dev/null 2>&1") == 0;
}

TEST(AlignCli, WritesClustalTextOrAnAnageneFile) {
    if (!HaveClustal()) GTEST_SKIP() << "clustalw is not installed";
    // Without -o, the alignment goes to standard output as ClustalW text. rfind(prefix, 0) == 0
    // tests that the output starts with the prefix.
    const test::ProcessResult text = RunProgram(TAVORIX_CLI, {"align", Fixture("dna.fasta")});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.out.rfind("CLUSTAL W multiple sequence alignment\n\n\n", 0), 0u);
    // A leading newline and a trailing space make each name match only at the start of an
    // alignment row.
    for (const char* name : {"seq_alpha", "seq_beta", "seq_gamma", "seq_delta"})
        EXPECT_NE(text.out.find(std::string("\n") + name + " "), std::string::npos) << name;

    test::TempDir dir;
    const std::string alg = (dir / "globines.alg").string();
    const test::ProcessResult written =
        RunProgram(TAVORIX_CLI, {"align", Fixture("prot.fasta"), "-o", alg}, dir.path());
    ASSERT_EQ(written.status, 0) << written.err;
    EXPECT_EQ(written.out, "");
    const std::string file = test::ReadFile(alg);
    // The file uses Windows-1252 bytes and CRLF line ends, so the header lines are searched for in
    // that form.
    EXPECT_NE(file.find("; Alignement multiple de s\xE9quences prot\xE9iques\r\n"), std::string::npos);
    EXPECT_NE(file.find("; Type-2\r\n"), std::string::npos);
    // The aligner's work files stay out of the folder it ran in.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename().string(), "globines.alg");

    // The written .alg file is read back by "compare", which shows that the file the command
    // writes can be used again.
    const test::ProcessResult compared = RunProgram(TAVORIX_CLI, {"compare", alg, "--similarity"});
    ASSERT_EQ(compared.status, 0) << compared.err;
    EXPECT_EQ(compared.out.rfind("Tableau des ressemblances\nSéquences\tHB", 0), 0u) << compared.out;
}

// "what" names the test case. status is the exit status to expect, and message is checked only
// when status is 1.
struct AlignError {
    const char* what;
    std::vector<std::string> arguments;
    int status;
    const char* message;
};

class AlignCliErrors : public ::testing::TestWithParam<AlignError> {};

TEST_P(AlignCliErrors, EndWithOneLine) {
    test::TempDir dir;
    test::WriteFile(dir / "one.fasta", ">a\nACGTACGT\n");
    // The protein first: read as DNA, its letters would be dropped and said so.
    test::WriteFile(dir / "mixed.fasta", ">p\nMKVLEEWQ\n>a\nACGTACGTAC\n");
    std::vector<std::string> arguments{"align"};
    for (const std::string& a : GetParam().arguments)
        arguments.push_back(a[0] == '@' ? (dir / a.substr(1)).string() : a);
    const test::ProcessResult result = RunProgram(TAVORIX_CLI, arguments);
    EXPECT_EQ(result.status, GetParam().status) << result.err;
    // The exit-status-2 case for a bad output name checks only the status, which is why its
    // message is empty.
    if (GetParam().status == 1) test::ExpectOneErrorLine(result, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AlignCliErrors,
    ::testing::Values(AlignError{"noAligner",
                                 {"@../../../does-not-exist", "--aligner", "/no/such/clustalw"},
                                 1,
                                 "Fichier non trouvé"},
                      AlignError{"alignerWithoutResult", {"@mixed.fasta", "--aligner", "/bin/true"}, 1, "Erreur"},
                      AlignError{"oneSequence", {"@one.fasta"}, 1, "il faut au moins 2 séquences"},
                      AlignError{"badOutput", {"@one.fasta", "-o", "out.txt"}, 2, ""}),
    [](const auto& info) { return info.param.what; });

// Every end of the aligner gives its exit status: an alignment is written
// only when the aligner gave back the sequences it was given; any other end
// is one error line and no output file.
struct AlignerEnd {
    const char* what;
    const char* aligner; // a fake aligner, or "@name" for a file of the test folder
    int status;
    const char* message;
};

class AlignCliAlignerEnds : public ::testing::TestWithParam<AlignerEnd> {};

TEST_P(AlignCliAlignerEnds, GiveTheirExitStatus) {
    const AlignerEnd& c = GetParam();
    test::TempDir dir;
    test::WriteFile(dir / "ab.fasta", ">a\nACGTACGTACGGTTAA\n>b\nACGAACGTACGGTTAA\n");
    test::WriteFile(dir / "broken", "not a program\n");
    ::chmod((dir / "broken").c_str(), 0755);
    // "@absent" names a file that is never written, which gives the "notFound" case.
    const std::string aligner =
        c.aligner[0] == '@' ? (dir / (c.aligner + 1)).string()
                            : (test::TestDataDir() / "fake_aligners" / (std::string(c.aligner) + ".sh")).string();
    const std::filesystem::path output = dir / "out.aln";
    const test::ProcessResult result =
        RunProgram(TAVORIX_CLI, {"align", (dir / "ab.fasta").string(), "-o", output.string(), "--aligner", aligner});
    EXPECT_EQ(result.status, c.status) << result.err;
    // The output file must exist exactly when the command succeeds, so a failed run leaves no
    // output file behind.
    EXPECT_EQ(std::filesystem::exists(output), c.status == 0);
    if (c.status != 0) test::ExpectOneErrorLine(result, c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AlignCliAlignerEnds,
    ::testing::Values(
        AlignerEnd{"aligned", "aligns", 0, ""},
        AlignerEnd{"notFound", "@absent", 1, "Fichier non trouvé : aucun aligneur"},
        AlignerEnd{"notStarted", "@broken", 1, "Erreur : l'aligneur n'a pas pu être lancé"},
        AlignerEnd{"crashes", "crashes", 1, "Erreur : l'aligneur s'est arrêté sans écrire d'alignement"},
        AlignerEnd{"writesNothing", "writes_nothing", 1, "Erreur : l'aligneur s'est arrêté sans écrire d'alignement"},
        AlignerEnd{"truncated", "truncated", 1, ""},
        AlignerEnd{"fewerRows", "fewer_rows", 1, "Erreur : l'alignement rendu ne contient pas les séquences données"},
        AlignerEnd{"foreignNames", "foreign_names", 1,
                   "Erreur : l'alignement rendu ne contient pas les séquences données"}),
    [](const auto& info) { return info.param.what; });

} // namespace
} // namespace tavorix
