// Whether closing would lose work: each command that changes what a save
// writes makes the rows differ from the last load or save; display choices
// do not, and undoing every change brings the saved state back.
#include <gtest/gtest.h>

#include <functional>

#include "app/sequence_entry.h"
#include "app/unsaved_work.h"

using namespace tavorix;

namespace {

// Each FillRow uses index Count(), so it appends a row after the last one; both rows get the same
// ten residues.
TSequenceSet TwoRows() {
    TSequenceSet rows;
    for (const char* name : {"un", "deux"}) {
        TSequenceGen sequence;
        sequence.name = name;
        sequence.residues = "ACGTACGTAC";
        rows.FillRow(rows.Count(), sequence);
    }
    return rows;
}

// One command for the parameterized test. what names the case in the output, apply changes the
// rows in place, and losesWork gives the value HasChanges must then report.
struct Change {
    const char* what;
    std::function<void(TSequenceSet&)> apply;
    bool losesWork;
};

// gtest calls this overload to print a parameter, so a failing case shows its name instead of the
// struct's bytes.
void PrintTo(const Change& change, std::ostream* out) { *out << change.what; }

class UnsavedWorkPaths : public testing::TestWithParam<Change> {};

} // namespace

// The rows are compared against the state given to the last MarkSaved. They match right after it,
// differ after a command only when losesWork is true, and match again once the changed rows are
// marked saved.
TEST_P(UnsavedWorkPaths, ChangeIsSeenOnlyWhenItWouldBeSaved) {
    TSequenceSet rows = TwoRows();
    TUnsavedWork work;
    work.MarkSaved(rows);
    EXPECT_FALSE(work.HasChanges(rows));
    GetParam().apply(rows);
    EXPECT_EQ(work.HasChanges(rows), GetParam().losesWork);
    work.MarkSaved(rows); // a save makes the rows safe again
    EXPECT_FALSE(work.HasChanges(rows));
}

INSTANTIATE_TEST_SUITE_P(
    Commands, UnsavedWorkPaths,
    testing::Values(Change{"mutation",
                           [](TSequenceSet& r) {
                               // The recorded edit is what counts here. The "mutation undone" case
                               // applies the same edit and then undoes it, and that case is
                               // expected to leave nothing unsaved.
                               r.Sequence(0).AddEdit({.kind = EditKind::Substitution, .position = 3, .residue = 'T'});
                           },
                           true},
                    Change{"new annotation",
                           [](TSequenceSet& r) { r.Sequence(1).AddAnnotation({.label = "gene", .first = 2}); }, true},
                    Change{"annotation modified",
                           [](TSequenceSet& r) {
                               // GetAnnotation is taken into a local copy, so the new last
                               // position reaches the sequence only when the copy is written back
                               // with SetAnnotation.
                               r.Sequence(1).AddAnnotation({.label = "gene"});
                               TAnnotation a = r.Sequence(1).GetAnnotation(0);
                               a.last = 7;
                               r.Sequence(1).SetAnnotation(0, a);
                           },
                           true},
                    Change{"entered sequence",
                           [](TSequenceSet& r) {
                               // The dialog's own parse path: text without a final newline still
                               // gives one sequence, and it is appended after the two rows.
                               TSequenceEntry entry;
                               entry.text = ">nouvelle\nACGT";
                               entry.Parse();
                               AppendEnteredSequences(r, entry.Result());
                           },
                           true},
                    Change{"rows reordered",
                           [](TSequenceSet& r) {
                               // Swapping the two rows is expected to count as unsaved work, so
                               // the order of the rows is part of what is compared.
                               r.Reorder({1, 0});
                           },
                           true},
                    Change{"row deleted", [](TSequenceSet& r) { r.RemoveRow(0); }, true},
                    Change{"transcription", [](TSequenceSet& r) { r.Sequence(0).SetType(SequenceType::Rna); }, true},
                    Change{"rows checked", [](TSequenceSet& r) { r.CheckAll(true); }, false},
                    Change{"row shifted", [](TSequenceSet& r) { r.Row(1).shift = 4; }, false},
                    Change{"translation shown",
                           [](TSequenceSet& r) {
                               // The translation mode, the frame shift and the letter code only
                               // change how the row is shown, so none of the three is expected to
                               // count as work.
                               r.Sequence(0).SetTranslationMode(TranslationModes::ToEnd);
                               r.Sequence(0).SetFrameShift(1);
                               r.Sequence(0).SetLetterCode(1);
                           },
                           false},
                    Change{"mutation undone",
                           [](TSequenceSet& r) {
                               // An edit followed by its undo gives rows equal to the saved ones.
                               // HasChanges therefore compares content rather than counting
                               // commands.
                               r.Sequence(0).AddEdit({.kind = EditKind::Substitution, .position = 3, .residue = 'T'});
                               r.Sequence(0).UndoLastEdit();
                           },
                           false}));

// With nothing ever marked saved, empty rows hold no work, but rows with content do. Reset forgets
// the saved state, after which empty rows again report nothing.
TEST(UnsavedWork, EmptyRowsAndAForgottenWindowHoldNoWork) {
    TSequenceSet rows;
    TUnsavedWork work;
    EXPECT_FALSE(work.HasChanges(rows));
    rows = TwoRows();
    EXPECT_TRUE(work.HasChanges(rows)); // rows that were never loaded nor saved
    work.MarkSaved(rows);
    work.Reset();
    EXPECT_FALSE(work.HasChanges(TSequenceSet{}));
}
