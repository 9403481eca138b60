/*
 * Runs the effects subcommand with HGVS-style g. edits against coding-sequence fixtures and checks
 * the tab-separated table of edit, class and protein change. The cases cover each kind of change
 * on the hbb coding sequence, a reading frame that starts inside the sequence, the mitochondrial
 * genetic code, and the error line for each edit that does not fit the sequence.
 */
#include <gtest/gtest.h>

#include "support/testsupport.h"

namespace tavorix {
namespace {

using test::RunProgram;

// Builds the path of a file in the effects fixture folder.
std::string Fixture(const std::string& name) { return (test::TestDataDir() / "effects" / name).string(); }

TEST(EffectsCli, EachEditAloneOnBetaGlobin) {
    const auto result = RunProgram(TAVORIX_CLI, {"effects", Fixture("hbb_cds.fasta"), "--edit", "g.20A>T", "--edit",
                                                 "g.21G>A", "--edit", "g.25A>T", "--edit", "g.19_21del", "--edit",
                                                 "g.20del", "--edit", "g.442T>C"});
    ASSERT_EQ(result.status, 0) << result.err;
    // Position 20 lies in codon 7 (bases 19 to 21), hence Glu7. Deleting bases 19 to 21 removes a
    // whole codon, and it is named Glu8del, at the later of the two Glu residues 7 and 8. g.442 is
    // the first base of codon 148, the stop, since 147 × 3 = 441.
    EXPECT_EQ(result.out, "edit\tclass\tprotein\n"
                          "g.20A>T\tfaux-sens\tp.Glu7Val\n"
                          "g.21G>A\tsilencieuse\tp.Glu7=\n"
                          "g.25A>T\tnon-sens\tp.Lys9Ter\n"
                          "g.19_21del\ten phase\tp.Glu8del\n"
                          "g.20del\tdécalage du cadre\tp.Glu7GlyfsTer13\n"
                          "g.442T>C\tperte du stop\tp.Ter148GlnextTer?\n");
}

TEST(EffectsCli, FrameAndMitochondrialCode) {
    // GCCACC ATG ATA TGG TGA AAA AGA CTG TAA GGCTTC, coding from base 7.
    const std::vector<std::string> edits{"--edit", "g.12A>G", "--edit", "g.17G>A", "--edit", "g.1G>A"};
    // With --frame 7, codon 1 is ATG at bases 7 to 9, codon 2 is ATA at 10 to 12 and codon 4 is
    // TGA at 16 to 18; base 1 lies before the frame.
    std::vector<std::string> universal{"effects", Fixture("petit_gene.fasta"), "--frame", "7"};
    universal.insert(universal.end(), edits.begin(), edits.end());
    std::vector<std::string> mitochondrial = universal;
    mitochondrial.insert(mitochondrial.end(), {"--code", "mitochondrial"});
    const auto u = RunProgram(TAVORIX_CLI, universal);
    const auto m = RunProgram(TAVORIX_CLI, mitochondrial);
    ASSERT_EQ(u.status, 0) << u.err;
    ASSERT_EQ(m.status, 0) << m.err;
    // In the standard code, ATA to ATG turns Ile into Met, and TGA to TAA keeps a stop. In the
    // mitochondrial code, ATA already reads Met and TGA reads Trp, so the same two edits swap
    // between silent, missense and nonsense.
    EXPECT_EQ(u.out, "edit\tclass\tprotein\n"
                     "g.12A>G\tfaux-sens\tp.Ile2Met\n"
                     "g.17G>A\tsilencieuse\tp.Ter4=\n"
                     "g.1G>A\thors du cadre\tp.=\n");
    EXPECT_EQ(m.out, "edit\tclass\tprotein\n"
                     "g.12A>G\tsilencieuse\tp.Met2=\n"
                     "g.17G>A\tnon-sens\tp.Trp4Ter\n"
                     "g.1G>A\thors du cadre\tp.=\n");
}

TEST(EffectsCli, ErrorsNameWhatIsWrong) {
    const std::string hbb = Fixture("hbb_cds.fasta");
    test::ExpectOneErrorLine(RunProgram(TAVORIX_CLI, {"effects", hbb, "--edit", "g.20C>T"}),
                             "g.20C>T : la séquence porte A à la position 20, pas C");
    // The sequence is 444 bases long (148 codons), so position 445 is out of range.
    test::ExpectOneErrorLine(RunProgram(TAVORIX_CLI, {"effects", hbb, "--edit", "g.445A>T"}),
                             "g.445A>T : la position 445");
    // Without the g. prefix the edit cannot be read.
    test::ExpectOneErrorLine(RunProgram(TAVORIX_CLI, {"effects", hbb, "--edit", "20A>T"}), "Modification illisible");
    test::ExpectOneErrorLine(RunProgram(TAVORIX_CLI, {"effects", hbb, "--edit", "g.20A>T", "--frame", "500"}),
                             "--frame 500");
    // A run without any --edit, or with an unknown --code name, is a usage error with status 2.
    EXPECT_EQ(RunProgram(TAVORIX_CLI, {"effects", hbb}).status, 2);
    EXPECT_EQ(RunProgram(TAVORIX_CLI, {"effects", hbb, "--edit", "g.20A>T", "--code", "bacterial"}).status, 2);
    // A file holding only protein records leaves nothing to edit.
    test::ExpectOneErrorLine(
        RunProgram(TAVORIX_CLI,
                   {"effects", (test::TestDataDir() / "enzymes" / "proteine.fasta").string(), "--edit", "g.1A>T"}),
        "aucune séquence nucléique");
}

} // namespace
} // namespace tavorix
