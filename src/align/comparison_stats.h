#pragma once
// The comparison of the checked rows of an alignment: spans, the zone over
// which pairs are compared and, for every pair of rows, the columns it
// compares and the differences among them. The table and the information
// text are built from the result (comparison_table.h turns a pair into the
// value of its cell, or into "NC").
//
// The rule for one column of the zone, for one pair of rows:
//   - both rows have a gap: no comparison (neither identity nor difference,
//     and not counted in the pair's compared columns);
//   - both have a residue: compared; an identity when they are the same;
//   - a gap faces a residue: with "Tenir compte des trous" "Oui" compared, as
//     a difference; with "Non" left out of the pair's comparison.
// A row shorter than the zone reads as gaps past its end.
#include <string>
#include <string_view>
#include <vector>

#include "align/alignment.h"

namespace tavorix {

// "Calculs par rapport à la longueur de la séquence".
enum class LengthBasis { Reference = 0, Common = 1, Total = 2 };

// The choices of the information window; the CLI fills the same struct.
struct ComparisonOptions {
    bool resemblances = false; // "ressemblances", else "différences"
    bool percentages = false;  // "pourcentages", else "nombres"
    bool countGaps = false;    // "Tenir compte des trous": "Oui"
    bool kimura = false;       // "Correction": "de Kimura"
    LengthBasis length = LengthBasis::Common;
    char decimalSeparator = '.'; // the locale's, for percentages

    // The correction applies to differences only: with "ressemblances" it is
    // not offered, and a kimura flag left on is ignored.
    bool KimuraApplies() const { return kimura && !resemblances; }
};

// The decimal separator of the C library's current locale.
char LocaleDecimalSeparator();

// First and last non-gap columns of a row, from 1.
struct RowSpan {
    int first = 1;
    int last = 0;
    int Length() const { return last - first + 1; }
};

struct ComparisonZone {
    int first = 1;
    int last = 0;
    int Length() const { return last - first + 1; }
};

// One pair of rows compared within the zone, by the rule above.
struct PairCounts {
    int compared = 0;    // n: the columns the pair compares
    int differences = 0; // d: compared columns that are no identity
    int Identities() const { return compared - differences; }
    bool operator==(const PairCounts&) const = default;
};

// Compares two rows cut to the zone. Symmetric in a and b.
PairCounts ComparePair(std::string_view a, std::string_view b, bool countGaps);

struct ComparisonResult {
    std::vector<int> selection; // checked rows; the first is the reference
    std::vector<RowSpan> spans; // one per selected row
    ComparisonZone zone;
    int allIdentical = 0;          // columns where every selected row repeats the reference
    std::vector<PairCounts> pairs; // selection², row-major and symmetric; the diagonal compares a row with itself
    // The length basis after the fall-back: a zone shorter than five columns
    // becomes the whole reference row and the basis becomes Total.
    LengthBasis lengthUsed = LengthBasis::Common;

    int Count() const { return static_cast<int>(selection.size()); }
    // Selected rows i and j (indices into selection), 0 <= i, j < Count().
    const PairCounts& Pair(int i, int j) const { return pairs[static_cast<std::size_t>(i * Count() + j)]; }
};

RowSpan SpanOf(std::string_view row);
// Runs of gaps strictly between the span's ends.
int GapRunsInside(std::string_view row, const RowSpan& span);

// Compares the checked rows. Answers false, computing nothing, with fewer
// than two checked rows ("Il faut sélectionner au moins 2 Séquences pour les
// comparer").
bool CompareAlignment(const TAlignment& alignment, const ComparisonOptions& options, ComparisonResult& result);

} // namespace tavorix
