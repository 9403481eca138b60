/*
 * Turns an alignment into a DistanceMatrix for building a tree. CompareAlignment produces the
 * comparison table, duplicate labels are refused, and then each pair's table value fills the upper
 * triangle, which Set mirrors. Each failure returns at once with its reason and a French message,
 * leaving the matrix empty. On success, origin records in words how the values were computed.
 */
#include "phylo/alignment_distances.h"

#include <algorithm>

#include "align/comparison_table.h"
#include "catalogue/catalogue.h"
#include "core/encoding.h"

namespace tavorix {
namespace {

// Joins the three choices in a fixed order; with percentages, gaps counted and Kimura, this gives
// "pourcentages de différences, trous comptés, correction de Kimura".
std::string Origin(const ComparisonOptions& options) {
    std::string text = options.percentages ? Fr("pourcentages de différences") : Fr("nombres de différences");
    text += options.countGaps ? Fr(", trous comptés") : Fr(", trous non comptés");
    if (options.kimura) text += Fr(", correction de Kimura");
    return text;
}

} // namespace

AlignmentDistances DistancesOfAlignment(const TAlignment& alignment, ComparisonOptions options) {
    // options is the caller's copy; resemblances is forced off so that every cell is a difference,
    // whatever the caller asked for.
    options.resemblances = false;
    AlignmentDistances distances;
    ComparisonResult result;
    // Any false return is reported as too few rows, and result is not read afterwards.
    if (!CompareAlignment(alignment, options, result)) {
        distances.reason = AlignmentDistancesReason::TooFewRows;
        distances.text = Tr(Msg::kIlFautSelectionnerAuMoins2SequencesPourL);
        return distances;
    }
    std::vector<std::string> names;
    // result.selection lists alignment row indices in table order, so names[i] labels table index
    // i, as Pair(i, j) expects.
    for (int row : result.selection) {
        const std::string& label = alignment.rows[static_cast<std::size_t>(row)].label;
        if (std::ranges::find(names, label) != names.end()) {
            distances.reason = AlignmentDistancesReason::DuplicateName;
            distances.text = Fr("Deux séquences portent le nom « ") + label + Fr(" » : un arbre les confondrait.");
            return distances;
        }
        names.push_back(label);
    }
    distances.matrix = DistanceMatrix(names);
    for (int i = 0; i < result.Count(); ++i)
        for (int j = i + 1; j < result.Count(); ++j) {
            const PairCounts& pair = result.Pair(i, j);
            const std::optional<double> value = TableCellValue(pair, options);
            // When the pair has no value, the message tells apart no compared position from a
            // Kimura correction that is undefined there.
            if (!value) {
                distances.reason = AlignmentDistancesReason::NotComputable;
                distances.text = Fr("La distance entre ") + names[static_cast<std::size_t>(i)] + Fr(" et ") +
                                 names[static_cast<std::size_t>(j)] + Fr(" n'est pas calculable (NC) : ") +
                                 (pair.compared == 0 ? Fr("elles n'ont aucune position comparée.")
                                                     : Fr("la correction de Kimura n'y est pas définie."));
                return distances;
            }
            // Only j > i is visited; Set fills (j, i) too, and the diagonal keeps the
            // constructor's zeros.
            distances.matrix.Set(i, j, *value);
        }
    distances.origin = Origin(options);
    return distances;
}

} // namespace tavorix
