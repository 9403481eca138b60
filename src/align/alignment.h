#pragma once
// The rows of an alignment window, without any widget: what the alignment
// files fill, what the comparison reads and what the window paints. Rows are
// kept in display order, indexed from 0.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/sequence_type.h"

namespace tavorix {

struct TAlignmentRow {
    std::string label;    // the row's name, Windows-1252
    std::string residues; // aligned residues, gaps written '-'
    bool checked = true;
    SequenceType type = SequenceType::Dna5to3;
    bool circular = false; // set on circular DNA rows by the aligner
};

class TAlignment {
public:
    std::vector<TAlignmentRow> rows;
    // One symbol per column (' ', '*', ':', '.'), shown above the rows.
    std::string comparisonLine;
    // Which sequence types the window shows; DNA 5'-3' is set on creation.
    PerSequenceType<bool> typesPresent{true, false, false, false};
    // True unless the alignment is a protein one (chooses the cursor caption).
    bool nucleic = true;

    int RowCount() const { return static_cast<int>(rows.size()); }
    bool Empty() const { return rows.empty(); }

    // Forgets every row, the comparison line and the types seen, so that a
    // DNA alignment read after a protein one is shown as nucleic again.
    void ClearRows();
    // Appends a checked row of DNA 5'-3' and answers it.
    TAlignmentRow& AddRow(std::string label, std::string residues);

    // Marks the first row's type as present and sets the nucleic flag from
    // it, as every reader does after filling the rows.
    void NoteFirstRowType();
    // The nucleic flag follows the types present (protein present: false).
    void Refresh();

    // Every row carries the circular flag (false without rows).
    bool CircularMode() const;
    int LongestLength() const;
    // Indices of the checked rows in display order; the first is the
    // reference of every comparison.
    std::vector<int> Selection() const;

    // Rebuilds the comparison line from the checked rows, with the type of
    // the first checked row. Leaves the line alone when no row is checked.
    void RebuildComparisonLine();

    // The row as the window shows it: the first row with '_' for gaps, the
    // others with '-' where they repeat the first row and '_' for gaps.
    std::string DisplayText(int row) const;

    // The columns the view shows: position + 1 to position + visible. In
    // circular mode the text wraps, so the slice goes on from its start.
    static std::string VisibleSlice(const std::string& text, int position, int visible, bool circular);

    // The arrow buttons: see the .cpp for the rules. Labels, residues and
    // check marks move; types and circular flags stay with their positions.
    void MoveCheckedUp();
    void MoveCheckedDown();

    // "Reclasser": puts the rows back in the order of names (the names
    // written for the last aligner input). Changes nothing and answers false
    // unless every name is found and the counts agree.
    bool Reclasser(const std::vector<std::string>& names);
    // Whether Reclasser(names) would change a row.
    bool ReclasserChangerait(const std::vector<std::string>& names) const;
};

} // namespace tavorix
