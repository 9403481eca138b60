/*
 * Computes the per-pair counts behind the comparison table. CompareAlignment takes the checked
 * rows, computes each row's span and picks the comparison zone from those spans and the options.
 * It counts all-identical columns over the whole rows, then cuts every pair of rows to the zone
 * and passes the pair to ComparePair. SpanOf and GapRunsInside use 1-based columns, the same as
 * the zone.
 */
#include "align/comparison_stats.h"

#include <algorithm>
#include <clocale>

namespace tavorix {

// Falls back to '.' when the locale gives no usable decimal point.
char LocaleDecimalSeparator() {
    const std::lconv* conventions = std::localeconv();
    if (conventions == nullptr || conventions->decimal_point == nullptr || conventions->decimal_point[0] == '\0')
        return '.';
    return conventions->decimal_point[0];
}

PairCounts ComparePair(std::string_view a, std::string_view b, bool countGaps) {
    // The loops below only walk the columns both rows share. The longer row's extra columns are
    // handled after them.
    const std::size_t columns = std::min(a.size(), b.size());
    const char* pa = a.data();
    const char* pb = b.data();
    // Holding the option as a 0/1 mask lets the per-column step add it without a branch.
    const unsigned gapFacingResidue = countGaps ? 1U : 0U;
    // Fixed-length chunks without branches, which the compiler turns into
    // vector code: the comparison table compares every pair of long rows.
    constexpr std::size_t kChunk = 64;
    unsigned compared = 0;
    unsigned identities = 0;
    auto column = [&](char x, char y, unsigned& n, unsigned& same) {
        const unsigned gapX = x == '-';
        const unsigned gapY = y == '-';
        // Gap facing gap adds 0. Residue facing residue adds 1. Example: x='A', y='-' gives gapX=0
        // and gapY=1, so the first term is 0 and the second equals the mask: the column is counted
        // only when gaps are counted.
        n += ((gapX | gapY) ^ 1U) + ((gapX ^ gapY) & gapFacingResidue);
        // An identity needs equal characters and x not a gap; equal characters then rule out a gap
        // in y too. A gap facing a residue is never an identity, so when it is counted it ends up
        // among the differences.
        same += (x == y) & (gapX ^ 1U);
    };
    std::size_t c = 0;
    for (; c + kChunk <= columns; c += kChunk) {
        unsigned n = 0, same = 0;
        for (std::size_t i = 0; i < kChunk; ++i)
            column(pa[c + i], pb[c + i], n, same);
        compared += n;
        identities += same;
    }
    // Columns left over after the last full chunk are counted one by one.
    for (; c < columns; ++c)
        column(pa[c], pb[c], compared, identities);
    // Past the end of the shorter row its columns read as gaps.
    if (countGaps) {
        const std::string_view longer = a.size() > b.size() ? a : b;
        // Residues past the shorter row face implied gaps, so each one adds a compared column and
        // no identity, which makes it a difference. Gaps there face gaps and add nothing.
        for (std::size_t t = columns; t < longer.size(); ++t)
            compared += longer[t] != '-';
    }
    PairCounts pair;
    pair.compared = static_cast<int>(compared);
    pair.differences = static_cast<int>(compared - identities);
    return pair;
}

// Example: "--AB-" gives span 3..4. The leading scan stops before the last column. A last that
// does not lie past first falls back to the full length, so "---" spans 1..3.
RowSpan SpanOf(std::string_view row) {
    const int length = static_cast<int>(row.size());
    RowSpan span;
    int column = 1;
    while (column < length && row[column - 1] == '-')
        ++column;
    span.first = column < length ? column : 1;
    int last = length;
    while (last >= span.first && last >= 1 && row[last - 1] == '-')
        --last;
    span.last = last > span.first ? last : length;
    return span;
}

// Only columns strictly inside the span are scanned, and the scan never reads past the row's end.
// A run is counted where a gap follows a non-gap. Example: "A--C-G" with span 1..6 gives 2 runs.
int GapRunsInside(std::string_view row, const RowSpan& span) {
    int runs = 0;
    bool inRun = false;
    for (int column = span.first + 1; column < span.last && column <= static_cast<int>(row.size()); ++column) {
        const bool gap = row[column - 1] == '-';
        if (gap && !inRun) ++runs;
        inRun = gap;
    }
    return runs;
}

namespace {

// Columns, among the first of the shortest selected row, where every
// selected row has the reference row's character (gaps count as letters).
int CountAllIdentical(const TAlignment& alignment, const std::vector<int>& selection) {
    // Uses whole rows, not the zone, and stops at the shortest selected row.
    std::size_t shortest = alignment.rows[selection.front()].residues.size();
    for (int index : selection)
        shortest = std::min(shortest, alignment.rows[index].residues.size());
    const std::string& reference = alignment.rows[selection.front()].residues;
    int count = 0;
    for (std::size_t c = 0; c < shortest; ++c) {
        bool same = true;
        for (int index : selection)
            if (alignment.rows[index].residues[c] != reference[c]) {
                same = false;
                break;
            }
        if (same) ++count;
    }
    return count;
}

// Starts from the whole reference row and intersects it with every span. Example: spans 3..40 and
// 1..35, with a reference length of 50, give 3..35. Spans that do not overlap yield an inverted
// zone, which ChooseZone then replaces.
ComparisonZone CommonZone(const std::vector<RowSpan>& spans, int referenceLength) {
    ComparisonZone zone{1, referenceLength};
    for (const RowSpan& span : spans) {
        zone.first = std::max(zone.first, span.first);
        zone.last = std::min(zone.last, span.last);
    }
    return zone;
}

// Zones of fewer than five columns say nothing: the whole reference row is
// taken instead and the length basis falls back to Total.
ComparisonZone ChooseZone(const ComparisonOptions& options, const std::vector<RowSpan>& spans, int referenceLength,
                          LengthBasis& used) {
    const ComparisonZone whole{1, referenceLength};
    used = options.length;
    ComparisonZone zone;
    // Counting gaps with the Total basis takes the whole row, with no size check.
    if (options.countGaps && options.length == LengthBasis::Total) return whole;
    // With gaps counted, the Reference basis uses only the reference row's span. Every other
    // combination uses the common zone.
    if (options.countGaps && options.length == LengthBasis::Reference) {
        zone = {spans.front().first, spans.front().last};
    } else {
        zone = CommonZone(spans, referenceLength);
    }
    // last - first < 4 means fewer than five columns. Example: 3..7 is kept, while 3..6 becomes
    // the whole row.
    if (zone.last - zone.first < 4) {
        used = LengthBasis::Total;
        return whole;
    }
    return zone;
}

// Zone columns are 1-based. A zone starting past the row's end, or an empty zone, yields an empty
// view. substr clips at the row's end, so a short row comes back shorter, and ComparePair treats
// its missing columns as gaps.
std::string_view InZone(const std::string& row, const ComparisonZone& zone) {
    const std::size_t start = static_cast<std::size_t>(zone.first - 1);
    if (start >= row.size() || zone.Length() <= 0) return {};
    return std::string_view(row).substr(start, static_cast<std::size_t>(zone.Length()));
}

} // namespace

bool CompareAlignment(const TAlignment& alignment, const ComparisonOptions& options, ComparisonResult& result) {
    // The result is reset first, so nothing from an earlier call survives. When the answer is
    // false, only selection is filled.
    result = ComparisonResult{};
    result.selection = alignment.Selection();
    if (result.selection.size() < 2) return false;
    for (int index : result.selection)
        result.spans.push_back(SpanOf(alignment.rows[index].residues));
    const int referenceLength = static_cast<int>(alignment.rows[result.selection.front()].residues.size());
    result.zone = ChooseZone(options, result.spans, referenceLength, result.lengthUsed);
    result.allIdentical = CountAllIdentical(alignment, result.selection);

    const int n = result.Count();
    // Every slot of the n by n grid is written by the loop below.
    result.pairs.assign(static_cast<std::size_t>(n * n), PairCounts{});
    for (int i = 0; i < n; ++i) {
        const std::string_view a = InZone(alignment.rows[result.selection[i]].residues, result.zone);
        // j starts at i, so the diagonal is included and each unordered pair is computed once,
        // then stored in both mirrored slots.
        for (int j = i; j < n; ++j) {
            const std::string_view b = InZone(alignment.rows[result.selection[j]].residues, result.zone);
            const PairCounts pair = ComparePair(a, b, options.countGaps);
            result.pairs[static_cast<std::size_t>(i * n + j)] = pair;
            result.pairs[static_cast<std::size_t>(j * n + i)] = pair;
        }
    }
    return true;
}

} // namespace tavorix
