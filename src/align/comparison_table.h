#pragma once
// The table of differences or resemblances between the checked rows, as the
// information window shows it and "le tableau" copies it.
#include <string>
#include <vector>

#include "align/comparison_stats.h"

namespace tavorix {

// A value rounded to four significant digits, written with two decimals
// ("33.33", "100.00", "0.01") and the given decimal separator.
std::string FormatPercentage(double value, char decimalSeparator);

// The text of one cell for d differences over a zone of n columns: Kimura
// correction first (raw count kept when it is undefined), then a percentage
// of differences or resemblances with " %", or a whole number.
std::string TableCellText(int differences, int zoneLength, const ComparisonOptions& options);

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
