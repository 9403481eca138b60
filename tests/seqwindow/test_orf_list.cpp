/*
 * Checks OrfList, a table of open reading frames gathered from several rows of sequences. Fill
 * scans each OrfSource with a minimum length in amino acids, Cell gives the text of one column,
 * and SortBy orders the table. ScrollToShow and Annotations map a table line back to the sequence
 * window. Sources gives the two rows both tests use, and Column reads one column down the whole
 * table in its current order.
 */
#include <gtest/gtest.h>

#include "core/encoding.h"
#include "seqwindow/orf_list.h"

namespace tavorix {
namespace {

// Two rows: "a" with ORFs of 2 codons at 1-9 (+) and of 4 codons at 26-12
// (- strand), "b" with one of 3 codons at 4-15.
std::vector<OrfSource> Sources() {
    const std::string a = "ATGAAATAGCCTTACCCGGGTTTCATCCCC";
    // The first field is the row the ORFs belong to: Row later gives back 0 for "a" and 3 for "b".
    return {{0, "a", a, false, true, GeneticCode::Universal},
            {3, "b", "CCCATGAAACCCTAA", false, true, GeneticCode::Universal}};
}

// Reads Cell for every index, so the vector shows whatever order the last SortBy left.
std::vector<std::string> Column(const OrfList& list, OrfColumn column) {
    std::vector<std::string> cells;
    for (std::size_t i = 0; i < list.Size(); ++i)
        cells.push_back(list.Cell(i, column));
    return cells;
}

TEST(OrfList, ListsTheOrfsOfEachRowAndSortsByAnyColumn) {
    OrfList list;
    // With a minimum of 1 every ORF counts, the 2-, 4- and 3-codon ones, listed in source order
    // with a's plus-strand ORF before its minus-strand one.
    list.Fill(Sources(), 1);
    EXPECT_EQ(Cp1252ToUtf8(list.Summary()), "3 ORF d'au moins 1 acides aminés");
    EXPECT_EQ(Column(list, OrfColumn::Sequence), (std::vector<std::string>{"a", "a", "b"}));
    EXPECT_EQ(Column(list, OrfColumn::Strand), (std::vector<std::string>{"+", "-", "+"}));
    EXPECT_EQ(Column(list, OrfColumn::Start), (std::vector<std::string>{"1", "26", "4"}));
    EXPECT_EQ(Column(list, OrfColumn::Aa), (std::vector<std::string>{"2", "4", "3"}));
    // A first SortBy on a column sorts ascending; calling it again on the same column reverses the
    // order.
    list.SortBy(OrfColumn::Aa);
    EXPECT_EQ(Column(list, OrfColumn::Aa), (std::vector<std::string>{"2", "3", "4"}));
    list.SortBy(OrfColumn::Aa);
    EXPECT_FALSE(list.Ascending());
    EXPECT_EQ(Column(list, OrfColumn::Aa), (std::vector<std::string>{"4", "3", "2"}));
    // Row maps a table line back to its OrfSource row: the 4-codon ORF gives 0 ("a"), the 3-codon
    // one gives 3 ("b").
    EXPECT_EQ(list.Row(0), 0);
    EXPECT_EQ(list.Row(1), 3);
    // Switching to another column starts again in ascending order.
    list.SortBy(OrfColumn::Start);
    EXPECT_EQ(Column(list, OrfColumn::Start), (std::vector<std::string>{"1", "4", "26"}));
    // A new minimum keeps the sort.
    list.Fill(Sources(), 3);
    // Refilling with a minimum of 3 drops the 2-codon ORF at 1 but keeps the order by Start.
    EXPECT_EQ(Column(list, OrfColumn::Start), (std::vector<std::string>{"4", "26"}));
}

TEST(OrfList, WhereToScrollAndWhatToKeep) {
    OrfList list;
    list.Fill(Sources(), 1);
    list.SortBy(OrfColumn::Start); // 1 (+), 4 (b), 26-12 (-)
    EXPECT_EQ(list.ScrollToShow(0, 0), 0);
    EXPECT_EQ(list.ScrollToShow(2, 0), 6); // its lower end, 12, five columns from the left
    EXPECT_EQ(list.ScrollToShow(2, 2), 8);
    // Indices past the end of the table, such as 9, give no annotation, so three indices yield
    // two.
    const auto kept = list.Annotations({0, 2, 9});
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].row, 0);
    EXPECT_EQ(kept[0].annotation.label, "ORF 1-9");
    // For the minus-strand ORF the annotation puts the lower position, 12, first and the start,
    // 26, last.
    EXPECT_EQ(kept[1].annotation.first, 12);
    EXPECT_EQ(kept[1].annotation.last, 26);
}

} // namespace
} // namespace tavorix
