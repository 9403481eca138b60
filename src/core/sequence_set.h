#pragma once
// The ordered set of sequences a sequence window shows: one row per sequence,
// each with its check mark, its label and its column shift, and one
// type-present flag per sequence type. The window wraps this class; the file
// reader fills it and the writers read it.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/row_handle.h"
#include "core/sequence.h"
#include "core/sequence_type.h"

namespace tavorix {

struct TSequenceRow {
    RowId id; // given by the set; a row filled again is a new row
    TSequenceGen sequence;
    bool checked = false;
    std::string label; // the name shown in front of the row
    int shift = 0;     // columns by which the row is moved; 0 whenever the row is filled
};

class TSequenceSet {
public:
    TSequenceSet() = default;
    TSequenceSet(TSequenceSet&&) noexcept = default;
    // Rows taken over from another set are new rows here: they get ids this
    // set never gave, so a handle to a row replaced finds nothing.
    TSequenceSet& operator=(TSequenceSet&& other) noexcept;

    int Count() const { return static_cast<int>(rows_.size()); }
    bool Empty() const { return rows_.empty(); }

    // Rows are numbered from 0 in load order. A row's address stays the same
    // while it exists, so others may keep pointers to its sequence.
    TSequenceRow& Row(int index) { return *rows_.at(static_cast<std::size_t>(index)); }
    const TSequenceRow& Row(int index) const { return *rows_.at(static_cast<std::size_t>(index)); }
    TSequenceGen& Sequence(int index) { return Row(index).sequence; }
    const TSequenceGen& Sequence(int index) const { return Row(index).sequence; }

    // Creates empty rows or releases the last ones until there are count rows.
    void Resize(int count);
    void Clear() { rows_.clear(); }
    // Removes one row (an index outside the set changes nothing).
    void RemoveRow(int index);
    // Puts the rows in a new order: order[i] is the old index of the row that
    // comes to place i (a permutation of 0..Count()-1; anything else changes
    // nothing). Row objects move whole, so their addresses stay valid.
    void Reorder(const std::vector<int>& order);

    // Fills row index (created if it is the next one) with a copy of the
    // sequence, as the loader does: shift 0, label = name, one-letter display
    // 0, and the type-present flag and type menu check of its type set.
    TSequenceRow& FillRow(int index, const TSequenceGen& source);
    // The same, taking over the residues of a source that has no edits
    // instead of copying them (the source is left without residues): a
    // reader's sequences of tens of megabytes are then never held twice.
    TSequenceRow& FillRow(int index, TSequenceGen&& source);

    // The place of a row by its id, -1 when it is gone; hint is where to look first.
    int IndexOf(RowId id, int hint = -1) const;

    int CheckedCount() const;
    void CheckAll(bool checked);

    // Whether a sequence of each type was loaded.
    bool TypePresent(SequenceType type) const { return typePresent_[type]; }
    void SetTypePresent(SequenceType type, bool present) { typePresent_[type] = present; }
    // Check marks of the window's per-type display menu items.
    bool TypeShown(SequenceType type) const { return typeShown_[type]; }
    void SetTypeShown(SequenceType type, bool shown) { typeShown_[type] = shown; }
    // Clears the four type-present flags and the four menu checks (a load
    // that replaces the rows starts with this).
    void ClearTypeFlags();
    // Recomputes the type-present flags from the rows (after deleting rows or
    // changing a row's type).
    void RecountTypesPresent();

private:
    RowId NewId() { return RowId{++lastId_}; }

    std::vector<std::unique_ptr<TSequenceRow>> rows_;
    std::uint64_t lastId_ = 0;
    PerSequenceType<bool> typePresent_;
    PerSequenceType<bool> typeShown_;
};

} // namespace tavorix
