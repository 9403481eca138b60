// Records read apart from the rows are placed as "Charger" and "Ajouter" place them.
#include <gtest/gtest.h>

#include "app/record_placing.h"

using namespace tavorix;

namespace {

std::vector<TSequenceGen> Records(std::initializer_list<std::pair<const char*, int>> namesAndTypes) {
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
    PlaceRecords(Records({{"un", kDna5to3}}), false, rows);
    PlaceRecords(Records({{"deux", kRna}, {"trois", kProtein}}), true, rows);
    ASSERT_EQ(rows.Count(), 3);
    EXPECT_EQ(rows.Row(2).label, "trois");
    EXPECT_EQ(rows.Sequence(1).residues, "ACGU");
    EXPECT_TRUE(rows.TypePresent(kDna5to3));

    PlaceRecords(Records({{"seul", kRna}}), false, rows);
    ASSERT_EQ(rows.Count(), 1);
    EXPECT_EQ(rows.Row(0).label, "seul");
    EXPECT_FALSE(rows.TypePresent(kDna5to3));
    EXPECT_FALSE(rows.TypePresent(kProtein));
    EXPECT_TRUE(rows.TypePresent(kRna));
}
