// The distances of a tree built from an alignment: the comparison table's
// values as differences, before rounding; "NC" pairs refused by name.
#include <gtest/gtest.h>

#include <cmath>

#include "core/encoding.h"
#include "phylo/alignment_distances.h"

namespace tavorix {
namespace {

// Rows are added in the order given, and labels may repeat; the duplicate-name case relies on
// that.
TAlignment Rows(std::initializer_list<std::pair<const char*, const char*>> rows) {
    TAlignment alignment;
    for (const auto& [label, residues] : rows)
        alignment.AddRow(label, residues);
    return alignment;
}

// Columns where both rows have a gap are not compared. Rows a and b differ only at C/G, so their
// distance is 1. Rows a and c also differ at the last T/A, so theirs is 2.
TEST(AlignmentDistances, TheTablesDifferencesWhateverItShows) {
    // Facing gaps compare nothing: 1 difference over 3 compared columns.
    const TAlignment alignment = Rows({{"a", "AC-TACGT"}, {"b", "AG-TACGT"}, {"c", "AG-TACGA"}});
    ComparisonOptions options;
    options.length = LengthBasis::Total;
    options.countGaps = true;
    options.resemblances = true; // a tree is built from differences all the same
    // Setting resemblances still yields difference counts, and the origin text names them as
    // differences with gaps counted.
    AlignmentDistances counts = DistancesOfAlignment(alignment, options);
    ASSERT_TRUE(counts.Ok()) << counts.text;
    EXPECT_EQ(counts.matrix.names, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_DOUBLE_EQ(counts.matrix.At(0, 1), 1);
    EXPECT_DOUBLE_EQ(counts.matrix.At(0, 2), 2);
    EXPECT_DOUBLE_EQ(counts.matrix.At(2, 1), 1);
    EXPECT_EQ(counts.origin, Fr("nombres de différences, trous comptés"));
    // As a percentage, the single difference of a and b gives 100 ÷ 7.
    options.percentages = true;
    const AlignmentDistances percentages = DistancesOfAlignment(alignment, options);
    EXPECT_DOUBLE_EQ(percentages.matrix.At(0, 1), 100.0 / 7); // not rounded to 14.29
    // Kimura's correction turns off resemblances here, and the origin text names all three
    // options.
    options.kimura = true;
    options.resemblances = false;
    const AlignmentDistances kimura = DistancesOfAlignment(alignment, options);
    // p is the share of differing compared columns for a and b, used in the same log formula as
    // the check below.
    const double p = 1.0 / 7;
    EXPECT_NEAR(kimura.matrix.At(0, 1), -std::log(1 - p - 0.2 * p * p) * 100, 1e-12);
    EXPECT_EQ(kimura.origin, Fr("pourcentages de différences, trous comptés, correction de Kimura"));
}

struct RefusalCase {
    const char* what;
    TAlignment alignment;
    bool kimura;
    AlignmentDistancesReason reason;
    const char* text;
};

class AlignmentRefusals : public ::testing::TestWithParam<RefusalCase> {};

// All options are defaults except Kimura. The reason text is converted from CP1252 to UTF-8 so it
// can be compared with the literal.
TEST_P(AlignmentRefusals, NamedInOneSentence) {
    const RefusalCase& c = GetParam();
    ComparisonOptions options;
    options.kimura = c.kimura;
    const AlignmentDistances distances = DistancesOfAlignment(c.alignment, options);
    EXPECT_EQ(distances.reason, c.reason) << c.what;
    EXPECT_EQ(Cp1252ToUtf8(distances.text), c.text) << c.what;
}

// For a and b, every one of 10 columns differs, so p = 1 and the log's argument is 1 − 1 − 0.2 =
// −0.2: Kimura is undefined. Rows x and y never both have a residue in the same column, so nothing
// is compared. One row is too few, and a repeated name is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, AlignmentRefusals,
    ::testing::Values(
        RefusalCase{"Kimura undefined", Rows({{"a", "AAAAAAAAAA"}, {"c", "AAAAAAAAAC"}, {"b", "CCCCCCCCCC"}}), true,
                    AlignmentDistancesReason::NotComputable,
                    "La distance entre a et b n'est pas calculable (NC) : la correction de Kimura n'y est pas "
                    "définie."},
        RefusalCase{"nothing compared", Rows({{"x", "ACGTAC------"}, {"y", "------ACGTAC"}, {"z", "ACGTACACGTAC"}}),
                    false, AlignmentDistancesReason::NotComputable,
                    "La distance entre x et y n'est pas calculable (NC) : elles n'ont aucune position comparée."},
        RefusalCase{"one row", Rows({{"a", "ACGT"}}), false, AlignmentDistancesReason::TooFewRows,
                    "Il faut sélectionner au moins 2 Séquences pour les comparer"},
        RefusalCase{"a name twice", Rows({{"a", "ACGT"}, {"b", "ACGA"}, {"a", "ACGG"}}), false,
                    AlignmentDistancesReason::DuplicateName,
                    "Deux séquences portent le nom « a » : un arbre les confondrait."}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

} // namespace
} // namespace tavorix
