// Anagène alignment files: round trips of both types, the file layout, and
// files written by other programs.
#include <gtest/gtest.h>

#include <sstream>

#include "align/alg_format.h"
#include "align/crlf_lines.h"
#include "core/encoding.h"
#include "support/testsupport.h"

namespace tavorix {
namespace {

using test::CrLfLines;

// Two protein rows and a comparison line. The second label has 25 characters, more than the file
// keeps.
TAlignment ProteinAlignment() {
    TAlignment alignment;
    alignment.AddRow("HBB_HUMAN", "VHLT-PEEKS").type = SequenceType::Protein;
    alignment.AddRow("A name of twenty-five chr", "VNLS-AEDKT").type = SequenceType::Protein;
    alignment.comparisonLine = "*:.* ..:*.";
    return alignment;
}

TEST(AlgFormat, ProteinRoundTripKeepsTheComparisonLine) {
    const TAlignment alignment = ProteinAlignment();
    std::ostringstream out;
    // The third argument picks the kind of alignment: true gives the protein header and Type-2,
    // while false gives the DNA header and Type-1 in the next test.
    ASSERT_TRUE(EcrireAlignementAlg(out, alignment, true));
    const auto lines = CrLfLines(out.str());
    EXPECT_EQ(lines[0], Fr("; Alignement édité par le logiciel Tavorix"));
    EXPECT_EQ(lines[5], Fr("; Alignement multiple de séquences protéiques"));
    EXPECT_EQ(lines[7], Fr("Alignement multiple de séquences protéiques"));
    EXPECT_EQ(lines[10], "; Type-2");
    // Each comparison sign takes three characters, the sign and two spaces, so 10 columns give 30
    // characters.
    EXPECT_EQ(lines[14], "*  :  .  *     .  .  :  *  .  ");
    EXPECT_EQ(lines[15], ";-");
    // Labels sit in a 20-character field after "; ". Names are cut to 19 characters, so the
    // 25-character name ends in "twenty-fi" followed by one space.
    EXPECT_EQ(lines[16], "; HBB_HUMAN           ");
    EXPECT_EQ(lines[17], "; Type 3");
    EXPECT_EQ(lines[18], ";Dec  0");
    // Gaps are written as underscores and read back as hyphens.
    EXPECT_EQ(lines[20], "VHLT_PEEKS");
    EXPECT_EQ(lines[22], "; A name of twenty-fi ");

    std::istringstream in(out.str());
    TAlignment back;
    ASSERT_TRUE(LireAlignementAlg(in, back).Ok());
    ASSERT_EQ(back.RowCount(), 2);
    EXPECT_EQ(back.comparisonLine, alignment.comparisonLine);
    EXPECT_EQ(back.rows[0].label, "HBB_HUMAN");
    EXPECT_EQ(back.rows[0].residues, "VHLT-PEEKS");
    EXPECT_EQ(back.rows[1].label, "A name of twenty-fi");
    EXPECT_EQ(back.rows[1].type, SequenceType::Protein);
    EXPECT_FALSE(back.nucleic);
}

TEST(AlgFormat, NucleicRowsOfSeventyColumnsRoundTrip) {
    TAlignment alignment;
    // 140 columns make exactly two rows of 70, the case where an empty line follows.
    alignment.AddRow("dna", test::RandomDna(140, 3)).type = SequenceType::Dna3to5;
    alignment.AddRow("rna", std::string(139, 'U') + "-").type = SequenceType::Rna;
    // A comparison line of spaces with a single star checks that blanks survive the round trip.
    alignment.comparisonLine = std::string(140, ' ');
    alignment.comparisonLine[3] = '*';
    std::ostringstream out;
    ASSERT_TRUE(EcrireAlignementAlg(out, alignment, false));
    const auto lines = CrLfLines(out.str());
    EXPECT_EQ(lines[5], Fr("; Alignement multiple de séquences d'ADN"));
    EXPECT_EQ(lines[10], "; Type-1");
    EXPECT_EQ(lines[14].size(), 70u);
    EXPECT_EQ(lines[16], ""); // a multiple of 70 ends with an empty line
    EXPECT_EQ(lines[19], "; Type 1");

    std::istringstream in(out.str());
    TAlignment back;
    ASSERT_TRUE(LireAlignementAlg(in, back).Ok());
    ASSERT_EQ(back.RowCount(), 2);
    EXPECT_EQ(back.rows[0].residues, alignment.rows[0].residues);
    EXPECT_EQ(back.rows[0].type, SequenceType::Dna5to3); // the file says DNA, not which strand
    EXPECT_EQ(back.rows[1].residues, alignment.rows[1].residues);
    EXPECT_EQ(back.rows[1].type, SequenceType::Rna);
    EXPECT_EQ(back.rows[1].label, "rna");
    EXPECT_EQ(back.comparisonLine, alignment.comparisonLine);
}

TEST(AlgFormat, RowsWithoutTypeLinesAreGuessed) {
    // A hand-written file with LF ends, no type lines and an underscore for a gap. The row with T
    // is read as DNA 5'→3' and the row with U as RNA.
    const std::string text = "; Alignement\n;-\n; Identit\xE9s\n; Type-1\n;\n** *\n;-\n"
                             "; s1\n;\nAC_T\n;-\n; s2\n;\nACGU\n;-\n";
    std::istringstream in(text);
    TAlignment alignment;
    ASSERT_TRUE(LireAlignementAlg(in, alignment).Ok());
    ASSERT_EQ(alignment.RowCount(), 2);
    EXPECT_EQ(alignment.rows[0].residues, "AC-T");
    EXPECT_EQ(alignment.rows[0].type, SequenceType::Dna5to3);
    EXPECT_EQ(alignment.rows[1].type, SequenceType::Rna);
    EXPECT_EQ(alignment.comparisonLine, "** *");
}

TEST(AlgFormat, NothingCheckedWritesNothingAndBadInputIsRefused) {
    TAlignment alignment = ProteinAlignment();
    for (auto& row : alignment.rows)
        row.checked = false;
    std::ostringstream out;
    // With no row checked, the stream writer answers false and writes no byte, and the file writer
    // reports NothingToWrite and creates no file.
    EXPECT_FALSE(EcrireAlignementAlg(out, alignment, true));
    EXPECT_EQ(out.str(), "");
    test::TempDir dir;
    EXPECT_EQ(EcrireAlignementAlg(dir / "x.alg", alignment, true).reason, WriteReason::NothingToWrite);
    EXPECT_FALSE(std::filesystem::exists(dir / "x.alg"));

    for (const std::string& bad :
         {std::string(), std::string("; only a header\n;-\n"), std::string("x\n;-\n; a\n\0\0\0\n", 14)}) {
        std::istringstream in(bad);
        TAlignment target = ProteinAlignment();
        EXPECT_FALSE(LireAlignementAlg(in, target).Ok());
        // A failed read leaves the target's two rows in place.
        EXPECT_EQ(target.RowCount(), 2);
    }
}

} // namespace
} // namespace tavorix
