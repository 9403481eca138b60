/*
 * Runs `tavorix-cli convert` and checks the output against `tavorix-cli info` of the result. The
 * output name picks the format: `.edi` in any case for the edited format, and anything else for
 * extended FASTA. It also checks that a failed conversion, whether from a missing input, an
 * unreadable input or a missing folder, leaves the earlier output byte for byte and leaves no
 * temporary file.
 */
#include <gtest/gtest.h>

#include "support/testsupport.h"

namespace tavorix {
namespace {

using test::ReadFile;
using test::RunProgram;
using test::TempDir;

std::string Fixture(const std::string& name) { return (test::TestDataDir() / "files" / name).string(); }

// Only standard output of `info` is kept; the status and standard error are ignored here.
std::string Info(const std::string& file) { return RunProgram(TAVORIX_CLI, {"info", file}).out; }

// The rows of info without the description, which differs by format.
std::string Properties(const std::string& table) {
    std::string out;
    std::istringstream in(table);
    // Cuts each line at its last tab, dropping the description column; a line with no tab is kept
    // whole because `rfind` gives npos.
    for (std::string line; std::getline(in, line);)
        out += line.substr(0, line.rfind('\t')) + "\n";
    return out;
}

TEST(ConvertCli, EditedFileKeepsEveryProperty) {
    TempDir dir;
    // The extension is matched regardless of case, so both names must give the same edited file.
    for (const char* name : {"all.edi", "ALL.EDI"}) {
        const std::string out = (dir / name).string();
        const test::ProcessResult result =
            RunProgram(TAVORIX_CLI, {"convert", Fixture("mixed.edi"), Fixture("two.fasta"), "-o", out});
        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.out, "");
        // The edited file starts with a Windows-1252 comment line ending in CRLF.
        EXPECT_EQ(ReadFile(out).rfind("; Fichier \xE9"
                                      "dit\xE9 par le logiciel Tavorix\r\n",
                                      0),
                  0u);
        // The rows from `info` of the edited file keep the name, type, length, circular flag and
        // genetic code of all five records from both inputs, with mixed.edi's records first.
        EXPECT_EQ(Properties(Info(out)),
                  "name\ttype\tlength\tcircular\tcode\n"
                  "pMini\tdna\t12\tyes\tuniversal\nProt \xC3\xA9\tprotein\t4\tno\tuniversal\n"
                  "mito\tdna\t9\tno\tmitochondrial\nadn un\tdna\t12\tno\tuniversal\ndeux\tdna\t11\tno\tuniversal\n");
    }
}

TEST(ConvertCli, AnyOtherNameIsExtendedFasta) {
    TempDir dir;
    const std::string out = (dir / "all.txt").string();
    const test::ProcessResult result = RunProgram(TAVORIX_CLI, {"convert", Fixture("mixed.edi"), "-o", out});
    ASSERT_EQ(result.status, 0) << result.err;
    const std::string written = ReadFile(out);
    // The name, type and circular flag go into the `<...>` tags of the title line, and the
    // residues go on their own CRLF line.
    EXPECT_EQ(written.rfind("> pMini ", 0), 0u) << written;
    EXPECT_NE(written.find("<ADN> <Nom:pMini> <Circ>\r\n ATGAAAGGGCCC\r\n"), std::string::npos) << written;
    EXPECT_EQ(Properties(Info(out)), Properties(Info(Fixture("mixed.edi"))));
}

TEST(ConvertCli, FailureLeavesThePreviousOutputAlone) {
    TempDir dir;
    const std::string out = (dir / "out.fasta").string();
    test::WriteFile(out, "previous");
    const test::ProcessResult missing =
        RunProgram(TAVORIX_CLI, {"convert", Fixture("two.fasta"), (dir / "absent.fasta").string(), "-o", out});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(ReadFile(out), "previous");

    // The output folder does not exist: the program must report the error on a line starting with
    // its prefix, without creating the folder.
    const test::ProcessResult noFolder =
        RunProgram(TAVORIX_CLI, {"convert", Fixture("two.fasta"), "-o", (dir / "no" / "out.edi").string()});
    EXPECT_EQ(noFolder.status, 1);
    EXPECT_EQ(noFolder.err.rfind("tavorix-cli: ", 0), 0u) << noFolder.err;
    EXPECT_FALSE(std::filesystem::exists(dir / "no"));
    // Only the file the user named is there: no temporary is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

// FASTA is written while the inputs are read: an input that fails after
// others were written still leaves the previous output whole, with the
// input's own message and no temporary file.
TEST(ConvertCli, FastaWrittenWhileReadingLeavesThePreviousOutputOnAFault) {
    TempDir dir;
    // The explicit length keeps the embedded NUL, which would otherwise end the string at "AC".
    test::WriteFile((dir / "binary.fasta").string(), std::string(">x\nACGT\nAC\0GT\n", 15));
    test::WriteFile((dir / "empty.fasta").string(), ">x\n>y\n");
    // The inputs fail in different ways: the file is absent, it is binary, its records hold no
    // residues, or it is an alignment. Each fails after two valid inputs have already been read.
    const struct {
        std::string input;
        std::string message;
    } cases[] = {
        {(dir / "absent.fasta").string(), "absent.fasta"},
        {(dir / "binary.fasta").string(), "n'est pas un fichier texte"},
        {(dir / "empty.fasta").string(), "Aucune s\xC3\xA9quence"},
        {(test::TestDataDir() / "align" / "small_dna.aln").string(), "fichier d'alignement"},
    };
    for (const auto& c : cases) {
        const std::string out = (dir / "out.fasta").string();
        // The output is reset before each case, so the "previous" check tests only that case's
        // run.
        test::WriteFile(out, "previous");
        const test::ProcessResult result =
            RunProgram(TAVORIX_CLI, {"convert", Fixture("two.fasta"), Fixture("mixed.edi"), c.input, "-o", out});
        EXPECT_EQ(result.status, 1) << c.input;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        EXPECT_EQ(ReadFile(out), "previous") << c.input;
        // A leftover `.tmp` name anywhere in the folder would mean a temporary file survived the
        // failure.
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
    }
}

// Without `-o`, the exit code is 2, as it is for a missing argument.
TEST(ConvertCli, OutputIsRequired) { EXPECT_EQ(RunProgram(TAVORIX_CLI, {"convert", Fixture("two.fasta")}).status, 2); }

} // namespace
} // namespace tavorix
