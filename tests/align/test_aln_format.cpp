// ClustalW alignment text: files of several aligners and versions, the
// writer's block layout, and bad input.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "align/aln_format.h"
#include "align/crlf_lines.h"
#include "support/testsupport.h"

namespace tavorix {
namespace {

// Maps each header, taken whole after '>', to its concatenated residue lines. Blank lines are
// skipped, lines before any header go under an empty name, and a repeated name appends to the
// earlier record.
std::map<std::string, std::string> ReadFasta(const std::filesystem::path& path) {
    std::map<std::string, std::string> records;
    std::ifstream in(path);
    std::string line, name;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        if (line[0] == '>')
            name = line.substr(1);
        else
            records[name] += line;
    }
    return records;
}

// Removes '-' so an aligned row can be compared with the ungapped input sequence.
std::string WithoutGaps(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '-'), text.end());
    return text;
}

// One alignment file, with the FASTA input it came from, the expected row count and the type every
// row should be detected as.
struct AlnFixture {
    const char* file;  // in tests/data/align
    const char* input; // the FASTA file the aligner was given
    int rows;
    SequenceType type;
};

class AlnFiles : public ::testing::TestWithParam<AlnFixture> {};

// Every row must hold its input sequence once gaps are removed, and all rows must share one width
// with the comparison line. Rows are read checked and typed, and nucleic is false only for
// protein.
TEST_P(AlnFiles, RowsHoldTheInputResiduesInColumnsOfOneWidth) {
    const AlnFixture& c = GetParam();
    TAlignment alignment;
    ASSERT_TRUE(LireAlignementAln(test::TestDataDir() / "align" / c.file, alignment).Ok());
    const auto input = ReadFasta(test::TestDataDir() / "align" / c.input);
    ASSERT_EQ(alignment.RowCount(), c.rows);
    const std::size_t width = alignment.rows[0].residues.size();
    EXPECT_EQ(alignment.comparisonLine.size(), width);
    EXPECT_NE(alignment.comparisonLine.find('*'), std::string::npos);
    for (const TAlignmentRow& row : alignment.rows) {
        ASSERT_TRUE(input.count(row.label)) << row.label;
        EXPECT_EQ(WithoutGaps(row.residues), input.at(row.label)) << row.label;
        EXPECT_EQ(row.residues.size(), width);
        EXPECT_TRUE(row.checked);
        EXPECT_EQ(row.type, c.type);
    }
    EXPECT_TRUE(alignment.typesPresent[c.type]);
    EXPECT_EQ(alignment.nucleic, c.type != SequenceType::Protein);
}

// Files written by ClustalW 2, Clustal Omega and MUSCLE from the same three inputs. The reader
// must accept each of these formats alike.
INSTANTIATE_TEST_SUITE_P(Aligners, AlnFiles,
                         ::testing::Values(AlnFixture{"dna_clustalw2.aln", "dna.fasta", 4, SequenceType::Dna5to3},
                                           AlnFixture{"rna_clustalw2.aln", "rna.fasta", 3, SequenceType::Rna},
                                           AlnFixture{"protein_clustalw2.aln", "prot.fasta", 3, SequenceType::Protein},
                                           AlnFixture{"protein_clustalo.aln", "prot.fasta", 3, SequenceType::Protein},
                                           AlnFixture{"dna_clustalo_resno.aln", "dna.fasta", 4, SequenceType::Dna5to3},
                                           AlnFixture{"protein_muscle.aln", "prot.fasta", 3, SequenceType::Protein}));

// The conservation line keeps its blanks, trailing ones included. Its length therefore equals the
// row width and each symbol stays above its column.
TEST(AlnReader, ConservationLineOfAClustalWFileIsKeptColumnForColumn) {
    TAlignment alignment;
    ASSERT_TRUE(LireAlignementAln(test::TestDataDir() / "align" / "protein_clustalw2.aln", alignment).Ok());
    // The last block of the file: "  :* . .:.: :* :  . . :: **:      "
    const std::string& line = alignment.comparisonLine;
    EXPECT_EQ(line.substr(line.size() - 34), "  :* . .:.: :* :  . . :: **:      ");
    EXPECT_EQ(alignment.rows[2].residues.substr(alignment.rows[2].residues.size() - 6), "ELGYQG");
}

