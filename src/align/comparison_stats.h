#pragma once
// The comparison of the checked rows of an alignment: spans, the zone over
// which pairs are compared, identities and the difference matrix. The table
// and the information text are built from the result.
#include <cstdint>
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

struct ComparisonResult {
    std::vector<int> selection; // checked rows; the first is the reference
    std::vector<RowSpan> spans; // one per selected row
    ComparisonZone zone;
    int allIdentical = 0;             // columns where every selected row repeats the reference
    int gapColumns = 0;               // kept at 0: the arithmetic below leaves gap columns in
    std::vector<std::int32_t> matrix; // selection² differences, row-major
    // The length basis after the fall-back: a zone shorter than five columns
    // becomes the whole reference row and the basis becomes Total.
    LengthBasis lengthUsed = LengthBasis::Common;

    int Count() const { return static_cast<int>(selection.size()); }
    std::int32_t Difference(int i, int j) const { return matrix[static_cast<std::size_t>(i * Count() + j)]; }
};

// Columns (of the first min(length) ones) where a has a residue that b repeats.
int CountIdentities(std::string_view a, std::string_view b);
RowSpan SpanOf(std::string_view row);
// Runs of gaps strictly between the span's ends.
int GapRunsInside(std::string_view row, const RowSpan& span);

// Compares the checked rows. Answers false, computing nothing, with fewer
// than two checked rows ("Il faut sélectionner au moins 2 Séquences pour les
// comparer").
bool CompareAlignment(const TAlignment& alignment, const ComparisonOptions& options, ComparisonResult& result);

// Identities between the reference row and another row within the zone.
int IdentitiesInZone(const TAlignment& alignment, const ComparisonResult& result, int selected);

} // namespace tavorix
