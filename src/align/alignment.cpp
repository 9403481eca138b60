/*
 * Holds the alignment window's rows and derives what the window shows: the comparison line from
 * the checked rows, each row's text against the first row, and the visible slice, which wraps in
 * circular mode. Row moves swap only labels, residues and check marks, so types and circular flags
 * stay at their positions. Reclasser looks up every name before writing, so a failed lookup leaves
 * the rows as they were.
 */
#include "align/alignment.h"

#include <algorithm>
#include <utility>

#include "align/comparison_line.h"

namespace tavorix {

void TAlignment::ClearRows() {
    rows.clear();
    comparisonLine.clear();
    // Back to the header's initial state: only DNA 5'-3' present.
    typesPresent = {true, false, false, false};
    nucleic = true;
}

TAlignmentRow& TAlignment::AddRow(std::string label, std::string residues) {
    TAlignmentRow row;
    row.label = std::move(label);
    row.residues = std::move(residues);
    rows.push_back(std::move(row));
    return rows.back();
}

void TAlignment::NoteFirstRowType() {
    if (rows.empty()) return;
    const SequenceType type = rows.front().type;
    // Only the first row's type is recorded; the other rows' types are not looked at.
    typesPresent[type] = true;
    nucleic = type != SequenceType::Protein;
}

void TAlignment::Refresh() { nucleic = !typesPresent[SequenceType::Protein]; }

bool TAlignment::CircularMode() const {
    // all_of answers true on an empty range, hence the emptiness test.
    return !rows.empty() && std::all_of(rows.begin(), rows.end(), [](const TAlignmentRow& r) { return r.circular; });
}

int TAlignment::LongestLength() const {
    std::size_t longest = 0;
    for (const TAlignmentRow& row : rows)
        longest = std::max(longest, row.residues.size());
    return static_cast<int>(longest);
}

std::vector<int> TAlignment::Selection() const {
    std::vector<int> selection;
    for (int i = 0; i < RowCount(); ++i)
        if (rows[i].checked) selection.push_back(i);
    return selection;
}

void TAlignment::RebuildComparisonLine() {
    const std::vector<int> selection = Selection();
    if (selection.empty()) return;
    std::vector<const std::string*> texts;
    for (int index : selection)
        texts.push_back(&rows[index].residues);
    // texts points into rows, so it is valid only while rows is not changed.
    comparisonLine = BuildComparisonLine(texts, rows[selection.front()].type);
}

std::string TAlignment::DisplayText(int row) const {
    if (row < 0 || row >= RowCount()) return {};
    std::string text = rows[row].residues;
    const std::string& first = rows.front().residues;
    // Example: first row "AC-T" and row "AG-T" give "-G_-". A gap shows '_' even where the first
    // row also has one, because the gap test comes first.
    for (std::size_t c = 0; c < text.size(); ++c) {
        if (text[c] == '-')
            text[c] = '_';
        else if (row > 0 && c < first.size() && text[c] == first[c])
            text[c] = '-';
    }
    return text;
}

std::string TAlignment::VisibleSlice(const std::string& text, int position, int visible, bool circular) {
    const int length = static_cast<int>(text.size());
    if (length == 0 || visible <= 0) return {};
    if (!circular) {
        if (position < 0) position = 0;
        // Negative positions clamp to 0; substr stops at the text's end, so the slice can be
        // shorter than visible.
        return position < length ? text.substr(static_cast<std::size_t>(position), static_cast<std::size_t>(visible))
                                 : std::string();
    }
    std::string slice;
    slice.reserve(static_cast<std::size_t>(visible));
    // Brings any position into range: length 10 and position -3 give ((-3 % 10) + 10) % 10 = 7.
    int column = ((position % length) + length) % length;
    // When visible exceeds the length, the text repeats within the slice.
    for (int i = 0; i < visible; ++i) {
        slice += text[static_cast<std::size_t>(column)];
        column = column + 1 == length ? 0 : column + 1;
    }
    return slice;
}

namespace {

// What moves with a row: its label, its residues and its check mark.
void SwapContents(TAlignmentRow& a, TAlignmentRow& b) {
    std::swap(a.label, b.label);
    std::swap(a.residues, b.residues);
    std::swap(a.checked, b.checked);
}

// Moves the checked rows one place towards the front of order (a list of
// row indices read from the end the rows move towards).
void MoveTowards(std::vector<TAlignmentRow>& rows, const std::vector<int>& order) {
    const int count = static_cast<int>(order.size());
    int checkedCount = 0;
    for (int index : order)
        checkedCount += rows[index].checked ? 1 : 0;
    if (checkedCount == 0) return;
    // All checked: the swaps along order rotate the rows, so A B C moved up becomes B C A.
    if (checkedCount == count) {
        // Every row moves one place and the first goes round to the end.
        for (int i = 0; i + 1 < count; ++i)
            SwapContents(rows[order[i]], rows[order[i + 1]]);
        return;
    }
    int i = 0;
    // A run of checked rows already at the front cannot move and is skipped.
    while (i < count && rows[order[i]].checked)
        ++i; // already at the end they move towards
    // Each later checked row swaps with the one before it. Moving B and C up in A B C D gives B C
    // A D.
    for (; i < count; ++i)
        if (rows[order[i]].checked) SwapContents(rows[order[i]], rows[order[i - 1]]);
}

std::vector<int> Indices(int count, bool reversed) {
    std::vector<int> order(count);
    for (int i = 0; i < count; ++i)
        order[i] = reversed ? count - 1 - i : i;
    return order;
}

} // namespace

void TAlignment::MoveCheckedUp() { MoveTowards(rows, Indices(RowCount(), false)); }

void TAlignment::MoveCheckedDown() { MoveTowards(rows, Indices(RowCount(), true)); }

bool TAlignment::ReclasserChangerait(const std::vector<std::string>& names) const {
    if (static_cast<int>(names.size()) != RowCount()) return false;
    bool changes = false;
    for (std::size_t i = 0; i < names.size(); ++i) {
        auto found =
            std::find_if(rows.begin(), rows.end(), [&](const TAlignmentRow& r) { return r.label == names[i]; });
        if (found == rows.end()) return false;
        // Position i changes if its label or its residues would differ.
        changes = changes || rows[i].label != names[i] || rows[i].residues != found->residues;
    }
    return changes;
}

bool TAlignment::Reclasser(const std::vector<std::string>& names) {
    if (static_cast<int>(names.size()) != RowCount()) return false;
    std::vector<std::string> residues;
    for (const std::string& name : names) {
        auto found = std::find_if(rows.begin(), rows.end(), [&](const TAlignmentRow& r) { return r.label == name; });
        if (found == rows.end()) return false;
        // Residues are copied out before any row is written, so every lookup sees the original
        // labels.
        residues.push_back(found->residues);
    }
    // Types, check marks and circular flags stay with their positions; only labels and residues
    // are replaced.
    for (int i = 0; i < RowCount(); ++i) {
        rows[i].label = names[i];
        rows[i].residues = std::move(residues[i]);
    }
    return true;
}

} // namespace tavorix
