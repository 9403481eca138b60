/*
 * Checks how annotations become painted spans and name labels in the sequence window. Paint and
 * the name tests all follow the same order: build a TSequenceSet from sequences, then make a
 * TSeqView with font metrics and an area width, call RowsChanged, then Prepare a frame.
 * AnnotationPaints and AnnotationNamePaints read that frame. ReadableTextColour decides the letter
 * colour: the row type's colour is kept where ContrastRatio meets kReadableContrast against the
 * background, and another colour is used where it does not.
 */
#include <gtest/gtest.h>

#include "core/sequence_type.h"
#include "core/text_contrast.h"
#include "seqwindow/annotation_paint.h"
#include "seqwindow/seq_colours.h"
#include "seqwindow/sequence_fixtures.h"

namespace tavorix {

using test::MakeSequence;
namespace {

// Only the label, range and colour are set; every other field keeps TAnnotation's defaults, so the
// name is not shown.
TAnnotation Annotation(std::int32_t first, std::int32_t last, std::uint32_t colour) {
    TAnnotation annotation;
    annotation.label = "a";
    annotation.first = first;
    annotation.last = last;
    annotation.colour = colour;
    return annotation;
}

// A view 40 columns wide over the set, prepared for painting.
std::vector<TAnnotationPaint> Paint(TSequenceSet& set) {
    // RowsChanged comes after the metrics and width and before Prepare, so the frame is laid out
    // for the current rows.
    TSeqView view(set);
    view.SetFontMetrics(24 * 8, 13);
    view.SetAreaWidth(40 * 8);
    view.RowsChanged();
    const TSeqFrame frame = view.Prepare();
    return AnnotationPaints(view, frame);
}

// A shift of 2 puts residue 5 at column (5-1)+2 = 6. The text is residues 5..10 of the sequence,
// ACGTAC. On yellow, the DNA row's own colour is kept.
TEST(AnnotationPaint, NucleicAnnotationOnTheShiftedDnaRow) {
    TSequenceSet set;
    TSequenceGen dna = MakeSequence("adn", "ACGTACGTACGTACGT");
    dna.AddAnnotation(Annotation(5, 10, 0xFFFFFF00u));
    set.FillRow(0, dna);
    set.Row(0).shift = 2;
    const auto paints = Paint(set);
    ASSERT_EQ(paints.size(), 1u);
    EXPECT_EQ(paints[0].firstColumn, 6);
    EXPECT_EQ(paints[0].text, "ACGTAC");
    EXPECT_EQ(paints[0].y, 2);
    EXPECT_EQ(paints[0].background, 0xFFFFFF00u);
    EXPECT_EQ(paints[0].textColour, TypeRowColour(SequenceType::Dna5to3));
}

// On a protein row each residue takes three columns. Residues 2..3 (K and V) therefore start at
// column (2-1)*3 = 3 and are written as LysVal.
TEST(AnnotationPaint, ProteinAnnotationUnderItsThreeLetterNames) {
    TSequenceSet set;
    TSequenceGen protein = MakeSequence("prot", "MKVLA", SequenceType::Protein);
    protein.AddAnnotation(Annotation(2, 3, 0xFF00FF00u));
    set.FillRow(0, protein);
    const auto paints = Paint(set);
    ASSERT_EQ(paints.size(), 1u);
    EXPECT_EQ(paints[0].firstColumn, 3);
    EXPECT_EQ(paints[0].text, "LysVal");
    EXPECT_EQ(paints[0].textColour, TypeRowColour(SequenceType::Protein));
}

// The 24-residue circular row fills the 40 columns past its end. Its range 1..3 is therefore
// painted at column 0 and again at column 24. The 10-base linear gene gives a single span.
TEST(AnnotationPaint, ALinearRowBesideACircularOneIsAnnotatedOnce) {
    TSequenceSet set;
    TSequenceGen plasmid = MakeSequence("plasmide", "ACGTACGTACGTACGTACGTACGT", SequenceType::Dna5to3, true);
    plasmid.AddAnnotation(Annotation(1, 3, 0xFFFFFF00u));
    TSequenceGen gene = MakeSequence("gene", "TTTTGGGGCC");
    gene.AddAnnotation(Annotation(1, 3, 0xFFFFFF00u));
    set.FillRow(0, plasmid);
    set.FillRow(1, gene);
    const auto paints = Paint(set);
    // The plasmid wraps round within the 40 columns and shows its start twice.
    ASSERT_EQ(paints.size(), 3u);
    EXPECT_EQ(paints[0].firstColumn, 0);
    EXPECT_EQ(paints[1].firstColumn, 24);
    EXPECT_EQ(paints[2].firstColumn, 0);
    EXPECT_EQ(paints[2].text, "TTT");
}

// The row colour fails the contrast test on the blue that new annotations receive, so a substitute
// colour must meet kReadableContrast.
TEST(AnnotationPaint, LettersStayReadableOnTheDefaultBlue) {
    TSequenceSet set;
    TSequenceGen dna = MakeSequence("adn", "ACGTACGT");
    dna.AddAnnotation(Annotation(1, 4, 0xFF0000FFu)); // the colour a new annotation gets
    set.FillRow(0, dna);
    const auto paints = Paint(set);
    ASSERT_EQ(paints.size(), 1u);
    EXPECT_NE(paints[0].textColour, TypeRowColour(SequenceType::Dna5to3)) << "dark red on pure blue cannot be read";
    EXPECT_GE(ContrastRatio(paints[0].textColour, 0xFF0000FFu), kReadableContrast);
}

// For each background, the wanted colour is returned unchanged exactly when it reads there.
// Whatever is returned must reach kReadableContrast against that background.
TEST(AnnotationPaint, ReadableTextColour) {
    const std::uint32_t darkRed = TypeRowColour(SequenceType::Dna5to3), black = TypeRowColour(SequenceType::Protein);
    struct Case {
        std::uint32_t background, wanted;
        bool kept; // the row's own colour reads there
    } cases[] = {
        {0xFF0000FFu, darkRed, false}, {0xFF0000FFu, black, false}, {0xFFFFFF00u, darkRed, true},
        {0xFFFFFFFFu, darkRed, true},  {0xFF00FF00u, black, true},  {0xFF000000u, black, false},
        {0xFFC0C0C0u, darkRed, false}, // silver: dark red reads at 3.6:1 only, so darker
    };
    for (const Case& c : cases) {
        const std::uint32_t shown = ReadableTextColour(c.background, c.wanted);
        EXPECT_EQ(shown == c.wanted, c.kept) << std::hex << c.background << " " << c.wanted;
        EXPECT_GE(ContrastRatio(shown, c.background), kReadableContrast) << std::hex << c.background;
    }
}

// Same as Annotation, but showName is set, so the label is written on a name line.
TAnnotation Named(std::string label, std::int32_t first, std::int32_t last, std::uint32_t colour) {
    TAnnotation annotation = Annotation(first, last, colour);
    annotation.label = std::move(label);
    annotation.showName = 1;
    return annotation;
}

// Only the first sequence has a shown name, so the frame holds one name line. It sits one
// lineHeight below that sequence's row and pushes the next block down. lacZ starts at residue 3,
// column 2. Its colour is checked against kSeqBackground, not against the annotation's pale
// yellow.
TEST(AnnotationNames, WrittenOnTheirOwnLineUnderTheRows) {
    TSequenceSet set;
    TSequenceGen dna = MakeSequence("adn", "ACGTACGTACGTACGTACGT");
    dna.AddAnnotation(Named("lacZ", 3, 8, 0xFFFFFF80u)); // pale yellow: the name is written darker
    dna.AddAnnotation(Annotation(10, 12, 0xFF0000FFu));  // no name asked
    TSequenceGen other = MakeSequence("autre", "ACGT");
    set.FillRow(0, dna);
    set.FillRow(1, other);
    TSeqView view(set);
    view.SetFontMetrics(24 * 8, 13);
    view.SetAreaWidth(40 * 8);
    view.RowsChanged();
    const TSeqFrame frame = view.Prepare();
    ASSERT_EQ(frame.nameLines.size(), 1u);
    EXPECT_EQ(frame.nameLines[0].sequenceIndex, 0);
    const int lastRowOfFirst = frame.rows[0].y;
    EXPECT_EQ(frame.nameLines[0].y, lastRowOfFirst + frame.lineHeight) << "under the DNA row";
    EXPECT_GT(frame.rows.back().y, frame.nameLines[0].y) << "the next sequence's block starts below the names";
    const auto names = AnnotationNamePaints(view, frame);
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].text, "lacZ");
    EXPECT_EQ(names[0].firstColumn, 2);
    EXPECT_EQ(names[0].y, frame.nameLines[0].y);
    EXPECT_GE(ContrastRatio(names[0].colour, kSeqBackground), kReadableContrast);
}

