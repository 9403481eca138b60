// Saving a document read from a GenBank or EMBL file: its format comes
// first, a typed extension decides, a format without annotations asks
// first; and the road of a teacher: pBAD30 (Biopython's test entry) read,
// an annotation added, saved, read again with every feature kept.
#include <gtest/gtest.h>

#include "core/encoding.h"
#include "files/sequence_reader.h"
#include "seqwindow/annotation_editor.h"
#include "seqwindow/annotation_geometry.h"
#include "seqwindow/save_formats.h"
#include "support/testsupport.h"

namespace tavorix {
namespace {

// Loads a fixture from the test data folder and checks every row, so WriteCheckedRows below writes
// the whole set.
TSequenceSet Loaded(const std::string& fixture) {
    TSequenceSet set;
    const SequenceReadResult result = LoadSequenceFile(test::TestDataDir() / "files" / fixture, false, set);
    EXPECT_TRUE(result.Ok()) << result.text;
    for (int row = 0; row < set.Count(); ++row)
        set.Row(row).checked = true;
    return set;
}

// The format the file was read in leads, then Edited and Fasta, then the other flat file format. A
// FASTA file gives Edited, Fasta, GenBank, Embl, so its own format does not lead.
TEST(SaveFormats, TheFormatReadComesFirst) {
    using enum SaveFormat;
    EXPECT_EQ(SaveFormatsFor(Loaded("pbad30.gb")), (std::vector{GenBank, Edited, Fasta, Embl}));
    EXPECT_EQ(SaveFormatsFor(Loaded("ae017046.embl")), (std::vector{Embl, Edited, Fasta, GenBank}));
    EXPECT_EQ(SaveFormatsFor(Loaded("two.fasta")), (std::vector{Edited, Fasta, GenBank, Embl}));
}

TEST(SaveFormats, ATypedExtensionNamesTheFormat) {
    // Extensions match regardless of case (.GBK), and a name without one gives no format.
    EXPECT_EQ(FormatOfFileName("pBAD30_copie.gb"), SaveFormat::GenBank);
    EXPECT_EQ(FormatOfFileName("x.GBK"), SaveFormat::GenBank);
    EXPECT_EQ(FormatOfFileName("x.embl"), SaveFormat::Embl);
    EXPECT_EQ(FormatOfFileName("x.edi"), SaveFormat::Edited);
    EXPECT_EQ(FormatOfFileName("x.fasta"), SaveFormat::Fasta);
    EXPECT_EQ(FormatOfFileName("x"), std::nullopt);
    // "Enregistrer" writes a flat file back only in the format it was read in.
    const TSequenceSet genbank = Loaded("pbad30.gb");
    // RewritableFormatOf gives a format only when the path's extension matches the flat format the
    // set was read in. A FASTA-read set saved as .edi gets nothing.
    EXPECT_EQ(RewritableFormatOf("/tmp/pBAD30.gb", genbank), SaveFormat::GenBank);
    EXPECT_EQ(RewritableFormatOf("/tmp/pBAD30.fasta", genbank), std::nullopt);
    EXPECT_EQ(RewritableFormatOf("/tmp/two.edi", Loaded("two.fasta")), std::nullopt);
}

TEST(SaveFormats, AFormatWithoutAnnotationsAsksNamingThem) {
    const TSequenceSet set = Loaded("pbad30.gb");
    // GenBank and EMBL keep annotations, so no question is asked. Edited and Fasta produce a
    // question naming each sequence, its annotation count and labels.
    EXPECT_FALSE(LostAnnotationsQuestion(set, SaveFormat::GenBank));
    EXPECT_FALSE(LostAnnotationsQuestion(set, SaveFormat::Embl));
    const auto question = LostAnnotationsQuestion(set, SaveFormat::Edited);
    ASSERT_TRUE(question);
    EXPECT_NE(question->find(Fr("Le format Anagène (.edi) ne garde pas les annotations")), std::string::npos);
    EXPECT_NE(question->find("pBAD30 : 13 annotations (P15A_ORI, araC"), std::string::npos) << *question;
    EXPECT_TRUE(LostAnnotationsQuestion(set, SaveFormat::Fasta));
}

TEST(SaveFormats, AnAnnotationAddedToAGenBankEntryIsSavedWithEveryFeature) {
    TSequenceSet set = Loaded("pbad30.gb");
    const std::vector<TAnnotation> before = set.Sequence(0).annotations;
    TAnnotationEditor editor;
    // BeginNew opens a new annotation on the given sequence; SetName, SetFirst and SetLast fill
    // it, and Accept adds it.
    ASSERT_TRUE(editor.BeginNew({&set.Sequence(0)}));
    editor.SetName("site d'essai");
    editor.SetFirst(100);
    editor.SetLast(150);
    ASSERT_TRUE(editor.Accept());
    test::TempDir folder;
    const auto file = folder / "pBAD30.gb";
    // Writes the file, then reads it back into a separate set to compare with what was in memory.
    ASSERT_TRUE(WriteCheckedRows(file, set, SaveFormat::GenBank).Ok());
    TSequenceSet again;
    ASSERT_TRUE(LoadSequenceFile(file, false, again).Ok());
    const TSequenceGen& read = again.Sequence(0);
    EXPECT_EQ(read.header, set.Sequence(0).header);
    ASSERT_EQ(read.annotations.size(), before.size() + 1);
    // The features read from the file come back in their first order, each with its location,
    // qualifiers and label unchanged.
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(read.annotations[i].location, before[i].location);
        EXPECT_EQ(read.annotations[i].qualifiers, before[i].qualifiers);
        EXPECT_EQ(read.annotations[i].label, before[i].label);
    }
    // The new annotation comes last, as a misc_feature with its positions as a simple location and
    // its name as a quoted label qualifier.
    const TAnnotation& added = read.annotations.back();
    EXPECT_EQ(added.featureType, "misc_feature");
    EXPECT_EQ(added.location, "100..150");
    EXPECT_EQ(added.qualifiers, (std::vector<TQualifier>{{"label", "site d'essai", QualifierForm::Quoted}}));
}

TEST(SaveFormats, AJoinedFeatureShowsItsPartsUntilMoved) {
    TAnnotation cds;
    cds.first = cds.readFirst = 3;
    cds.last = cds.readLast = 20;
    cds.location = "join(3..5,10..12,18..20)";
    cds.parts = {{3, 5}, {10, 12}, {18, 20}};
    TRowView view;
    view.visibleColumns = 30;
    view.rowLength = 30;
    // Each part gives a run of columns as a 0-based start and a width: 3..5 starts at column 2 and
    // spans 3.
    EXPECT_EQ(AnnotationColumns(cds, view), (std::vector<TColumnRun>{{2, 3}, {9, 3}, {17, 3}}));
    cds.last = 25; // changed in the window: one stretch again
    // Once last differs from readLast the parts are ignored, and one run covers 3..25: column 2,
    // width 23.
    EXPECT_EQ(AnnotationColumns(cds, view), (std::vector<TColumnRun>{{2, 23}}));
}

} // namespace
} // namespace tavorix