// The blanks that split residue groups inside a block are dropped rather than read as columns, so
// no row holds a space and all seven rows keep one width. The comparison line comes out as one
// blank per column.
TEST(AlnReader, OldClustalSeparatorBlanksAreNoColumns) {
    TAlignment alignment;
    ASSERT_TRUE(LireAlignementAln(test::ExamplesDir() / "globines.aln", alignment).Ok());
    ASSERT_EQ(alignment.RowCount(), 7);
    EXPECT_EQ(alignment.rows[0].label, "HBB_HUMAN");
    EXPECT_EQ(alignment.rows[0].residues.substr(0, 30), "--------VHLTPEEKSAVTALWGKVN-VD");
    EXPECT_EQ(alignment.rows[6].label, "LGB2_LUPLU");
    for (const TAlignmentRow& row : alignment.rows) {
        EXPECT_EQ(row.residues.find(' '), std::string::npos) << row.label;
        EXPECT_EQ(row.residues.size(), alignment.rows[0].residues.size()) << row.label;
        EXPECT_EQ(row.type, SequenceType::Protein) << row.label;
    }
    EXPECT_EQ(alignment.comparisonLine, std::string(alignment.rows[0].residues.size(), ' '));
    EXPECT_EQ(WithoutGaps(alignment.rows[4].residues).substr(0, 12), "VLSEGEWQLVLH");
}

// CRLF line ends are stripped from rows and from the conservation line. The type passed in
// overrides detection for the first read. Read again without it, the U residues are detected as
// Rna, and the reused alignment's rows are replaced.
TEST(AlnReader, ImposedTypeAndLineEnds) {
    const std::string text = "CLUSTAL W\r\n\r\nx   AC-GU\r\ny   ACGGU\r\n    ** **\r\n";
    std::istringstream in(text);
    TAlignment alignment;
    ASSERT_TRUE(LireAlignementAln(in, alignment, SequenceType::Dna5to3).Ok());
    EXPECT_EQ(alignment.rows[0].type, SequenceType::Dna5to3);
    EXPECT_EQ(alignment.rows[1].residues, "ACGGU");
    EXPECT_EQ(alignment.comparisonLine, "** **");
    std::istringstream again(text);
    ASSERT_TRUE(LireAlignementAln(again, alignment).Ok());
    EXPECT_EQ(alignment.rows[0].type, SequenceType::Rna);
}

// One refused input, with the reason LireAlignementAln must report.
struct BadAln {
    const char* name;
    std::string text;
    AlignmentReadReason reason;
};

class AlnBadInput : public ::testing::TestWithParam<BadAln> {};

// The reader fills a row before the call. A refused input must report its reason with a non-empty
// message and leave that earlier row in place.
TEST_P(AlnBadInput, IsRefusedAndLeavesTheRows) {
    std::istringstream in(GetParam().text);
    TAlignment alignment;
    alignment.AddRow("kept", "ACGT");
    const AlignmentReadResult result = LireAlignementAln(in, alignment);
    EXPECT_EQ(result.reason, GetParam().reason);
    EXPECT_FALSE(result.text.empty());
    ASSERT_EQ(alignment.RowCount(), 1);
    EXPECT_EQ(alignment.rows[0].label, "kept");
}

// An empty input and a title with no rows both give NoAlignment. The explicit length keeps the NUL
// bytes inside the binary string, giving NotText. A last block naming a but not b is Malformed,
// and so is a line of kMaxAlignmentLine residues plus a name.
INSTANTIATE_TEST_SUITE_P(
    Cases, AlnBadInput,
    ::testing::Values(BadAln{"empty", "", AlignmentReadReason::NoAlignment},
                      BadAln{"titleOnly", "CLUSTAL W\n\n\n", AlignmentReadReason::NoAlignment},
                      BadAln{"binary", std::string("CLUSTAL\n\nx AC\0\0G\n", 18), AlignmentReadReason::NotText},
                      BadAln{"truncated", "CLUSTAL\n\na AC\nb AC\n  **\n\na GT\n", AlignmentReadReason::Malformed},
                      BadAln{"hugeLine", "CLUSTAL\n\na " + std::string(kMaxAlignmentLine, 'A') + "\nb AC\n",
                             AlignmentReadReason::Malformed}),
    [](const auto& info) { return info.param.name; });

// Both a path that does not exist and a folder are reported as CannotOpen.
TEST(AlnReader, MissingFileAndFolder) {
    test::TempDir dir;
    TAlignment alignment;
    EXPECT_EQ(LireAlignementAln(dir / "none.aln", alignment).reason, AlignmentReadReason::CannotOpen);
    EXPECT_EQ(LireAlignementAln(dir.path(), alignment).reason, AlignmentReadReason::CannotOpen);
}

using test::CrLfLines;

