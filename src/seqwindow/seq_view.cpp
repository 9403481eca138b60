/*
 * Holds the sequence window's display state over a sequence set: which row kinds are shown, the
 * menu flags, the cursor step and reading frame, the column geometry, and one lazily created
 * TRowSources per row. Each change of rows or of row visibility ends in RefreshMutationRows and
 * then RefreshDisplayMode, which derive the mutation rows, the layout and the cursor step from the
 * shown kinds. Reordering and deleting move the row sources with their sequences, so cached
 * translations survive; RowsChanged drops them all.
 */
#include "seqwindow/seq_view.h"

#include <algorithm>

#include "catalogue/catalogue.h"
#include "core/encoding.h"
#include "seqwindow/row_order.h"

namespace tavorix {

TSeqView::TSeqView(TSequenceSet& set) : set_(set) {
    InstallKeys();
    RefreshDisplayMode();
}

TRowSources& TSeqView::Sources(int index) {
    // Sources grow to the row count on demand, since RowsChanged and MoveSources may leave fewer
    // sources than rows.
    while (static_cast<int>(sources_.size()) < set_.Count())
        sources_.push_back(std::make_unique<TRowSources>());
    return *sources_[static_cast<std::size_t>(index)];
}

void TSeqView::SetFontMetrics(int widthOf24, int textHeight) {
    // 24 characters measuring 170 pixels give 7 pixels per column; the floor of 1 keeps the
    // division in SetAreaWidth from being by zero.
    charWidth_ = std::max(1, widthOf24 / 24);
    lineHeight_ = std::max(1, textHeight + 1);
    SetAreaWidth(areaWidth_);
}

void TSeqView::SetAreaWidth(int pixels) {
    areaWidth_ = std::max(0, pixels);
    // Rounds to the nearest column: 100 pixels at 7 per column give 14 columns, and 102 give 15.
    visibleColumns_ = (areaWidth_ + charWidth_ / 2) / charWidth_;
}

void TSeqView::RowsChanged() {
    // Every source belonged to the old rows, so all go and are recreated as the rows are asked
    // for.
    sources_.clear();
    set_.RecountTypesPresent();
    RefreshMutationRows();
    RefreshDisplayMode();
}

void TSeqView::RowsLoaded() {
    scroll_ = 0;
    RowsChanged();
}

void TSeqView::RefreshMutationRows() {
    std::vector<TSequenceGen*> sequences;
    for (int i = 0; i < set_.Count(); ++i)
        sequences.push_back(&set_.Sequence(i));
    PerSequenceType<bool> shown;
    for (RowKind kind : kRowKinds)
        shown[kind] = ShowRow(kind);
    mutation_.Refresh(sequences, shown);
}

void TSeqView::RefreshDisplayMode() {
    // An empty set keeps its last layout and menu state; DeleteChecked updates the extent itself.
    if (set_.Empty()) return;
    allProtein_ = true;
    for (int i = 0; i < set_.Count(); ++i)
        allProtein_ = allProtein_ && set_.Sequence(i).Type() == SequenceType::Protein;
    menu_.oneLetterVisible = allProtein_;
    // A set made only of proteins shows its protein row and no other.
    if (allProtein_) {
        for (RowKind kind : kRowKinds)
            SetShowRow(kind, kind == RowKind::Protein);
    } else {
        menu_.oneLetterChecked = false;
    }
    menu_.nucleicItemsVisible = !allProtein_;
    menu_.proteinEnabled = !allProtein_;
    // Some row must always be shown: failing all others, the first sequence's own type.
    if (!AnyNucleicRow() && !ShowRow(RowKind::Protein)) SetShowRow(set_.Sequence(0).Type(), true);
    // One-letter display holds only while no nucleic row is shown.
    if (AnyNucleicRow()) menu_.oneLetterChecked = false;

    const bool protein = ShowRow(RowKind::Protein);
    // Cursor base mode is off only for a protein row in three-letter display.
    cursorBaseMode_ = !(protein && !menu_.oneLetterChecked);
    residuesPerAminoAcid_ = 3;
    info_.scrollBarTop = 4;
    // Three layouts: no protein row, protein rows only, and protein with nucleic rows; only the
    // last uses the chosen reading frame, the others frame offset 0.
    if (!protein) {
        info_ = {40, true, 2, false, 2, false, 4};
        cursorStep_ = 1;
        frameOffset_ = 0;
    } else if (!AnyNucleicRow()) {
        info_ = {40, false, 2, true, 2, false, 4};
        frameOffset_ = 0;
    } else {
        info_ = {56, true, 16, true, 2, true, 22};
        frameOffset_ = chosenFrameOffset_;
    }
    if (protein) {
        // Three-letter residues are three columns wide, so the cursor steps 3; one-letter display
        // and mutation mode step one column at a time.
        if (mutation_.mode || menu_.oneLetterChecked) {
            cursorStep_ = 1;
            residuesPerAminoAcid_ = 1;
        } else {
            cursorStep_ = 3;
        }
    }
    // Called only once the layout and the step are settled.
    UpdateExtent();
    SnapToStep();
}

void TSeqView::ToggleRow(RowKind kind) {
    const bool shown = !ShowRow(kind);
    SetShowRow(kind, shown);
    // Showing a nucleic row ends one-letter display, as RefreshDisplayMode would.
    if (shown && kind != RowKind::Protein) menu_.oneLetterChecked = false;
    RefreshMutationRows();
    RefreshDisplayMode();
}

void TSeqView::ToggleComparison() { menu_.comparison = !menu_.comparison; }

void TSeqView::ToggleOneLetter() {
    menu_.oneLetterChecked = !menu_.oneLetterChecked;
    if (AnyNucleicRow()) menu_.oneLetterChecked = false;
    RefreshDisplayMode();
}

void TSeqView::CheckAll(bool checked) { set_.CheckAll(checked); }

void TSeqView::ToggleShifts() { menu_.showShifts = !menu_.showShifts; }

void TSeqView::ChooseTranslationMode(TranslationModes mode) {
    translationMode_ = mode;
    SetShowRow(RowKind::Protein, true);
    RefreshDisplayMode();
}

void TSeqView::Transcription() {
    bool anyDna = false;
    for (int i = 0; i < set_.Count(); ++i)
        anyDna = anyDna || IsDna(set_.Sequence(i).Type());
    // Only DNA has a transcription to show.
    if (!anyDna) return;
    SetShowRow(RowKind::Rna, true);
    RefreshMutationRows();
    RefreshDisplayMode();
}

void TSeqView::ChooseFrame(int number) {
    // Out-of-range numbers clamp: 5 chooses frame 3, offset 2. The cursor moves by the change of
    // offset, from offset 0 to 2 by two columns.
    const int offset = std::clamp(number, 1, 3) - 1;
    chosenFrameOffset_ = offset;
    frameNumber_ = offset + 1;
    cursorColumn_ += offset - frameOffset_;
    frameOffset_ = offset;
}

void TSeqView::ShiftRow(int index, int delta) {
    // Indices outside the set are ignored.
    if (index < 0 || index >= set_.Count()) return;
    set_.Row(index).shift += delta;
}

std::vector<TSequenceGen*> TSeqView::CheckedSequences() {
    std::vector<TSequenceGen*> checked;
    for (int i = 0; i < set_.Count(); ++i)
        if (set_.Row(i).checked) checked.push_back(&set_.Sequence(i));
    return checked;
}

bool TSeqView::RowCanToggle(RowKind kind) const {
    // Hiding is refused only for the last shown row, and only when it is the first sequence's own
    // type.
    if (!ShowRow(kind) || set_.Empty()) return true;
    for (RowKind other : kRowKinds)
        if (other != kind && ShowRow(other)) return true;
    return set_.Sequence(0).Type() != kind; // RefreshDisplayMode shows that row again
}

bool TSeqView::AnyMutation() const {
    for (int i = 0; i < set_.Count(); ++i)
        if (set_.Sequence(i).EditCount() > 0) return true;
    return false;
}

bool TSeqView::LastMutationUndoable() const {
    const TSequenceGen* sequence = mutation_.SelectedSequence();
    return sequence != nullptr && sequence->EditCount() > 0;
}

void TSeqView::ReorderRows(const std::vector<int>& order) {
    // Rows move whole (sequence, check mark, name), keeping their addresses,
    // which the mutation selection and the PDB molecules hold; shifts stay
    // with the places.
    std::vector<int> shifts;
    // Shifts are saved by place and restored to the same places after the rows move.
    for (int i = 0; i < set_.Count(); ++i)
        shifts.push_back(set_.Row(i).shift);
    set_.Reorder(order);
    for (int i = 0; i < set_.Count(); ++i)
        set_.Row(i).shift = shifts[static_cast<std::size_t>(i)];
    MoveSources(order);
    RefreshMutationRows();
    RefreshDisplayMode();
}

void TSeqView::MoveSources(const std::vector<int>& order) {
    // Each sequence keeps what was read of it (its translation's reading
    // frames cost a scan of the whole sequence); a source that no longer
    // matches its row is read anew anyway.
    std::vector<std::unique_ptr<TRowSources>> moved;
    // moved[i] takes the source of old row order[i]; an order of another size than the sources, as
    // after they grew only partway, keeps none.
    if (order.size() == sources_.size())
        for (int from : order)
            if (from >= 0 && from < static_cast<int>(sources_.size()))
                moved.push_back(std::move(sources_[static_cast<std::size_t>(from)]));
    // A repeated or out-of-range index leaves a slot empty, and then every source is dropped and
    // rebuilt when next asked for.
    const bool complete = !moved.empty() && moved.size() == order.size() &&
                          std::all_of(moved.begin(), moved.end(), [](const auto& source) { return source != nullptr; });
    sources_ = complete ? std::move(moved) : decltype(sources_){};
}

void TSeqView::MoveCheckedUp() {
    std::vector<bool> checked;
    for (int i = 0; i < set_.Count(); ++i)
        checked.push_back(set_.Row(i).checked);
    ReorderRows(tavorix::MoveCheckedUp(checked));
}

void TSeqView::MoveCheckedDown() {
    std::vector<bool> checked;
    for (int i = 0; i < set_.Count(); ++i)
        checked.push_back(set_.Row(i).checked);
    ReorderRows(tavorix::MoveCheckedDown(checked));
}

bool TSeqView::DeleteChecked(UserMessages& messages) {
    // When the question is declined nothing changes and false is returned.
    if (!messages.Ask(Tr(Msg::kQuestionSupprimerCochees))) return false;
    // One pass, however many rows go: the kept rows first in their order,
    // the checked ones after them, then released together.
    std::vector<int> order;
    order.reserve(static_cast<std::size_t>(set_.Count()));
    for (int i = 0; i < set_.Count(); ++i)
        if (!set_.Row(i).checked) order.push_back(i);
    const int kept = static_cast<int>(order.size());
    // Checked rows 1 and 3 of five give order 0, 2, 4, 1, 3 and kept 3; Resize then drops the last
    // two.
    for (int i = 0; i < set_.Count(); ++i)
        if (set_.Row(i).checked) order.push_back(i);
    set_.Reorder(order);
    set_.Resize(kept);
    MoveSources(order);
    // After the move the deleted rows' sources sit at the end and go with them.
    if (static_cast<int>(sources_.size()) > kept) sources_.resize(static_cast<std::size_t>(kept));
    // Row visibility starts over from the first remaining sequence's own type.
    for (RowKind kind : kRowKinds)
        SetShowRow(kind, false);
    if (!set_.Empty()) SetShowRow(set_.Sequence(0).Type(), true);
    set_.RecountTypesPresent();
    RefreshMutationRows();
    RefreshDisplayMode();
    // RefreshDisplayMode returns at once on an empty set, so the extent is updated here.
    if (set_.Empty()) UpdateExtent();
    return true;
}

} // namespace tavorix
