// Records read apart from the rows are placed as "Charger" and "Ajouter" place them.
#include <gtest/gtest.h>

#include "app/record_placing.h"

using namespace tavorix;

namespace {

// Builds one record per name and type pair, each with the residues "ACGU", so placement can be
// checked by label, row and type alone.
std::vector<TSequenceGen> Records(std::initializer_list<std::pair<const char*, SequenceType>> namesAndTypes) {
    std::vector<TSequenceGen> records;
    for (const auto& [name, type] : namesAndTypes) {
        TSequenceGen& record = records.emplace_back();
        record.name = name;
        record.residues = "ACGU";
        record.SetType(type);
    }
    return records;
}

} // namespace

TEST(RecordPlacing, AddAppendsAndLoadReplaces) {
    TSequenceSet rows;
    // The second argument chooses the command: false loads and true adds. Here the load puts one
    // row into empty rows, then the add of two more makes 1 + 2 = 3 rows.
    PlaceRecords(Records({{"un", SequenceType::Dna5to3}}), false, rows);
    PlaceRecords(Records({{"deux", SequenceType::Rna}, {"trois", SequenceType::Protein}}), true, rows);
    ASSERT_EQ(rows.Count(), 3);
    EXPECT_EQ(rows.Row(2).label, "trois");
    EXPECT_EQ(rows.Sequence(1).residues, "ACGU");
    EXPECT_TRUE(rows.TypePresent(SequenceType::Dna5to3));

    // A load replaces all three rows, and the types of the rows it drops are no longer reported as
    // present.
    PlaceRecords(Records({{"seul", SequenceType::Rna}}), false, rows);
    ASSERT_EQ(rows.Count(), 1);
    EXPECT_EQ(rows.Row(0).label, "seul");
    EXPECT_FALSE(rows.TypePresent(SequenceType::Dna5to3));
    EXPECT_FALSE(rows.TypePresent(SequenceType::Protein));
    EXPECT_TRUE(rows.TypePresent(SequenceType::Rna));
}
