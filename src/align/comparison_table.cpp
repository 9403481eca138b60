/*
 * Turns pair counts into table values and text, then lays them out. TableCellValue gets
 * differences from PairDifferences, optionally Kimura-corrected, and converts them to resemblances
 * or percentages. TableCellText formats a value or gives "NC". BuildComparisonTable places cell
 * texts in a grid with headers, and ComparisonTableLines joins the grid into tab-separated lines
 * under the title.
 */
#include "align/comparison_table.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "catalogue/catalogue.h"
#include "core/encoding.h"

namespace tavorix {

// Example: 33.333 becomes "3.333e+01", is read back as 33.33 and is written "33.33".
std::string FormatPercentage(double value, char decimalSeparator) {
    char buffer[64];
    // Four significant digits first, then two decimals.
    std::snprintf(buffer, sizeof buffer, "%.3e", value);
    const double rounded = std::strtod(buffer, nullptr);
    // A negative zero compares equal to 0.0 and is replaced by it, so it is not written "-0.00".
    std::snprintf(buffer, sizeof buffer, "%.2f", rounded == 0.0 ? 0.0 : rounded);
    std::string text = buffer;
    // Every '.' in the formatted text is replaced by the requested separator.
    for (char& c : text)
        if (c == '.') c = decimalSeparator;
    return text;
}

std::optional<double> PairDifferences(const PairCounts& pair, bool kimura) {
    // A pair with no compared column gets no value, which also avoids dividing by zero below.
    if (pair.compared <= 0) return std::nullopt;
    const double n = pair.compared;
    const double d = pair.differences;
    if (!kimura) return d;
    const double p = d / n;
    // Example: n=100 and d=10 give p=0.1 and w=0.898, so the corrected value is -100 ln 0.898,
    // about 10.76.
    const double w = 1.0 - p - 0.2 * p * p;
    // Example: p=1 gives w=-0.2, so the correction is undefined and the cell reads "NC".
    if (w <= 0) return std::nullopt;
    return -n * std::log(w);
}

std::optional<double> TableCellValue(const PairCounts& pair, const ComparisonOptions& options) {
    const std::optional<double> d = PairDifferences(pair, options.KimuraApplies());
    if (!d) return std::nullopt;
    const double n = pair.compared;
    // Example: n=50 and d=5 give 45 as resemblances, or 90 as a percentage.
    const double value = options.resemblances ? n - *d : *d;
    return options.percentages ? value / n * 100.0 : value;
}

std::string TableCellText(const PairCounts& pair, const ComparisonOptions& options) {
    const std::optional<double> value = TableCellValue(pair, options);
    if (!value) return kNotComputable;
    if (options.percentages) return FormatPercentage(*value, options.decimalSeparator) + " %";
    return std::to_string(std::lrint(*value)); // halves to even
}

// Every stored pair is checked, including the diagonal and both mirrored copies.
bool TableHasNotComputable(const ComparisonResult& result, const ComparisonOptions& options) {
    for (const PairCounts& pair : result.pairs)
        if (!TableCellValue(pair, options)) return true;
    return false;
}

TableCells BuildComparisonTable(const TAlignment& alignment, const ComparisonResult& result,
                                const ComparisonOptions& options) {
    const int n = result.Count();
    // The grid is n+1 square, with row 0 and column 0 reserved for the headers.
    TableCells cells(static_cast<std::size_t>(n + 1), std::vector<std::string>(static_cast<std::size_t>(n + 1)));
    cells[0][0] = Fr("Séquences");
    for (int i = 0; i < n; ++i) {
        // substr keeps a label shorter than 12 characters whole.
        const std::string header = alignment.rows[result.selection[i]].label.substr(0, 12);
        cells[0][i + 1] = header;
        cells[i + 1][0] = header;
    }
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= r; ++c)
            cells[c][r] = TableCellText(result.Pair(r - 1, c - 1), options);
    return cells;
}

std::string ComparisonTableTitle(const ComparisonOptions& options) {
    std::string title = options.resemblances ? Tr(Msg::kTableauDesRessemblances) : Tr(Msg::kTableauDesDifferences);
    if (options.percentages) title += " (%)";
    return title;
}

std::vector<std::string> ComparisonTableLines(const TableCells& cells, const ComparisonOptions& options) {
    std::vector<std::string> lines{ComparisonTableTitle(options)};
    for (const auto& row : cells) {
        std::string line;
        for (std::size_t c = 0; c < row.size(); ++c) {
            // Tabs go only between cells, never after the last one.
            if (c > 0) line += '\t';
            line += row[c];
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace tavorix
