#pragma once
// The distances a tree is built from when it comes from an alignment: the
// comparison table of the checked rows as "Informations" computes it, with
// its choices (gaps, length, percentages, Kimura), always as differences and
// before its cells are rounded for display. A pair the table shows as "NC"
// has no distance, and the tree is refused naming that pair.
#include <string>

#include "align/alignment.h"
#include "align/comparison_stats.h"
#include "core/outcome.h"
#include "phylo/distance_matrix.h"

namespace tavorix {

enum class AlignmentDistancesReason {
    Computed,
    TooFewRows,    // fewer than two checked rows
    DuplicateName, // two checked rows of one label
    NotComputable, // a pair reads "NC"
};

struct AlignmentDistances : Outcome<AlignmentDistancesReason> {
    DistanceMatrix matrix;
    std::string origin; // how they were computed, in a few French words
};

AlignmentDistances DistancesOfAlignment(const TAlignment& alignment, ComparisonOptions options);

} // namespace tavorix