// promoteur covers columns 0..3 and ori starts at column 5, so the first name is cut to four
// letters, prom.
TEST(AnnotationNames, ANameStopsWhereTheNextOneStarts) {
    TSequenceSet set;
    TSequenceGen dna = MakeSequence("adn", "ACGTACGTACGTACGTACGT");
    dna.AddAnnotation(Named("promoteur", 1, 4, 0xFF0000FFu));
    dna.AddAnnotation(Named("ori", 6, 9, 0xFFC80000u));
    set.FillRow(0, dna);
    TSeqView view(set);
    view.SetFontMetrics(24 * 8, 13);
    view.SetAreaWidth(40 * 8);
    view.RowsChanged();
    const TSeqFrame frame = view.Prepare();
    const auto names = AnnotationNamePaints(view, frame);
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0].text, "prom");
    EXPECT_EQ(names[1].text, "ori");
    EXPECT_EQ(names[1].firstColumn, 5);
}

// An annotation without showName adds no name line to the frame.
TEST(AnnotationNames, NoLineWithoutANameToShow) {
    TSequenceSet set;
    TSequenceGen dna = MakeSequence("adn", "ACGTACGT");
    dna.AddAnnotation(Annotation(1, 4, 0xFF0000FFu));
    set.FillRow(0, dna);
    TSeqView view(set);
    view.SetFontMetrics(24 * 8, 13);
    view.SetAreaWidth(40 * 8);
    view.RowsChanged();
    EXPECT_TRUE(view.Prepare().nameLines.empty());
}

// With the DNA 5'-3' row hidden and only the RNA row shown, a DNA annotation produces no paint.
TEST(AnnotationPaint, OnlyTheRowThatCarriesThem) {
    TSequenceSet set;
    TSequenceGen dna = MakeSequence("adn", "ACGTACGT");
    dna.AddAnnotation(Annotation(1, 2, 0xFF0000FFu));
    set.FillRow(0, dna);
    set.SetTypeShown(SequenceType::Dna5to3, false);
    set.SetTypeShown(SequenceType::Rna, true);
    EXPECT_TRUE(Paint(set).empty()) << "nucleic annotations lie on the DNA 5'-3' row only";
}

} // namespace
} // namespace tavorix
