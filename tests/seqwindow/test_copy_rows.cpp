/*
 * Exercises SequenceCopyText, which builds copy text from a TSequenceSet, the window's shown rows
 * and the copy options. When it refuses, it returns no value after showing exactly one message.
 * The helpers build a set with per-row checked flags, show only the first row kind, ask for whole
 * interleaved copies and split the result into lines. The cases cover line geometry, numbering,
 * refused portions, headers of successive rows, protein letter codes, comparison marks, and the
 * choice between checked and all sequences.
 */
#include <gtest/gtest.h>

#include "core/encoding.h"
#include "seqwindow/copy_rows.h"
#include "seqwindow/sequence_fixtures.h"
#include "support/testsupport.h"

namespace tavorix {

using test::MakeSequence;
namespace {

// Records every shown text so a test can count and read the messages; Ask answers yes to every
// question.
class RecordingMessages : public UserMessages {
public:
    std::vector<std::string> shown;
    void Show(const std::string& text, MessageIcon) override { shown.push_back(text); }
    bool Ask(const std::string&) override { return true; }
};

// An empty checked list marks every row checked; otherwise checked must have one entry per
// sequence.
TSequenceSet MakeSet(const std::vector<TSequenceGen>& sequences, const std::vector<bool>& checked = {}) {
    TSequenceSet set;
    for (std::size_t i = 0; i < sequences.size(); ++i) {
        set.FillRow(static_cast<int>(i), sequences[i]);
        set.Row(static_cast<int>(i)).checked = checked.empty() || checked[i];
    }
    return set;
}

// Shows only the first of the four row kinds; the every-kind test below gives that row the 5'-3'
// DNA strand header.
TCopyWindowState DnaRowOnly() {
    TCopyWindowState window;
    window.showRow = {true, false, false, false};
    return window;
}

TCopyOptions WholeInterleaved() {
    TCopyOptions options;
    options.whole = true;
    return options;
}

// Keeps only pieces ended by '\n', so the empty line between blocks is kept. Any text after the
// last newline is dropped.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// A refused copy fails the calling test through EXPECT_TRUE and then yields an empty list of
// lines.
std::vector<std::string> CopyLines(TSequenceSet& set, const TCopyWindowState& window, const TCopyOptions& options) {
    RecordingMessages messages;
    const auto text = SequenceCopyText(set, window, options, messages);
    EXPECT_TRUE(text.has_value());
    return text ? Lines(*text) : std::vector<std::string>{};
}

// The surplus blanks of a short last piece stand at its end; these cases
// look at the residues only.
std::vector<std::string> Trimmed(std::vector<std::string> lines) {
    // On an all-blank line find_last_not_of returns npos, and npos + 1 wraps to 0, so the whole
    // line is erased.
    for (std::string& line : lines)
        line.erase(line.find_last_not_of(' ') + 1);
    return lines;
}

// Puts one blank before every group-th residue after the first, so 12 residues with group 10 give
// "ACGTACGTAC GT".
std::string Grouped(const std::string& residues, std::size_t group) {
    std::string out;
    for (std::size_t i = 0; i < residues.size(); ++i) {
        if (i > 0 && i % group == 0) out += ' ';
        out += residues[i];
    }
    return out;
}

// 1234 residues in lines of 60 leave 34 over after 20 full lines, so 21 blocks start at 1, 61,
// ..., 1201.
TEST(SequenceCopy, LineGeometryWithNumbersAndNames) {
    const std::string longResidues = test::RandomDna(1234, 7);
    TSequenceSet set = MakeSet({MakeSequence("sequence", longResidues), MakeSequence("court", "ACGTACGTAC")});
    const auto lines = CopyLines(set, DnaRowOnly(), WholeInterleaved());
    // D = 5 (four digits + 1), W = 9 (eight + 1), R = ((90 - 5 - 9) / 11) * 10 = 60.
    ASSERT_EQ(lines.size(), 21u * 3u) << "blocks 0 to 1234 / 60, each of two rows and an empty line";
    // The name is padded to 9 columns, and the number 1 plus blanks fills 6 columns before the
    // first group of ten.
    EXPECT_EQ(lines[0], "sequence " + std::string("1     ") + Grouped(longResidues.substr(0, 60), 10));
    EXPECT_EQ(lines[1], "court    " + std::string(6, ' ') + Grouped("ACGTACGTAC", 10) + std::string(5, ' '))
        << "only the first sequence is numbered; a short piece keeps its blanks at the end";
    EXPECT_EQ(lines[2], "");
    // The second block is numbered 61, one past the 60 residues of the first line.
    EXPECT_EQ(lines[3].substr(0, 15), "sequence 61    ");
    // The last block holds the 34 residues from position 1201, in groups of 10, 10, 10 and 4.
    EXPECT_EQ(lines[60],
              "sequence " + std::string("1201  ") + Grouped(longResidues.substr(1200), 10) + std::string(5 - 3, ' '));
}

// 140 residues make two full blocks of 70, four lines in all. A fifth line holds only the name and
// the next number, 141, and a final empty line makes six.
TEST(SequenceCopy, AnExactMultipleEndsWithABlockOfNamesAndNumbers) {
    // One name of one letter: W = 2; N = 140: D = 4; R = ((90 - 4 - 2) / 11) * 10 = 70.
    TSequenceSet set = MakeSet({MakeSequence("s", test::RandomDna(140, 3))});
    const auto lines = CopyLines(set, DnaRowOnly(), WholeInterleaved());
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[4].substr(0, 6), "s 141 ");
    EXPECT_EQ(lines[4].find_first_not_of(' ', 6), std::string::npos);
}

// The one-letter name takes a column of width 2, and one more blank still separates it from the
// residues.
TEST(SequenceCopy, WithoutNumbersABlankStillFollowsTheName) {
    TSequenceSet set = MakeSet({MakeSequence("s", "ACGTACGTACGT")});
    TCopyOptions options = WholeInterleaved();
    options.numbered = false;
    const auto lines = CopyLines(set, DnaRowOnly(), options);
    EXPECT_EQ(lines[0].substr(0, 17), "s  ACGTACGTAC GT ");
}

// Both a reversed range and a range starting at 0 must produce no text and exactly one message.
TEST(SequenceCopy, WrongPortionsAreRefusedWithTheMessage) {
    // "0-3" would copy the name and no base: positions start at 1.
    for (const char* portions : {"3-2", "0-3"}) {
        // A new set is built for each portion string so the two attempts share no state.
        TSequenceSet set = MakeSet({MakeSequence("s", "ACGTACGTACGT")});
        TCopyOptions options;
        options.portions = portions;
        RecordingMessages messages;
        EXPECT_FALSE(SequenceCopyText(set, DnaRowOnly(), options, messages).has_value()) << portions;
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(Cp1252ToUtf8(messages.shown[0]), "Erreur dans la définition des portions à copier");
    }
}

// With no row checked and allSequences off, the copy is refused with one message.
TEST(SequenceCopy, NoCheckedSequenceCopiesNothingAndSaysSo) {
    TSequenceSet set = MakeSet({MakeSequence("a", "AAAA"), MakeSequence("b", "CCCC")}, {false, false});
    RecordingMessages messages;
    EXPECT_FALSE(SequenceCopyText(set, DnaRowOnly(), WholeInterleaved(), messages).has_value());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(Cp1252ToUtf8(messages.shown[0]), "Aucune séquence sélectionnée");
}

// With interleaved off, each shown row kind becomes its own block of a header line and a numbered
// line. The 3'-5' row is the complement, the RNA row writes U for T, and the protein row uses
// three-letter codes, with nothing written for TAA.
TEST(SequenceCopy, SuccessiveRowsOfEveryShownKindWithHeaders) {
    TSequenceSet set = MakeSet({MakeSequence("gene", "ATGGCCTAA")});
    TCopyWindowState window;
    window.showRow = {true, true, true, true};
    TCopyOptions options = WholeInterleaved();
    options.interleaved = false;
    const auto lines = Trimmed(CopyLines(set, window, options));
    std::vector<std::string> utf8;
    // Headers are compared after conversion from CP-1252 to UTF-8 because the protein header holds
    // an accented letter.
    for (const auto& line : lines)
        utf8.push_back(Cp1252ToUtf8(line));
    EXPECT_EQ(utf8,
              (std::vector<std::string>{"> gene ADN (brin 5'-3')", "1  ATGGCCTAA", "> gene ADN (brin 3'-5')",
                                        "1  TACCGGATT", "> gene ARN", "1  AUGGCCUAA", "> gene protéine", "1  MetAla"}));
}

// The range 2-3 counts amino acids on a protein row, so residues 2 and 3 of MKVLA give LysVal,
// numbered from 2.
TEST(SequenceCopy, PortionsOfAProteinRowCountAminoAcids) {
    TSequenceSet set = MakeSet({MakeSequence("p", "MKVLA", SequenceType::Protein)});
    TCopyWindowState window;
    window.showRow = {false, false, false, true};
    TCopyOptions options;
    options.interleaved = false;
    options.portions = "2-3";
    const auto lines = Trimmed(CopyLines(set, window, options));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "2   LysVal") << "D = 3 for the 15 columns of the row";
}

