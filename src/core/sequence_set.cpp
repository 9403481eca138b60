/*
 * Owns rows through unique_ptr so that a row's address survives resizing and reordering, and
 * stamps each row with an id from a per-set counter that only grows. FillRow copies a sequence
 * into a row, renews its id and sets the type flags, so handles to the row's old content find
 * nothing.
 */
#include "core/sequence_set.h"

namespace tavorix {

TSequenceSet& TSequenceSet::operator=(TSequenceSet&& other) noexcept {
    if (this == &other) return *this;
    rows_ = std::move(other.rows_);
    typePresent_ = other.typePresent_;
    typeShown_ = other.typeShown_;
    // lastId_ is not taken from other, so the new ids cannot repeat any id this set gave.
    for (auto& row : rows_)
        row->id = NewId();
    return *this;
}

void TSequenceSet::Resize(int count) {
    if (count < 0) count = 0;
    const auto wanted = static_cast<std::size_t>(count);
    if (rows_.size() > wanted) rows_.resize(wanted);
    while (rows_.size() < wanted) {
        rows_.push_back(std::make_unique<TSequenceRow>());
        rows_.back()->id = NewId();
    }
}

void TSequenceSet::RemoveRow(int index) {
    if (index < 0 || index >= Count()) return;
    rows_.erase(rows_.begin() + index);
}

void TSequenceSet::Reorder(const std::vector<int>& order) {
    if (order.size() != rows_.size()) return;
    // The whole order is checked before any row moves, so a repeated or out-of-range index leaves
    // the rows untouched.
    std::vector<bool> seen(rows_.size(), false);
    for (int from : order) {
        if (from < 0 || from >= Count() || seen[static_cast<std::size_t>(from)]) return;
        seen[static_cast<std::size_t>(from)] = true;
    }
    std::vector<std::unique_ptr<TSequenceRow>> reordered;
    reordered.reserve(rows_.size());
    for (int from : order)
        reordered.push_back(std::move(rows_[static_cast<std::size_t>(from)]));
    rows_ = std::move(reordered);
}

TSequenceRow& TSequenceSet::FillRow(int index, const TSequenceGen& source) {
    // An index past the end creates every row up to it; a negative index makes Row throw
    // std::out_of_range.
    if (index >= Count()) Resize(index + 1);
    TSequenceRow& row = Row(index);
    row.id = NewId();
    row.shift = 0;
    row.sequence.Assign(source);
    row.label = row.sequence.name;
    SetTypePresent(row.sequence.Type(), true);
    row.sequence.SetLetterCode(0);
    SetTypeShown(row.sequence.Type(), true);
    return row;
}

TSequenceRow& TSequenceSet::FillRow(int index, TSequenceGen&& source) {
    // With edits, the stored residues differ from the current ones, so the copying path is taken
    // because it applies them.
    if (!source.edits.empty()) return FillRow(index, static_cast<const TSequenceGen&>(source));
    std::string residues = std::move(source.residues);
    // Clearing the moved-from string makes the Assign below copy nothing before the residues are
    // put back.
    source.residues.clear();
    TSequenceRow& row = FillRow(index, static_cast<const TSequenceGen&>(source));
    row.sequence.residues = std::move(residues);
    return row;
}

int TSequenceSet::IndexOf(RowId id, int hint) const {
    if (hint >= 0 && hint < Count() && rows_[static_cast<std::size_t>(hint)]->id == id) return hint;
    for (int i = 0; i < Count(); ++i)
        if (rows_[static_cast<std::size_t>(i)]->id == id) return i;
    return -1;
}

int TSequenceSet::CheckedCount() const {
    int count = 0;
    for (const auto& row : rows_)
        if (row->checked) ++count;
    return count;
}

void TSequenceSet::CheckAll(bool checked) {
    for (auto& row : rows_)
        row->checked = checked;
}

void TSequenceSet::ClearTypeFlags() {
    typePresent_.fill(false);
    typeShown_.fill(false);
}

void TSequenceSet::RecountTypesPresent() {
    typePresent_.fill(false);
    for (const auto& row : rows_)
        SetTypePresent(row->sequence.Type(), true);
}

} // namespace tavorix
