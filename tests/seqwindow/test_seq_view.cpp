/*
 * Checks TSeqView, which lays out the rows of a TSequenceSet and answers keys, clicks and
 * scrolling. The fixture fills the set, gives the view a font and an area width, then calls
 * RowsChanged. Each test then asks Prepare for a TSeqFrame holding the text, kind, position and
 * colour of every drawn row, along with the cursor, captions and control tops. Row kinds, shifts,
 * circular wrapping, comparison, translation frames, codon-wide cursor steps, reordering,
 * deletion, the ruler, two example files and scrolling among thousands of blocks each get a test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "core/encoding.h"
#include "core/sequence_set.h"
#include "core/translation_text.h"
#include "files/sequence_reader.h"
#include "seqwindow/seq_view.h"
#include "support/testsupport.h"

using namespace tavorix;

namespace {

// Character width and text height handed to the view; the line height is one pixel more, 14.
constexpr int kCharWidth = 8;
constexpr int kTextHeight = 13; // LineHeight 14

// Builds a sequence of the given type, named "s" and linear unless asked otherwise.
TSequenceGen Make(const std::string& residues, SequenceType type, bool circular = false,
                  const std::string& name = "s") {
    TSequenceGen s;
    s.SetType(type);
    s.residues = residues;
    s.name = name;
    s.circular = circular;
    return s;
}

// Records each question asked and returns a fixed answer, so DeleteChecked can be refused or
// accepted without a dialog.
struct Answers : UserMessages {
    std::vector<std::string> asked;
    bool answer = true;
    void Show(const std::string&, MessageIcon) override {}
    bool Ask(const std::string& text) override {
        asked.push_back(text);
        return answer;
    }
};

class SeqViewTest : public testing::Test {
protected:
    // Declared before view, which is built from it, so the set exists when the view is
    // constructed.
    TSequenceSet set;
    TSeqView view{set};

    // Appends each sequence after the existing rows, sets the metrics and an area of columns * 8
    // pixels, which the view divides into that many visible columns, then tells the view the rows
    // changed. Load({}) does only the last three steps.
    void Load(const std::vector<TSequenceGen>& sequences, int columns = 40) {
        for (const TSequenceGen& s : sequences)
            set.FillRow(set.Count(), s);
        view.SetFontMetrics(24 * kCharWidth, kTextHeight);
        view.SetAreaWidth(columns * kCharWidth);
        view.RowsChanged();
    }
    // Each call runs Prepare afresh, so the texts follow every change made since.
    std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const TSeqRowPaint& row : view.Prepare().rows)
            texts.push_back(row.text);
        return texts;
    }
    void Keys(std::initializer_list<int> keys) {
        for (int key : keys)
            view.Key(key);
    }
};

} // namespace

TEST_F(SeqViewTest, GeometryFollowsTheMeasuredFont) {
    Load({Make("ACGTACGT", SequenceType::Dna5to3), Make("ACGT", SequenceType::Dna5to3)});
    // Turning on the complementary strand and RNA gives each sequence three rows, six in all.
    view.ToggleRow(RowKind::Dna3to5);
    view.ToggleRow(RowKind::Rna);
    const TSeqFrame frame = view.Prepare();
    EXPECT_EQ(view.CharWidth(), kCharWidth);
    EXPECT_EQ(view.LineHeight(), kTextHeight + 1);
    EXPECT_EQ(view.VisibleColumns(), 40);
    ASSERT_EQ(frame.rows.size(), 6u);
    const int lh = view.LineHeight();
    // Row 3 opens the second block: a top margin of 2, the three lines of block 0, then 3 pixels
    // of separator.
    EXPECT_EQ(frame.rows[3].y, 2 + 3 * lh + 3);
    EXPECT_EQ(frame.separators, std::vector<int>{2 + 3 * lh});
    // Names centred on their blocks.
    EXPECT_EQ(frame.controlTops[0], 0 + (3 * lh - lh) / 2);
    // The second block starts at its first row's y minus 2, and its name sits (3 * 14 - 14) / 2 =
    // 14 below that.
    EXPECT_EQ(frame.controlTops[1], (2 + 3 * lh + 3 - 2) + (3 * lh - lh) / 2);
    EXPECT_EQ(frame.contentHeight, 2 + 6 * lh + 3);
    // With an argument of 20, the wanted height is 40 plus the content height plus 3.
    EXPECT_EQ(view.WantedHeight(frame, 20), 40 + frame.contentHeight + 3);
    // Kinds, colours and the own-strand background.
    EXPECT_TRUE(frame.rows[0].ownStrand);
    EXPECT_FALSE(frame.rows[1].ownStrand);
    EXPECT_EQ(frame.rows[0].colour, 0xFFBE0000u);
    EXPECT_EQ(frame.rows[1].colour, 0xFF00BE00u);
    EXPECT_EQ(frame.rows[2].colour, 0xFF0000BEu);
    EXPECT_EQ(frame.rows[0].text, "ACGTACGT");
    // The 3'-5' row shows the complement base by base under the same columns, not reversed.
    EXPECT_EQ(frame.rows[1].text, "TGCATGCA");
    EXPECT_EQ(frame.rows[2].text, "ACGUACGU");
    // The cursor rectangle spans every row outside mutation mode.
    EXPECT_EQ(frame.cursorHeight, frame.contentHeight);
    // The cursor is one character plus a pixel wide, since each cursor step is one base here.
    EXPECT_EQ(frame.cursorWidth, kCharWidth + 1);
    EXPECT_FALSE(frame.cursorRed);
}

TEST_F(SeqViewTest, RowsOfEachTypeAndOwnStrand) {
    Load({Make("ACGT", SequenceType::Dna3to5), Make("ACGU", SequenceType::Rna)});
    // Dna5to3 is toggled on, and the 3'-5' and RNA rows show because those types are present, so
    // each sequence gets three rows.
    view.ToggleRow(RowKind::Dna5to3);
    const TSeqFrame frame = view.Prepare();
    // Shown kinds: 0 (toggled), 1 and 2 (types present).
    ASSERT_EQ(frame.rows.size(), 6u);
    // For the 3'-5' sequence "ACGT", the 5'-3' row is its complement "TGCA" and the RNA row "UGCA"
    // follows that complement. The RNA sequence "ACGU" gets "ACGT" and "TGCA" as its strands.
    EXPECT_EQ(frame.rows[0].text, "TGCA");
    EXPECT_EQ(frame.rows[1].text, "ACGT");
    EXPECT_TRUE(frame.rows[1].ownStrand);
    EXPECT_EQ(frame.rows[2].text, "UGCA");
    EXPECT_EQ(frame.rows[3].text, "ACGT");
    EXPECT_EQ(frame.rows[4].text, "TGCA");
    EXPECT_EQ(frame.rows[5].text, "ACGU");
    EXPECT_TRUE(frame.rows[5].ownStrand);
}

TEST_F(SeqViewTest, ShiftsOnLinearAndCircularDisplays) {
    Load({Make("ACGTACGTAA", SequenceType::Dna5to3), Make("TTTTGGGGCC", SequenceType::Dna5to3)});
    // A shift of -2 hides the first two bases; +2 puts two blanks in front.
    view.ShiftRow(0, -2);
    view.ShiftRow(1, 2);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"GTACGTAA", "  TTTTGGGGCC"}));
    set.Sequence(0).circular = true;
    view.RowsChanged();
    EXPECT_TRUE(view.CircularDisplay());
    // The circular row is rotated, then followed by its own beginning (the
    // view wraps round); the linear row beside it is moved and ends.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"GTACGTAAACGTACGTAAAC", "  TTTTGGGGCC"}));
}

TEST_F(SeqViewTest, CircularSequenceScrolledBackPastZeroContinuesFromItsEnd) {
    Load({Make("ACGTACGTAACCGG", SequenceType::Dna5to3, true)}, 4);
    // With 14 bases and 4 columns, a circular display may scroll from -1 to 14, and either end
    // wraps round.
    EXPECT_EQ(view.ScrollMinimum(), -1);
    EXPECT_EQ(view.ScrollMaximum(), 14);
    view.Key(kKeyLeft); // column 0: scrolls back one step, wrapping round
    // -1 wraps to 13, so the columns show bases 14, 1, 2 and 3, "GACG", and the cursor in column 1
    // sits on base 14.
    EXPECT_EQ(view.ScrollPosition(), 13);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"GACG"}));
    EXPECT_EQ(view.CursorResidue(), 14);
    view.SetScroll(14); // the maximum becomes 0
    EXPECT_EQ(view.ScrollPosition(), 0);
    // Circular display needs a DNA strand row.
    view.ToggleRow(RowKind::Rna);
    view.ToggleRow(RowKind::Dna5to3);
    EXPECT_FALSE(view.CircularDisplay());
}

TEST_F(SeqViewTest, ComparisonModeMarksLaterSequencesOnly) {
    Load({Make("ACGTA", SequenceType::Dna5to3), Make("ACCTA", SequenceType::Dna5to3),
          Make("TCGA", SequenceType::Dna5to3)});
    view.ToggleComparison();
    // Each later row shows '-' where it matches the first row's base in the same column. "ACCTA"
    // against "ACGTA" keeps only C, and "TCGA" keeps T and A.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"ACGTA", "--C--", "T--A"}));
    view.ShiftRow(0, 1); // a blank in the reference is never an identity
    // Shifted, the reference reads " ACGTA". Column 0 pairs a blank with A, so A stays, and only
    // column 2, C against C, becomes '-'.
    EXPECT_EQ(Texts(), (std::vector<std::string>{" ACGTA", "AC-TA", "TCGA"}));
}

TEST_F(SeqViewTest, ComparisonOfTranslationsByCodon) {
    Load({Make("ATGGCCTAA", SequenceType::Dna5to3), Make("ATGGGCTAA", SequenceType::Dna5to3)});
    view.ChooseTranslationMode(TranslationModes::ToEnd);
    view.ToggleComparison();
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 4u);
    // Rows 1 and 3 are translations, and the stop codon is drawn as three blanks.
    EXPECT_EQ(texts[1], "MetAla   ");
    // Comparison works codon by codon: the shared Met becomes " - " across its three columns,
    // while Gly differs from Ala and stays.
    EXPECT_EQ(texts[3], " - Gly   ");
}

TEST_F(SeqViewTest, KeyTableMovesTheCursorAndScrolls) {
    Load({Make(test::RandomDna(1000, 3), SequenceType::Dna5to3)}, 20);
    // Cursor columns count from 1, so two steps right from 1 give 3.
    Keys({kKeyRight, kKeyRight});
    EXPECT_EQ(view.CursorColumn(), 3);
    view.Key(kKeyLeft);
    EXPECT_EQ(view.CursorColumn(), 2);
    // Page Up and Tab go towards higher positions, Page Down back.
    view.Key(kKeyPageUp);
    EXPECT_EQ(view.ScrollPosition(), 20);
    view.Key(kKeyTab);
    EXPECT_EQ(view.ScrollPosition(), 40);
    view.Key(kKeyPageDown);
    EXPECT_EQ(view.ScrollPosition(), 20);
    // End scrolls to one below ScrollMaximum and puts the cursor on column 1.
    view.Key(kKeyEnd);
    EXPECT_EQ(view.ScrollPosition(), view.ScrollMaximum() - 1);
    EXPECT_EQ(view.CursorColumn(), 1);
    view.Key(kKeyHome);
    EXPECT_EQ(view.ScrollPosition(), 0);
    // Moving past the last visible column scrolls by one step, the column stays.
    for (int i = 0; i < 25; ++i)
        view.Key(kKeyRight);
    // From column 1, 19 steps reach column 20, the last visible one. The 6 steps left over scroll
    // by one each, so base 6 + 20 = 26 is under the cursor.
    EXPECT_EQ(view.CursorColumn(), 20);
    EXPECT_EQ(view.ScrollPosition(), 6);
    const TSeqFrame frame = view.Prepare();
    EXPECT_EQ(frame.baseCaption, "Base sous le curseur : 26");
    // cursorLeft is in pixels from the area's left edge: (20 - 1) * 8.
    EXPECT_EQ(frame.cursorLeft, 19 * kCharWidth);
}

TEST_F(SeqViewTest, CursorStaysWithinTheLongestRowOnALinearDisplay) {
    Load({Make("ACGTA", SequenceType::Dna5to3)}, 20);
    for (int i = 0; i < 10; ++i)
        view.Key(kKeyRight);
    // Ten steps right stop at 5, the length of the only row, with no scrolling.
    EXPECT_EQ(view.CursorColumn(), 5);
    EXPECT_EQ(view.ScrollPosition(), 0);
    // A click on column 11, past the row's end, is refused and moves nothing. A click at 19 pixels
    // lands in column 3.
    EXPECT_FALSE(view.Click(10 * kCharWidth));
    EXPECT_EQ(view.CursorColumn(), 5);
    EXPECT_TRUE(view.Click(2 * kCharWidth + 3));
    EXPECT_EQ(view.CursorColumn(), 3);
}

TEST_F(SeqViewTest, CodonModeStepsAndClicksFollowTheFrame) {
    Load({Make(test::RandomDna(300, 5), SequenceType::Dna5to3)}, 30);
    // A protein row makes the cursor step one codon, shows the frame choice and raises the info
    // panel to 56 pixels.
    view.ToggleRow(RowKind::Protein);
    EXPECT_EQ(view.CursorStep(), 3);
    EXPECT_FALSE(view.CursorBaseMode());
    EXPECT_EQ(view.InfoLayout().panelHeight, 56);
    EXPECT_TRUE(view.InfoLayout().frameChoiceVisible);
    // From column 1, one step moves a whole codon, to column 4.
    view.Key(kKeyRight);
    EXPECT_EQ(view.CursorColumn(), 4);
    TSeqFrame frame = view.Prepare();
    EXPECT_EQ(frame.baseCaption, "Triplet de bases sous le curseur : 4 ; 5 ; 6");
    EXPECT_EQ(frame.aminoAcidCaption, Fr("Acide aminé sous le curseur :") + " 2");
    // The cursor covers the three columns of its codon plus a pixel.
    EXPECT_EQ(frame.cursorWidth, 3 * kCharWidth + 1);
    // Choosing frame 3 moves the cursor from column 4 to 6, where a codon of that frame starts.
    view.ChooseFrame(3);
    EXPECT_EQ(view.CursorColumn(), 6);
    // Frame 3: the first two columns hold no whole codon of the frame; a
    // click there takes the first codon shown, never a column left of the area.
    EXPECT_TRUE(view.Click(kCharWidth + 1));
    EXPECT_EQ(view.CursorColumn(), 3);
    EXPECT_EQ(view.Prepare().baseCaption, "Triplet de bases sous le curseur : 3 ; 4 ; 5");
    // 17 pixels is column 3, which is itself the first base of codon 3-5.
    EXPECT_TRUE(view.Click(2 * kCharWidth + 1));
    EXPECT_EQ(view.CursorColumn(), 3);
    EXPECT_TRUE(view.Click(4 * kCharWidth + 1)); // column 5, third base of the codon 3-5
    EXPECT_EQ(view.CursorColumn(), 3);
    view.ChooseFrame(2);
    // In frame 2, 32 pixels is column 5, the start of codon 5-7.
    EXPECT_TRUE(view.Click(4 * kCharWidth));
    EXPECT_EQ(view.CursorColumn(), 5);
    view.ChooseFrame(1);
    EXPECT_TRUE(view.Click(2 * kCharWidth + 1)); // column 3, third base of the codon 1-3
    EXPECT_EQ(view.CursorColumn(), 1);
    // The scroll position snaps down to whole codons.
    view.SetScroll(17);
    EXPECT_EQ(view.ScrollPosition(), 15);
    // A wheel step moves one codon, from 15 to 18.
    view.Wheel(1);
    EXPECT_EQ(view.ScrollPosition(), 18);
}

TEST_F(SeqViewTest, RefreshDisplayModeForProteinsOnly) {
    // The default three-letter display makes four amino acids take 12 columns, hence MaxLength 12
    // and a cursor step of 3.
    Load({Make("MAGW", SequenceType::Protein), Make("MKV", SequenceType::Protein)});
    EXPECT_TRUE(view.AllProtein());
    EXPECT_TRUE(view.ShowRow(RowKind::Protein));
    // Without nucleic acids, the nucleic items are hidden, the protein item is disabled and the
    // one-letter item is offered.
    EXPECT_FALSE(view.Menu().nucleicItemsVisible);
    EXPECT_FALSE(view.Menu().proteinEnabled);
    EXPECT_TRUE(view.Menu().oneLetterVisible);
    EXPECT_EQ(view.CursorStep(), 3);
    EXPECT_FALSE(view.InfoLayout().baseCaptionVisible);
    EXPECT_TRUE(view.InfoLayout().aminoAcidCaptionVisible);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"MetAlaGlyTrp", "MetLysVal"}));
    EXPECT_EQ(view.MaxLength(), 12);
    // One-letter mode gives each amino acid one column and makes the step 1.
    view.ToggleOneLetter();
    EXPECT_EQ(view.CursorStep(), 1);
    EXPECT_EQ(view.ResiduesPerAminoAcid(), 1);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"MAGW", "MKV"}));
    EXPECT_EQ(set.Sequence(0).LetterCode(), 0); // put back after drawing
}

TEST_F(SeqViewTest, RefreshDisplayModeForMixedSets) {
    Load({Make("ACGT", SequenceType::Dna5to3), Make("MAGW", SequenceType::Protein)});
    EXPECT_FALSE(view.AllProtein());
    // A mixed set shows both kinds and hides the one-letter item.
    EXPECT_TRUE(view.ShowRow(RowKind::Dna5to3));
    EXPECT_TRUE(view.ShowRow(RowKind::Protein));
    EXPECT_FALSE(view.Menu().oneLetterVisible);
    // Hiding every kind brings back the first sequence's own kind.
    view.ToggleRow(RowKind::Protein);
    view.ToggleRow(RowKind::Dna5to3);
    EXPECT_TRUE(view.ShowRow(RowKind::Dna5to3));
    // Back to a DNA row alone: the step is 1 and the info panel is 40 pixels instead of 56.
    EXPECT_EQ(view.CursorStep(), 1);
    EXPECT_EQ(view.InfoLayout().panelHeight, 40);
    // Transcription adds the RNA row.
    view.Transcription();
    EXPECT_TRUE(view.ShowRow(RowKind::Rna));
}

TEST_F(SeqViewTest, TranscriptionNeedsDna) {
    Load({Make("ACGU", SequenceType::Rna)});
    // With RNA alone there is no DNA to transcribe from, so no DNA row appears and the RNA row
    // stays.
    view.Transcription();
    EXPECT_FALSE(view.ShowRow(RowKind::Dna5to3));
    EXPECT_TRUE(view.ShowRow(RowKind::Rna));
}

TEST_F(SeqViewTest, TranslationRowsFollowModesAndFrames) {
    Load({Make("CCATGAAATGACC", SequenceType::Dna5to3)});
    // FirstOrf translates only the first ORF: ATG at base 3, AAA, then TGA. Two blanks precede
    // "MetLys" and the row ends there.
    view.ChooseTranslationMode(TranslationModes::FirstOrf);
    EXPECT_EQ(Texts()[1], "  MetLys");
    view.ChooseTranslationMode(TranslationModes::ToEnd);
    // ToEnd in frame 2 reads from base 2, CAT GAA ATG ACC, with one blank in front.
    view.ChooseFrame(2);
    EXPECT_EQ(Texts()[1], " HisGluMetThr");
    // With a shift of +1, frame 2 skips no base of the row.
    view.ShiftRow(0, 1);
    // Frame 2 now starts at base 1: CCA TGA AAT GAC gives Pro, a stop drawn as blanks, Asn and
    // Asp.
    EXPECT_EQ(Texts()[1], " Pro   AsnAsp");
}

TEST_F(SeqViewTest, TranslationRowIsTheFullTranslationSeenThroughTheWindow) {
    std::mt19937 random(11);
    // Each round draws a length from 50 to 249, a strand type, a circular flag, one of four modes,
    // a frame, a shift from -3 to 3 and a scroll below 60. A seeded generator makes failures
    // repeat.
    for (int round = 0; round < 40; ++round) {
        TSequenceSet rows;
        TSeqView v(rows);
        const std::string dna = test::RandomDna(50 + random() % 200, static_cast<unsigned>(round));
        rows.FillRow(0, Make(dna, random() % 2 ? SequenceType::Dna5to3 : SequenceType::Dna3to5, random() % 2 == 0));
        v.SetFontMetrics(24 * kCharWidth, kTextHeight);
        v.SetAreaWidth(30 * kCharWidth);
        v.RowsChanged();
        const TranslationModes mode = kTranslationModes[random() % 4];
        v.ChooseTranslationMode(mode);
        v.ChooseFrame(1 + static_cast<int>(random() % 3));
        v.ShiftRow(0, static_cast<int>(random() % 7) - 3);
        v.SetScroll(random() % 60);
        const TSeqFrame frame = v.Prepare();
        // The same row text built from the whole translation.
        TSequenceGen copy;
        copy.Assign(rows.Sequence(0));
        copy.SetTranslationMode(mode);
        // Framed modes get the frame shift derived from the view's frame number and the row shift;
        // other modes get none.
        copy.SetFrameShift(IsFramedMode(mode) ? FrameShiftForFrame(v.FrameNumber(), rows.Row(0).shift) : 0);
        const std::string whole = TranslationText(copy);
        TStringRowText row(whole);
        // VisibleText cuts a window from the whole translation using the row's shift and the
        // view's circular flag, scroll and columns; the view's own row must match it.
        const std::string expected =
            VisibleText(row, {rows.Row(0).shift, v.CircularDisplay(), false, v.ScrollPosition(), v.VisibleColumns(),
                              static_cast<long long>(dna.size())});
        ASSERT_EQ(frame.rows.back().text, expected) << "round " << round << " mode " << TranslationModeNumber(mode);
        // Prepare leaves the frame shift on the shown sequence equal to the one set on the copy.
        EXPECT_EQ(rows.Sequence(0).FrameShift(), copy.FrameShift());
    }
}

TEST_F(SeqViewTest, MovingRowsCarriesNamesAndChecksButNotShifts) {
    Load({Make("AAAA", SequenceType::Dna5to3, false, "a"), Make("CCCC", SequenceType::Dna5to3, false, "b"),
          Make("GGGG", SequenceType::Dna5to3, false, "c")});
    set.Row(2).checked = true;
    view.ShiftRow(2, 1);
    const TSequenceGen* moving = &set.Sequence(2);
    // The sequence object itself moves with the row, along with its label and check mark.
    view.MoveCheckedUp();
    // The row moves whole: whoever holds its sequence still holds the same one.
    EXPECT_EQ(&set.Sequence(1), moving);
    EXPECT_EQ(set.Row(1).label, "c");
    EXPECT_TRUE(set.Row(1).checked);
    EXPECT_FALSE(set.Row(2).checked);
    // The shift stays with the position, so position 2 keeps shift 1 and "CCCC" is now drawn one
    // column in.
    EXPECT_EQ(set.Row(2).shift, 1);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"AAAA", "GGGG", " CCCC"}));
    view.MoveCheckedUp();
    view.MoveCheckedUp(); // already at the top: nothing changes
    EXPECT_EQ(set.Row(0).label, "c");
    view.CheckAll(true);
    // With every row checked, the order c, a, b becomes b, c, a.
    view.MoveCheckedDown();
    EXPECT_EQ(set.Row(0).label, "b");
    EXPECT_EQ(set.Row(1).label, "c");
}

TEST_F(SeqViewTest, DeletionAsksAndKeepsTheRest) {
    Load({Make("AAAA", SequenceType::Dna5to3, false, "a"), Make("MKV", SequenceType::Protein, false, "b"),
          Make("GGGG", SequenceType::Dna5to3, false, "c")});
    set.Row(0).checked = true;
    set.Row(2).checked = true;
    view.ShiftRow(1, 2);
    Answers answers;
    answers.answer = false;
    // Refusing the question deletes nothing and returns false.
    EXPECT_FALSE(view.DeleteChecked(answers));
    EXPECT_EQ(set.Count(), 3);
    answers.answer = true;
    // Accepting removes rows 0 and 2, and "b" moves to row 0 with its shift of 2.
    EXPECT_TRUE(view.DeleteChecked(answers));
    EXPECT_EQ(answers.asked.back(), Fr("Supprimer les séquences cochées ?"));
    ASSERT_EQ(set.Count(), 1);
    EXPECT_EQ(set.Row(0).label, "b");
    EXPECT_EQ(set.Row(0).shift, 2);
    // Only the kind of the first remaining sequence is shown.
    EXPECT_TRUE(view.ShowRow(RowKind::Protein));
    EXPECT_FALSE(view.ShowRow(RowKind::Dna5to3));
    EXPECT_TRUE(view.AllProtein());
    view.CheckAll(true);
    // Deleting the last row leaves a frame with no rows and no cursor.
    EXPECT_TRUE(view.DeleteChecked(answers));
    EXPECT_EQ(set.Count(), 0);
    const TSeqFrame empty = view.Prepare();
    EXPECT_TRUE(empty.rows.empty());
    EXPECT_FALSE(empty.cursorVisible);
}

TEST_F(SeqViewTest, RulerTicksMarkFivesAndTens) {
    Load({Make(test::RandomDna(100, 1), SequenceType::Dna5to3)});
    // An area of 12 columns between two margins of 23 pixels gives 13 ticks, each half a character
    // right of its column's left edge.
    const auto ticks = view.RulerTicks(23 + 23 + 12 * kCharWidth, 23, 23);
    ASSERT_EQ(ticks.size(), 13u);
    EXPECT_EQ(ticks[0].x, 23 + kCharWidth / 2);
    EXPECT_EQ(ticks[0].top, 14);
    // The top of a tick is 14 for most bases, 10 at base 5 and 4 at base 10.
    EXPECT_EQ(ticks[4].top, 10);
    EXPECT_EQ(ticks[9].top, 4);
    view.SetScroll(5);
    // Scrolled by 5, the fifth tick falls on base 10 and gets the tall mark.
    EXPECT_EQ(view.RulerTicks(200, 23, 23)[4].top, 4);
}

// pPCP1 (circular, 9609 bp) and pax6 (linear cDNA, 1698 bp, first ATG at
// base 20: ATG GGC CAG TGA) in one window, as a teacher opens them.
class TwoExamplesTest : public SeqViewTest {
protected:
    // The second load, with true, appends pax6 after pPCP1; Load({}, 80) then only sets the font
    // and 80 columns.
    void SetUp() override {
        ASSERT_TRUE(LoadSequenceFile(test::ExamplesDir() / "pPCP1.edi", false, set).Ok());
        ASSERT_TRUE(LoadSequenceFile(test::ExamplesDir() / "pax6.fasta", true, set).Ok());
        Load({}, 80);
        ASSERT_TRUE(set.Sequence(0).circular);
        ASSERT_FALSE(set.Sequence(1).circular);
    }
    // The rows of sequence index, by kind.
    std::map<RowKind, std::string> RowsOf(int index) {
        std::map<RowKind, std::string> rows;
        for (const TSeqRowPaint& row : view.Prepare().rows)
            if (row.sequenceIndex == index) rows[row.kind] = row.text;
        return rows;
    }
};

TEST_F(TwoExamplesTest, ALinearRowBesideACircularOneIsNotRepeated) {
    ASSERT_TRUE(view.CircularDisplay());
    view.ChooseTranslationMode(TranslationModes::FirstOrf);
    // pax6's open reading frame stands once, under its ATG, and nothing follows it.
    EXPECT_EQ(RowsOf(1)[RowKind::Protein], std::string(19, ' ') + "MetGlyGln");
    // pax6 scrolled to its end: its poly-A, then nothing of its beginning.
    view.SetScroll(1698 - 12);
    // pax6 has 1698 bases; scrolled to 1686, its row text is just its last 12 bases, because a
    // linear row does not wrap.
    EXPECT_EQ(RowsOf(1)[RowKind::Dna5to3], std::string(12, 'A'));
    // pPCP1 still wraps round: its end, then its first bases.
    view.SetScroll(9609 - 3);
    // Scrolled to 9606, pPCP1 shows bases 9607 to 9609 and then base 1 onward.
    EXPECT_EQ(RowsOf(0)[RowKind::Dna5to3].substr(0, 8), "CTGTGTAA");
}

TEST_F(TwoExamplesTest, AStopEndedTranslationOfACircularMoleculeEndsAtTheStop) {
    view.ChooseTranslationMode(TranslationModes::ToFirstStop);
    // Frame 1 of pPCP1 reads 19 codons, then TAA at base 58.
    const std::string protein = RowsOf(0)[RowKind::Protein];
    // The row fills 80 columns: 19 codons take 57, and the stop codon and everything after it are
    // blanks.
    ASSERT_EQ(protein.size(), 80u);
    EXPECT_EQ(protein.substr(0, 9), "CysAsnGlu");
    EXPECT_EQ(protein.substr(57), std::string(23, ' '));
    // Round the origin, the ring is blank up to the first codon again.
    view.SetScroll(9609 - 30);
    const std::string wrapped = RowsOf(0)[RowKind::Protein];
    // Scrolled to 9579, columns 0-29 hold bases 9580-9609, blank because translation stopped; the
    // first codon reappears at column 30.
    EXPECT_EQ(wrapped.substr(0, 30), std::string(30, ' '));
    EXPECT_EQ(wrapped.substr(30, 9), "CysAsnGlu");
}

TEST_F(TwoExamplesTest, CodonCaptionsWrapRoundACircularMoleculeAndFollowTheFrame) {
    ASSERT_FALSE(view.ShowRow(RowKind::Protein)); // only the DNA row
    // End puts the cursor on the last base, 9609.
    view.Key(kKeyEnd);
    EXPECT_EQ(view.Prepare().baseCaption, "Base sous le curseur : 9609");
    view.ToggleRow(RowKind::Protein);
    // The cursor box sits on a codon of frame 1: 9607-9609.
    EXPECT_EQ(view.ScrollPosition() % 3, 0);
    EXPECT_EQ(view.Prepare().baseCaption, "Triplet de bases sous le curseur : 9607 ; 9608 ; 9609");
    // In frame 2 that codon runs across the origin.
    view.ChooseFrame(2);
    EXPECT_EQ(view.Prepare().baseCaption, "Triplet de bases sous le curseur : 9608 ; 9609 ; 1");
}

TEST_F(TwoExamplesTest, LoadingPutsTheViewBackAtTheStart) {
    view.SetScroll(340);
    ASSERT_EQ(view.ScrollPosition(), 340);
    // Loading with false replaces the set's rows, so row 0 becomes pax6.
    ASSERT_TRUE(LoadSequenceFile(test::ExamplesDir() / "pax6.fasta", false, set).Ok());
    // RowsLoaded puts the scroll back at 0.
    view.RowsLoaded();
    EXPECT_EQ(view.ScrollPosition(), 0);
    EXPECT_EQ(RowsOf(0)[RowKind::Dna5to3].substr(0, 10), "CAGAGGTCAG");
}

TEST_F(SeqViewTest, EditedResiduesAreShown) {
    Load({Make("ACGTACGT", SequenceType::Dna5to3)});
    EXPECT_EQ(Texts()[0], "ACGTACGT");
    // A substitution at base 1 replaces A with T, and the deletion then removes that base;
    // MaxLength follows the edited length, 7.
    set.Sequence(0).AddEdit({EditKind::Substitution, 1, 'T'});
    EXPECT_EQ(Texts()[0], "TCGTACGT");
    set.Sequence(0).AddEdit({EditKind::Deletion, 1, ' '});
    EXPECT_EQ(Texts()[0], "CGTACGT");
    EXPECT_EQ(view.MaxLength(), 7);
}

TEST_F(SeqViewTest, ExtraKeysCanBeAdded) {
    Load({Make("ACGTACGT", SequenceType::Dna5to3)});
    int seen = 0;
    // The handler gets the view and the key and returns the cursor column to go to: 1 + 2 = 3.
    view.SetKey('X', [&seen](TSeqView& v, int key) {
        seen = key;
        return v.CursorColumn() + 2;
    });
    view.Key('X');
    EXPECT_EQ(seen, 'X');
    EXPECT_EQ(view.CursorColumn(), 3);
}

// A row item is enabled exactly when choosing it changes the rows shown.
TEST_F(SeqViewTest, RowItemsCanToggleExactlyWhenTheRowsShownChange) {
    // Three sets: DNA only, protein with DNA, and DNA with RNA.
    const std::vector<std::vector<TSequenceGen>> sets = {
        {Make("ACGTACGT", SequenceType::Dna5to3)},
        {Make("MKV", SequenceType::Protein), Make("ACGTACGT", SequenceType::Dna5to3)},
        {Make("ACGTACGT", SequenceType::Dna5to3), Make("ACGUACGU", SequenceType::Rna)},
    };
    for (const auto& sequences : sets) {
        // The set is replaced before each Load, so rows do not pile up from the previous set.
        set = TSequenceSet();
        Load(sequences);
        // From each row shown alone, then from two rows shown.
        for (const std::vector<RowKind>& start : std::vector<std::vector<RowKind>>{
                 {RowKind::Dna5to3}, {RowKind::Protein}, {RowKind::Rna, RowKind::Dna3to5}}) {
            const auto shown = [this] {
                std::string marks;
                for (RowKind k : kRowKinds)
                    marks += view.ShowRow(k) ? '1' : '0';
                return marks;
            };
            // For each kind, the starting rows are set again through SetTypeShown and
            // RefreshDisplayMode. RowCanToggle must then predict whether ToggleRow changes the
            // string of shown marks.
            for (RowKind kind : kRowKinds) {
                for (RowKind k : kRowKinds)
                    set.SetTypeShown(k, std::find(start.begin(), start.end(), k) != start.end());
                view.RefreshDisplayMode();
                const std::string before = shown();
                const bool predicted = view.RowCanToggle(kind);
                view.ToggleRow(kind);
                EXPECT_EQ(shown() != before, predicted) << before << " kind " << static_cast<int>(kind);
            }
        }
    }
}

TEST_F(SeqViewTest, CheckAndUndoCommandsKnowWhenTheyHaveSomethingToDo) {
    Load({Make("ACGTACGT", SequenceType::Dna5to3), Make("ACGTAAAA", SequenceType::Dna5to3)});
    EXPECT_FALSE(view.AnyChecked());
    EXPECT_TRUE(view.AnyUnchecked());
    set.Row(1).checked = true;
    EXPECT_TRUE(view.AnyChecked());
    EXPECT_TRUE(view.AnyUnchecked());
    view.CheckAll(true);
    EXPECT_FALSE(view.AnyUnchecked());

    // Mutation mode is switched on through Mutation() and followed by RowsChanged.
    view.Mutation().mode = true;
    view.RowsChanged();
    EXPECT_FALSE(view.AnyMutation());
    EXPECT_FALSE(view.LastMutationUndoable());
    set.Sequence(1).AddEdit({EditKind::Substitution, 1, 'T'});
    EXPECT_TRUE(view.AnyMutation());
    // An edit on row 1 counts as a mutation, but undo applies to the selected row, row 0 at first;
    // SelectNext moves to row 1.
    EXPECT_FALSE(view.LastMutationUndoable()); // the first row is the one selected
    view.Mutation().SelectNext();
    EXPECT_TRUE(view.LastMutationUndoable());
    // UndoLast removes that edit, leaving nothing to undo.
    view.Mutation().UndoLast();
    EXPECT_FALSE(view.AnyMutation());
    EXPECT_FALSE(view.LastMutationUndoable());
}

TEST(SequenceSetOrder, ReorderTakesOnlyPermutations) {
    TSequenceSet set;
    for (const char* name : {"a", "b", "c"}) {
        TSequenceGen s;
        s.name = name;
        s.residues = "ACGT";
        set.FillRow(set.Count(), s);
    }
    // Row i takes the old row named by entry i, so 2, 0, 1 gives c, a, b.
    set.Reorder({2, 0, 1});
    EXPECT_EQ(set.Row(0).label, "c");
    EXPECT_EQ(set.Row(1).label, "a");
    // A wrong size, a repeated index, an index past the end or a negative one leaves the order as
    // it was.
    for (const std::vector<int>& wrong : {std::vector<int>{0, 1}, {0, 0, 1}, {0, 1, 3}, {-1, 0, 1}}) {
        set.Reorder(wrong);
        EXPECT_EQ(set.Row(0).label, "c");
        EXPECT_EQ(set.Row(2).label, "b");
    }
}

TEST_F(SeqViewTest, OnlyTheBlocksInTheAreaAreBuiltAndTheyScrollUpAndDown) {
    std::vector<TSequenceGen> many;
    for (int i = 0; i < 1000; ++i)
        many.push_back(Make(i == 0 ? "ACGTA" : "ACCTA", SequenceType::Dna5to3));
    many.push_back(Make("MKV", SequenceType::Protein)); // beside DNA rows: one row
    Load(many);
    // With the complementary strand toggled, each DNA block holds three rows, the third being the
    // translation.
    view.ToggleRow(RowKind::Dna3to5);
    const int lh = view.LineHeight();
    view.SetAreaHeight(10 * lh);
    TSeqFrame frame = view.Prepare();
    const std::vector<int>& tops = view.BlockTops();
    // One top per block plus one past the last: 1001 blocks, 1002 entries.
    ASSERT_EQ(tops.size(), 1002u);
    // Strands and translation (the protein's row is shown from loading).
    EXPECT_EQ(tops[1], 2 + 3 * lh + 3);
    // The protein block holds one row: 14 pixels plus a 3-pixel separator.
    EXPECT_EQ(tops[1001] - tops[1000], 1 * lh + 3);
    EXPECT_EQ(frame.contentHeight, tops[1001] - 3);
    // Blocks of three rows and a separator: four meet an area ten lines high.
    EXPECT_EQ(frame.firstSequence, 0);
    EXPECT_EQ(frame.controlTops.size(), 4u);
    // Blocks start at 2, 47, 92 and 137 pixels, all above the area's 140, so four blocks and 12
    // rows are built.
    EXPECT_EQ(frame.rows.size(), 12u);

    // Scrolled to block 500: rows are drawn in area pixels, the comparison
    // still marks against the first sequence, scrolled away.
    view.ToggleComparison();
    view.SetTopPixel(tops[500] - 2);
    frame = view.Prepare();
    EXPECT_EQ(frame.firstSequence, 500);
    EXPECT_EQ(frame.rows.front().sequenceIndex, 500);
    EXPECT_EQ(frame.rows.front().y, 2);
    // Row 500, "ACCTA", is still compared with sequence 0, "ACGTA", though sequence 0 lies far
    // above the area.
    EXPECT_EQ(frame.rows.front().text, "--C--");
    EXPECT_EQ(frame.controlTops.front(), (3 * lh - lh) / 2);
    // The cursor runs from the area's top to the end of the content.
    EXPECT_EQ(frame.cursorHeight, frame.contentHeight - frame.top);

    // The top stays within the blocks; RevealSequence scrolls as little as needed.
    view.SetTopPixel(1 << 30);
    frame = view.Prepare();
    // An oversized top pixel is clamped to TopPixelMaximum, where the protein row ends 3 pixels
    // above the area's bottom.
    EXPECT_EQ(frame.top, view.TopPixelMaximum());
    EXPECT_EQ(frame.rows.back().sequenceIndex, 1000);
    EXPECT_EQ(frame.rows.back().kind, RowKind::Protein);
    EXPECT_EQ(frame.rows.back().y + lh + 3, 10 * lh); // the final y and its margin at the bottom
    view.RevealSequence(3);
    // Block 3 lies above the area, so the top moves up to its start less the margin of 2.
    EXPECT_EQ(view.TopPixel(), tops[3] - 2);
    view.RevealSequence(20);
    // Block 20 lies below, so the area's bottom is moved to the end of that block, tops[21] - 2.
    EXPECT_EQ(view.TopPixel(), tops[21] - 2 - 10 * lh);
}

TEST_F(SeqViewTest, MutationRowsKeepTheirTopsWhenScrolledAway) {
    std::vector<TSequenceGen> many(50, Make("ACGTACGT", SequenceType::Dna5to3));
    Load(many);
    // An area 5 lines high in mutation mode; 30 Down keys then select row 30.
    view.SetAreaHeight(5 * view.LineHeight());
    view.Mutation().mode = true;
    view.RowsChanged();
    for (int i = 0; i < 30; ++i)
        view.Key(kKeyDown);
    const TSeqFrame frame = view.Prepare();
    // The selected row was revealed: the cursor sits on it, inside the area.
    EXPECT_EQ(frame.cursorTop, view.BlockTops()[30] - frame.top - 1);
    EXPECT_GE(frame.cursorTop, -1);
    EXPECT_LT(frame.cursorTop, 5 * view.LineHeight());
}

TEST_F(SeqViewTest, DeletingThousandsOfCheckedRowsKeepsTheOthersInOrder) {
    std::vector<TSequenceGen> many;
    for (int i = 0; i < 3000; ++i)
        many.push_back(Make("ACGT", SequenceType::Dna5to3, false, "r" + std::to_string(i)));
    Load(many);
    for (int i = 0; i < 3000; ++i)
        set.Row(i).checked = i % 3 != 0;
    set.Row(3).shift = 2;
    Answers answers;
    // Answers says yes by default.
    ASSERT_TRUE(view.DeleteChecked(answers));
    ASSERT_EQ(set.Count(), 1000);
    EXPECT_EQ(set.Row(0).label, "r0");
    EXPECT_EQ(set.Row(1).label, "r3");
    // The shift set on r3 follows it to index 1.
    EXPECT_EQ(set.Row(1).shift, 2);
    EXPECT_EQ(set.Row(999).label, "r2997");
    EXPECT_EQ(view.Prepare().rows.size(), 1000u);
}
