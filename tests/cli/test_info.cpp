/*
 * Checks the info subcommand, which prints one tab-separated row per record (name, type, length,
 * circular, code, description) for every file given, in order. Parameterised cases compare the
 * whole standard output. A second suite builds a faulty second input in a temporary folder and
 * expects the run to fail with one prefixed line and no output at all. Terminal output is UTF-8,
 * while a file written with -o is Windows-1252.
 */
#include <gtest/gtest.h>

#include "core/encoding.h"
#include "support/testsupport.h"

namespace tavorix {
namespace {

using test::RunProgram;
using test::TempDir;

// Fixture reads from the files fixture folder, Example from the examples folder.
std::string Fixture(const std::string& name) { return (test::TestDataDir() / "files" / name).string(); }
std::string Example(const std::string& name) { return (test::ExamplesDir() / name).string(); }

const std::string kHeader = "name\ttype\tlength\tcircular\tcode\tdescription\n";

// One info run: a label, the input files, and the exact expected standard output including the
// header.
struct InfoCase {
    const char* what;
    std::vector<std::string> files;
    std::string out;
};

class InfoCli : public ::testing::TestWithParam<InfoCase> {};

TEST_P(InfoCli, ListsEveryRecordOfEveryFileInOrder) {
    std::vector<std::string> arguments{"info"};
    arguments.insert(arguments.end(), GetParam().files.begin(), GetParam().files.end());
    const test::ProcessResult result = RunProgram(TAVORIX_CLI, arguments);
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, GetParam().out);
    // A successful run must also leave standard error empty.
    EXPECT_EQ(result.err, "");
}

// A record name can be shorter than its description: the whale genome's name keeps the first 25
// characters of its header, up to NC_001321., while the description keeps the whole header line.
// Test names are built from the index because the labels contain spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, InfoCli,
    ::testing::Values(InfoCase{"fasta",
                               {Fixture("two.fasta")},
                               kHeader +
                                   "adn un\tdna\t12\tno\tuniversal\tadn un\ndeux\tdna\t11\tno\tuniversal\tdeux\n"},
                      InfoCase{"edited file with every flag, in UTF-8 on the terminal",
                               {Fixture("mixed.edi")},
                               // The header lines the program writes (banner, name, type) are no description.
                               kHeader + "pMini\tdna\t12\tyes\tuniversal\tpetit plasmide\n"
                                         "Prot é\tprotein\t4\tno\tuniversal\tune\n"
                                         "mito\tdna\t9\tno\tmitochondrial\tcode\n"},
                      InfoCase{"files one after the other",
                               {Example("pax6.fasta"), Fixture("two.fasta"), Example("mito_baleine.fasta")},
                               kHeader + "pax6 cDNA sequence\tdna\t1698\tno\tuniversal\tpax6 cDNA sequence\n" +
                                   "adn un\tdna\t12\tno\tuniversal\tadn un\ndeux\tdna\t11\tno\tuniversal\tdeux\n" +
                                   "gi|5819095|ref|NC_001321.\tdna\t16398\tno\tuniversal\tgi|5819095|ref|NC_001321.1| "
                                   "Balaenoptera physalus mitochondrion, complete genome\n"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(InfoCli, WritesWindows1252ToAnOutputFile) {
    TempDir dir;
    const std::string out = (dir / "info.tsv").string();
    const test::ProcessResult result = RunProgram(TAVORIX_CLI, {"info", Fixture("mixed.edi"), "-o", out});
    ASSERT_EQ(result.status, 0) << result.err;
    // With -o nothing reaches standard output.
    EXPECT_EQ(result.out, "");
    const std::string written = test::ReadFile(out);
    EXPECT_EQ(written.substr(0, kHeader.size()), kHeader);
    // é is written as the single byte E9.
    EXPECT_NE(written.find("Prot \xE9\tprotein"), std::string::npos);
}

struct InfoErrorCase {
    const char* what;
    // The sentinel values pick a folder or no file at all; any other text is written as the file's
    // content.
    std::string content; // written to the input file; "<dir>" for a folder, "<none>" for no file
    std::string fileName;
    std::string message;
};

class InfoErrors : public ::testing::TestWithParam<InfoErrorCase> {};

// Bad input: exit status 1 and one line on standard error, nothing on standard output.
TEST_P(InfoErrors, AreOneLineOnStandardError) {
    const InfoErrorCase& c = GetParam();
    TempDir dir;
    const auto path = dir / c.fileName;
    if (c.content == "<dir>")
        std::filesystem::create_directory(path);
    else if (c.content != "<none>")
        test::WriteFile(path, c.content);
    // two.fasta is valid and comes first, yet standard output must stay empty, so no rows are
    // printed before every file has been read.
    const test::ProcessResult result = RunProgram(TAVORIX_CLI, {"info", Fixture("two.fasta"), path.string()});
    EXPECT_EQ(result.status, 1) << c.what;
    EXPECT_EQ(result.out, "") << c.what;
    EXPECT_EQ(result.err.rfind("tavorix-cli: ", 0), 0u) << result.err;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
}

// The binary content is built with an explicit length of 16 because it holds zero bytes; it begins
// with the PNG signature. Test names are the file names up to their first dot.
INSTANTIATE_TEST_SUITE_P(
    Cases, InfoErrors,
    ::testing::Values(InfoErrorCase{"empty", "", "vide.fasta", "Aucune séquence dans le fichier vide.fasta"},
                      InfoErrorCase{"binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "image.fasta",
                                    "n'est pas un fichier texte"},
                      InfoErrorCase{"missing", "<none>", "absent.fasta", "Fichier non trouvé"},
                      InfoErrorCase{"directory", "<dir>", "dossier.fasta", "est un dossier"},
                      InfoErrorCase{"alignment", "CLUSTAL W\n", "a.aln", "fichier d'alignement"}),
    [](const auto& info) { return std::string(info.param.fileName.substr(0, info.param.fileName.find('.'))); });

TEST(InfoCli, UsageErrorsAndHelp) {
    // No file, or an unknown option, gives status 2; --help succeeds and names the FICHIER
    // argument in its text.
    EXPECT_EQ(RunProgram(TAVORIX_CLI, {"info"}).status, 2);
    EXPECT_EQ(RunProgram(TAVORIX_CLI, {"info", "--bogus", Fixture("two.fasta")}).status, 2);
    const test::ProcessResult help = RunProgram(TAVORIX_CLI, {"info", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("FICHIER"), std::string::npos);
}

} // namespace
} // namespace tavorix