// The writer puts 60 columns in each block. Names are cut to 19 characters and padded to 20
// columns, and the conservation line sits under 20 blanks. Each block of two rows, conservation
// line and blank takes 4 lines after 3 header lines. Reading the text back keeps the cut name, the
// residues and the conservation line.
TEST(AlnWriter, OneHundredTwentyColumnsMakeTwoBlocksAndLongNamesAreCut) {
    TAlignment alignment;
    alignment.AddRow("ABCDEFGHIJKLMNOPQRSTUVWXY", std::string(120, 'A'));
    alignment.AddRow("short", std::string(60, 'C') + std::string(60, '-'));
    alignment.comparisonLine = std::string(120, '*');
    std::ostringstream out;
    ASSERT_TRUE(EcrireAlignementAln(out, alignment, true));
    const auto lines = CrLfLines(out.str());
    // A third block of names alone would make ClustalW read every row twice.
    ASSERT_EQ(lines.size(), 3u + 2 * 4);
    EXPECT_EQ(lines[0], "CLUSTAL W multiple sequence alignment");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[3], "ABCDEFGHIJKLMNOPQRS " + std::string(60, 'A'));
    EXPECT_EQ(lines[4], "short               " + std::string(60, 'C'));
    EXPECT_EQ(lines[5], std::string(20, ' ') + std::string(60, '*'));
    EXPECT_EQ(lines[6], "");
    EXPECT_EQ(lines[8], "short               " + std::string(60, '-'));
    EXPECT_EQ(lines[10], "");

    TAlignment back;
    std::istringstream in(out.str());
    ASSERT_TRUE(LireAlignementAln(in, back).Ok());
    EXPECT_EQ(back.rows[0].label, "ABCDEFGHIJKLMNOPQRS");
    EXPECT_EQ(back.rows[1].residues, alignment.rows[1].residues);
    EXPECT_EQ(back.comparisonLine, alignment.comparisonLine);

    // Row 0 now has 121 columns while row 1 keeps 120. A third block holds row 0's last G.
    alignment.rows[0].residues += "G"; // 121 columns: a third block
    std::ostringstream longer;
    ASSERT_TRUE(EcrireAlignementAln(longer, alignment, true));
    EXPECT_EQ(CrLfLines(longer.str())[11], "ABCDEFGHIJKLMNOPQRS G");
}

// A block whose rows carry names but no residues adds no column. The conservation line keeps its
// trailing blank.
TEST(AlnReader, ABlockOfNamesAloneAddsNothing) {
    std::istringstream in("CLUSTAL\n\na   AC\nb   AG\n    * \n\na   \nb   \n    \n\n");
    TAlignment alignment;
    ASSERT_TRUE(LireAlignementAln(in, alignment).Ok());
    EXPECT_EQ(alignment.rows[1].residues, "AG");
    EXPECT_EQ(alignment.comparisonLine, "* ");
}

// With the flag true only checked rows are written. With none checked the stream stays empty and
// the call returns false, and for a file the reason is NothingToWrite and no file is created. A
// blank in a name is written as '_', and reading the file back keeps the '_'. With the flag false
// the unchecked row is written too.
TEST(AlnWriter, CheckedRowsOnlyAndBlanksInNames) {
    TAlignment alignment;
    alignment.AddRow("Seq 1", "AC-T").checked = false;
    alignment.AddRow("Seq 2", "ACGT").checked = false;
    std::ostringstream none;
    EXPECT_FALSE(EcrireAlignementAln(none, alignment, true));
    EXPECT_EQ(none.str(), "");
    alignment.rows[1].checked = true;
    std::ostringstream out;
    ASSERT_TRUE(EcrireAlignementAln(out, alignment, true));
    EXPECT_EQ(CrLfLines(out.str())[3], "Seq_2               ACGT");
    EXPECT_EQ(CrLfLines(out.str()).size(), 3u + 3);

    test::TempDir dir;
    alignment.rows[1].checked = false;
    EXPECT_EQ(EcrireAlignementAln(dir / "a.aln", alignment, true).reason, WriteReason::NothingToWrite);
    EXPECT_FALSE(std::filesystem::exists(dir / "a.aln"));
    EXPECT_TRUE(EcrireAlignementAln(dir / "a.aln", alignment, false).Ok());
    TAlignment back;
    ASSERT_TRUE(LireAlignementAln(dir / "a.aln", back).Ok());
    EXPECT_EQ(back.rows[0].label, "Seq_1");
    EXPECT_EQ(back.rows[0].residues, "AC-T");
}

} // namespace
} // namespace tavorix
