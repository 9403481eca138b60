#include <gtest/gtest.h>

#include "core/sequence_type.h"
#include "seqwindow/annotation_paint.h"
#include "seqwindow/sequence_fixtures.h"

namespace tavorix {

using test::MakeSequence;
namespace {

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
    TSeqView view(set);
    view.SetFontMetrics(24 * 8, 13);
    view.SetAreaWidth(40 * 8);
    view.RowsChanged();
    const TSeqFrame frame = view.Prepare();
    return AnnotationPaints(view, frame);
}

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

TEST(AnnotationPaint, LettersStayReadableOnTheDefaultBlue) {
    TSequenceSet set;
    TSequenceGen dna = MakeSequence("adn", "ACGTACGT");
    dna.AddAnnotation(Annotation(1, 4, 0xFF0000FFu)); // the colour a new annotation gets
    set.FillRow(0, dna);
    const auto paints = Paint(set);
    ASSERT_EQ(paints.size(), 1u);
    EXPECT_EQ(paints[0].textColour, 0xFFFFFFFFu) << "dark red on pure blue cannot be read";
}

TEST(AnnotationPaint, ReadableTextColour) {
    const std::uint32_t darkRed = TypeRowColour(SequenceType::Dna5to3), black = TypeRowColour(SequenceType::Protein);
    struct Case {
        std::uint32_t background, wanted, shown;
    } cases[] = {
        {0xFF0000FFu, darkRed, 0xFFFFFFFFu},                                  // pure blue: white letters
        {0xFF0000FFu, black, 0xFFFFFFFFu},   {0xFFFFFF00u, darkRed, darkRed}, // yellow: the row's own colour reads well
        {0xFFFFFFFFu, darkRed, darkRed},     {0xFF00FF00u, black, black},
        {0xFF000000u, black, 0xFFFFFFFFu},   {0xFFC0C0C0u, darkRed, darkRed},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadableTextColour(c.background, c.wanted), c.shown) << std::hex << c.background << " " << c.wanted;
}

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
