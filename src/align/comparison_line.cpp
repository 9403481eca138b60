/*
 * Classifies each alignment column and turns the classes into the comparison line.
 * BuildComparisonLine copies the characters of every row at one column into a reused buffer and
 * hands it to ColumnClass. ColumnClass tests full identity first, stops there for non-protein
 * types, and otherwise tries the strong groups before the weak ones. The class is then mapped to
 * its symbol by ClassSymbol.
 */
#include "align/comparison_line.h"

#include <algorithm>
#include <array>

#include "core/comparaison.h"
#include "core/sequence_type.h"

namespace tavorix {
namespace {

// Amino acids that substitute for one another readily (strong) or at all
// (weak); a column whose residues all fall in one group is equivalent or
// related.
constexpr std::array<std::string_view, 9> kStrongGroups = {"STA",  "NEQK", "NHQK", "NDEQ", "QHRK",
                                                           "MILV", "MILF", "HY",   "FYW"};
// The weak groups are consulted only after no strong group fits, so a column that fits both kinds
// is reported as equivalent.
constexpr std::array<std::string_view, 11> kWeakGroups = {"CSA",    "ATV",    "SAG",    "STNK",  "STPA", "SGND",
                                                          "SNDEQK", "NDEQHK", "NEQHRK", "FVLIM", "HFY"};

// Answers true at the first group that contains every character of the column. Example: "IV" fits
// "MILV". "S-" fits no group, because '-' is in none of them.
template <std::size_t N>
bool SomeGroupHoldsAll(const std::array<std::string_view, N>& groups, std::string_view column) {
    for (std::string_view group : groups) {
        bool holdsAll = true;
        for (char c : column)
            if (group.find(c) == std::string_view::npos) {
                holdsAll = false;
                break;
            }
        if (holdsAll) return true;
    }
    return false;
}

} // namespace

ComparisonClass ColumnClass(std::string_view column, SequenceType type) {
    // An empty column is handled here because an empty column would otherwise fit any group
    // trivially.
    if (column.empty()) return ComparisonClass::Identical;
    const char first = column.front();
    if (std::all_of(column.begin(), column.end(), [first](char c) { return c == first; }))
        return ComparisonClass::Identical;
    // For nucleic and other non-protein types, any column that is not all one character is
    // different; the residue groups are never consulted.
    if (type != SequenceType::Protein) return ComparisonClass::Different;
    if (SomeGroupHoldsAll(kStrongGroups, column)) return ComparisonClass::Equivalent;
    if (SomeGroupHoldsAll(kWeakGroups, column)) return ComparisonClass::Related;
    return ComparisonClass::Different;
}

std::string BuildComparisonLine(const std::vector<const std::string*>& rows, SequenceType type) {
    if (rows.size() < 2 || rows.front()->empty()) return {};
    std::size_t shortest = rows.front()->size();
    for (const std::string* row : rows)
        shortest = std::min(shortest, row->size());

    std::string line;
    line.reserve(rows.front()->size());
    // The buffer is sized once to the row count, and every slot is overwritten for each column, so
    // no stale character carries over.
    std::string column(rows.size(), ' ');
    for (std::size_t c = 0; c < shortest; ++c) {
        for (std::size_t r = 0; r < rows.size(); ++r)
            column[r] = (*rows[r])[c];
        line += ClassSymbol(ColumnClass(column, type));
    }
    // The shortest row never exceeds the first row, so this only pads. Example: rows of 10, 8 and
    // 12 characters give 8 symbols, then 2 blanks, for a line of 10.
    line.resize(rows.front()->size(), ' ');
    return line;
}

} // namespace tavorix
