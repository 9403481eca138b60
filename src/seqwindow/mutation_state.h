#pragma once
// Mutation simulation in the sequence window: which rows accept typed
// mutations, which of them is selected, and how a key becomes an edit of the
// selected sequence. The stored residues never change; every mutation is an
// edit appended to the sequence's history.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/records.h"
#include "core/sequence.h"
#include "core/virtual_key.h"

namespace tavorix {

// A row on which mutations can be typed: the own-strand row of a nucleic
// sequence. `top` is the pixel top of that row, filled in by the drawing.
struct TMutationRow {
    int sequenceIndex = 0;
    TSequenceGen* sequence = nullptr;
    int top = 0;
};

// What a key does in mutation mode.
enum class MutationKeyAction { None, SelectPrevious, SelectNext, ArmInsertion, RecordEdit };

class TMutationState {
public:
    bool mode = false;              // MutationMode
    bool insertArmed = false;       // InsertArmed
    std::vector<TMutationRow> rows; // MutationRows
    int selectedRow = -1;           // SelectedMutationRow

    // Rebuilds the rows from the sequences in display order and the four
    // ShowRow flags. The selected sequence stays selected when it still has
    // a row, wherever it now stands: sequences are recognised by address, so
    // the window must keep each sequence object at one address while rows move.
    // When no row remains, mutation mode ends.
    void Refresh(const std::vector<TSequenceGen*>& sequences, const PerSequenceType<bool>& showRow);

    // The "Mutation" sub-menu is offered only when some row accepts mutations.
    bool MenuVisible() const { return !rows.empty(); }

    // The sequence of the selected row, or nullptr.
    TSequenceGen* SelectedSequence() const;

    // Up and Down: move the selection, kept within the rows.
    void SelectPrevious();
    void SelectNext();

    // The action of a key; None outside mutation mode or for other keys.
    MutationKeyAction ActionOf(int key) const;

    // Handles Up, Down and Insert; for a base or Delete key returns the edit
    // to record at the given position (kind 0 deletion with a blank, 1
    // insertion when armed, 2 substitution). The window passes every key it
    // receives: any key but Insert disarms a pending insertion. Outside
    // mutation mode nothing else happens.
    std::optional<TEdit> HandleKey(int key, std::int32_t position);

    // "Annuler la dernière": removes the last edit of the selected sequence.
    void UndoLast();
};

// "Annuler tout": clears every sequence's history.
void UndoAllMutations(const std::vector<TSequenceGen*>& sequences);

// The residue shown under a 1-based column of a row moved by `shift` columns
// (rotated on a circular display), or 0 when the column shows no residue.
// Typed mutations land on the base under the cursor, not on the column number.
std::int32_t ResidueUnderColumn(std::int32_t column, std::int32_t shift, std::int32_t length, bool circularDisplay);

// Records a typed mutation on a DNA sequence of either strand. Deletions and
// substitutions need a residue at the position; insertions go before it.
// Returns false, recording nothing, for other types and positions outside
// the current residues.
bool RecordMutation(TSequenceGen& sequence, const TEdit& edit);

// The bottom line of the window: "Première séquence cochée (éditable) : name",
// or nothing when no sequence is checked.
std::string BottomLineText(const TSequenceGen* firstChecked);

} // namespace tavorix
