/*
 * Turns keys typed in the sequence window's mutation mode into edits of a DNA sequence's history,
 * and tracks which rows accept them. Refresh rebuilds the rows and the selection after display
 * changes. HandleKey routes each key through ActionOf and either moves the selection or returns an
 * edit for RecordMutation. The insertArmed flag carries one Insert press over to the next key.
 */
#include "seqwindow/mutation_state.h"

#include "catalogue/catalogue.h"
#include "core/encoding.h"
#include "core/sequence_type.h"

namespace tavorix {

void TMutationState::Refresh(const std::vector<TSequenceGen*>& sequences, const PerSequenceType<bool>& showRow) {
    // Read before rows is cleared, since SelectedSequence looks in it; outside mutation mode
    // nothing is remembered and the selection falls back to row 0.
    const TSequenceGen* remembered = mode ? SelectedSequence() : nullptr;
    selectedRow = 0;
    rows.clear();
    for (std::size_t i = 0; i < sequences.size(); ++i) {
        TSequenceGen* sequence = sequences[i];
        const SequenceType type = sequence->Type();
        // sequenceIndex keeps the position in the full list, so it can differ from the row's own
        // index once rows are skipped.
        if (type == SequenceType::Protein || !showRow[type]) continue;
        rows.push_back({static_cast<int>(i), sequence, 0});
        if (sequence == remembered) selectedRow = static_cast<int>(rows.size()) - 1;
    }
    // With no row, -1 makes SelectedSequence return nullptr, and leaving the mode makes ActionOf
    // turn every key into None.
    if (rows.empty()) {
        selectedRow = -1;
        mode = false;
        insertArmed = false;
    }
}

TSequenceGen* TMutationState::SelectedSequence() const {
    if (selectedRow < 0 || selectedRow >= static_cast<int>(rows.size())) return nullptr;
    return rows[static_cast<std::size_t>(selectedRow)].sequence;
}

void TMutationState::SelectPrevious() {
    if (selectedRow > 0) --selectedRow;
}

void TMutationState::SelectNext() {
    if (selectedRow + 1 < static_cast<int>(rows.size())) ++selectedRow;
}

MutationKeyAction TMutationState::ActionOf(int key) const {
    if (!mode) return MutationKeyAction::None;
    switch (key) {
    case kKeyUp:
        return MutationKeyAction::SelectPrevious;
    case kKeyDown:
        return MutationKeyAction::SelectNext;
    case kKeyInsert:
        return MutationKeyAction::ArmInsertion;
    case kKeyDelete:
    case kKeyA:
    case kKeyC:
    case kKeyG:
    case kKeyT:
        return MutationKeyAction::RecordEdit;
    default:
        return MutationKeyAction::None;
    }
}

std::optional<TEdit> TMutationState::HandleKey(int key, std::int32_t position) {
    const MutationKeyAction action = ActionOf(key);
    if (action == MutationKeyAction::ArmInsertion) {
        insertArmed = true;
        return std::nullopt;
    }
    // Captured before the reset below, so Insert then G records an insertion of G, while Insert,
    // Up, G records a substitution because Up disarms.
    const bool wasArmed = insertArmed;
    if (key != kKeyInsert) insertArmed = false;
    if (action == MutationKeyAction::None) return std::nullopt;
    if (action == MutationKeyAction::SelectPrevious) SelectPrevious();
    if (action == MutationKeyAction::SelectNext) SelectNext();
    if (action != MutationKeyAction::RecordEdit) return std::nullopt;
    // Delete deletes whether armed or not, stores a blank as its base, and still disarms.
    if (key == kKeyDelete) return TEdit{EditKind::Deletion, position, ' '};
    const auto kind = wasArmed ? EditKind::Insertion : EditKind::Substitution;
    return TEdit{kind, position, static_cast<char>(key)};
}

void TMutationState::UndoLast() {
    if (TSequenceGen* sequence = SelectedSequence()) sequence->UndoLastEdit();
}

void UndoAllMutations(const std::vector<TSequenceGen*>& sequences) {
    for (TSequenceGen* sequence : sequences)
        sequence->ClearEdits();
}

std::int32_t ResidueUnderColumn(std::int32_t column, std::int32_t shift, std::int32_t length, bool circularDisplay) {
    if (length <= 0 || column < 1) return 0;
    if (!circularDisplay) {
        // Linear rows subtract the shift: column 7 with shift 2 is residue 5, and 0 if that falls
        // outside 1..length.
        const std::int64_t residue = static_cast<std::int64_t>(column) - shift;
        return residue >= 1 && residue <= length ? static_cast<std::int32_t>(residue) : 0;
    }
    // The circular row is the rotated text followed by its own beginning again.
    std::int64_t rotated = column;
    // Columns length+1..2*length wrap once onto the repeated beginning; anything further lies past
    // the row.
    if (rotated > length) rotated -= length;
    if (rotated > length) return 0;
    // Adding length before the second modulo keeps the index non-negative: length 10, shift 3,
    // column 2 gives -2, then 8, so residue 9; column 14 wraps to 4 and gives residue 1.
    const std::int64_t index = ((rotated - 1 - shift) % length + length) % length;
    return static_cast<std::int32_t>(index + 1);
}

bool RecordMutation(TSequenceGen& sequence, const TEdit& edit) {
    if (!IsDna(sequence.Type())) return false;
    const auto length = static_cast<std::int64_t>(sequence.CurrentLength());
    const bool insertion = edit.kind == EditKind::Insertion;
    // An insertion may also target length + 1, which puts bases after the last residue.
    const std::int64_t last = insertion ? length + 1 : length;
    if (edit.position < 1 || edit.position > last) return false;
    // The edit list itself is the history: positions count in the text left by
    // the earlier edits, which is the text the user sees and types on.
    sequence.edits.push_back(edit);
    return true;
}

std::string BottomLineText(const TSequenceGen* firstChecked) {
    if (firstChecked == nullptr) return {};
    return Tr(Msg::kPremiereSequenceCochee) + " " + Tr(Msg::kEditable) + " : " + firstChecked->name;
}

} // namespace tavorix
