/*
 * Tests the writers that save the checked rows of a sequence set in the edited format or as FASTA,
 * to a stream or to a file. The helpers build a set row by row and split the output into CR LF
 * lines, so each test compares exact text. The tests cover which rows are written, the header
 * lines and markers, wrapping of residues, the file name and failures. They also cover the residue
 * choice (current, either strand, RNA, translation) and the renaming of duplicate names.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "core/encoding.h"
#include "files/sequence_writers.h"
#include "support/testsupport.h"

using namespace tavorix;
using tavorix::test::ReadFile;
using tavorix::test::TempDir;

namespace {

// Sets only the name, type and residues; every other field keeps its default until a test
// overrides it (description, circular, genetic code).
TSequenceGen Sequence(const std::string& name, SequenceType type, const std::string& residues) {
    TSequenceGen s;
    s.name = name;
    s.SetType(type);
    s.residues = residues;
    return s;
}

// Row i gets sequences[i] and its checked flag from checked[i]. The checked vector is indexed
// without a check, so it must be at least as long as sequences.
TSequenceSet SetOf(const std::vector<TSequenceGen>& sequences, const std::vector<bool>& checked) {
    TSequenceSet set;
    for (std::size_t i = 0; i < sequences.size(); ++i)
        set.FillRow(static_cast<int>(i), sequences[i]).checked = checked[i];
    return set;
}

// Each line must end with CR LF. A last line without it fails the test and is dropped, so every
// test that compares lines also checks the line endings. For example, "a\r\nb\r\n" gives {"a",
// "b"}.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto end = text.find("\r\n", at);
        EXPECT_NE(end, std::string::npos) << "every line ends with CR LF";
        // find gave npos, so stop here rather than take a substring from it.
        if (end == std::string::npos) break;
        lines.push_back(text.substr(at, end - at));
        // Step over both bytes of CR LF.
        at = end + 2;
    }
    return lines;
}

} // namespace

// Only B is checked, so nothing of A or C is written. B's record has the header line, its name,
// "Type 1" for DNA 5' to 3', and one description line in which the CR LF has become a space. The
// markers for circular, mitochondrial code, DNA and name follow. Its 61 residues are split as 60
// and 1, each line led by a blank. The output holds three ";-" lines, one first and two last.
TEST(EditedWriter, WritesCheckedRowsAndASeparatorPerRow) {
    TSequenceGen b = Sequence("B", SequenceType::Dna5to3, std::string(60, 'A') + "C");
    b.description = "deux\r\nlignes";
    b.circular = true;
    b.geneticCode = GeneticCode::Mitochondrial;
    const TSequenceSet set =
        SetOf({Sequence("A", SequenceType::Rna, "ACGU"), b, Sequence("C", SequenceType::Protein, "MK")},
              {false, true, false});
    std::ostringstream out;
    WriteEditedStream(out, set);
    // The header text is given in UTF-8 and converted by Fr, like the other French text the writer
    // produces.
    const std::vector<std::string> expected = {
        ";-",       "; " + Fr("Fichier édité par le logiciel Tavorix"),
        "; B",      "; Type 1",
        "; Dec  0", "; deux lignes <Circ> <MitM> <ADN> <Nom:B>",
        ";",        " " + std::string(60, 'A'),
        " C",       ";-",
        ";-",
    };
    EXPECT_EQ(Lines(out.str()), expected);
}

// Both rows are checked, and the output has 16 lines. The indices below pick A's description line,
// the ";-" pair between the two records, P's type line and P's residue line.
TEST(EditedWriter, LaterRecordsStartWithASeparatorAndEmptyResiduesWithABlank) {
    const TSequenceSet set =
        SetOf({Sequence("A", SequenceType::Dna3to5, "ACGT"), Sequence("P", SequenceType::Protein, "")}, {true, true});
    std::ostringstream out;
    WriteEditedStream(out, set);
    const auto lines = Lines(out.str());
    ASSERT_EQ(lines.size(), 16u);
    // A has an empty description, so two blanks precede the markers; DNA 3' to 5' shows as <ADN3>.
    EXPECT_EQ(lines[4], ";  <ADN3> <Nom:A>");
    EXPECT_EQ(lines[7], ";-");
    EXPECT_EQ(lines[8], ";-");
    // A protein is written as type 3, where the first test wrote 1 for DNA 5' to 3'.
    EXPECT_EQ(lines[10], "; Type 3");
    // With no residues, the residue line is a lone blank rather than being left out.
    EXPECT_EQ(lines[14], " ");
}

// ".edi" is added unless the name already ends with it, in any case (".EDI" is kept). Any other
// extension stays and ".edi" goes after it. WriteEditedFile applies the same rule and reports the
// name it used in result.file.
TEST(EditedWriter, AddsTheExtensionUnlessPresent) {
    EXPECT_EQ(EditedFileName("dir/seqs"), "dir/seqs.edi");
    EXPECT_EQ(EditedFileName("seqs.EDI"), "seqs.EDI");
    EXPECT_EQ(EditedFileName("seqs.fasta"), "seqs.fasta.edi");
    TempDir dir;
    const TSequenceSet set = SetOf({Sequence("A", SequenceType::Dna5to3, "ACGT")}, {true});
    const SequenceWriteResult result = WriteEditedFile(dir / "seqs", set);
    EXPECT_TRUE(result.Ok()) << result.text;
    EXPECT_EQ(result.file, dir / "seqs.edi");
    EXPECT_TRUE(std::filesystem::exists(dir / "seqs.edi"));
}

// With no checked row, or with no rows at all, both writers return NothingToWrite, whatever the
// FASTA options. The final check proves that neither writer created a file.
TEST(Writers, NoCheckedRowCreatesNoFile) {
    TempDir dir;
    TSequenceSet set = SetOf({Sequence("A", SequenceType::Dna5to3, "ACGT")}, {false});
    EXPECT_EQ(WriteEditedFile(dir / "a.edi", set).reason, WriteReason::NothingToWrite);
    EXPECT_EQ(WriteFastaFile(dir / "a.fasta", set, {true, true, ResidueChoice::Current}).reason,
              WriteReason::NothingToWrite);
    TSequenceSet empty;
    EXPECT_EQ(WriteFastaFile(dir / "b.fasta", empty, {false, true, ResidueChoice::Current}).reason,
              WriteReason::NothingToWrite);
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

// A missing parent folder makes the write fail. It returns Failed with a non-empty message and
// lists no written names.
TEST(Writers, FailureIsReportedAndLeavesNoFile) {
    TempDir dir;
    TSequenceSet set = SetOf({Sequence("A", SequenceType::Dna5to3, "ACGT")}, {true});
    const SequenceWriteResult result = WriteFastaFile(dir / "absent" / "a.fasta", set, {});
    EXPECT_EQ(result.reason, WriteReason::Failed);
    EXPECT_FALSE(result.text.empty());
    EXPECT_TRUE(result.writtenNames.empty());
    // A folder in the way is not replaced.
    std::filesystem::create_directory(dir / "x.edi");
    EXPECT_EQ(WriteEditedFile(dir / "x.edi", set).reason, WriteReason::Failed);
    // The failed write left the folder where it was.
    EXPECT_TRUE(std::filesystem::is_directory(dir / "x.edi"));
}

// The blank in "Seq 1" becomes an underscore. Each row then gains "_" plus its own row index once
// for every earlier row it clashes with. Row 1 clashes with one earlier row and gives Seq_1_1. Row
// 2 clashes with two and gives Seq_1_2_2.
TEST(FastaWriter, DuplicateNamesGetTheRowIndexOncePerEarlierRow) {
    TempDir dir;
    TSequenceSet set =
        SetOf({Sequence("Seq 1", SequenceType::Dna5to3, "ACGT"), Sequence("Seq 1", SequenceType::Dna5to3, "ACGT"),
               Sequence("Seq 1", SequenceType::Dna5to3, "ACGT")},
              {true, true, true});
    // With the second option false, each header holds only "> " and the name, with no markers.
    const SequenceWriteResult result = WriteFastaFile(dir / "s.fasta", set, {true, false, ResidueChoice::Current});
    ASSERT_TRUE(result.Ok()) << result.text;
    // In FASTA, each residue line is also led by a blank and every line ends with CR LF.
    EXPECT_EQ(ReadFile(dir / "s.fasta"), "> Seq_1\r\n ACGT\r\n> Seq_1_1\r\n ACGT\r\n> Seq_1_2_2\r\n ACGT\r\n");
    EXPECT_EQ(result.writtenNames, (std::vector<std::string>{"Seq_1", "Seq_1_1", "Seq_1_2_2"}));
}

// In the extended header, the blank in the name becomes an underscore, and the CR LF in the
// description becomes a space. The markers follow: <ADN>, the unaltered name in <Nom:...>, then
// <Circ> last. The 81 residues are split as 80 and 1, and only the checked row's name is returned.
TEST(FastaWriter, ExtendedHeaderKeepsDescriptionOnOneLine) {
    TSequenceGen s = Sequence("pUC 19", SequenceType::Dna5to3, std::string(81, 'G'));
    s.description = "ligne un\r\nligne deux";
    s.circular = true;
    TSequenceSet set = SetOf({s, Sequence("autre", SequenceType::Dna5to3, "A")}, {true, false});
    std::ostringstream out;
    EXPECT_EQ(WriteFastaStream(out, set, {true, true, ResidueChoice::Current}), (std::vector<std::string>{"pUC_19"}));
    EXPECT_EQ(Lines(out.str()), (std::vector<std::string>{"> pUC_19 ligne un ligne deux <ADN> <Nom:pUC 19> <Circ>",
                                                          " " + std::string(80, 'G'), " G"}));
}

// One row to write: the residue choice, the row's type and residues, and the residue line and type
// marker expected in the output.
struct ChoiceCase {
    ResidueChoice choice;
    SequenceType type;
    const char* residues;
    const char* text;
    const char* marker;
};

class ResidueChoices : public ::testing::TestWithParam<ChoiceCase> {};

// The description is empty, so "> s" is followed by two blanks before the marker. After writing,
// the row's exportFlag is false.
TEST_P(ResidueChoices, WriteTheChosenTextAndMarker) {
    const ChoiceCase& c = GetParam();
    TSequenceSet set = SetOf({Sequence("s", c.type, c.residues)}, {true});
    std::ostringstream out;
    (void)WriteFastaStream(out, set, {true, true, c.choice});
    const auto lines = Lines(out.str());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], std::string("> s  ") + c.marker + " <Nom:s>");
    EXPECT_EQ(lines[1], std::string(" ") + c.text);
    EXPECT_FALSE(set.Sequence(0).exportFlag);
}

// The strand choices complement each base in place: ACGG gives TGCC, not reversed. RNA turns T
// into U. Translating ATG GCC TAA GGG gives M and A, and nothing after the TAA stop codon. A
// protein row is written as it is, with the <Pro> marker.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResidueChoices,
    ::testing::Values(ChoiceCase{ResidueChoice::Current, SequenceType::Dna3to5, "ACGG", "ACGG", "<ADN3>"},
                      ChoiceCase{ResidueChoice::Strand5to3, SequenceType::Dna3to5, "ACGG", "TGCC", "<ADN>"},
                      ChoiceCase{ResidueChoice::Strand3to5, SequenceType::Dna5to3, "ACGG", "TGCC", "<ADN3>"},
                      ChoiceCase{ResidueChoice::Rna, SequenceType::Dna5to3, "ATGG", "AUGG", "<ARN>"},
                      ChoiceCase{ResidueChoice::Translation, SequenceType::Dna5to3, "ATGGCCTAAGGG", "MA", "<Pro>"},
                      ChoiceCase{ResidueChoice::Translation, SequenceType::Rna, "AUGGCCUAAGGG", "MA", "<Pro>"},
                      ChoiceCase{ResidueChoice::Translation, SequenceType::Protein, "MKV", "MKV", "<Pro>"}));

// The translation choice writes what the translation text gives in the
// row's own mode, without the blanks that align it on screen.
TEST(FastaWriter, TranslationChoiceFollowsTheRowsMode) {
    // Read as successive ORFs, ATG TAA gives M; after CC, ATG GGG TAG gives MG. The written line
    // is therefore MMG.
    TSequenceSet set = SetOf({Sequence("orfs", SequenceType::Dna5to3, "ATGTAACCATGGGGTAG")}, {true});
    set.Sequence(0).SetTranslationMode(TranslationModes::SuccessiveOrfs);
    std::ostringstream out;
    (void)WriteFastaStream(out, set, {true, false, ResidueChoice::Translation});
    EXPECT_EQ(out.str(), "> orfs\r\n MMG\r\n");
}