// Setting oneLetterChecked with only the protein row shown writes one-letter codes. Afterwards the
// sequence's LetterCode reads 0 again.
TEST(SequenceCopy, OneLetterProteinsWhenChosenWithoutNucleicRows) {
    TSequenceSet set = MakeSet({MakeSequence("p", "MKVLA", SequenceType::Protein)});
    TCopyWindowState window;
    window.showRow = {false, false, false, true};
    window.oneLetterChecked = true;
    TCopyOptions options = WholeInterleaved();
    options.interleaved = false;
    EXPECT_EQ(Trimmed(CopyLines(set, window, options))[1], "1  MKVLA");
    EXPECT_EQ(set.Sequence(0).LetterCode(), 0) << "the letter code is set back";
}

// With comparison on, a later sequence shows '-' where it matches the first at the same position
// and keeps its letter where it differs.
TEST(SequenceCopy, ComparisonMarksLaterSequencesAgainstTheFirst) {
    TSequenceSet set = MakeSet({MakeSequence("a", "ACGTAC"), MakeSequence("b", "ACCTAG")});
    TCopyWindowState window = DnaRowOnly();
    window.comparison = true;
    TCopyOptions options = WholeInterleaved();
    options.numbered = false;
    const auto lines = Trimmed(CopyLines(set, window, options));
    EXPECT_EQ(lines[0], "a  ACGTAC");
    EXPECT_EQ(lines[1], "b  --C--G");
}

// Only the checked row b is copied, giving its line and the empty line. With allSequences set,
// both rows and the empty line give 3 lines.
TEST(SequenceCopy, SelectedOrAllSequences) {
    TSequenceSet set = MakeSet({MakeSequence("a", "AAAA"), MakeSequence("b", "CCCC")}, {false, true});
    TCopyOptions options = WholeInterleaved();
    options.numbered = false;
    const auto selected = Trimmed(CopyLines(set, DnaRowOnly(), options));
    ASSERT_EQ(selected.size(), 2u);
    EXPECT_EQ(selected[0], "b  CCCC");
    options.allSequences = true;
    EXPECT_EQ(CopyLines(set, DnaRowOnly(), options).size(), 3u);
}

} // namespace
} // namespace tavorix
