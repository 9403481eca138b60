/*
 * Tests TMutationState. It lists one row for each shown sequence whose own row kind is visible,
 * tracks the selected row and an armed insertion, and turns keys into edits. RecordMutation stores
 * an edit on a DNA sequence, UndoLast and UndoAllMutations remove edits, and CurrentResidues
 * applies the edits while residues stays unchanged. Refresh must run before keys are handled, and
 * again after the order or the shown rows change. ResidueUnderColumn and BottomLineText are
 * checked apart.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/encoding.h"
#include "seqwindow/mutation_state.h"
#include "seqwindow/sequence_fixtures.h"

namespace tavorix {

using test::MakeOwnedSequence;
namespace {

// Shows all four row kinds, so every DNA and RNA sequence can get a row.
constexpr PerSequenceType<bool> kAllRows{true, true, true, true};

// One typed key (or command) and the residues the sequence then shows.
struct MutationStep {
    const char* what;
    int key; // 0 for the undo commands below
    std::int32_t position;
    const char* expected;
};
// The two undo commands are negative so they cannot clash with the key codes passed to HandleKey.
constexpr int kUndoLast = -1;
constexpr int kUndoAll = -2;

class MutationHistory : public ::testing::TestWithParam<std::vector<MutationStep>> {};

// Mutation mode is set before Refresh so the keys act. A key that yields an edit is recorded on
// the selected sequence, while arming and moving keys yield none.
TEST_P(MutationHistory, EachStepShowsItsEffect) {
    auto sequence = MakeOwnedSequence("s", "ATGCA");
    std::vector<TSequenceGen*> order{sequence.get()};
    TMutationState state;
    state.mode = true;
    state.Refresh(order, kAllRows);
    for (const MutationStep& step : GetParam()) {
        if (step.key == kUndoLast) {
            state.UndoLast();
        } else if (step.key == kUndoAll) {
            UndoAllMutations(order);
        } else if (auto edit = state.HandleKey(step.key, step.position)) {
            RecordMutation(*state.SelectedSequence(), *edit);
        }
        EXPECT_EQ(sequence->CurrentResidues(), step.expected) << step.what;
    }
    EXPECT_EQ(sequence->residues, "ATGCA") << "stored residues never change";
}

// Insert arms, and the next base key inserts before the cursor base, so G at 1 gives GACGCA. After
// a deletion the next base comes under the same position. Positions run from 1 to the current
// length, so 6 is refused on five bases but accepted after an insertion. In the last list the
// first UndoLast removes the A substitution and the second finds nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, MutationHistory,
    ::testing::Values(
        std::vector<MutationStep>{{"substitute C at 2", kKeyC, 2, "ACGCA"},
                                  {"arm an insertion", kKeyInsert, 1, "ACGCA"},
                                  {"insert G at 1", kKeyG, 1, "GACGCA"},
                                  {"undo the last", kUndoLast, 0, "ACGCA"},
                                  {"undo all", kUndoAll, 0, "ATGCA"}},
        std::vector<MutationStep>{{"delete at 2: the next base comes under the cursor", kKeyDelete, 2, "AGCA"},
                                  {"delete again at 2", kKeyDelete, 2, "ACA"}},
        std::vector<MutationStep>{{"the last base can be substituted", kKeyT, 5, "ATGCT"},
                                  {"a base past the end is refused", kKeyG, 6, "ATGCT"},
                                  {"position 0 is refused", kKeyG, 0, "ATGCT"}},
        std::vector<MutationStep>{{"insert past the old end after an insertion", kKeyInsert, 1, "ATGCA"},
                                  {"insert T at 1", kKeyT, 1, "TATGCA"},
                                  {"substitute the new last base", kKeyG, 6, "TATGCG"}},
        std::vector<MutationStep>{{"an armed insertion is disarmed by another key", kKeyInsert, 1, "ATGCA"},
                                  {"Right arrow", 39, 1, "ATGCA"},
                                  {"A now substitutes", kKeyA, 2, "AAGCA"},
                                  {"undo with nothing more to undo", kUndoLast, 0, "ATGCA"},
                                  {"undo again changes nothing", kUndoLast, 0, "ATGCA"}}));

// Without mode, every key maps to None, yields no edit, and Insert does not arm.
TEST(MutationState, KeysDoNothingOutsideMutationMode) {
    auto sequence = MakeOwnedSequence("s", "ATGCA");
    TMutationState state;
    state.Refresh({sequence.get()}, kAllRows);
    for (int key : {kKeyA, kKeyDelete, kKeyInsert, kKeyDown}) {
        EXPECT_EQ(state.ActionOf(key), MutationKeyAction::None);
        EXPECT_FALSE(state.HandleKey(key, 1).has_value());
    }
    EXPECT_FALSE(state.insertArmed);
}

// The protein gets no row, so the second row's sequenceIndex is its place in order, 2. Down and Up
// move the selection but stay within 0 and the last row, and the G at 3 changes only the selected
// sequence.
TEST(MutationState, DownSelectsTheSecondDnaRowAndOnlyItChanges) {
    auto first = MakeOwnedSequence("un", "AAAA");
    auto protein = MakeOwnedSequence("prot", "MKV", SequenceType::Protein);
    auto second = MakeOwnedSequence("deux", "CCCC", SequenceType::Dna3to5);
    std::vector<TSequenceGen*> order{first.get(), protein.get(), second.get()};
    TMutationState state;
    state.mode = true;
    state.Refresh(order, kAllRows);
    ASSERT_EQ(state.rows.size(), 2u) << "proteins have no mutation row";
    EXPECT_EQ(state.rows[1].sequenceIndex, 2);
    EXPECT_EQ(state.selectedRow, 0);
    state.HandleKey(kKeyDown, 1);
    EXPECT_EQ(state.SelectedSequence(), second.get());
    state.HandleKey(kKeyDown, 1);
    EXPECT_EQ(state.selectedRow, 1) << "kept within the list";
    RecordMutation(*state.SelectedSequence(), *state.HandleKey(kKeyG, 3));
    EXPECT_EQ(second->CurrentResidues(), "CCGC");
    EXPECT_EQ(first->CurrentResidues(), "AAAA");
    state.HandleKey(kKeyUp, 1);
    state.HandleKey(kKeyUp, 1);
    EXPECT_EQ(state.selectedRow, 0);
}

// The first row kind is hidden, so the DNA sequence gets no row. The RNA kind is shown, so the RNA
// sequence keeps its one row.
TEST(MutationState, OnlyRowsOfShownOwnKindAreOffered) {
    auto dna = MakeOwnedSequence("adn", "ACGT");
    auto rna = MakeOwnedSequence("arn", "ACGU", SequenceType::Rna);
    TMutationState state;
    state.Refresh({dna.get(), rna.get()}, {false, true, true, false});
    ASSERT_EQ(state.rows.size(), 1u);
    EXPECT_EQ(state.rows[0].sequence, rna.get());
}

// Hiding the DNA's own row leaves no rows. Refresh then ends mutation mode, disarms the insertion
// and clears the selection to -1 and null.
TEST(MutationState, HidingEveryOwnStrandRowEndsMutationMode) {
    auto dna = MakeOwnedSequence("adn", "ACGT");
    TMutationState state;
    state.mode = true;
    state.Refresh({dna.get()}, kAllRows);
    state.HandleKey(kKeyInsert, 1);
    EXPECT_TRUE(state.MenuVisible());
    state.Refresh({dna.get()}, {false, true, true, true});
    EXPECT_FALSE(state.MenuVisible());
    EXPECT_FALSE(state.mode);
    EXPECT_FALSE(state.insertArmed);
    EXPECT_EQ(state.selectedRow, -1);
    EXPECT_EQ(state.SelectedSequence(), nullptr);
}

// Refresh follows the selected sequence by identity, so b stays selected after moving to index 0.
// Once b is removed, the selection falls back to row 0.
TEST(MutationState, ReorderingKeepsTheSelectedSequence) {
    auto a = MakeOwnedSequence("a", "AAAA");
    auto b = MakeOwnedSequence("b", "CCCC");
    auto c = MakeOwnedSequence("c", "GGGG");
    TMutationState state;
    state.mode = true;
    state.Refresh({a.get(), b.get(), c.get()}, kAllRows);
    state.SelectNext();
    ASSERT_EQ(state.SelectedSequence(), b.get());
    state.Refresh({b.get(), c.get(), a.get()}, kAllRows);
    EXPECT_EQ(state.selectedRow, 0);
    EXPECT_EQ(state.SelectedSequence(), b.get());
    state.Refresh({c.get(), a.get()}, kAllRows);
    EXPECT_EQ(state.selectedRow, 0) << "a removed sequence falls back to the first row";
}

// Outside mutation mode, every Refresh resets the selection to the first row.
TEST(MutationState, OutsideMutationModeTheSelectionRestartsAtTheFirstRow) {
    auto a = MakeOwnedSequence("a", "AAAA");
    auto b = MakeOwnedSequence("b", "CCCC");
    TMutationState state;
    state.Refresh({a.get(), b.get()}, kAllRows);
    state.SelectNext();
    state.Refresh({a.get(), b.get()}, kAllRows);
    EXPECT_EQ(state.selectedRow, 0);
}

// Only DNA edits are stored; for RNA and protein, RecordMutation returns false and EditCount stays
// 0.
TEST(MutationState, ProteinAndRnaMutationsAreNotRecorded) {
    for (SequenceType type : {SequenceType::Rna, SequenceType::Protein}) {
        auto sequence = MakeOwnedSequence("x", "ACGA", type);
        EXPECT_FALSE(RecordMutation(*sequence, {EditKind::Substitution, 1, 'G'}));
        EXPECT_EQ(sequence->EditCount(), 0);
    }
}

struct ColumnCase {
    std::int32_t column, shift, length;
    bool circular;
    std::int32_t residue;
};

class ResidueUnderColumnTest : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(ResidueUnderColumnTest, FollowsTheShiftedRow) {
    const ColumnCase& c = GetParam();
    EXPECT_EQ(ResidueUnderColumn(c.column, c.shift, c.length, c.circular), c.residue);
}

// Linear rows give column - shift, or 0 outside 1..length, so column 3 with shift 2 gives 1 and
// column 2 gives 0. Circular rows wrap instead: column 1 with shift 2 gives 9 and column 12 gives
// 2. Column 25 and a zero length give 0.
INSTANTIATE_TEST_SUITE_P(Cases, ResidueUnderColumnTest,
                         ::testing::Values(ColumnCase{3, 0, 10, false, 3},
                                           ColumnCase{3, 2, 10, false, 1},  // two blanks in front
                                           ColumnCase{2, 2, 10, false, 0},  // on a blank
                                           ColumnCase{1, -2, 10, false, 3}, // first two hidden
                                           ColumnCase{11, 0, 10, false, 0},
                                           ColumnCase{1, 2, 10, true, 9},  // rotated right by two
                                           ColumnCase{1, -2, 10, true, 3}, // rotated left by two
                                           ColumnCase{12, 0, 10, true, 2}, // wrapped copy after the end
                                           ColumnCase{25, 0, 10, true, 0}, ColumnCase{1, 0, 0, true, 0}));

// The text names the given sequence after the label, and null gives an empty string.
TEST(MutationState, BottomLineNamesTheFirstCheckedSequence) {
    auto sequence = MakeOwnedSequence("pPCP1", "ACGT");
    EXPECT_EQ(Cp1252ToUtf8(BottomLineText(sequence.get())), "Première séquence cochée (éditable) : pPCP1");
    EXPECT_EQ(BottomLineText(nullptr), "");
}

} // namespace
} // namespace tavorix
