// `tavorix-cli annotations`, and GenBank files through the other commands.
// The rows of real GenBank and EMBL files are compared with Biopython's
// reading by flat_files_biopython.py.
#include <gtest/gtest.h>

#include "support/testsupport.h"

namespace tavorix {
namespace {

using test::RunProgram;
using test::TempDir;

std::string Fixture(const std::string& name) { return (test::TestDataDir() / "files" / name).string(); }

const std::string kHeader = "sequence\tname\tstart\tend\tstrand\ttype\tlocation\n";

TEST(AnnotationsCli, ListsTheFeaturesOfEveryFileInOrderAndNothingForPlainFiles) {
    const test::ProcessResult result =
        RunProgram(TAVORIX_CLI, {"annotations", Fixture("two.fasta"), Fixture("genbank_named.txt")});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out,
              kHeader + "TXTGB\tori\t90\t5\t+\trep_origin\tjoin(90..100,1..5)\nTXTGB\ttxt\t20\t76\t+\tCDS\t20..76\n");
    EXPECT_EQ(result.err, "");
}

// A protein's features and a feature on both strands have no strand; names
// are whole; the location is written as the file wrote it.
TEST(AnnotationsCli, StrandlessFeaturesShowADotAndLocationsStayAsWritten) {
    TempDir dir;
    const std::string file = (dir / "brins.gb").string();
    test::WriteFile(file, "LOCUS       BRINS  30 bp    DNA     linear\n"
                          "FEATURES             Location/Qualifiers\n"
                          "     mRNA            join(1..5,complement(20..<30))\n"
                          "                     /gene=\"a gene with a name longer than twenty-five\"\n"
                          "ORIGIN\n        1 acgtacgtac gtacgtacgt acgtacgtac\n//\n");
    const test::ProcessResult result = RunProgram(TAVORIX_CLI, {"annotations", file});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, kHeader + "BRINS\ta gene with a name longer than twenty-five\t1\t30\t.\tmRNA\t"
                                    "join(1..5,complement(20..<30))\n");
}

TEST(AnnotationsCli, ADamagedFileIsUsedAndItsLossesAreSaidOnStandardError) {
    TempDir dir;
    const std::string file = (dir / "abime.gb").string();
    test::WriteFile(file, "LOCUS       ABIME  12 bp    DNA     linear\n"
                          "FEATURES             Location/Qualifiers\n"
                          "     gene            2..5\n"
                          "     CDS             join(3..\n"
                          "ORIGIN\n        1 acgtacgtac gt\n");
    const test::ProcessResult result = RunProgram(TAVORIX_CLI, {"annotations", file});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, kHeader + "ABIME\tgene\t2\t5\t+\tgene\t2..5\n");
    EXPECT_NE(result.err.find("tavorix-cli: attention : abime.gb, ligne 4 : élément CDS ignoré"), std::string::npos)
        << result.err;
    EXPECT_NE(result.err.find("abime.gb, ligne 1 : l'entrée ABIME n'a pas de fin « // »"), std::string::npos)
        << result.err;
}

// A damaged file's warnings come first, each on its "attention" line; the
// failure on the next file is the one last line.
TEST(AnnotationsCli, WarningsThenTheFailureOnItsLastLine) {
    TempDir dir;
    const std::string file = (dir / "abime.gb").string();
    test::WriteFile(file, "LOCUS       ABIME  12 bp    DNA     linear\n"
                          "FEATURES             Location/Qualifiers\n"
                          "     CDS             join(3..\n"
                          "ORIGIN\n        1 acgtacgtac gt\n//\n");
    const test::ProcessResult result = RunProgram(TAVORIX_CLI, {"annotations", file, (dir / "absent.fasta").string()});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("tavorix-cli: attention : abime.gb, ligne 3"), std::string::npos) << result.err;
    test::ExpectWarningsThenOneErrorLine(result, "Fichier non trouvé");
}

TEST(AnnotationsCli, AnnotationsSurviveEditedFilesOnlyThroughGenBank) {
    TempDir dir;
    const std::string gb = (dir / "plasmide.GB").string();
    ASSERT_EQ(RunProgram(TAVORIX_CLI, {"convert", Fixture("two_entries.embl"), "-o", gb}).status, 0);
    EXPECT_EQ(test::ReadFile(gb).rfind("LOCUS       EM000001", 0), 0u);
    const std::string fromEmbl = RunProgram(TAVORIX_CLI, {"annotations", Fixture("two_entries.embl")}).out;
    EXPECT_EQ(RunProgram(TAVORIX_CLI, {"annotations", gb}).out, fromEmbl);
    // EMBL written back and read again lists the same rows.
    const std::string embl = (dir / "plasmide.embl").string();
    ASSERT_EQ(RunProgram(TAVORIX_CLI, {"convert", gb, "-o", embl}).status, 0);
    EXPECT_EQ(RunProgram(TAVORIX_CLI, {"annotations", embl}).out, fromEmbl);
    // The edited file keeps no annotation.
    const std::string edi = (dir / "plasmide.edi").string();
    ASSERT_EQ(RunProgram(TAVORIX_CLI, {"convert", gb, "-o", edi}).status, 0);
    EXPECT_EQ(RunProgram(TAVORIX_CLI, {"annotations", edi}).out, kHeader);
}

} // namespace
} // namespace tavorix
