#pragma once
// The table of differences or resemblances between the checked rows, as the
// information window shows it and "le tableau" copies it.
//
// A cell compares one pair of rows over the columns that pair compares
// (n, see comparison_stats.h) with d differences among them:
//   - Kimura correction (differences only): p = d / n, w = 1 - p - 0.2 p²,
//     d becomes -n ln w; undefined when w <= 0;
//   - percentages: d / n × 100, or (n - d) / n × 100 for resemblances;
//   - numbers: d, or n - d for resemblances.
// A pair with no compared column, or whose correction is undefined, has no
// value: its cell reads "NC" ("non calculable").
#include <optional>
#include <string>
#include <vector>

#include "align/comparison_stats.h"

namespace tavorix {

// A value rounded to four significant digits, written with two decimals
// ("33.33", "100.00", "0.01") and the given decimal separator.
std::string FormatPercentage(double value, char decimalSeparator);

// What a cell shows where it has no value.
inline constexpr const char* kNotComputable = "NC";

// The differences of a pair, corrected by Kimura when asked; nothing when
// the pair compares no column or the correction is undefined.
std::optional<double> PairDifferences(const PairCounts& pair, bool kimura);

// The value of a cell before rounding: a count (possibly fractional once
// corrected) or a percentage without its sign; nothing where the cell reads
// "NC". This is what other computations take from the table (a tree built
// from the distances, say) — they must leave out or refuse absent values.
std::optional<double> TableCellValue(const PairCounts& pair, const ComparisonOptions& options);

// The text of one cell: a percentage with two decimals and " %", a whole
// number (halves to even), or "NC".
std::string TableCellText(const PairCounts& pair, const ComparisonOptions& options);

// Whether any cell of the table (diagonal included) reads "NC".
bool TableHasNotComputable(const ComparisonResult& result, const ComparisonOptions& options);

// The grid, row by row: the corner "Séquences", headers of the first 12
// characters of each selected label, and in row c, column r (c <= r) the
// value comparing selected rows r and c; the other cells are empty.
using TableCells = std::vector<std::vector<std::string>>;
TableCells BuildComparisonTable(const TAlignment& alignment, const ComparisonResult& result,
                                const ComparisonOptions& options);

// "Tableau des différences" or "Tableau des ressemblances", with " (%)".
std::string ComparisonTableTitle(const ComparisonOptions& options);

// The title line, then one line per grid row with its cells joined by tabs.
std::vector<std::string> ComparisonTableLines(const TableCells& cells, const ComparisonOptions& options);

} // namespace tavorix
