/*
 * Checks the annotation editor's round trip: BeginNew over the checked sequences, or BeginModify
 * on one stored annotation, loads a record; the setters clamp each value into range; Accept writes
 * the record to the chosen sequence or refuses it. Each test builds its sequences on the stack and
 * hands the editor raw pointers or references, so those sequences must outlive the editor's use of
 * them. Captions and sequence lines come back in Windows-1252 and pass through Cp1252ToUtf8 before
 * being compared.
 */
#include <gtest/gtest.h>

#include "core/encoding.h"
#include "seqwindow/annotation_editor.h"
#include "seqwindow/sequence_fixtures.h"

namespace tavorix {

using test::MakeSequence;
namespace {

// One proposed annotation already exists, so the next proposal is numbered A_2. The defaults are a
// one-residue range at 1, opaque blue and the name shown. Maximum is the residue count, 10 here.
TEST(AnnotationEditor, ProposesTheNextNumberedNameWithTheDefaults) {
    TSequenceGen sequence = MakeSequence("pPCP1", "ACGTACGTAC");
    sequence.AddAnnotation(ProposedAnnotation(sequence));
    TAnnotationEditor editor;
    ASSERT_TRUE(editor.BeginNew({&sequence}));
    const TAnnotation& record = editor.record();
    EXPECT_EQ(record.label, "A_2");
    EXPECT_EQ(record.first, 1);
    EXPECT_EQ(record.last, 1);
    EXPECT_EQ(record.colour, 0xFF0000FFu);
    EXPECT_EQ(record.limits, 1);
    EXPECT_EQ(record.arrow, 0);
    EXPECT_EQ(record.spare, 0);
    EXPECT_EQ(record.offset, 0);
    EXPECT_EQ(record.showName, 1);
    EXPECT_EQ(record.shown, 1);
    EXPECT_EQ(Cp1252ToUtf8(editor.Caption()), "Nouvelle annotation");
    EXPECT_TRUE(editor.ShowsSequenceList());
    EXPECT_EQ(editor.Maximum(), 10);
}

// With no checked sequence there is nothing to start on, so Accept also refuses, and a null
// sequence gives an empty menu.
TEST(AnnotationEditor, NothingWithoutACheckedSequence) {
    TAnnotationEditor editor;
    EXPECT_FALSE(editor.BeginNew({}));
    EXPECT_FALSE(editor.Accept());
    EXPECT_TRUE(AnnotationMenuEntries(nullptr).empty());
}

// Worked values: the name is cut to its first 25 characters; 80 falls to the offset limit 50 and
// -51 rises to -50; first 0 rises to 1; last 99 falls to the length, 10; the alpha byte is forced
// to FF.
TEST(AnnotationEditor, ControlsWriteBoundedValues) {
    TSequenceGen sequence = MakeSequence("s", "ACGTACGTAC");
    TAnnotationEditor editor;
    editor.BeginNew({&sequence});
    editor.SetName("un nom beaucoup trop long pour un enregistrement");
    editor.SetColour(0x00123456u);
    editor.SetOffset(80);
    editor.SetArrow(2);
    editor.SetFirst(0);
    editor.SetLast(99);
    EXPECT_EQ(editor.record().label, "un nom beaucoup trop long");
    EXPECT_EQ(editor.record().colour, 0xFF123456u) << "the chooser's colour becomes opaque";
    EXPECT_EQ(editor.record().offset, 50);
    EXPECT_EQ(editor.record().arrow, 2);
    EXPECT_EQ(editor.record().first, 1);
    EXPECT_EQ(editor.record().last, 10);
    editor.SetOffset(-51);
    EXPECT_EQ(editor.record().offset, -50);
}

// The range 8..15 fits the 20-base sequence, but choosing the 5-residue protein lowers both ends
// to 5. Accept then writes only to the sequence chosen last.
TEST(AnnotationEditor, ChoosingAShorterSequenceLowersTheBounds) {
    TSequenceGen longer = MakeSequence("long", "ACGTACGTACGTACGTACGT");
    TSequenceGen protein = MakeSequence("prot", "MKVLA", SequenceType::Protein);
    TAnnotationEditor editor;
    editor.BeginNew({&longer, &protein});
    EXPECT_EQ(editor.SequenceNames(), (std::vector<std::string>{"long", "prot"}));
    editor.SetFirst(8);
    editor.SetLast(15);
    editor.ChooseSequence(1);
    EXPECT_EQ(editor.Maximum(), 5) << "a protein's length counts its amino acids";
    EXPECT_EQ(editor.record().first, 5);
    EXPECT_EQ(editor.record().last, 5);
    ASSERT_TRUE(editor.Accept());
    EXPECT_EQ(protein.AnnotationCount(), 1);
    EXPECT_EQ(longer.AnnotationCount(), 0);
}

// One Accept scenario: a range on a 10-base sequence, whether that sequence is circular, and
// whether Accept should take it.
struct AcceptCase {
    const char* what;
    bool circular;
    std::int32_t first, last;
    bool accepted;
};

class AnnotationAccept : public ::testing::TestWithParam<AcceptCase> {};

// A last position below the first is refused on a linear sequence and accepted only when the
// sequence is circular, where 8..3 runs across the origin. A refused record adds nothing.
TEST_P(AnnotationAccept, EndBelowStartOnlyOnCircularSequences) {
    const AcceptCase& c = GetParam();
    TSequenceGen sequence = MakeSequence("s", "ACGTACGTAC", SequenceType::Dna5to3, c.circular);
    TAnnotationEditor editor;
    editor.BeginNew({&sequence});
    editor.SetFirst(c.first);
    editor.SetLast(c.last);
    EXPECT_EQ(editor.Accept(), c.accepted) << c.what;
    EXPECT_EQ(sequence.AnnotationCount(), c.accepted ? 1 : 0) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, AnnotationAccept,
                         ::testing::Values(AcceptCase{"linear, forward", false, 2, 6, true},
                                           AcceptCase{"linear, one residue", false, 4, 4, true},
                                           AcceptCase{"linear, end below start", false, 8, 3, false},
                                           AcceptCase{"circular, across the origin", true, 8, 3, true}));

// BeginNew still succeeds on a sequence with no residues, but Maximum is 0 and Accept refuses.
TEST(AnnotationEditor, NothingToAnnotateOnAnEmptySequence) {
    TSequenceGen empty = MakeSequence("vide", "");
    TAnnotationEditor editor;
    ASSERT_TRUE(editor.BeginNew({&empty}));
    EXPECT_EQ(editor.Maximum(), 0);
    EXPECT_FALSE(editor.Accept());
    EXPECT_EQ(empty.AnnotationCount(), 0);
}

// BeginModify(sequence, 1) loads the second record. Accept replaces it in place and leaves index 0
// alone. A later refused 9..2 on this linear sequence keeps the stored first at 1. Index 2 is past
// the two records, so BeginModify fails.
TEST(AnnotationEditor, ModifyReplacesTheRecordUnlessTheEndFallsBelowTheStart) {
    TSequenceGen sequence = MakeSequence("gene", "ACGTACGTAC");
    sequence.AddAnnotation(ProposedAnnotation(sequence));
    sequence.AddAnnotation(ProposedAnnotation(sequence));
    TAnnotationEditor editor;
    ASSERT_TRUE(editor.BeginModify(sequence, 1));
    EXPECT_EQ(Cp1252ToUtf8(editor.Caption()), "Modification d'une annotation");
    EXPECT_EQ(Cp1252ToUtf8(editor.SequenceLine()), "Séquence gene");
    EXPECT_FALSE(editor.ShowsSequenceList());
    EXPECT_EQ(editor.record().label, "A_2");
    editor.SetName("promoteur");
    editor.SetLast(7);
    ASSERT_TRUE(editor.Accept());
    EXPECT_EQ(sequence.annotations[1].label, "promoteur");
    EXPECT_EQ(sequence.annotations[1].last, 7);
    EXPECT_EQ(sequence.annotations[0].label, "A_1");

    editor.BeginModify(sequence, 1);
    editor.SetFirst(9);
    editor.SetLast(2);
    EXPECT_FALSE(editor.Accept());
    EXPECT_EQ(sequence.annotations[1].first, 1);
    EXPECT_FALSE(editor.BeginModify(sequence, 2));
}

// Each entry carries the annotation's label and its position in the list. Deleting index 0 twice
// removes both records, so the menu becomes empty.
TEST(AnnotationEditor, MenuEntriesFollowTheListAndEmptyWhenTheLastIsDeleted) {
    TSequenceGen sequence = MakeSequence("s", "ACGT");
    sequence.AddAnnotation({"promoteur", 1, 2});
    sequence.AddAnnotation({"gene", 3, 4});
    const auto entries = AnnotationMenuEntries(&sequence);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].caption, "gene");
    EXPECT_EQ(entries[1].index, 1);
    sequence.DeleteAnnotation(0);
    sequence.DeleteAnnotation(0);
    EXPECT_TRUE(AnnotationMenuEntries(&sequence).empty());
}

} // namespace
} // namespace tavorix
